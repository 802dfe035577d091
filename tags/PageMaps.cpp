/*
 * Reads the client-side image maps of a page, and map files with one area to a line, into figures
 * that can be hit, moved and reshaped, and writes edits back with as little change to the text as
 * it can. The HTML parser finds the tags; their byte positions are turned into page offsets, and
 * the tag text is read again for its attributes. An area's `from` ties it to its source, a page
 * offset for a page and a line index for a map file, and a negative one marks a new area.
 * Positions hold only for the text they were read from, so an edit must be applied to that same
 * text.
 */
#include "tags/PageMaps.h"

#include "tags/TagMerge.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <gumbo.h>

#include <QPolygon>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vek
{

namespace
{

// Lets unique_ptr free the parse tree on each way out. The options must be the ones the tree was
// parsed with.
struct OutputFree {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};

// Byte offsets of the UTF-8 copy given to the parser as offsets in the page: the offsets asked
// for grow, so one pass counts them all.
class OffsetCounter
{
public:
    explicit OffsetCounter(const QByteArray& utf8) : utf8_(utf8) {}
    qsizetype at(qsizetype byte)
    {
        // A smaller offset than the last one starts the count again from the beginning. This
        // happens when the walk over the maps begins after the pictures have been counted; the
        // answer stays right and only costs another pass.
        if (byte < byte_) byte_ = units_ = 0;
        for (; byte_ < byte && byte_ < utf8_.size(); ++byte_) {
            const uchar c = uchar(utf8_.at(byte_));
            // Counts UTF-16 units, as QString does: continuation bytes add nothing, a lead byte
            // from 0xF0 up stands for a surrogate pair and adds 2, any other byte adds 1. So the
            // '<' after "é" is at byte 2 but at offset 1, and after a four-byte character at byte
            // 4 but at offset 2.
            units_ += (c & 0xC0) == 0x80 ? 0 : c >= 0xF0 ? 2 : 1;
        }
        return units_;
    }

private:
    // Only a reference: the byte array must outlive the counter.
    const QByteArray& utf8_;
    qsizetype byte_ = 0;
    qsizetype units_ = 0;
};

// Visits the elements below root, and root itself if it is one, parents before children. The stack
// is kept in a list instead of in recursion, so deeply nested markup cannot exhaust the call
// stack.
template <typename F> void eachElement(const GumboNode* root, F&& visit)
{
    QList<const GumboNode*> stack{root};
    while (!stack.isEmpty()) {
        const GumboNode* node = stack.takeLast();
        const GumboVector* kids = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) kids = &node->v.document.children;
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            // The parser adds elements the page does not write, such as html or body. They have no
            // original tag, hence no place in the page, and are passed over, though their children
            // are still visited.
            if (node->v.element.original_tag.length > 0) visit(node);
            kids = &node->v.element.children;
        }
        if (!kids) continue;
        // Pushed last child first, so that the first child is taken off the stack next.
        for (unsigned i = kids->length; i-- > 0;)
            stack.append(static_cast<const GumboNode*>(kids->data[i]));
    }
}

// Reads numbers parted by commas, blanks or both, rounded to whole ones, and stops at the first
// word that is no number: "10, 20.6 30" gives 10, 21, 30, while "10,x,30" gives only 10. Callers
// judge by the count whether enough was read.
QList<int> numbers(const QString& coords)
{
    static const QRegularExpression apart(QStringLiteral("[,\\s]+"));
    QList<int> out;
    for (const QString& word : coords.split(apart, Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = word.toDouble(&ok);
        if (!ok) break;
        out.append(int(std::lround(v)));
    }
    return out;
}

bool isLineBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype lineStartOf(const QString& text, qsizetype at)
{
    while (at > 0 && text[at - 1] != u'\n' && text[at - 1] != u'\r')
        --at;
    return at;
}

qsizetype lineEndOf(const QString& text, qsizetype at)
{
    while (at < text.size() && text[at] != u'\n' && text[at] != u'\r')
        ++at;
    return at;
}

// The line break that starts at lineEnd, which must come from lineEndOf. It is empty at the end of
// the text, and "\r\n" is taken as one break, so adding its size to lineEnd leads to the next
// line.
QString breakAt(const QString& text, qsizetype lineEnd)
{
    if (lineEnd >= text.size()) return QString();
    if (text[lineEnd] == u'\r')
        return lineEnd + 1 < text.size() && text[lineEnd + 1] == u'\n' ? QStringLiteral("\r\n")
                                                                       : QStringLiteral("\r");
    return QStringLiteral("\n");
}

// True for an empty range as well, so a tag that touches the start or end of its line counts as
// having only blanks there.
bool blankBetween(const QString& text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i)
        if (!isLineBlank(text[i])) return false;
    return true;
}

// A value in the quotes the tag gave that attribute (double quotes for a new one); one written
// bare stays bare unless it needs quotes now.
QString valueLike(const StartTag& tag, const char* name, const QString& value)
{
    const TagAttribute* a = tag.find(QString::fromLatin1(name));
    if (a && a->quote == u'\'') {
        QString v = value;
        // The value goes between single quotes, so an apostrophe in it would end it early.
        v.replace(QLatin1Char('\''), QLatin1String("&#39;"));
        return QLatin1Char('\'') + v + QLatin1Char('\'');
    }
    if (a && a->hasValue && a->quote.isNull()) return bareValue(value);
    return quotedValue(value);
}

// The attributes of an area that the editor changes, as an attribute text in the tag's own
// quotes: the tag's values for `before`, the edited ones for `after`.
QString editedAttributes(const StartTag& tag, const MapArea& area)
{
    QString out;
    const auto add = [&](const char* name, const QString& value, bool keepEmpty) {
        // An empty value drops the attribute, except an alt the tag already has: alt="" says
        // something other than no alt at all.
        if (value.isEmpty() && !(keepEmpty && tag.has(QString::fromLatin1(name)))) return;
        out +=
            QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + valueLike(tag, name, value);
    };
    // A default area covers the whole picture and has no coords to write.
    if (area.figure && area.figure->kind != FigureKind::Default)
        add("coords", area.figure->coords(), false);
    add("href", area.href, false);
    add("alt", area.alt, true);
    add("target", area.target, false);
    return out;
}

MapArea areaOf(const StartTag& tag)
{
    MapArea a;
    a.figure = figureFrom(tag.value(u"shape"), tag.value(u"coords"));
    // An area whose coords the tag does not hold is drawn only when it needs none.
    if (a.figure && a.figure->kind != FigureKind::Default && !tag.has(u"coords")) a.figure.reset();
    a.href = tag.value(u"href");
    a.alt = tag.value(u"alt");
    a.target = tag.value(u"target");
    return a;
}

} // namespace

// QRect built from two corners includes both of them, so right() and bottom() give back the
// largest x and y; mapFileLine relies on that. Points may be in any order: (50,60) and (10,20)
// give the same box as (10,20) and (50,60). A figure without points gives a null rectangle.
QRect MapFigure::bounds() const
{
    if (kind == FigureKind::Circle && !points.isEmpty())
        return QRect(points[0] - QPoint(radius, radius), points[0] + QPoint(radius, radius));
    if (points.isEmpty()) return QRect();
    int l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (const QPoint& p : points) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

void MapFigure::moveBy(QPoint by)
{
    for (QPoint& p : points)
        p += by;
}

// The order of the handles is a contract with setHandle, which takes an index into this list. A
// rectangle gives its corners going round from points[0], a circle its right, bottom, left and
// top, a polygon its own points. A default figure has none.
QList<QPoint> MapFigure::handles() const
{
    if (points.isEmpty()) return {};
    switch (kind) {
    case FigureKind::Rect: {
        const QPoint a = points[0], b = points.value(1);
        return {a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())};
    }
    case FigureKind::Circle: {
        const QPoint c = points[0];
        return {c + QPoint(radius, 0), c + QPoint(0, radius), c - QPoint(radius, 0),
                c - QPoint(0, radius)};
    }
    case FigureKind::Poly:
        return points;
    case FigureKind::Default:
        break;
    }
    return {};
}

void MapFigure::setHandle(int i, QPoint to)
{
    if (i < 0 || i >= handles().size()) return;
    if (kind == FigureKind::Rect) {
        // Corners 0 and 3 hold the first x, 0 and 1 the first y.
        (i == 0 || i == 3 ? points[0] : points[1]).setX(to.x());
        (i < 2 ? points[0] : points[1]).setY(to.y());
    } else if (kind == FigureKind::Circle) {
        // Whichever handle is dragged, the centre stays and the distance to it becomes the radius:
        // centre (10,10) dragged to (13,14) gives 5.
        const QPoint d = to - points[0];
        radius = int(std::lround(std::hypot(d.x(), d.y())));
    } else if (kind == FigureKind::Poly) {
        points[i] = to;
    }
}

bool MapFigure::contains(QPoint p) const
{
    if (points.isEmpty()) return false;
    switch (kind) {
    case FigureKind::Rect:
        return bounds().contains(p);
    case FigureKind::Circle: {
        const QPoint d = p - points[0];
        // The squares are compared in 64 bits, since a distance of 50000 squared no longer fits an
        // int. Points on the edge count as inside.
        return qint64(d.x()) * d.x() + qint64(d.y()) * d.y() <= qint64(radius) * radius;
    }
    case FigureKind::Poly:
        return QPolygon(points).containsPoint(p, Qt::OddEvenFill);
    case FigureKind::Default:
        break;
    }
    return false;
}

// The points in their stored order, with the radius last for a circle: centre (10,20) and radius 5
// give "10,20,5". figureFrom reads this form back.
QString MapFigure::coords() const
{
    QStringList parts;
    for (const QPoint& p : points)
        parts << QString::number(p.x()) << QString::number(p.y());
    if (kind == FigureKind::Circle) parts << QString::number(radius);
    return parts.join(QLatin1Char(','));
}

// A missing shape means a rectangle, as in HTML. Too few numbers or an unknown shape give nullopt,
// while surplus numbers are ignored.
std::optional<MapFigure> figureFrom(const QString& shape, const QString& coords)
{
    const QString s = shape.trimmed().toLower();
    const QList<int> n = numbers(coords);
    MapFigure f;
    if (s.isEmpty() || s == u"rect" || s == u"rectangle") {
        if (n.size() < 4) return std::nullopt;
        f.points = {QPoint(n[0], n[1]), QPoint(n[2], n[3])};
    } else if (s == u"circ" || s == u"circle") {
        if (n.size() < 3) return std::nullopt;
        f.kind = FigureKind::Circle;
        f.points = {QPoint(n[0], n[1])};
        f.radius = n[2];
    } else if (s == u"poly" || s == u"polygon") {
        if (n.size() < 6) return std::nullopt;
        f.kind = FigureKind::Poly;
        // The bound i + 1 drops an odd number at the end: 7 numbers give 3 points.
        for (qsizetype i = 0; i + 1 < n.size(); i += 2)
            f.points.append(QPoint(n[i], n[i + 1]));
    } else if (s == u"default") {
        f.kind = FigureKind::Default;
    } else {
        return std::nullopt;
    }
    return f;
}

// An exact match anywhere wins over one that differs only in case, so "Nav" and "nav" can live on
// one page. Among equal names the first map is taken.
int PageMaps::mapNamed(const QString& name) const
{
    for (qsizetype i = 0; i < maps.size(); ++i)
        if (maps[i].name == name) return int(i);
    for (qsizetype i = 0; i < maps.size(); ++i)
        if (maps[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// tagFrom is the offset of a tag's '<', and may be that of a map, one of its areas or a picture. A
// picture leads to the map it names, or to -1 when the page has no such map.
int PageMaps::mapAt(qsizetype tagFrom) const
{
    for (qsizetype i = 0; i < maps.size(); ++i) {
        if (maps[i].from == tagFrom) return int(i);
        for (const MapArea& a : maps[i].areas)
            if (a.from == tagFrom) return int(i);
    }
    for (const PagePicture& p : pictures)
        if (p.from == tagFrom) return mapNamed(p.usemap);
    return -1;
}

// Prefers the picture whose tag is at tagFrom if it uses this map, else takes the first that does.
// The use is resolved through mapNamed, so the second of two maps with the same name finds no
// picture.
QString PageMaps::pictureFor(int map, qsizetype tagFrom) const
{
    if (map < 0 || map >= maps.size()) return QString();
    for (const PagePicture& p : pictures)
        if (p.from == tagFrom && mapNamed(p.usemap) == map) return p.src;
    for (const PagePicture& p : pictures)
        if (mapNamed(p.usemap) == map) return p.src;
    return QString();
}

PageMaps readPageMaps(const QString& page)
{
    PageMaps out;
    // Must outlive both the parse tree, whose tag pieces point into it, and the counter.
    const QByteArray utf8 = page.toUtf8();
    std::unique_ptr<GumboOutput, OutputFree> parsed(
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size())));
    if (!parsed) return out;
    OffsetCounter counter(utf8);
    const auto range = [&](const GumboNode* node) {
        const GumboStringPiece& tag = node->v.element.original_tag;
        // The start is counted before the end, which keeps the offsets growing for the counter.
        const qsizetype from = counter.at(tag.data - utf8.constData());
        return std::pair{from, counter.at(tag.data + tag.length - utf8.constData())};
    };
    // Elements come in page order; a map's areas are read in a second walk of the map.
    QList<const GumboNode*> maps;
    eachElement(parsed->document, [&](const GumboNode* node) {
        const GumboTag tag = node->v.element.tag;
        if (tag == GUMBO_TAG_MAP) maps.append(node);
        if (tag != GUMBO_TAG_IMG && tag != GUMBO_TAG_INPUT && tag != GUMBO_TAG_OBJECT) return;
        const auto [from, to] = range(node);
        const std::optional<StartTag> read = readStartTag(page.mid(from, to - from));
        if (!read) return;
        const QString usemap = read->value(u"usemap").trimmed();
        // Only a reference within the page names a map to be found here; the '#' is cut off so
        // that the rest compares with the map's name.
        if (usemap.startsWith(u'#'))
            out.pictures.append({read->value(u"src").trimmed(), usemap.mid(1), from});
    });
    for (const GumboNode* node : std::as_const(maps)) {
        PageMap map;
        std::tie(map.from, map.to) = range(node);
        const std::optional<StartTag> read = readStartTag(page.mid(map.from, map.to - map.from));
        if (!read) continue;
        // The id stands in only when there is no name attribute; a name that is present but empty
        // still wins.
        map.name = read->has(u"name") ? read->value(u"name") : read->value(u"id");
        eachElement(node, [&](const GumboNode* area) {
            if (area->v.element.tag != GUMBO_TAG_AREA) return;
            const auto [from, to] = range(area);
            const std::optional<StartTag> tag = readStartTag(page.mid(from, to - from));
            if (!tag) return;
            MapArea a = areaOf(*tag);
            a.from = from;
            a.to = to;
            map.areas.append(a);
        });
        out.maps.append(map);
    }
    // The parser moves some misplaced content out of tables, so the order in the tree can differ
    // from that in the page. Sorting by position makes map indexes follow the page.
    std::sort(out.maps.begin(), out.maps.end(),
              [](const PageMap& a, const PageMap& b) { return a.from < b.from; });
    return out;
}

QString areaTag(const MapArea& area)
{
    const MapFigure f = area.figure.value_or(MapFigure{});
    QString out;
    if (f.kind == FigureKind::Default) {
        out = QStringLiteral("<area shape=default href=") + bareValue(area.href);
    } else {
        // Indexed by the figure's kind, so the words must keep the order of the FigureKind values.
        // Default is handled above and never gets here.
        static const char* const kWords[] = {"Rect ", "circ ", "poly "};
        out = QStringLiteral("<area shape=") + QLatin1String(kWords[int(f.kind)]) +
              QStringLiteral(" coords=\"") + f.coords() + QStringLiteral("\" href=") +
              bareValue(area.href);
    }
    if (!area.alt.isEmpty()) out += QStringLiteral(" alt=") + quotedValue(area.alt);
    if (!area.target.isEmpty()) out += QStringLiteral(" target=") + bareValue(area.target);
    return out + QLatin1Char('>');
}

// Gives one replacement that covers all the edits, or nullopt when nothing changes. Areas of the
// map missing from `edited` are removed, those with a negative `from` are added, and the rest are
// matched by `from`. `page` must be the text the map was read from.
std::optional<TextChange> rewriteMap(const QString& page, const PageMap& map,
                                     const QList<MapArea>& edited)
{
    struct Edit {
        qsizetype from;
        qsizetype to;
        QString text;
    };
    QList<Edit> edits;
    // Where new areas go: after the last area kept, else after the map's start tag.
    qsizetype anchor = map.to;
    for (const MapArea& old : map.areas) {
        const auto now = std::find_if(edited.begin(), edited.end(),
                                      [&](const MapArea& e) { return e.from == old.from; });
        if (now == edited.end()) {
            // Gone with its line when it stands alone on it; else with the blanks before it.
            const qsizetype start = lineStartOf(page, old.from);
            const qsizetype end = lineEndOf(page, old.to);
            if (blankBetween(page, start, old.from) && blankBetween(page, old.to, end)) {
                // The line break goes too, so that no empty line is left behind.
                edits.append({start, end + breakAt(page, end).size(), QString()});
            } else {
                qsizetype from = old.from;
                while (from > start && isLineBlank(page[from - 1]))
                    --from;
                edits.append({from, old.to, QString()});
            }
            continue;
        }
        // Moves on only for areas that stay, so new ones never hang on a tag that is being
        // removed.
        anchor = old.to;
        // An area left alone keeps its tag exactly as written.
        if (*now == old) continue;
        const QString text = page.mid(old.from, old.to - old.from);
        const std::optional<StartTag> tag = readStartTag(text);
        if (!tag) continue;
        // Both attribute texts use the tag's own quotes, so they differ only where the edited area
        // differs from the old one.
        const QString merged =
            mergeStartTag(text, editedAttributes(*tag, old), editedAttributes(*tag, *now));
        if (merged != text) edits.append({old.from, old.to, merged});
    }

    QString added;
    const qsizetype end = lineEndOf(page, anchor);
    // With nothing but blanks after the anchor, new areas get lines of their own with the indent
    // of the anchor's line. Otherwise, as in a map written on one line, they follow the anchor
    // directly.
    const bool ownLines = blankBetween(page, anchor, end);
    const qsizetype lineStart = lineStartOf(page, anchor);
    qsizetype indentEnd = lineStart;
    while (indentEnd < anchor && isLineBlank(page[indentEnd]))
        ++indentEnd;
    const QString indent = page.mid(lineStart, indentEnd - lineStart);
    // The break of the anchor's line, else that of the page's first line, else "\n", so that added
    // lines match the page.
    QString lineBreak = breakAt(page, end);
    if (lineBreak.isEmpty()) lineBreak = breakAt(page, lineEndOf(page, 0));
    if (lineBreak.isEmpty()) lineBreak = QStringLiteral("\n");
    for (const MapArea& a : edited) {
        if (a.from >= 0) continue;
        // The break comes before each tag because the text goes in at the end of the anchor's
        // line, ahead of the break already there.
        added += ownLines ? lineBreak + indent + areaTag(a) : areaTag(a);
    }
    if (!added.isEmpty()) {
        const qsizetype at = ownLines ? end : anchor;
        edits.append({at, at, added});
    }
    if (edits.isEmpty()) return std::nullopt;

    // From the end backwards; at one place a removal goes before the insertion there.
    std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) {
        // When B is removed from "<area A> <area B>" and a new area follows A, both edits start
        // right after A. The longer one must run first; after the insertion, the removal would cut
        // into the new text.
        return x.from != y.from ? x.from > y.from : x.to > y.to;
    });
    // The sort leaves the smallest start last. Working backwards keeps the offsets of the edits
    // still to come valid, once lo is taken off.
    const qsizetype lo = edits.last().from;
    qsizetype hi = lo;
    for (const Edit& e : edits)
        hi = std::max(hi, e.to);
    QString text = page.mid(lo, hi - lo);
    for (const Edit& e : edits)
        text.replace(e.from - lo, e.to - e.from, e.text);
    return TextChange{lo, hi, text};
}

// Fields in a map file are parted by blanks, so a blank inside an address would split it. Each is
// written as its UTF-8 bytes in two hex digits: a space becomes %20, a tab %09, a no-break space
// %C2%A0. Other characters stay as they are.
QString mapFileAddress(const QString& address)
{
    QString out;
    out.reserve(address.size());
    for (const QChar c : address) {
        if (!c.isSpace()) {
            out += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            out += QLatin1Char('%') +
                   QString::number(uchar(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return out;
}

// Keeps the whole file as lines and their breaks, two lists of equal length, and adds an area for
// each line it understands. Comments, empty lines and unknown forms get no area, which is what
// lets writeMapFileText put them back untouched.
MapFileText readMapFileText(const QString& text)
{
    MapFileText out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype end = lineEndOf(text, at);
        const QString lineBreak = breakAt(text, end);
        out.lines << text.mid(at, end - at);
        out.ends << lineBreak;
        at = end + lineBreak.size();
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (qsizetype i = 0; i < out.lines.size(); ++i) {
        const QString line = out.lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        const QString shape = words[0].toLower();
        MapArea a;
        a.href = words.value(1);
        // Here `from` is the line's index, not a text offset; writeMapFileText finds the area's
        // line by it.
        a.from = i;
        a.to = i + 1;
        const QList<int> n = numbers(words.mid(2).join(QLatin1Char(' ')));
        // Compares the numbers read with the places between commas: "10,20 30,40" has 4 of each,
        // while "10,20 x,40" gives 2 numbers for 4 places. The size test lets a line without
        // coordinates through, such as a default one, where the count would come to 1 against no
        // numbers.
        if (words.size() > 2 && n.size() != words.mid(2).join(QLatin1Char(',')).count(u',') + 1)
            continue; // a word that is no number: a line of a form this reader does not know
        if (shape == u"default" && words.size() == 2) {
            a.figure = MapFigure{.kind = FigureKind::Default};
        } else if ((shape == u"rect" || shape == u"rectangle") && n.size() == 4) {
            a.figure = MapFigure{.points = {QPoint(n[0], n[1]), QPoint(n[2], n[3])}};
        } else if ((shape == u"circle" || shape == u"circ") && n.size() == 4) {
            MapFigure f{.kind = FigureKind::Circle, .points = {QPoint(n[0], n[1])}};
            if (shape == u"circ") { // the circle inside the box of two corners
                // For corners 10,20 and 50,80 the box is 40 wide and 60 high, so the radius is 20
                // and the centre (30,50).
                const int l = std::min(n[0], n[2]), t = std::min(n[1], n[3]);
                const int w = std::abs(n[2] - n[0]), h = std::abs(n[3] - n[1]);
                f.radius = std::min(w, h) / 2;
                f.points = {QPoint(l + w / 2, t + h / 2)};
            } else { // the centre and a point on the edge
                f.radius = int(std::lround(std::hypot(n[2] - n[0], n[3] - n[1])));
            }
            a.figure = f;
        } else if ((shape == u"poly" || shape == u"polygon") && n.size() >= 6 &&
                   n.size() % 2 == 0) {
            MapFigure f{.kind = FigureKind::Poly};
            for (qsizetype k = 0; k < n.size(); k += 2)
                f.points.append(QPoint(n[k], n[k + 1]));
            a.figure = f;
        }
        if (a.figure && !a.href.isEmpty()) out.areas.append(a);
    }
    return out;
}

// One line without its break. A circle is written as its centre and the point on its right edge,
// so that reading it back gives the same radius. A rectangle goes through bounds(), which puts the
// top left corner first.
QString mapFileLine(const MapArea& area)
{
    const QString address = mapFileAddress(area.href);
    const MapFigure f = area.figure.value_or(MapFigure{});
    const auto pair = [](int x, int y) {
        return QString::number(x) + QLatin1Char(',') + QString::number(y);
    };
    switch (f.kind) {
    case FigureKind::Default:
        return QStringLiteral("default ") + address;
    case FigureKind::Circle: {
        const QPoint c = f.points.value(0);
        return QStringLiteral("circle ") + address + QLatin1Char(' ') + pair(c.x(), c.y()) +
               QLatin1Char(' ') + pair(c.x() + f.radius, c.y());
    }
    case FigureKind::Poly: {
        QString out = QStringLiteral("poly ") + address;
        for (const QPoint& p : f.points)
            out += QLatin1Char(' ') + pair(p.x(), p.y());
        return out;
    }
    case FigureKind::Rect:
        break;
    }
    const QRect box = f.bounds();
    return QStringLiteral("rect ") + address + QLatin1Char(' ') + pair(box.left(), box.top()) +
           QLatin1Char(' ') + pair(box.right(), box.bottom());
}

// Areas' lines are written anew even when unchanged, so they take mapFileLine's form: a "circ"
// line comes out as "circle". A line whose area is gone from `edited` is dropped with its break,
// and new areas go to the end.
QString writeMapFileText(const MapFileText& file, const QList<MapArea>& edited)
{
    QString out;
    const auto areaAt = [](const QList<MapArea>& list, qsizetype line) {
        return std::find_if(list.begin(), list.end(),
                            [line](const MapArea& a) { return a.from == line; });
    };
    QString lineBreak;
    // New lines use the first break found in the file, or "\r\n" if it has none.
    for (const QString& e : file.ends)
        if (!e.isEmpty()) {
            lineBreak = e;
            break;
        }
    if (lineBreak.isEmpty()) lineBreak = QStringLiteral("\r\n");
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (areaAt(file.areas, i) == file.areas.end()) {
            out += file.lines[i] + file.ends[i];
            continue;
        }
        const auto now = areaAt(edited, i);
        if (now == edited.end()) continue;
        out += mapFileLine(*now) + file.ends[i];
    }
    for (const MapArea& a : edited) {
        if (a.from >= 0) continue;
        // The last line of the file may have no break; without one here the first new area would
        // run on from it.
        if (!out.isEmpty() && !out.endsWith(u'\n') && !out.endsWith(u'\r')) out += lineBreak;
        out += mapFileLine(a) + lineBreak;
    }
    return out;
}

} // namespace vek
