#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vek
{

QPixmap programPicture(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(16, 48, 112));
    sky.setColorAt(1, QColor(48, 120, 176));
    p.fillRect(pm.rect(), sky);
    // A sheet of paper with lines of markup.
    const QRectF sheet(size.width() * 0.18, size.height() * 0.12, size.width() * 0.5,
                       size.height() * 0.76);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(sheet);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(std::max(8, int(size.height() / 16)));
    p.setFont(f);
    const char* lines[] = {"<html>", "<body>", " <h1>", " <p>", "</body>", "</html>"};
    qreal y = sheet.top() + f.pixelSize() * 1.4;
    p.setPen(QColor(128, 0, 0));
    for (const char* l : lines) {
        p.drawText(QPointF(sheet.left() + f.pixelSize(), y), QLatin1String(l));
        y += f.pixelSize() * 1.5;
    }
    // A pen across the sheet.
    p.translate(sheet.right(), sheet.top() + sheet.height() * 0.35);
    p.rotate(35);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 160, 40));
    p.drawRect(QRectF(0, -5, size.width() * 0.28, 10));
    QPainterPath nib;
    nib.moveTo(0, -5);
    nib.lineTo(-14, 0);
    nib.lineTo(0, 5);
    nib.closeSubpath();
    p.setBrush(QColor(60, 60, 60));
    p.drawPath(nib);
    return pm;
}

} // namespace vek
