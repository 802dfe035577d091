/*
 * Turns a button name into an 18 by 18 pixel icon by running a small painting function found in a
 * table. The table is built on first use and holds functions, not pictures; a picture is painted
 * when its name is first asked for and then kept in a cache. Each drawing gets a fresh painter
 * with a thin dark pen and no brush, so it may change either without restoring them. Shapes within
 * a drawing are laid down back to front, later ones covering earlier ones. A faded copy of the
 * same picture serves as the disabled state.
 */
#include "Icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace vek
{
namespace
{

using Draw = std::function<void(QPainter&)>;

// A sheet of paper with a folded corner.
void page(QPainter& p, const QRectF& r, const QColor& fill = Qt::white)
{
    // The outline cuts off the top right corner by 4 pixels; the two lines drawn after it form the
    // fold inside that cut.
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
    p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

void lines(QPainter& p, const QRectF& r)
{
    // Callers go on drawing with their own pen afterwards, as the globe in BrowserBtn does, so the
    // blue one must not leak out.
    p.save();
    p.setPen(QColor(90, 90, 160));
    // Starts 6 below the top to clear the fold and stops short of the bottom edge. For the front
    // sheet of CopyBtn, from 5.5 to 16.5, lines fall at 11.5 and 14.5; 17.5 is past the limit of
    // 15.5.
    for (qreal y = r.top() + 6; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    p.restore();
}

void roundedTile(QPainter& p, QRgb color)
{
    // The top byte of the colour is its opacity, so a tile colour has to begin with ff to be
    // solid.
    p.setBrush(QColor::fromRgba(color));
    // Half-pixel edges let a one-pixel outline fill whole pixels instead of blurring over two;
    // most shapes below use them for the same reason.
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
}

// A rounded tile with letters, for the palette's page buttons.
Draw tile(const char* letters, QRgb color)
{
    // The pointer is captured, not the characters, and is read only when the icon is painted. The
    // letters must therefore outlive the table, as string literals do.
    return [letters, color](QPainter& p) {
        roundedTile(p, color);
        QFont f = p.font();
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 18, 18), Qt::AlignCenter, QString::fromUtf8(letters));
    };
}

const QHash<QString, Draw>& drawings()
{
    // The keys must match the names passed to toolbarIcon exactly, including case. An unknown name
    // gives an empty icon.
    static const QHash<QString, Draw> d = {
        {QStringLiteral("FileNewBtn"),
         [](QPainter& p) {
             page(p, QRectF(3.5, 1.5, 11, 15));
             // The yellow cross is drawn after the page, so it lies over the folded corner.
             p.setPen(QPen(QColor(230, 170, 0), 1.5));
             p.drawLine(QPointF(13, 1), QPointF(17, 5));
             p.drawLine(QPointF(17, 1), QPointF(13, 5));
         }},
        {QStringLiteral("FileOpenBtn"),
         [](QPainter& p) {
             p.setBrush(QColor(230, 190, 80));
             p.drawRect(QRectF(1.5, 5.5, 14, 10));
             p.drawRect(QRectF(1.5, 3.5, 6, 2));
             p.setBrush(QColor(250, 220, 120));
             QPolygonF lid;
             // A slanted front flap, drawn over the lower part of the folder so that it seems
             // open.
             lid << QPointF(4.5, 8.5) << QPointF(17.5, 8.5) << QPointF(15.5, 15.5)
                 << QPointF(1.5, 15.5);
             p.drawPolygon(lid);
         }},
        {QStringLiteral("FileSaveBtn"),
         [](QPainter& p) {
             p.setBrush(QColor(60, 90, 170));
             p.drawRect(QRectF(2.5, 2.5, 13, 13));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(5.5, 2.5, 7, 5));
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(5.5, 10.5, 7, 5));
         }},
        {QStringLiteral("PrtBtn"),
         [](QPainter& p) {
             page(p, QRectF(5.5, 1.5, 7, 7));
             p.setBrush(QColor(170, 170, 170));
             // The body covers the foot of the upper sheet, and the lower sheet is then drawn over
             // the body, so paper seems to go in at the top and come out below.
             p.drawRoundedRect(QRectF(1.5, 7.5, 15, 6), 1, 1);
             page(p, QRectF(5.5, 11.5, 7, 5));
         }},
        {QStringLiteral("CutBtn"),
         [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(QColor(40, 40, 40), 1.4));
             p.drawLine(QPointF(5, 2), QPointF(11, 11));
             p.drawLine(QPointF(13, 2), QPointF(7, 11));
             p.setPen(QPen(QColor(180, 20, 20), 1.4));
             p.drawEllipse(QRectF(3, 11, 4.5, 4.5));
             p.drawEllipse(QRectF(10.5, 11, 4.5, 4.5));
         }},
        {QStringLiteral("CopyBtn"),
         [](QPainter& p) {
             page(p, QRectF(1.5, 1.5, 9, 11));
             page(p, QRectF(7.5, 5.5, 9, 11));
             // Only the front sheet is ruled; it hides most of the one behind.
             lines(p, QRectF(7.5, 5.5, 9, 11));
         }},
        {QStringLiteral("PasteBtn"),
         [](QPainter& p) {
             p.setBrush(QColor(180, 130, 70));
             p.drawRoundedRect(QRectF(2.5, 2.5, 11, 14), 1, 1);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(QRectF(5.5, 1.5, 5, 3));
             page(p, QRectF(8.5, 7.5, 8, 9));
         }},
        {QStringLiteral("DelBtn"),
         [](QPainter& p) {
             p.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(4, 4), QPointF(14, 14));
             p.drawLine(QPointF(14, 4), QPointF(4, 14));
         }},
        {QStringLiteral("BrowserCallBtn"),
         [](QPainter& p) {
             p.setBrush(QColor(110, 170, 230));
             p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
             p.setBrush(Qt::NoBrush);
             // A narrower ellipse with the same centre as the disc gives the globe its meridians,
             // and the line at 9 is its equator.
             p.drawEllipse(QRectF(5.5, 1.5, 7, 15));
             p.drawLine(QPointF(1.5, 9), QPointF(16.5, 9));
         }},
        {QStringLiteral("GifViewerBtn"),
         [](QPainter& p) {
             p.setBrush(QColor(150, 200, 240));
             p.drawRect(QRectF(1.5, 3.5, 15, 11));
             p.setBrush(QColor(60, 150, 60));
             QPolygonF hill;
             // The first and last points lie on the lower edge of the frame, at 14.5, so the
             // closing side of the polygon runs along it.
             hill << QPointF(1.5, 14.5) << QPointF(7, 8) << QPointF(11, 12) << QPointF(13, 10)
                  << QPointF(16.5, 14.5);
             p.drawPolygon(hill);
             p.setBrush(QColor(250, 210, 0));
             p.drawEllipse(QRectF(11, 5, 3, 3));
         }},
        {QStringLiteral("MapEditBtn"),
         [](QPainter& p) {
             p.setBrush(QColor(240, 230, 190));
             p.drawRect(QRectF(1.5, 2.5, 15, 13));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(QColor(200, 30, 30), 1, Qt::DashLine));
             p.drawRect(QRectF(3.5, 4.5, 6, 5));
             p.drawEllipse(QRectF(9.5, 8.5, 6, 5));
         }},
        // Drawn, not lettered: the frame's only tile, and a letter there would load a bold
        // face at start-up for one glyph.
        {QStringLiteral("HelpBtn"),
         [](QPainter& p) {
             roundedTile(p, 0xfff0f080);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
             QPainterPath mark;
             mark.moveTo(6, 7);
             // The first curve arches from the left over to the right, the second bends back to
             // the middle at x 9, above the dot.
             mark.cubicTo(6, 3, 12, 3, 12, 6.5);
             mark.cubicTo(12, 9, 9, 9, 9, 11.5);
             p.drawPath(mark);
             // Without an outline the dot keeps its radius of 1.2; the 2-pixel pen would swell it.
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(9, 14.5), 1.2, 1.2);
         }},
        {QStringLiteral("BrowserBtn"),
         [](QPainter& p) {
             page(p, QRectF(1.5, 1.5, 10, 14));
             lines(p, QRectF(1.5, 1.5, 10, 14));
             p.setBrush(QColor(110, 170, 230));
             // The globe covers the lower right of the page; its equator at 12 is halfway down the
             // 9-pixel circle that starts at 7.5.
             p.drawEllipse(QRectF(8.5, 7.5, 9, 9));
             p.drawLine(QPointF(8.5, 12), QPointF(17.5, 12));
         }},
        {QStringLiteral("ShowBtn"),
         [](QPainter& p) {
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1.5, 2.5, 15, 13));
             p.setBrush(QColor(160, 160, 200));
             p.drawRect(QRectF(1.5, 2.5, 5, 13));
         }},
        {QStringLiteral("StructBtn"), tile("St", 0xffe8e8ff)},
        {QStringLiteral("BlockBtn"), tile("Bl", 0xffe8ffe8)},
        {QStringLiteral("FontsBtn"), tile("F", 0xfffff0e0)},
        {QStringLiteral("FormatBtn"), tile("Ls", 0xffffe8f0)},
        {QStringLiteral("HdrBtn"), tile("H", 0xffe0f0ff)},
        {QStringLiteral("ListBtn"), tile("Li", 0xfff0ffe0)},
        {QStringLiteral("TableBtn"), tile("Tb", 0xffffffe0)},
        {QStringLiteral("FormBtn"), tile("Fm", 0xffe0ffff)},
        {QStringLiteral("LinksBtn"), tile("A", 0xffd0e0ff)},
        {QStringLiteral("ImgBtn"), tile("Im", 0xffd0ffd0)},
        {QStringLiteral("sCharBtn"), tile("&", 0xfffff0d0)},
        {QStringLiteral("IdBtn"), tile("Id", 0xfff0e0ff)},
        {QStringLiteral("NetscapeBtn"), tile("N2", 0xffd0f0f0)},
        {QStringLiteral("ExplorerBtn"), tile("E2", 0xfff0f0d0)},
    };
    return d;
}

} // namespace

QIcon toolbarIcon(const QString& buttonName)
{
    // Drawn once per name: every document window's buttons share the pictures.
    // Never destroyed: pixmaps must not outlive the application object.
    static auto& drawn = *new QHash<QString, QIcon>;
    // A known name returns here without painting. Names that have no drawing are not stored, so
    // they are looked up in both tables each time.
    if (const auto known = drawn.constFind(buttonName); known != drawn.constEnd())
        return known.value();
    const auto it = drawings().constFind(buttonName);
    if (it == drawings().constEnd()) return {};
    QPixmap pm(18, 18);
    // A new pixmap has undefined contents; without this the area around a drawing could show
    // garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    it.value()(p);
    // Painting has to be finished before the pixmap is used as a source for the faded copy.
    p.end();
    // Qt's own disabled picture is a grey copy, which the grey pictograms (Print) do not change:
    // a faded copy looks disabled whatever the colours.
    QPixmap faded(pm.size());
    faded.fill(Qt::transparent);
    QPainter q(&faded);
    // Applies to the whole picture at once, so overlapping shapes do not show through one another.
    q.setOpacity(0.3);
    q.drawPixmap(0, 0, pm);
    q.end();
    QIcon icon(pm);
    // Added for the disabled mode only; the other modes are derived from the full picture.
    icon.addPixmap(faded, QIcon::Disabled);
    drawn.insert(buttonName, icon);
    return icon;
}

} // namespace vek
