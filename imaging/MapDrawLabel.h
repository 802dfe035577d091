#pragma once
// The drawing surface of the image-map editor, laid over its picture: it receives the mouse and
// carries the outlines drawn while the author drags. Each outline inverts the pixels under it, so
// drawing the same outline a second time gives back the picture. The outlines are not kept
// anywhere else; taking a new picture removes them.

#include "tags/PageMaps.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace vek
{

// The figures the editor draws: 1 a rectangle with two corners, 2 the circle inscribed in the box
// of two corners, 3 a polygon point by point.
enum MapShape { ShapeRect = 1, ShapeCirc = 2, ShapePoly = 3 };

// The circle inscribed in the box with corners a and b: centre at the box's centre, radius half
// its smaller side (halves rounded down).
struct MapCircle {
    int cx = 0;
    int cy = 0;
    int r = 0;
};
MapCircle inscribedCircle(QPoint a, QPoint b);

class TMapDrawLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TMapDrawLabel(QWidget* parent = nullptr);

    // Starts from a clean copy of the picture (no outlines).
    void setPicture(const QImage& picture);
    // Inverts the outline of the figure `shape` with corners a and b.
    void invertFigure(int shape, QPoint a, QPoint b);
    // The picture with the outlines as shown.
    const QImage& canvas() const { return m_canvas; }

    // The areas of a map being edited, drawn over the picture with their addresses (the area
    // `chosen`, -1 for none, with its handles), and a polygon being drawn point by point.
    void setAreas(const QList<MapArea>& areas, int chosen);
    void setPendingPolygon(const QList<QPoint>& points, QPoint current);
    // Asked first for each key while the label has the focus (Tab included); true takes it.
    std::function<bool(QKeyEvent*)> keyHandler;

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void doubleClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paintAreas(QPainter& p) const;

    QImage m_canvas;
    QList<MapArea> m_areas;
    int m_chosen = -1;
    QList<QPoint> m_polygon;
    QPoint m_polygonEnd;
};

} // namespace vek
