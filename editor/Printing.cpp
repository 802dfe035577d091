#include "Printing.h"

#include "platform/Memo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace vek
{
namespace
{

// Draws one line from the left edge; returns nothing, the clip cuts it at the page edge.
void drawLine(QPainter& p, const QFontMetricsF& fm, const QString& line, qreal y, qreal width,
              qreal tabWidth)
{
    qreal x = 0;
    qsizetype from = 0;
    const qreal narrowest = std::max<qreal>(1.0, fm.horizontalAdvance(QLatin1Char('.')) * 0.5);
    while (from <= line.size() && x < width) {
        qsizetype tab = line.indexOf(QLatin1Char('\t'), from);
        const qsizetype end = tab < 0 ? line.size() : tab;
        // Only as much of a long run as can reach the page edge is laid out.
        const qsizetype room = qsizetype((width - x) / narrowest) + 2;
        const QString run = line.mid(from, std::min(end - from, room));
        if (!run.isEmpty()) {
            p.drawText(QPointF(x, y), run);
            x += fm.horizontalAdvance(run);
        }
        if (tab < 0) break;
        x = (std::floor(x / tabWidth) + 1) * tabWidth;
        from = tab + 1;
    }
}

} // namespace

bool printMemo(const TMemo& memo, QPrinter& printer, QString* error)
{
    QPainter p;
    if (!p.begin(&printer)) {
        if (error) *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    // The memo's font at the size it has on a 96 dpi screen (13 pixels are 10 points).
    QFont font = memo.font();
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font(), p.device());
    const QRectF page = printer.pageRect(QPrinter::DevicePixel)
                            .translated(-printer.pageRect(QPrinter::DevicePixel).topLeft());
    const qreal lineHeight = fm.lineSpacing();
    const qreal tabWidth = std::max<qreal>(1.0, fm.averageCharWidth() * 8);
    p.setClipRect(page);
    qreal y = 0;
    auto printLine = [&](QStringView line) {
        if (y + lineHeight > page.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        drawLine(p, fm, line.toString(), y + fm.ascent(), page.width(), tabWidth);
        y += lineHeight;
    };
    const QString text = memo.text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The empty piece after a final line break is no line.
    const qsizetype count =
        lines.size() > 1 && lines.last().isEmpty() ? lines.size() - 1 : lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = lines.at(i);
        // With word wrap on, every displayed line is a printed line.
        const QList<int> starts = memo.wordWrap() ? memo.displayLineStarts(int(i)) : QList<int>{0};
        for (qsizetype k = 0; k < starts.size(); ++k) {
            const qsizetype from = starts.at(k);
            const qsizetype to = k + 1 < starts.size() ? starts.at(k + 1) : line.size();
            printLine(QStringView(line).mid(from, to - from));
        }
    }
    p.end();
    return true;
}

} // namespace vek
