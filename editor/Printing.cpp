#include "Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>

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

bool printMemo(QPlainTextEdit& memo, QPrinter& printer, QString* error)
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
    const QFontMetricsF fm(p.font(), p.device());
    const QRectF page = printer.pageRect(QPrinter::DevicePixel)
                            .translated(-printer.pageRect(QPrinter::DevicePixel).topLeft());
    const qreal lineHeight = fm.lineSpacing();
    const qreal tabWidth = std::max<qreal>(1.0, fm.averageCharWidth() * 8);
    p.setClipRect(page);
    const bool wrapped = memo.lineWrapMode() != QPlainTextEdit::NoWrap;
    qreal y = 0;
    auto printLine = [&](const QString& line) {
        if (y + lineHeight > page.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        drawLine(p, fm, line, y + fm.ascent(), page.width(), tabWidth);
        y += lineHeight;
    };
    QTextDocument* doc = memo.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // The empty piece after a final line break is no line.
        if (!b.next().isValid() && b.length() <= 1 && b.blockNumber() > 0) break;
        const QString text = b.text();
        if (!wrapped) {
            printLine(text);
            continue;
        }
        // With word wrap on, every displayed line is a printed line.
        doc->documentLayout()->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        if (!layout || layout->lineCount() == 0) {
            printLine(text);
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            printLine(text.mid(l.textStart(), l.textLength()));
        }
    }
    p.end();
    return true;
}

} // namespace vek
