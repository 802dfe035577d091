#include "imaging/MapDrawLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace vek
{
namespace
{

// Half of v, rounded down also for negative values (a drag may leave the picture).
int floorHalf(int v)
{
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

} // namespace

MapCircle inscribedCircle(QPoint a, QPoint b)
{
    MapCircle c;
    c.cx = floorHalf(a.x() + b.x());
    c.cy = floorHalf(a.y() + b.y());
    c.r = std::min(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())) / 2;
    return c;
}

TMapDrawLabel::TMapDrawLabel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true); // moves count whether or not a button is held
    setCursor(Qt::CrossCursor);
}

void TMapDrawLabel::setPicture(const QImage& picture)
{
    m_canvas = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void TMapDrawLabel::invertFigure(int shape, QPoint a, QPoint b)
{
    if (m_canvas.isNull()) return;
    // The outline is drawn once into a mask and then inverted pixel by pixel, so a pixel the pen
    // touches twice is still inverted once and a second drawing restores every pixel.
    QRect box;
    QImage mask(m_canvas.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        if (shape == ShapeRect) {
            const int left = std::min(a.x(), b.x());
            const int top = std::min(a.y(), b.y());
            const int w = std::abs(b.x() - a.x());
            const int h = std::abs(b.y() - a.y());
            p.drawRect(left, top, w, h);
            box = QRect(left, top, w + 1, h + 1);
        } else {
            const MapCircle c = inscribedCircle(a, b);
            p.drawEllipse(QPoint(c.cx, c.cy), c.r, c.r);
            box = QRect(c.cx - c.r - 1, c.cy - c.r - 1, 2 * c.r + 3, 2 * c.r + 3);
        }
    }
    box &= m_canvas.rect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* px = reinterpret_cast<QRgb*>(m_canvas.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            if (qAlpha(m[x]) != 0) px[x] ^= 0x00ffffff;
    }
    update(box);
}

void TMapDrawLabel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), m_canvas, event->rect());
}

void TMapDrawLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

void TMapDrawLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMove(at.x(), at.y());
}

void TMapDrawLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), at.x(), at.y());
}

} // namespace vek
