/*
 * Shows a picture at one image pixel per widget pixel and passes mouse positions on as picture
 * coordinates. It keeps two kinds of figures apart: invertFigure() changes the pixels of m_canvas
 * itself, while the areas and the pending polygon are only painted over it, in paintEvent(), from
 * the lists last given. Those lists can be replaced without leaving a trace, but an outline in the
 * canvas goes only by the same inversion again or by a new setPicture().
 */
#include "imaging/MapDrawLabel.h"

#include <QKeyEvent>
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
    // For -3 this gives -((1 + 3) / 2) = -2, where plain division would round towards zero to -1.
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

} // namespace

// Corners (10, 20) and (31, 50) give centre (41 / 2, 70 / 2) = (20, 35) and radius min(21, 30) / 2
// = 10. The corners may come in either order.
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
    // A fixed 32-bit format lets invertFigure() treat each pixel as one QRgb.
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
            // The right and bottom lines lie at left + w and top + h, hence the extra pixel:
            // corners (10, 10) and (14, 12) give w = 4 and a box 5 pixels wide.
            box = QRect(left, top, w + 1, h + 1);
        } else {
            const MapCircle c = inscribedCircle(a, b);
            p.drawEllipse(QPoint(c.cx, c.cy), c.r, c.r);
            // The circle spans 2 * r + 1 pixels; the box adds one spare pixel on each side.
            box = QRect(c.cx - c.r - 1, c.cy - c.r - 1, 2 * c.r + 3, 2 * c.r + 3);
        }
    }
    // Clipping comes before the scan, since a drag past the picture's edge gives rows and columns
    // the images do not have.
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
    paintAreas(p);
}

void TMapDrawLabel::setAreas(const QList<MapArea>& areas, int chosen)
{
    m_areas = areas;
    m_chosen = chosen;
    update();
}

void TMapDrawLabel::setPendingPolygon(const QList<QPoint>& points, QPoint current)
{
    m_polygon = points;
    m_polygonEnd = current;
    update();
}

void TMapDrawLabel::paintAreas(QPainter& p) const
{
    if (m_areas.isEmpty() && m_polygon.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor plain(0, 90, 255);
    const QColor chosen(230, 0, 0);
    for (qsizetype i = 0; i < m_areas.size(); ++i) {
        const MapArea& a = m_areas[i];
        // An area without a figure has nothing to outline, but keeps its place in the list so that
        // i still matches m_chosen.
        if (!a.figure) continue;
        const MapFigure& f = *a.figure;
        const bool isChosen = i == m_chosen;
        // A light edge under the coloured line keeps the outline seen on dark pictures.
        for (const auto& [colour, width] :
             {std::pair{QColor(Qt::white), 3}, std::pair{isChosen ? chosen : plain, 1}}) {
            QPen pen(colour, width);
            if (f.kind == FigureKind::Default) pen.setStyle(Qt::DashLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            switch (f.kind) {
            case FigureKind::Rect:
                p.drawRect(f.bounds());
                break;
            case FigureKind::Circle:
                p.drawEllipse(f.points.value(0), f.radius, f.radius);
                break;
            case FigureKind::Poly:
                p.drawPolygon(QPolygon(f.points));
                break;
            case FigureKind::Default:
                // On a label 200 pixels wide the line runs from x = 1 to x = 198, so the white
                // edge, a pixel wider on each side, still fits.
                p.drawRect(rect().adjusted(1, 1, -2, -2));
                break;
            }
        }
        const QRect box = f.kind == FigureKind::Default ? rect().adjusted(4, 4, -4, -4)
                                                        : f.bounds().adjusted(3, 2, 0, 0);
        const QString label = a.href.isEmpty() ? QStringLiteral("(no address)") : a.href;
        const QRect text(box.topLeft(), p.fontMetrics().size(0, label));
        p.fillRect(text.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 200));
        p.setPen(isChosen ? chosen : plain);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, label);
        // The handles come after the area's own label, so that label cannot cover them.
        if (!isChosen) continue;
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        for (const QPoint& h : f.handles())
            p.drawRect(QRect(h - QPoint(2, 2), QSize(5, 5)));
    }
    if (!m_polygon.isEmpty()) {
        p.setPen(QPen(chosen, 1, Qt::DashLine));
        p.drawPolyline(QPolygon(m_polygon + QList<QPoint>{m_polygonEnd}));
    }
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

// Qt sends the second press of a double click here and not to mousePressEvent(), so it brings no
// second mouseDown.
void TMapDrawLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) emit doubleClicked(at.x(), at.y());
}

bool TMapDrawLabel::event(QEvent* event)
{
    // Before the dialog's focus chain and default button see Tab and Enter.
    if (event->type() == QEvent::KeyPress && keyHandler &&
        keyHandler(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

} // namespace vek
