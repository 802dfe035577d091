// A page's maps read into figures and written back: an unchanged area keeps its bytes, a changed
// one only its coords (and what was edited) in the tag's own quotes and name case, a removed one
// goes with its line, new ones follow the last area as the map editor writes them; LF and CR LF
// pages alike. NCSA map files read and written back in the mended form, comments and lines of
// other forms kept.

#include "tags/PageMaps.h"

#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;

namespace
{

// Applies "move N dx dy", "radius N r", "point N k x y", "remove N", "href N value",
// "alt N value", "target N value", "add rect|circle|poly|default x y ... href" to the areas.
QList<MapArea> applied(QList<MapArea> areas, const QStringList& steps)
{
    // Indexes are gathered here and removed after the loop, so that later steps still count the
    // areas as they were read: after "remove 0", "move 1 1 1" still moves the second area.
    QList<qsizetype> removed;
    for (const QString& step : steps) {
        const QStringList w = step.split(u' ');
        // For "add" the second word is a shape, which toInt() turns into 0; n is not used then.
        const int n = w.value(1).toInt();
        // move, radius and point reach through figure, so they must name an area whose shape was
        // read; one of an unknown shape has no figure.
        if (w[0] == u"move") areas[n].figure->moveBy(QPoint(w[2].toInt(), w[3].toInt()));
        if (w[0] == u"radius") areas[n].figure->radius = w[2].toInt();
        // Points count from 0: "point 2 1 12 3" puts the second point of the third area at 12,3.
        if (w[0] == u"point") areas[n].figure->points[w[2].toInt()] = {w[3].toInt(), w[4].toInt()};
        if (w[0] == u"remove") removed << n;
        // Joining the words again keeps the blanks of a value, so "new page.htm" stays whole. The
        // split keeps empty parts, so "alt 2 " with its final blank sets an empty alt.
        if (w[0] == u"href") areas[n].href = w.mid(2).join(u' ');
        if (w[0] == u"alt") areas[n].alt = w.mid(2).join(u' ');
        if (w[0] == u"target") areas[n].target = w.mid(2).join(u' ');
        if (w[0] == u"add") {
            MapArea a;
            MapFigure f;
            f.kind = w[1] == u"rect"     ? FigureKind::Rect
                     : w[1] == u"circle" ? FigureKind::Circle
                     : w[1] == u"poly"   ? FigureKind::Poly
                                         : FigureKind::Default;
            // The words between the shape and the address. "add circle 9 9 4 c.htm" has six words,
            // so three are taken; "add default d.htm" has three and leaves none. The address is
            // the last word alone, so one with a blank needs an href step afterwards.
            const QStringList nums = w.mid(2, w.size() - 3);
            // Only full pairs become points: the 4 of "9 9 4" has no partner and is left to be the
            // radius.
            for (qsizetype i = 0; i + 1 < nums.size(); i += 2)
                f.points << QPoint(nums[i].toInt(), nums[i + 1].toInt());
            if (f.kind == FigureKind::Circle) f.radius = nums.last().toInt();
            a.figure = f;
            a.href = w.last();
            // The new area takes the next index, so a later step can name it: with four areas
            // read, "href 4 ..." edits the added one.
            areas << a;
        }
    }
    // From the highest index down, because a removal shifts the areas after it: with 0 and 2 to
    // go, taking 0 first would leave the third area at 1.
    std::sort(removed.begin(), removed.end(), std::greater<>());
    for (qsizetype n : removed)
        areas.removeAt(n);
    return areas;
}

} // namespace

// The two data-driven tests share one scheme: read the input, run the row's steps over a copy of
// the areas with applied(), write back and compare the whole text, so that a stray change anywhere
// fails the row.
class PageMapsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsEveryShape();
    void findsTheMapOfATag();
    void rewrite_data();
    void rewrite();
    void mapFile_data();
    void mapFile();
};

void PageMapsTest::readsEveryShape()
{
    // The areas differ on purpose in name case, quotes and blanks after the commas; the last has a
    // shape that is not known.
    const QString page =
        u"<map name=m>\n<area shape=rect coords=\"1,2,30,40\" href=a.htm>\n"
        "<AREA SHAPE=circle COORDS='50, 60, 7' HREF=b.htm alt=\"B\" target=_top>\n"
        "<area shape=poly coords=\"1,1,9,1,5,8\" href=c.htm>\n<area shape=default href=d.htm>\n"
        "<area shape=star coords=1 href=e.htm>\n</map>\n"_s;
    const PageMaps read = readPageMaps(page);
    QCOMPARE(read.maps.size(), 1);
    const QList<MapArea>& areas = read.maps[0].areas;
    QCOMPARE(areas.size(), 5);
    QCOMPARE(areas[0].figure->points, QList<QPoint>({{1, 2}, {30, 40}}));
    QCOMPARE(areas[1].figure->kind, FigureKind::Circle);
    QCOMPARE(areas[1].figure->points, QList<QPoint>({{50, 60}}));
    QCOMPARE(areas[1].figure->radius, 7);
    QCOMPARE(areas[1].href, u"b.htm"_s);
    QCOMPARE(areas[1].alt, u"B"_s);
    QCOMPARE(areas[1].target, u"_top"_s);
    QCOMPARE(areas[2].figure->points.size(), 3);
    QCOMPARE(areas[3].figure->kind, FigureKind::Default);
    QVERIFY(!areas[4].figure); // kept, not drawn
    // from and to enclose the tag alone, from its "<" to just past its ">", without the line
    // break.
    QCOMPARE(page.mid(areas[4].from, areas[4].to - areas[4].from),
             u"<area shape=star coords=1 href=e.htm>"_s);
}

void PageMapsTest::findsTheMapOfATag()
{
    // The emoji takes two QChars, so the positions asked for below are right only if the reader
    // counts in QChars too, as indexOf() does. The first picture says "#M" while the map is named
    // "m".
    const QString page = u"<p>é😀<img src=\"pics/a b.gif\" usemap=\"#M\">\n<map name=x></map>"
                         "<map name=m><area coords=\"1,1,5,5\" href=a></map>"
                         "<img src=second.gif usemap=#m>"_s;
    const PageMaps read = readPageMaps(page);
    QCOMPARE(read.maps.size(), 2);
    const qsizetype img = page.indexOf(u"<img"_s);
    const qsizetype map = page.indexOf(u"<map name=m"_s);
    const qsizetype area = page.indexOf(u"<area"_s);
    const qsizetype second = page.indexOf(u"<img src=second"_s);
    // The name as written first, then without regard to case.
    QCOMPARE(read.mapAt(img), 1);
    QCOMPARE(read.mapAt(map), 1);
    QCOMPARE(read.mapAt(area), 1);
    QCOMPARE(read.mapAt(second), 1);
    QCOMPARE(read.mapAt(page.indexOf(u"<map name=x"_s)), 0);
    // Position 0 is in the <p>, in neither a map nor a picture that uses one, which gives -1.
    QCOMPARE(read.mapAt(0), -1);
    // Two pictures use map 1, and the position decides between them: asked from the second picture
    // it is that one, asked from the map itself it is the first.
    QCOMPARE(read.pictureFor(1, second), u"second.gif"_s);
    QCOMPARE(read.pictureFor(1, map), u"pics/a b.gif"_s);
    // No picture uses map x, so the answer is an empty string.
    QCOMPARE(read.pictureFor(0, page.indexOf(u"<map name=x"_s)), QString());
}

void PageMapsTest::rewrite_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    // One area each with double quotes, single quotes and bare values, so that the rows can tell
    // whether a rewritten value keeps its own form. The text around the map must come through as
    // it is.
    const QString three =
        u"<img src=a.gif usemap=\"#m\">\n<map name=m>\n"
        "  <area shape=rect coords=\"10,20,110,80\" href=a.htm>\n"
        "  <AREA Shape='circle' Coords='150,60,20' HREF='b.htm' Title=x>\n"
        "  <area shape=poly coords=1,1,9,1,5,8 href=c.htm alt=C>\n</map>\n<p>after</p>\n"_s;
    // Works on a copy and replaces every occurrence. A from that is not in the page would give the
    // page back as it was, so it must match the text above to the letter.
    const auto with = [&](const QString& from, const QString& to) {
        QString s = three;
        return s.replace(from, to);
    };
    QTest::newRow("unchanged: nothing written") << three << QStringList() << three;
    // Both corners move by the same step: 10+5, 20-3 and 110+5, 80-3 give 15,17,115,77.
    QTest::newRow("rect moved: only its coords")
        << three << QStringList{u"move 0 5 -3"_s}
        << with(u"coords=\"10,20,110,80\""_s, u"coords=\"15,17,115,77\""_s);
    QTest::newRow("circle resized: its quotes and name case kept")
        << three << QStringList{u"radius 1 35"_s}
        << with(u"Coords='150,60,20'"_s, u"Coords='150,60,35'"_s);
    QTest::newRow("polygon point moved: bare value stays bare")
        << three << QStringList{u"point 2 1 12 3"_s}
        << with(u"coords=1,1,9,1,5,8"_s, u"coords=1,1,12,3,5,8"_s);
    QTest::newRow("area removed with its line")
        << three << QStringList{u"remove 1"_s}
        << with(u"  <AREA Shape='circle' Coords='150,60,20' HREF='b.htm' Title=x>\n"_s, QString());
    // The blank in the address is covered by the quotes already there. Attributes the tag lacked
    // come after its last one in double quotes, which also lets the single quote of "it's" stand.
    QTest::newRow("address, alt and target edited in the tag's quotes")
        << three << QStringList{u"href 1 new page.htm"_s, u"alt 1 it's"_s, u"target 1 _top"_s}
        << with(u"HREF='b.htm' Title=x>"_s,
                u"HREF='new page.htm' Title=x alt=\"it's\" target=\"_top\">"_s);
    QTest::newRow("alt emptied stays as alt=\"\"")
        << three << QStringList{u"alt 2 "_s}
        << with(u"href=c.htm alt=C>"_s, u"href=c.htm alt=\"\">"_s);
    // The new lines take the indent of the last area. The editor's own spelling is part of what is
    // expected: "Rect" with a capital, "circ", and two blanks before coords.
    QTest::newRow("areas added after the last, as the editor writes them")
        << three
        << QStringList{u"add rect 1 2 3 4 r.htm"_s, u"add circle 9 9 4 c.htm"_s,
                       u"add poly 0 0 10 0 10 10 0 10 0 5 p.htm"_s}
        << with(u"href=c.htm alt=C>\n"_s,
                u"href=c.htm alt=C>\n  <area shape=Rect  coords=\"1,2,3,4\" href=r.htm>\n"
                "  <area shape=circ  coords=\"9,9,4\" href=c.htm>\n"
                "  <area shape=poly  coords=\"0,0,10,0,10,10,0,10,0,5\" href=p.htm>\n"_s);
    // The steps count the areas as read, so "move 1" means the circle although area 0 goes too:
    // 150,60 becomes 151,61 and the radius stays 20.
    QTest::newRow("removed, moved and added together")
        << three << QStringList{u"remove 0"_s, u"move 1 1 1"_s, u"add default d.htm"_s}
        << with(u"  <area shape=rect coords=\"10,20,110,80\" href=a.htm>\n"_s, QString())
               .replace(u"Coords='150,60,20'"_s, u"Coords='151,61,20'"_s)
               .replace(u"href=c.htm alt=C>\n"_s,
                        u"href=c.htm alt=C>\n  <area shape=default href=d.htm>\n"_s);

    QString crlf = three;
    crlf.replace(u"\n"_s, u"\r\n"_s);
    QString crlfMoved = crlf;
    crlfMoved.replace(u"coords=\"10,20,110,80\""_s, u"coords=\"11,20,111,80\""_s);
    QTest::newRow("CR LF: moved") << crlf << QStringList{u"move 0 1 0"_s} << crlfMoved;
    QString crlfRemoved = crlf;
    crlfRemoved.remove(u"  <area shape=poly coords=1,1,9,1,5,8 href=c.htm alt=C>\r\n"_s);
    QTest::newRow("CR LF: removed line and its CR LF")
        << crlf << QStringList{u"remove 2"_s} << crlfRemoved;
    QString crlfAdded = crlf;
    crlfAdded.replace(u"alt=C>\r\n"_s,
                      u"alt=C>\r\n  <area shape=Rect  coords=\"1,2,3,4\" href=n.htm>\r\n"_s);
    QTest::newRow("CR LF: added line takes CR LF")
        << crlf << QStringList{u"add rect 1 2 3 4 n.htm"_s} << crlfAdded;

    // No line breaks here, so neither the removal of a line nor the indent of one can apply.
    const QString inline_ =
        u"<map name=m><area coords=\"0,0,5,5\" href=a> <area coords=\"6,6,9,9\" href=b></map>"_s;
    QTest::newRow("one line: a removed area takes the blanks before it")
        << inline_ << QStringList{u"remove 1"_s}
        << u"<map name=m><area coords=\"0,0,5,5\" href=a></map>"_s;
    QTest::newRow("one line: an added area goes right after the last")
        << inline_ << QStringList{u"add rect 1 1 2 2 c"_s}
        << u"<map name=m><area coords=\"0,0,5,5\" href=a> <area coords=\"6,6,9,9\" href=b>"
           "<area shape=Rect  coords=\"1,1,2,2\" href=c></map>"_s;
    // With no area to follow, the new one gets a line of its own between the two tags, without an
    // indent.
    QTest::newRow("empty map: added after the start tag")
        << u"<map name=m>\n</map>\n"_s << QStringList{u"add rect 1 1 2 2 c"_s}
        << u"<map name=m>\n<area shape=Rect  coords=\"1,1,2,2\" href=c>\n</map>\n"_s;
}

void PageMapsTest::rewrite()
{
    QFETCH(QString, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    const PageMaps read = readPageMaps(page);
    QCOMPARE(read.maps.size(), 1);
    const PageMap& map = read.maps[0];
    // applied() takes the list by value, so map still holds the areas as read, and rewriteMap()
    // gets both states.
    const std::optional<TextChange> change = rewriteMap(page, map, applied(map.areas, steps));
    QString out = page;
    // One change covers all the edits of a row. replace() wants a length, hence to - from.
    if (change) out.replace(change->from, change->to - change->from, change->text);
    QCOMPARE(out, expected);
    // There must be a change exactly when the text differs; one that wrote the same bytes again
    // would fail the first row.
    QCOMPARE(bool(change), page != expected);
}

void PageMapsTest::mapFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    // A circle is written as its centre and a point on its rim: 50,50 60,50 has the radius 10. The
    // comment and the point line are no areas, so the rows count rect 0, circle 1, poly 2 and
    // default 3.
    const QString mended = u"# top of the page\r\nrect a.htm 10,20 110,80\r\n"
                           "circle b.htm 50,50 60,50\r\npoly c%20d.htm 1,1 9,1 5,8\r\n"
                           "point p.htm 3,3\r\ndefault d.htm\r\n"_s;
    QTest::newRow("mended file unchanged") << mended << QStringList() << mended;
    QTest::newRow("rect moved, the rest kept")
        << mended << QStringList{u"move 0 5 5"_s}
        << QString(mended).replace(u"10,20 110,80"_s, u"15,25 115,85"_s);
    QTest::newRow("circle removed, comment and point line kept")
        << mended << QStringList{u"remove 1"_s}
        << QString(mended).remove(u"circle b.htm 50,50 60,50\r\n"_s);
    QTest::newRow("added at the end, address with a blank as %20")
        << mended << QStringList{u"add rect 1 1 4 4 x.htm"_s, u"href 4 new page.htm"_s}
        << mended + u"rect new%20page.htm 1,1 4,4\r\n"_s;
    // No steps, yet the text changes, since writing mends the form. The rect's corners are put in
    // order. The circ's box 150,30 to 200,90 has its centre at 175,60; the radius is 25, half the
    // width of 50 and not half the height of 60, so the rim point is 200,60.
    QTest::newRow("older form mended, LF and comments kept")
        << u"#top\nRect a.htm 110,80,10,20\ncirc b.htm 150,30,200,90\nnonsense here\n"_s
        << QStringList()
        << u"#top\nrect a.htm 10,20 110,80\ncircle b.htm 175,60 200,60\nnonsense here\n"_s;
    // There is no line end to copy, so CR LF is used, both to close the old line and to end the
    // new one.
    QTest::newRow("no final line end: a new line starts its own")
        << u"rect a 0,0 5,5"_s << QStringList{u"add default d"_s}
        << u"rect a 0,0 5,5\r\ndefault d\r\n"_s;
}

void PageMapsTest::mapFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    const MapFileText read = readMapFileText(file);
    // read supplies the lines that are not areas and the kind of line end; the changed areas are
    // passed beside it.
    QCOMPARE(writeMapFileText(read, applied(read.areas, steps)), expected);
}

QTEST_MAIN(PageMapsTest)
#include "tst_page_maps.moc"
