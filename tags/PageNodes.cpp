/*
 * Parses text with Gumbo and flattens the tree into a list whose positions count QString
 * characters. Gumbo works on UTF-8 and points into the bytes it was given, so the text is encoded
 * once, a byte-to-character table is built from those bytes, and a recursive walk turns Gumbo's
 * pointers into offsets through it. A backward pass then widens each parent over its children.
 * Character references are read through the same parser, by decoding a short candidate and working
 * out how much of it was consumed.
 */
#include "tags/PageNodes.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vek
{
namespace
{

// Frees the tree with the same options it was parsed with, as Gumbo requires.
struct OutputFree {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};
using Output = std::unique_ptr<GumboOutput, OutputFree>;

Output parse(const QByteArray& utf8)
{
    // The tree's original_tag and original_text pieces point into utf8, so they may be followed
    // only while that buffer lives.
    return Output(
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size())));
}

// Byte offsets of the UTF-8 text to character offsets of the QString it came from.
std::vector<int> characterOffsets(const QByteArray& utf8)
{
    // One entry more than there are bytes, because a range may end at the text's end. For "é😀a"
    // the characters start at bytes 0, 2 and 6 and map to 0, 1 and 3; the final entry, at byte 7,
    // is 4.
    std::vector<int> at(size_t(utf8.size()) + 1);
    int chars = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        at[size_t(i)] = chars;
        const auto b = uchar(utf8[i]);
        if ((b & 0xC0) != 0x80) chars += b >= 0xF0 ? 2 : 1; // a lead byte; four bytes: a pair
    }
    at[size_t(utf8.size())] = chars;
    return at;
}

// Holds utf8 by reference: it must be the very buffer that was parsed, since offsets come from
// pointer differences against it.
struct Walker {
    const QByteArray& utf8;
    std::vector<int> chars;
    QList<PageNode> nodes;

    int offsetOf(const char* p) const
    {
        const qsizetype byte = std::clamp<qsizetype>(p - utf8.constData(), 0, utf8.size());
        return chars[size_t(byte)];
    }
    int offsetOf(unsigned byte) const { return chars[std::min<size_t>(byte, chars.size() - 1)]; }
    bool inSource(const GumboStringPiece& s) const
    {
        // Elements the parser adds itself have no source piece, so their null data fails here.
        return s.data && s.data >= utf8.constData() &&
               s.data + s.length <= utf8.constData() + utf8.size();
    }

    // Appends the node before its children, which gives document order and makes every parent
    // index smaller than its child's.
    void add(const GumboNode* node, int parent, int childIndex)
    {
        PageNode n;
        n.parent = parent;
        n.childIndex = childIndex;
        switch (node->type) {
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboElement& e = node->v.element;
            n.kind = PageNode::Element;
            // Gumbo has no name for a tag it does not know, so the name is cut from the source:
            // "<Foo x=1>" gives "foo".
            n.name = e.tag == GUMBO_TAG_UNKNOWN && inSource(e.original_tag)
                         ? [&] {
                               GumboStringPiece name = e.original_tag;
                               gumbo_tag_from_original_text(&name);
                               return QString::fromUtf8(name.data, qsizetype(name.length))
                                   .toLower();
                           }()
                         : QString::fromUtf8(gumbo_normalized_tagname(e.tag));
            n.implied = !inSource(e.original_tag) || e.original_tag.length == 0;
            n.from = n.implied ? offsetOf(e.start_pos.offset) : offsetOf(e.original_tag.data);
            n.to = n.implied ? n.from : offsetOf(e.original_tag.data + e.original_tag.length);
            // Without an end tag in the source the extent starts as the start tag alone; pageNodes
            // later stretches it over the children.
            n.end = n.to;
            if (inSource(e.original_end_tag) && e.original_end_tag.length > 0)
                n.end = offsetOf(e.original_end_tag.data + e.original_end_tag.length);
            break;
        }
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_COMMENT: {
            const GumboText& t = node->v.text;
            n.kind = node->type == GUMBO_NODE_COMMENT ? PageNode::Comment : PageNode::Text;
            if (inSource(t.original_text)) {
                n.from = offsetOf(t.original_text.data);
                n.to = offsetOf(t.original_text.data + t.original_text.length);
            } else {
                n.from = n.to = offsetOf(t.start_pos.offset);
            }
            n.end = n.to;
            // The decoded text can be shorter than its source range: "&amp;" spans five characters
            // but gives one here.
            if (n.kind == PageNode::Text) n.data = QString::fromUtf8(t.text);
            break;
        }
        default:
            n.kind = PageNode::Other;
            break;
        }
        // Kept as an index, as the recursive appends may move the list's storage.
        const int self = int(nodes.size());
        nodes.append(n);
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) return;
        const GumboVector& kids = node->v.element.children;
        for (unsigned i = 0; i < kids.length; ++i)
            add(static_cast<const GumboNode*>(kids.data[i]), self, int(i));
    }
};

} // namespace

QList<PageNode> pageNodes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    Output out = parse(utf8);
    if (!out || !out->root) return {};
    Walker w{utf8, characterOffsets(utf8), {}};
    w.add(out->root, -1, 0);
    // An element's extent takes in its children's (an implied one has only theirs); children
    // come after their parent, so one pass from the end carries every extent up.
    for (qsizetype i = w.nodes.size() - 1; i > 0; --i) {
        const PageNode& n = w.nodes.at(i);
        PageNode& p = w.nodes[n.parent];
        // Other nodes keep from at 0, which would wrongly pull an implied parent to the start of
        // the text.
        if (p.implied && n.kind != PageNode::Other) p.from = std::min(p.from, n.from);
        p.end = std::max(p.end, n.end);
    }
    return w.nodes;
}

CharacterReference readCharacterReference(QStringView source)
{
    CharacterReference literal;
    // The longest text a reference could take: "&#x" hex digits, "&#" digits or "&" a name,
    // each with its optional ';'.
    qsizetype n = 1;
    auto isHex = [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    };
    auto isName = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    if (n < source.size() && source[n] == u'#') {
        ++n;
        const bool hex = n < source.size() && (source[n] == u'x' || source[n] == u'X');
        if (hex) ++n;
        // The cap of 40 bounds what is parsed, however long the run of digits or letters.
        while (n < source.size() && n < 40 && (hex ? isHex(source[n]) : source[n].isDigit()))
            ++n;
    } else {
        while (n < source.size() && n < 40 && isName(source[n]))
            ++n;
    }
    if (n < source.size() && source[n] == u';') ++n;
    if (n == 1) return literal;
    const QString candidate = source.left(n).toString();
    // The parser reads it; what it leaves of the candidate as it was is the text after the
    // reference ("&copy2" is "©" and "2").
    Output out = parse(candidate.toUtf8());
    QString decoded;
    if (out && out->root) {
        const GumboVector& top = out->root->v.element.children;
        for (unsigned i = 0; i < top.length && decoded.isEmpty(); ++i) {
            auto* node = static_cast<const GumboNode*>(top.data[i]);
            if (node->type != GUMBO_NODE_ELEMENT || node->v.element.tag != GUMBO_TAG_BODY) continue;
            const GumboVector& kids = node->v.element.children;
            for (unsigned k = 0; k < kids.length; ++k) {
                auto* kid = static_cast<const GumboNode*>(kids.data[k]);
                if (kid->type == GUMBO_NODE_TEXT) decoded += QString::fromUtf8(kid->v.text.text);
            }
        }
    }
    if (decoded.isEmpty() || decoded == candidate) return literal;
    // Tries the longest remainder first. For "&copy2", decoded as "©2", the remainders "opy2",
    // "py2" and "y2" are not shorter than the decoded text; at c = 5 "2" fits, giving length 5 and
    // "©".
    for (qsizetype c = 2; c <= n; ++c) {
        const QStringView rest = QStringView(candidate).mid(c);
        if (decoded.size() > rest.size() && QStringView(decoded).endsWith(rest))
            return {int(c), decoded.left(decoded.size() - rest.size())};
    }
    return literal;
}

} // namespace vek
