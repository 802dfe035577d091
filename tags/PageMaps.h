#pragma once
// Client-side maps as a page holds them, and NCSA map files, read into figures that the map
// editor draws and written back with every byte the author did not change kept: an unchanged
// area keeps its tag, a changed one only the attributes that changed (in their own quotes and
// name case), a removed one goes with its line, new ones are written as the map editor writes
// them. Pure text work: no widgets.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace vek
{

struct StartTag;

enum class FigureKind { Rect, Circle, Poly, Default };

struct MapFigure {
    FigureKind kind = FigureKind::Rect;
    // Rect: its two corners in the order written; circle: the centre; poly: its points in order.
    QList<QPoint> points{};
    int radius = 0; // circle only
    bool operator==(const MapFigure&) const = default;

    // The box that holds the figure (empty for a default area).
    QRect bounds() const;
    void moveBy(QPoint by);
    // Where it is resized: a rectangle's four corners, the four points of a circle's rim on its
    // axes, a polygon's points.
    QList<QPoint> handles() const;
    // Handle i dragged to `to` (a circle's rim anywhere: its radius becomes the distance).
    void setHandle(int i, QPoint to);
    bool contains(QPoint p) const;
    // The numbers of its coords attribute: "x1,y1,x2,y2", "cx,cy,r", "x1,y1,x2,y2,...".
    QString coords() const;
};

// A figure from a shape and a coords value as a browser reads them: "rect" (also a missing or
// empty shape and "rectangle"), "circ"/"circle", "poly"/"polygon", "default"; numbers apart by
// commas or blanks. Nothing for a shape it does not know or too few numbers.
std::optional<MapFigure> figureFrom(const QString& shape, const QString& coords);

struct MapArea {
    // Nothing when the area's shape or coords cannot be read: it is kept and not drawn.
    std::optional<MapFigure> figure{};
    QString href{};
    QString alt{};
    QString target{};
    // Where the area stands: its tag's range in the page (a line index in a map file); -1 for
    // an area drawn in the editor.
    qsizetype from = -1;
    qsizetype to = -1;
    bool operator==(const MapArea&) const = default;
};

struct PageMap {
    QString name{};     // its name, or its id without one
    qsizetype from = 0; // the start tag's range
    qsizetype to = 0;
    QList<MapArea> areas{};
};

struct PagePicture {
    QString src{};
    QString usemap{}; // the map's name, without its '#'
    qsizetype from = 0;
};

struct PageMaps {
    QList<PageMap> maps{};
    QList<PagePicture> pictures{}; // the pictures that use a map of the page, in page order

    // The map whose start tag or one of whose areas begins at `tagFrom`, or that the picture
    // there uses; -1 when none.
    int mapAt(qsizetype tagFrom) const;
    // The map of that name: the same name first, else the same without regard to case; -1.
    int mapNamed(const QString& name) const;
    // The picture for the map: the one at `tagFrom` when that is a picture using it, else the
    // first that uses it; empty when none does.
    QString pictureFor(int map, qsizetype tagFrom) const;
};

// Every map of the page with its areas, and the pictures that name one of them in usemap.
PageMaps readPageMaps(const QString& page);

// An area tag as the map editor writes it: `<area shape=Rect  coords="x1,y1,x2,y2" href=a>`
// (shape=circ with centre and radius, shape=poly with its points, shape=default without
// coords), then alt and target when given.
QString areaTag(const MapArea& area);

struct TextChange {
    qsizetype from = 0;
    qsizetype to = 0;
    QString text{};
};

// The one change of the page that turns `map` into `edited`: the areas of `map` missing from
// `edited` go (with their line when they stand alone on it), those whose figure, href, alt or
// target changed are rewritten attribute by attribute, the new ones (from < 0) follow the last
// area, each on a line of its own when the areas stand one to a line. Nothing when nothing
// changed.
std::optional<TextChange> rewriteMap(const QString& page, const PageMap& map,
                                     const QList<MapArea>& edited);

// An address as a map file holds it: its readers end the address at a blank, so each blank is
// written as its %-code (a space as %20). Everything else stays as typed.
QString mapFileAddress(const QString& address);

// An NCSA map file: its lines (each with its own line end), and its figure lines as areas whose
// from is the line's index. Figures read: rect, circle, poly and default, their words in any
// case, "circ" and four numbers as the circle inside that box (as older versions wrote it).
struct MapFileText {
    QStringList lines{}; // the lines without their ends
    QStringList ends{};  // each line's end ("\r\n", "\n", "\r" or "" for the last)
    QList<MapArea> areas{};
};
MapFileText readMapFileText(const QString& text);
// A figure line in the mended form: "rect URL x1,y1 x2,y2" (upper-left corner first), "circle
// URL cx,cy cx+r,cy", "poly URL x,y x,y ...", "default URL"; blanks in the address as %20.
QString mapFileLine(const MapArea& area);
// The file with `edited` in place of its areas: every figure line in the mended form, a
// removed one gone, new ones at the end; comments and lines it does not know kept as they are.
QString writeMapFileText(const MapFileText& file, const QList<MapArea>& edited);

} // namespace vek
