#include "checks/PageCheck.h"

#include "checks/LineIndex.h"
#include "checks/MarkupCheck.h"
#include "checks/ParseArena.h"
#include "imaging/ImageMan.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gumbo.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace vek
{
namespace
{

// Holds for each hash of CheckCache by itself, not for their sum.
constexpr qsizetype kCacheBound = 4096;

// What the HTML5 parser and Tidy are given of a page: its bytes with every long run of plain
// text cut to its first character. The checks read only elements, their attributes and places,
// and the parser treats a run of text in its data state as it treats the run's first character;
// the text is most of a page and most of the parse. A run starts at a letter or digit (not one
// of a character reference) and goes on through letters, digits, spaces and . , ; : ( ). Tags,
// comments, doctypes and the raw text of script, style, title and their like are kept whole, as
// the parser's tokenizer reads them; from the first element that makes the tokenizer depend on
// more than the tags before it (select, frameset, math, plaintext), from a script
// holding "<!--", from an element in an <svg> that may lead back to HTML and from a doctype
// whose '>' stands inside quotes on, the rest is kept whole. An <svg> is read on as the
// tokenizer reads foreign content, its text kept; a <noscript> is read as markup, scripts off.
// Tidy reads some of what the parser takes for text as part of a comment, a section or a
// processing instruction; a run holds none of the characters that end those ("-->", "]]>",
// "?>", "%>"), nor quotes, '=' or '/', so cutting one changes nothing of their ends either.
// Lines stay as they are: a run holds no line break.
class ParserInput
{
public:
    explicit ParserInput(const QByteArray& page) : page_(page)
    {
        const char* const s = page.constData();
        const qsizetype n = page.size();
        qsizetype i = 0;
        qsizetype kept = 0; // bytes of page_ before i already copied
        bool cutting = true;
        const auto keepTo = [&](qsizetype j) {
            bytes_.append(s + kept, j - kept);
            kept = j;
        };
        // One step through text from i, not past `end`: a character reference, another
        // character, or a run, cut when long enough.
        const auto textStep = [&](qsizetype i, qsizetype end) {
            const char c = s[i];
            if (c == '&' || c == '#') {
                // A character reference's name or number is read whole.
                ++i;
                while (i < end && isAlnum(s[i]))
                    ++i;
                return i;
            }
            if (!isAlnum(c)) return i + 1;
            qsizetype e = i + 1;
            while (e < end && isRunChar(s[e]))
                ++e;
            // The spaces that end a run stay: Tidy reads a tag after text that ends in a space
            // otherwise than after other text.
            qsizetype cut = e;
            while (cut > i + 1 && s[cut - 1] == ' ')
                --cut;
            if (cut - i >= kShortest) {
                if (cuts_.empty()) bytes_.reserve(n / 2);
                keepTo(i + 1);
                kept = cut;
                removed_ += cut - i - 1;
                cuts_.push_back({qsizetype(bytes_.size()), removed_});
            }
            return e;
        };
        // The foreign elements open, from an <svg> on: their text is kept, and the tags in them
        // are read as the tokenizer reads them there, until the <svg> is closed.
        std::vector<QByteArray> foreign;
        while (i < n && cutting) {
            const char c = s[i];
            if (c == '<' && !foreign.empty()) {
                Tag tag;
                const qsizetype j = foreignMarkupEnd(s, n, i, &tag);
                if (!tag.name.isEmpty() && !tag.end && !isPlainForeign(tag.name)) {
                    cutting = false;
                    break;
                }
                if (!tag.name.isEmpty() && !tag.end && !tag.selfClosing)
                    foreign.push_back(tag.name);
                // A path's figure, read by no check, is spared as text is.
                if (tag.name == "path" && !tag.end)
                    for (qsizetype k = tag.figure.first; k < tag.figure.second;)
                        k = textStep(k, tag.figure.second);
                if (tag.end) {
                    const auto open = std::find(foreign.rbegin(), foreign.rend(), tag.name);
                    if (open == foreign.rend()) {
                        cutting = false;
                        break;
                    }
                    foreign.erase(std::prev(open.base()), foreign.end());
                }
                i = j;
                continue;
            }
            if (!foreign.empty()) {
                ++i;
                continue;
            }
            if (c == '<') {
                Tag tag;
                qsizetype j = markupEnd(s, n, i, &tag);
                const QByteArray& name = tag.end ? QByteArray() : tag.name;
                if (isStop(name) || (isDeclaration(s, n, i) && endsInQuote(s, i, j))) {
                    cutting = false;
                    break;
                }
                if (name == "svg") {
                    if (!tag.selfClosing) foreign.push_back(name);
                    i = j;
                    continue;
                }
                if (isRawText(name) || name == "script") {
                    const qsizetype close = rawTextEnd(s, n, j, name);
                    if (close < 0 ||
                        (name == "script" &&
                         QByteArrayView(s + j, close - j).contains(QByteArrayView("<!--")))) {
                        cutting = false;
                        break;
                    }
                    j = close;
                }
                i = j;
                continue;
            }
            i = textStep(i, n);
        }
        if (cuts_.empty()) return; // the page as it is
        keepTo(n);
        placeCuts();
    }
    const QByteArray& bytes() const { return cuts_.empty() ? page_ : bytes_; }
    // The place in the page of a byte of bytes().
    qsizetype pageByte(qsizetype at) const
    {
        const auto it = std::upper_bound(
            cuts_.cbegin(), cuts_.cend(), at,
            [](qsizetype a, const std::pair<qsizetype, qsizetype>& cut) { return a < cut.first; });
        return it == cuts_.cbegin() ? at : at + std::prev(it)->second;
    }
    // The column in the page of a 1-based line and column of bytes(), columns counted in
    // characters as Tidy counts them.
    int pageColumn(int line, int column) const
    {
        const auto it = std::upper_bound(spots_.cbegin(), spots_.cend(), std::pair(line, column),
                                         [](const std::pair<int, int>& a, const Spot& b) {
                                             return a < std::pair(b.line, b.column);
                                         });
        if (it == spots_.cbegin() || std::prev(it)->line != line) return column;
        return column + std::prev(it)->removed;
    }

private:
    static constexpr qsizetype kShortest = 8;

    static bool isAlnum(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
    static bool isRunChar(char c)
    {
        return isAlnum(c) || c == ' ' || c == '.' || c == ',' || c == ';' || c == ':' || c == '(' ||
               c == ')';
    }
    // Elements of an <svg> that are read as their tags say: none that leads back to HTML (no
    // HTML integration point, no element that closes the <svg>), none of raw text in HTML.
    static bool isPlainForeign(const QByteArray& name)
    {
        static const QSet<QByteArray> plain = {"svg",
                                               "path",
                                               "g",
                                               "rect",
                                               "circle",
                                               "ellipse",
                                               "line",
                                               "polyline",
                                               "polygon",
                                               "defs",
                                               "use",
                                               "symbol",
                                               "stop",
                                               "clippath",
                                               "mask",
                                               "pattern",
                                               "lineargradient",
                                               "radialgradient",
                                               "text",
                                               "tspan",
                                               "marker",
                                               "filter",
                                               "image",
                                               "a",
                                               "feblend",
                                               "fecomposite",
                                               "feflood",
                                               "feoffset",
                                               "fegaussianblur",
                                               "femerge",
                                               "femergenode"};
        return plain.contains(name);
    }
    // "<!" not starting a comment: a doctype or a bogus comment.
    static bool isDeclaration(const char* s, qsizetype n, qsizetype i)
    {
        return i + 1 < n && s[i + 1] == '!' && !(i + 3 < n && s[i + 2] == '-' && s[i + 3] == '-');
    }
    // Whether the '>' that ends the markup from `from` to `to` stands inside quotes, where Tidy
    // reads a doctype on to the closing quote.
    static bool endsInQuote(const char* s, qsizetype from, qsizetype to)
    {
        char quote = 0;
        for (qsizetype k = from; k < to; ++k)
            if (quote ? s[k] == quote : s[k] == '"' || s[k] == '\'') quote = quote ? 0 : s[k];
        return quote != 0;
    }
    static bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    }
    static bool isStop(const QByteArray& name)
    {
        return name == "select" || name == "frameset" || name == "math" || name == "plaintext";
    }
    static bool isRawText(const QByteArray& name)
    {
        return name == "style" || name == "title" || name == "textarea" || name == "xmp" ||
               name == "iframe" || name == "noembed" || name == "noframes";
    }
    static qsizetype find(const char* s, qsizetype n, qsizetype from, char c)
    {
        const void* at = from < n ? std::memchr(s + from, c, size_t(n - from)) : nullptr;
        return at ? static_cast<const char*>(at) - s : -1;
    }

    // Where the raw text from `from` ends: at its end tag "</name" followed by a space, '/' or
    // '>' (in any case); -1 when there is none.
    static qsizetype rawTextEnd(const char* s, qsizetype n, qsizetype from, const QByteArray& name)
    {
        for (qsizetype at = find(s, n, from, '<'); at >= 0; at = find(s, n, at + 1, '<')) {
            const qsizetype after = at + 2 + name.size();
            if (after >= n) return -1;
            if (s[at + 1] != '/' ||
                QByteArrayView(s + at + 2, name.size()).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (isSpace(s[after]) || s[after] == '/' || s[after] == '>') return at;
        }
        return -1;
    }

    struct Tag {
        QByteArray name; // in lower case; empty for a comment, doctype or the like
        bool end = false;
        bool selfClosing = false;
        std::pair<qsizetype, qsizetype> figure; // the quoted value of the last "d" in it
    };

    // The same in foreign content, where "<![CDATA[" starts a section that "]]>" ends.
    static qsizetype foreignMarkupEnd(const char* s, qsizetype n, qsizetype i, Tag* tag)
    {
        if (QByteArrayView(s + i, n - i).startsWith(QByteArrayView("<![CDATA["))) {
            const qsizetype close =
                QByteArrayView(s + i + 9, n - i - 9).indexOf(QByteArrayView("]]>"));
            return close < 0 ? n : i + 9 + close + 3;
        }
        return markupEnd(s, n, i, tag);
    }

    // The end of the markup at s[i] == '<', as the tokenizer reads it from its data state: a
    // tag, comment, doctype or bogus comment; just the '<' when it starts none. n when it runs
    // to the end.
    static qsizetype markupEnd(const char* s, qsizetype n, qsizetype i, Tag* tag)
    {
        qsizetype p = i + 1;
        if (p >= n) return n;
        const char c = s[p];
        const auto isLetter = [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        };
        const auto toGt = [&](qsizetype from) {
            const qsizetype gt = find(s, n, from, '>');
            return gt < 0 ? n : gt + 1;
        };
        if (c == '!') {
            if (p + 2 < n && s[p + 1] == '-' && s[p + 2] == '-') return commentEnd(s, n, p + 3);
            return toGt(p); // a doctype or a bogus comment
        }
        if (c == '?') return toGt(p);
        if (c == '/') {
            if (p + 1 >= n) return n;
            if (s[p + 1] == '>') return p + 2;
            if (!isLetter(s[p + 1])) return toGt(p + 1);
            tag->end = true;
            return tagEnd(s, n, p + 1, tag);
        }
        if (!isLetter(c)) return p;
        return tagEnd(s, n, p, tag);
    }

    // After "<!--": the end of the comment.
    static qsizetype commentEnd(const char* s, qsizetype n, qsizetype p)
    {
        if (p < n && s[p] == '>') return p + 1;
        if (p + 1 < n && s[p] == '-' && s[p + 1] == '>') return p + 2;
        for (qsizetype q = p; q + 1 < n; ++q) {
            if (s[q] != '-' || s[q + 1] != '-') continue;
            qsizetype r = q + 2;
            while (r < n && s[r] == '-')
                ++r;
            if (r >= n) return n;
            if (s[r] == '>') return r + 1;
            if (s[r] == '!' && r + 1 < n && s[r + 1] == '>') return r + 2;
            q = r - 1;
        }
        return n;
    }

    // The end of a tag whose name starts at p: its name, then attributes, a quoted value read
    // to its quote, up to the '>'. A '/' right before that '>', outside a value, closes it.
    static qsizetype tagEnd(const char* s, qsizetype n, qsizetype p, Tag* tag)
    {
        enum { Name, BeforeAttr, AttrName, AfterAttrName, BeforeValue, AfterValue, Unquoted };
        int state = Name;
        bool slash = false;   // the character before was a '/' that may close the tag
        qsizetype named = -1; // where the attribute's name starts
        bool figure = false;  // the attribute is named "d"
        const auto nameAt = [&](qsizetype end) {
            figure = end - named == 1 && (s[named] | 0x20) == 'd';
        };
        for (; p < n; ++p) {
            const char c = s[p];
            const bool afterSlash = slash;
            slash = c == '/' && state != BeforeValue && state != Unquoted;
            switch (state) {
            case Name:
                if (isSpace(c))
                    state = BeforeAttr;
                else if (c == '/')
                    state = BeforeAttr; // self-closing: a '>' next ends it
                else if (c == '>')
                    return p + 1;
                else
                    tag->name.append(c >= 'A' && c <= 'Z' ? char(c + 32) : c);
                break;
            case BeforeAttr:
            case AfterValue:
                if (c == '>') {
                    tag->selfClosing = afterSlash;
                    return p + 1;
                }
                if (!isSpace(c) && c != '/') {
                    state = AttrName;
                    named = p;
                } else if (state == AfterValue)
                    state = BeforeAttr;
                break;
            case AttrName:
                if (isSpace(c) || c == '/' || c == '=' || c == '>') nameAt(p);
                if (isSpace(c))
                    state = AfterAttrName;
                else if (c == '/')
                    state = BeforeAttr;
                else if (c == '=')
                    state = BeforeValue;
                else if (c == '>')
                    return p + 1;
                break;
            case AfterAttrName:
                if (c == '/')
                    state = BeforeAttr;
                else if (c == '=')
                    state = BeforeValue;
                else if (c == '>')
                    return p + 1;
                else if (!isSpace(c)) {
                    state = AttrName;
                    named = p;
                }
                break;
            case BeforeValue:
                if (c == '"' || c == '\'') {
                    const qsizetype close = find(s, n, p + 1, c);
                    if (close < 0) return n;
                    if (figure) tag->figure = {p + 1, close};
                    p = close;
                    state = AfterValue;
                } else if (c == '>') {
                    return p + 1;
                } else if (!isSpace(c)) {
                    state = Unquoted;
                }
                break;
            case Unquoted:
                if (isSpace(c))
                    state = BeforeAttr;
                else if (c == '>')
                    return p + 1;
                break;
            }
        }
        return n;
    }

    // Each cut's line and column in bytes_ (where the text after it goes on), with the
    // characters cut from its line up to it.
    void placeCuts()
    {
        const char* b = bytes_.constData();
        const qsizetype n = bytes_.size();
        int line = 1;
        int column = 1;
        // Tidy reads a byte order mark as no character.
        qsizetype from = bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        qsizetype before = 0; // removed before the previous cut
        int onLine = 0;
        int lastLine = 0;
        spots_.reserve(cuts_.size());
        for (const auto& [at, removed] : cuts_) {
            for (; from < at; ++from) {
                const char c = b[from];
                if (c == '\n' || (c == '\r' && (from + 1 >= n || b[from + 1] != '\n'))) {
                    ++line;
                    column = 1;
                } else if (c != '\r' && (uchar(c) & 0xC0) != 0x80) {
                    ++column;
                }
            }
            if (line != lastLine) onLine = 0;
            lastLine = line;
            onLine += int(removed - before);
            before = removed;
            spots_.push_back({line, column, onLine});
        }
    }

    struct Spot {
        int line;
        int column;
        int removed;
    };

    const QByteArray& page_;
    QByteArray bytes_;
    std::vector<std::pair<qsizetype, qsizetype>> cuts_; // from this byte of bytes_ on, removed
    std::vector<Spot> spots_;                           // cuts_ by line and column
    qsizetype removed_ = 0;
};

// A parsed page with its byte offsets turned into character offsets: a count of the UTF-16
// units kept every 256 bytes, the rest counted from there.
class ParsedPage
{
public:
    explicit ParsedPage(const QString& text) : utf8_(text.toUtf8()), input_(utf8_)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = &ParseArena::allocate;
        options.deallocator = &ParseArena::release;
        options.userdata = arena_.get();
        // The checks read the tree, never gumbo's own list of parse errors.
        options.max_errors = 0;
        const QByteArray& bytes = input_.bytes();
        parsed_ = bytes.constData();
        out_ = gumbo_parse_with_options(&options, parsed_, size_t(bytes.size()));
        const auto* u = reinterpret_cast<const uchar*>(utf8_.constData());
        const qsizetype n = utf8_.size();
        marks_.reserve(n / kBlock + 2);
        int units = 0;
        for (qsizetype from = 0; from < n; from += kBlock) {
            marks_.append(units);
            const qsizetype to = std::min(n, from + kBlock);
            for (qsizetype i = from; i < to; ++i)
                units += unitsOf(u[i]);
        }
        marks_.append(units);
        for (qsizetype cr = utf8_.indexOf('\r'); cr >= 0 && !loneCr_;
             cr = utf8_.indexOf('\r', cr + 1))
            loneCr_ = cr + 1 == utf8_.size() || utf8_.at(cr + 1) != '\n';
    }
    const GumboNode* root() const { return out_ ? out_->document : nullptr; }
    // The tree let go of, all at once; the places stay.
    void dropTree()
    {
        out_ = nullptr;
        arena_.reset();
    }
    // What Tidy reads, and the page's column of a line and column in it. After a CR that is no
    // CR LF, Tidy's columns go by the lengths of the lines before: such a page is read whole.
    const QByteArray& tidyBytes() const { return loneCr_ ? utf8_ : input_.bytes(); }
    int tidyColumn(int line, int column) const
    {
        return loneCr_ ? column : input_.pageColumn(line, column);
    }
    // The character offset of a place in the parsed bytes.
    int at(const char* p) const { return at(input_.pageByte(qsizetype(p - parsed_))); }

private:
    int at(qsizetype byte) const
    {
        byte = std::clamp<qsizetype>(byte, 0, utf8_.size());
        const qsizetype block = byte / kBlock;
        const qsizetype from = block * kBlock;
        int units = marks_.at(block);
        // A block of as many units as bytes is all ASCII.
        if (block + 1 < marks_.size() &&
            marks_.at(block + 1) - units == std::min<qsizetype>(kBlock, utf8_.size() - from))
            return units + int(byte - from);
        const auto* u = reinterpret_cast<const uchar*>(utf8_.constData());
        for (qsizetype i = from; i < byte; ++i)
            units += unitsOf(u[i]);
        return units;
    }
    // UTF-16 units of a byte of UTF-8: none for a continuation byte, two for a four-byte lead.
    static int unitsOf(uchar c) { return int((c & 0xC0) != 0x80) + int(c >= 0xF0); }
    static constexpr qsizetype kBlock = 256;
    QByteArray utf8_;
    ParserInput input_;
    const char* parsed_ = nullptr;
    std::unique_ptr<ParseArena> arena_ = std::make_unique<ParseArena>(); // holds the tree
    GumboOutput* out_ = nullptr;                                         // in arena_
    QList<int> marks_;
    bool loneCr_ = false;
};

// Counted in the UTF-16 units of the QString, not in the bytes Gumbo works with.
struct Place {
    int offset = 0;
    int length = 0;
};

struct Attr {
    QString value;
    Place place; // the value without its quotes
    // Tells an empty alt="" from a missing alt, which look the same in value.
    bool present = false;
};

// The value comes with its entities decoded, while the place covers the text as written, so their
// lengths may differ: "a&amp;b" has a value of 3 characters and a place of 7.
Attr attribute(const ParsedPage& page, const GumboNode* node, const char* name)
{
    const GumboAttribute* a = gumbo_get_attribute(&node->v.element.attributes, name);
    if (!a) return {};
    Attr out;
    out.present = true;
    out.value = QString::fromUtf8(a->value);
    const char* data = a->original_value.data;
    qsizetype length = qsizetype(a->original_value.length);
    // With no value text to point at, the attribute's name is the place to select.
    if (!data || length == 0) {
        const int at = page.at(a->original_name.data);
        out.place = {at, int(page.at(a->original_name.data + a->original_name.length) - at)};
        return out;
    }
    // Gumbo's original value includes the quotes: for "a.gif" it is 7 bytes long, and the place
    // becomes the 5 between them. The test for two bytes keeps a lone quote from being taken as
    // its own closing one.
    if (length >= 2 && (*data == '"' || *data == '\'') && data[length - 1] == *data) {
        ++data;
        length -= 2;
    }
    const int from = page.at(data);
    out.place = {from, page.at(data + length) - from};
    return out;
}

// Needs a node that passes inSource, as eachElement's visits do; an element added by the parser
// has no tag text to point at.
Place tagPlace(const ParsedPage& page, const GumboNode* node)
{
    const GumboStringPiece& tag = node->v.element.original_tag;
    const int from = page.at(tag.data);
    return {from, page.at(tag.data + tag.length) - from};
}

// Gumbo adds elements the page leaves out, such as html, head and body. Their original tag is
// empty, which tells them from written ones.
bool inSource(const GumboNode* node)
{
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.original_tag.length > 0;
}

// Every element written in the source, in document order.
template <typename F> void eachElement(const GumboNode* root, F&& visit)
{
    if (!root) return;
    // A list serves as the stack in place of recursion, so deeply nested markup cannot use up the
    // call stack.
    QList<const GumboNode*> stack{root};
    while (!stack.isEmpty()) {
        const GumboNode* node = stack.takeLast();
        const GumboVector* kids = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) kids = &node->v.document.children;
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            if (inSource(node)) visit(node);
            // Taken even when the node itself was not visited, because written elements often sit
            // under an html or body the parser added.
            kids = &node->v.element.children;
        }
        if (!kids) continue;
        // Pushed from last to first, since takeLast takes from the end: children a, b, c go in as
        // c, b, a and come out in page order.
        for (unsigned i = kids->length; i-- > 0;)
            stack.append(static_cast<const GumboNode*>(kids->data[i]));
    }
}

// An id counts on any element, a name only on an a element. The names keep their letter case, and
// lookups in the set are exact.
QSet<QString> anchorsOf(const ParsedPage& page)
{
    QSet<QString> out;
    eachElement(page.root(), [&](const GumboNode* node) {
        const GumboVector& attrs = node->v.element.attributes;
        if (const GumboAttribute* id = gumbo_get_attribute(&attrs, "id"))
            out.insert(QString::fromUtf8(id->value));
        if (node->v.element.tag == GUMBO_TAG_A)
            if (const GumboAttribute* name = gumbo_get_attribute(&attrs, "name"))
                out.insert(QString::fromUtf8(name->value));
    });
    return out;
}

// A number of pixels as written in width=, height= ("120", "120px"); nothing for "50%" or text.
std::optional<int> pixels(QString value)
{
    value = value.trimmed();
    if (value.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) value.chop(2);
    bool ok = false;
    const int n = value.toInt(&ok);
    // An empty value gives nothing too, so the value of a missing attribute can be passed in
    // without testing present first.
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}

// Decimals are cut to whole numbers, so "10.7,20" gives 10 and 20. One part that is no number
// empties the whole list, and the area is then not judged at all, instead of being judged by half
// its numbers.
QList<int> numbers(const QString& coords)
{
    QList<int> out;
    static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
    for (const QString& part : coords.split(sep, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = int(part.toDouble(&ok));
        if (!ok) return {};
        out.append(n);
    }
    return out;
}

// The points a figure reaches to: corners for a rectangle, the box around a circle.
QList<QPoint> extent(const QString& shape, const QList<int>& n)
{
    const QString s = shape.toLower();
    if ((s == u"rect" || s == u"rectangle") && n.size() >= 4)
        return {QPoint(n[0], n[1]), QPoint(n[2], n[3])};
    // Centre 50,50 with radius 20 gives the corners 30,30 and 70,70.
    if ((s == u"circ" || s == u"circle") && n.size() >= 3)
        return {QPoint(n[0] - n[2], n[1] - n[2]), QPoint(n[0] + n[2], n[1] + n[2])};
    if ((s == u"poly" || s == u"polygon") && n.size() >= 2) {
        QList<QPoint> out;
        // A last x without its y is left out: five numbers give two points.
        for (qsizetype i = 0; i + 1 < n.size(); i += 2)
            out.append(QPoint(n[i], n[i + 1]));
        return out;
    }
    return {};
}

// The far edge still counts as inside: in a picture 120 wide, x = 120 passes and 121 does not. An
// empty list is never outside, which is how unknown shapes and unreadable coordinates pass without
// a finding.
bool outside(const QList<QPoint>& points, QSize size)
{
    return std::any_of(points.cbegin(), points.cend(), [&](QPoint p) {
        return p.x() < 0 || p.y() < 0 || p.x() > size.width() || p.y() > size.height();
    });
}

// What an address is: a local file, a network address (listed as not checked), or another
// scheme that names no file to check (mailto:, javascript:, data:, tel: ...).
enum class AddressKind { Local, Network, Other };

AddressKind kindOf(const QString& value)
{
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    if (value.startsWith(QLatin1String("//"))) return AddressKind::Network;
    const QRegularExpressionMatch m = schemeRe.match(value);
    if (!m.hasMatch()) return AddressKind::Local;
    const QString scheme = m.captured(1).toLower();
    if (scheme == u"file") return AddressKind::Local;
    static const QSet<QString> network = {
        QStringLiteral("http"), QStringLiteral("https"),  QStringLiteral("ftp"),
        QStringLiteral("ftps"), QStringLiteral("sftp"),   QStringLiteral("ws"),
        QStringLiteral("wss"),  QStringLiteral("gopher"), QStringLiteral("news"),
        QStringLiteral("nntp"), QStringLiteral("telnet"), QStringLiteral("rtsp"),
        QStringLiteral("mms")};
    return network.contains(scheme) ? AddressKind::Network : AddressKind::Other;
}

bool isPage(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html";
}

// Whether path is folder or inside it (both clean).
bool isWithin(const QString& path, const QString& folder)
{
    if (folder == u"/") return path.startsWith(u'/');
    return path == folder || (path.startsWith(folder) && path.at(folder.size()) == u'/');
}

// The why of a file reader's message, without the "Cannot open PATH: " it starts with.
QString reasonOf(const QString& error, const QString& path)
{
    QString why = error;
    const QString lead = QStringLiteral("Cannot open %1: ").arg(path);
    if (why.startsWith(lead)) why = why.mid(lead.size());
    if (why.endsWith(u'.')) why.chop(1);
    return why.isEmpty() ? QStringLiteral("it cannot be opened") : why;
}

enum class Found { Exactly, OtherCase, No };

// Finds path (inside the folder `within`) on disk; a path that exists only with other letters'
// case gives its real name. Only folders inside `within` are listed.
Found findFile(const QString& path, const QString& within, CheckCache& cache, QString* real)
{
    if (cache.exists(path)) {
        *real = path;
        return Found::Exactly;
    }
    const QStringList parts = path.mid(within.size()).split(u'/', Qt::SkipEmptyParts);
    QString at = within;
    bool otherCase = false;
    for (const QString& part : parts) {
        const QString match = cache.entryNamed(at, part);
        if (match.isEmpty()) return Found::No;
        otherCase = otherCase || match != part;
        at = at.endsWith(u'/') ? at + match : at + u'/' + match;
    }
    *real = at;
    return otherCase ? Found::OtherCase : Found::Exactly;
}

// What a link to #written in another page finds: nothing, or why it fails.
std::optional<std::pair<Severity, QString>>
anchorFinding(const PageAnchors& there, const QString& target, const QString& written)
{
    const QString file = QFileInfo(target).fileName();
    if (!there.error.isEmpty())
        return std::pair{
            Severity::Error,
            QStringLiteral("%1 cannot be read: %2").arg(file, reasonOf(there.error, target))};
    if (!there.names.contains(QUrl::fromPercentEncoding(written.toUtf8())))
        return std::pair{Severity::Warning,
                         QStringLiteral("No anchor \"%1\" in %2").arg(written, file)};
    return std::nullopt;
}

// Where a local address leads: a file inside the bound the check may look in, one outside the
// site, or one it cannot tell (a "/" address, or one leaving the page's folder, while the site's
// folder is not known).
struct Target {
    enum Where { Inside, Outside, Unknown, None } where = None;
    QString path{};
    bool fileUrl = false;
};

class Checker
{
public:
    Checker(const QString& text, const QString& fileName, const QString& siteRoot,
            CheckCache& cache)
        : parsed_(text), lines_(text), cache_(cache)
    {
        report_.page = fileName;
        page_ = fileName;
        if (!fileName.isEmpty()) {
            self_ = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
            folder_ = QFileInfo(self_).absolutePath();
            if (!siteRoot.isEmpty())
                root_ = QDir::cleanPath(QFileInfo(siteRoot).absoluteFilePath());
            bound_ = root_.isEmpty() ? folder_ : root_;
        }
    }

    PageReport run();
    // Tidy's findings, read from what the parser was given.
    QList<Finding> markup(const QString& text) const
    {
        return checkMarkup(
            text, parsed_.tidyBytes(), lines_,
            [this](int line, int column) { return parsed_.tidyColumn(line, column); }, page_);
    }

private:
    Finding finding(Severity severity, Place place, const QString& message) const
    {
        Finding f;
        f.severity = severity;
        f.page = report_.page;
        f.offset = place.offset;
        f.length = place.length;
        std::tie(f.line, f.column) = lines_.place(place.offset);
        f.message = message;
        return f;
    }
    Finding& add(Severity severity, Place place, const QString& message)
    {
        report_.findings.append(finding(severity, place, message));
        return report_.findings.last();
    }
    void readBase(const GumboNode* node);
    void checkAddress(const GumboNode* node, const Attr& address);
    void checkMapFile(const GumboNode* node, const Attr& address, const QString& path);
    void checkIds();
    void checkParagraphEnds();
    void checkPictureSize(const GumboNode* img);
    QSize shownSize(const GumboNode* img);
    Target resolve(const QString& value, const QString& from) const;
    Target localTarget(const QString& value) const { return resolve(value, base_); }
    // Tells of an address that leaves the site, or cannot be placed: once each.
    bool placed(const Target& target, const QString& value, Place place);

    ParsedPage parsed_;
    LineIndex lines_;
    CheckCache& cache_;
    PageReport report_;
    QString page_;
    QString self_, folder_, root_;
    QString bound_;         // the folder nothing outside of is looked at
    QString base_;          // the folder relative addresses start from
    QString networkBase_;   // a <base href> that is a network address
    QSet<QString> anchors_; // of this page
    QSet<QString> told_;    // the network and outside addresses listed already
    bool untitledNoted_ = false;
    bool unknownNoted_ = false;
};

void Checker::readBase(const GumboNode* node)
{
    const Attr href = attribute(parsed_, node, "href");
    if (!href.present || !base_.isEmpty() || !networkBase_.isEmpty()) return;
    const QString value = href.value.trimmed();
    if (kindOf(value) == AddressKind::Network) {
        networkBase_ = value;
        return;
    }
    if (folder_.isEmpty() || kindOf(value) == AddressKind::Other) return;
    QString path = value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
                       ? QUrl(value).toLocalFile()
                       : QUrl::fromPercentEncoding(value.toUtf8());
    if (path.startsWith(u'/') && !value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = root_.isEmpty() ? QString() : root_ + path;
    else if (!path.startsWith(u'/'))
        path = folder_ + u'/' + path;
    if (path.isEmpty()) return;
    // "sub/" names a folder; "sub/page.htm" a page in it.
    base_ = path.endsWith(u'/') ? QDir::cleanPath(path) : QFileInfo(QDir::cleanPath(path)).path();
}

PageReport Checker::run()
{
    anchors_ = anchorsOf(parsed_);
    base_.clear();
    eachElement(parsed_.root(), [&](const GumboNode* node) {
        if (node->v.element.tag == GUMBO_TAG_BASE) readBase(node);
    });
    if (base_.isEmpty()) base_ = folder_;
    checkIds();
    checkParagraphEnds();

    struct MapInfo {
        Place place;
        const GumboNode* node;
        bool used = false;
    };
    QHash<QString, MapInfo> maps;
    QList<std::pair<const GumboNode*, Attr>> usemaps;
    static const char* const kAddressAttributes[] = {"href",       "src",    "dynsrc",
                                                     "background", "action", "lowsrc"};
    eachElement(parsed_.root(), [&](const GumboNode* node) {
        const GumboTag tag = node->v.element.tag;
        if (tag == GUMBO_TAG_BASE) return;
        for (const char* name : kAddressAttributes) {
            const Attr a = attribute(parsed_, node, name);
            if (a.present) checkAddress(node, a);
        }
        if (const Attr usemap = attribute(parsed_, node, "usemap"); usemap.present)
            usemaps.append({node, usemap});
        if (tag == GUMBO_TAG_MAP) {
            const Attr name = attribute(parsed_, node, "name");
            const QString key = name.present ? name.value : attribute(parsed_, node, "id").value;
            if (!key.isEmpty() && !maps.contains(key))
                maps.insert(key, {tagPlace(parsed_, node), node});
        }
        if (tag == GUMBO_TAG_IMG && !attribute(parsed_, node, "alt").present)
            add(Severity::Warning, tagPlace(parsed_, node),
                QStringLiteral("Picture without alt text"));
    });

    for (const auto& [node, usemap] : usemaps) {
        const QString value = usemap.value.trimmed();
        if (!value.startsWith(u'#')) {
            checkAddress(node, usemap);
            continue;
        }
        const QString name = value.mid(1);
        auto it = maps.find(name);
        if (it == maps.end())
            for (auto m = maps.begin(); m != maps.end(); ++m)
                if (m.key().compare(name, Qt::CaseInsensitive) == 0) it = m;
        if (it == maps.end()) {
            add(Severity::Error, usemap.place,
                QStringLiteral("No map named \"%1\" in this page").arg(name));
            continue;
        }
        it->used = true;
        // The map's areas against the picture that uses it, as the page shows it.
        const QSize size = shownSize(node);
        if (!size.isValid()) continue;
        eachElement(it->node, [&](const GumboNode* area) {
            if (area->v.element.tag != GUMBO_TAG_AREA) return;
            const Attr coords = attribute(parsed_, area, "coords");
            QString shape = attribute(parsed_, area, "shape").value;
            if (shape.isEmpty()) shape = QStringLiteral("rect");
            if (coords.present && outside(extent(shape, numbers(coords.value)), size))
                add(Severity::Warning, coords.place,
                    QStringLiteral("Area outside its picture (%1 x %2)")
                        .arg(size.width())
                        .arg(size.height()));
        });
    }
    for (auto m = maps.cbegin(); m != maps.cend(); ++m)
        if (!m->used)
            add(Severity::Warning, m->place,
                QStringLiteral("Nothing uses the map \"%1\"").arg(m.key()));

    eachElement(parsed_.root(), [&](const GumboNode* node) {
        if (node->v.element.tag == GUMBO_TAG_IMG) checkPictureSize(node);
    });

    std::stable_sort(report_.findings.begin(), report_.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    report_.linked.removeDuplicates();
    report_.read = true;
    if (cache_.isSitePage(self_)) report_.anchors = anchors_;
    parsed_.dropTree(); // before Tidy builds its own
    return std::move(report_);
}

// An id written a second time: at the second, naming the first's line.
void Checker::checkIds()
{
    QHash<QString, int> first; // id -> line
    eachElement(parsed_.root(), [&](const GumboNode* node) {
        const Attr id = attribute(parsed_, node, "id");
        if (!id.present || id.value.isEmpty()) return;
        const int line = lines_.place(id.place.offset).first;
        const auto it = first.constFind(id.value);
        if (it == first.cend())
            first.insert(id.value, line);
        else
            add(Severity::Warning, id.place,
                QStringLiteral("The id \"%1\" is used already on line %2").arg(id.value).arg(*it));
    });
}

// A block written inside a paragraph (<p><ul>...</ul></p>): HTML ends the paragraph at the
// block's start tag, so the block is not in it and the </p> after it ends nothing. The parser
// shows it as a <p> whose end was implied by the element after it, and an end tag </p> it had
// to make a paragraph of.
void Checker::checkParagraphEnds()
{
    const GumboNode* root = parsed_.root();
    if (!root) return;
    const GumboNode* pending = nullptr; // the block that ended the last paragraph
    QList<const GumboNode*> stack{root};
    while (!stack.isEmpty()) {
        const GumboNode* node = stack.takeLast();
        const GumboVector* kids = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) kids = &node->v.document.children;
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
            kids = &node->v.element.children;
        if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_P) {
            if (node->parse_flags & GUMBO_INSERTION_CONVERTED_FROM_END_TAG) {
                if (pending) {
                    const QString tag =
                        QString::fromUtf8(gumbo_normalized_tagname(pending->v.element.tag));
                    add(Severity::Warning, tagPlace(parsed_, pending),
                        QStringLiteral("<%1> cannot be inside <p>: the paragraph ends before it")
                            .arg(tag));
                }
                pending = nullptr;
            } else if (inSource(node) && (node->parse_flags & GUMBO_INSERTION_IMPLICIT_END_TAG) &&
                       node->parent) {
                const GumboVector& siblings = node->parent->type == GUMBO_NODE_DOCUMENT
                                                  ? node->parent->v.document.children
                                                  : node->parent->v.element.children;
                const unsigned next = unsigned(node->index_within_parent) + 1;
                const auto* after = next < siblings.length
                                        ? static_cast<const GumboNode*>(siblings.data[next])
                                        : nullptr;
                if (after && inSource(after) && after->v.element.tag != GUMBO_TAG_P)
                    pending = after;
            }
        }
        if (!kids) continue;
        for (unsigned i = kids->length; i-- > 0;)
            stack.append(static_cast<const GumboNode*>(kids->data[i]));
    }
}

// The picture's size as written against its file.
void Checker::checkPictureSize(const GumboNode* img)
{
    const Attr src = attribute(parsed_, img, "src");
    const QString value = src.value.trimmed();
    if (folder_.isEmpty() || !src.present || value.isEmpty() || !networkBase_.isEmpty() ||
        kindOf(value) != AddressKind::Local)
        return;
    const Target target = localTarget(value);
    if (target.where != Target::Inside || !cache_.exists(target.path)) return;
    const PictureSize real = cache_.pictureSize(target.path);
    if (!real.error.isEmpty()) {
        add(Severity::Error, src.place,
            QStringLiteral("the picture cannot be read: %1")
                .arg(reasonOf(real.error, target.path)));
        return;
    }
    if (!real.size.isValid()) return;
    for (const auto& [name, actual, noun] : {std::tuple{"width", real.size.width(), "wide"},
                                             std::tuple{"height", real.size.height(), "high"}}) {
        const Attr a = attribute(parsed_, img, name);
        const std::optional<int> written = a.present ? pixels(a.value) : std::nullopt;
        if (written && *written != actual)
            add(Severity::Warning, a.place,
                QStringLiteral("%1=\"%2\", but the picture is %3 pixels %4")
                    .arg(QLatin1String(name), a.value)
                    .arg(actual)
                    .arg(QLatin1String(noun)));
    }
}

// The file a local address names (its ?query and #fragment left off), relative addresses from
// the folder `from`, and whether the check may look at it.
Target Checker::resolve(const QString& value, const QString& from) const
{
    Target t;
    const QString path = value.section(u'#', 0, 0).section(u'?', 0, 0);
    t.fileUrl = path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
    if (t.fileUrl) {
        t.path = QDir::cleanPath(QUrl(path).toLocalFile());
    } else {
        if (path.isEmpty() || folder_.isEmpty()) return t;
        const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
        if (decoded.startsWith(u'/') && root_.isEmpty()) {
            t.where = Target::Unknown;
            return t;
        }
        t.path =
            QDir::cleanPath(decoded.startsWith(u'/') ? root_ + decoded : from + u'/' + decoded);
    }
    if (t.path.isEmpty()) return t;
    t.where = !bound_.isEmpty() && isWithin(t.path, bound_) ? Target::Inside
              : root_.isEmpty()                             ? Target::Unknown
                                                            : Target::Outside;
    return t;
}

bool Checker::placed(const Target& target, const QString& value, Place place)
{
    if (target.where == Target::Outside) {
        if (!told_.contains(target.path))
            add(Severity::Warning, place,
                QStringLiteral("\"%1\" points outside the site (%2)").arg(value, root_));
        told_.insert(target.path);
        return false;
    }
    if (target.where == Target::Unknown) {
        if (!unknownNoted_)
            add(Severity::Info, place,
                QStringLiteral("\"%1\" not checked: the site's folder is not known: run Check "
                               "Site once")
                    .arg(value));
        unknownNoted_ = true;
        return false;
    }
    return target.where == Target::Inside;
}

QSize Checker::shownSize(const GumboNode* img)
{
    const std::optional<int> w = pixels(attribute(parsed_, img, "width").value);
    const std::optional<int> h = pixels(attribute(parsed_, img, "height").value);
    if (w && h) return QSize(*w, *h);
    QSize real;
    const Attr src = attribute(parsed_, img, "src");
    if (src.present && networkBase_.isEmpty() && kindOf(src.value.trimmed()) == AddressKind::Local)
        if (const Target t = localTarget(src.value.trimmed()); t.where == Target::Inside)
            real = cache_.pictureSize(t.path).size;
    if (!real.isValid()) return QSize();
    return QSize(w.value_or(real.width()), h.value_or(real.height()));
}

void Checker::checkAddress(const GumboNode* node, const Attr& address)
{
    const QString value = address.value.trimmed();
    if (value.isEmpty()) return;
    const AddressKind kind = kindOf(value);
    if (kind == AddressKind::Other) return;
    if (kind == AddressKind::Network || (!networkBase_.isEmpty() && !value.startsWith(u'#'))) {
        const QString shown = kind == AddressKind::Network
                                  ? value
                                  : QUrl(networkBase_).resolved(QUrl(value)).toString();
        if (!told_.contains(shown))
            add(Severity::Info, address.place,
                QStringLiteral("Not checked (network address): %1").arg(shown))
                .notChecked = true;
        told_.insert(shown);
        return;
    }
    const qsizetype hash = value.indexOf(u'#');
    const QString fragment = hash < 0 ? QString() : value.mid(hash + 1);
    QString path = hash < 0 ? value : value.left(hash);
    if (const qsizetype q = path.indexOf(u'?'); q >= 0) path.truncate(q);

    if (path.isEmpty()) { // "#name": this page
        if (fragment.isEmpty() || fragment.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0)
            return;
        if (!anchors_.contains(QUrl::fromPercentEncoding(fragment.toUtf8())))
            add(Severity::Warning, address.place,
                QStringLiteral("No anchor \"%1\" in this page").arg(fragment));
        return;
    }
    if (folder_.isEmpty()) {
        if (!untitledNoted_)
            add(Severity::Info, address.place,
                QStringLiteral("Local addresses not checked: the page has not been saved yet"));
        untitledNoted_ = true;
        return;
    }
    const Target target = localTarget(value);
    if (!placed(target, value, address.place)) return;
    QString real;
    switch (findFile(target.path, bound_, cache_, &real)) {
    case Found::No:
        add(Severity::Error, address.place, QStringLiteral("\"%1\" does not exist").arg(path));
        return;
    case Found::OtherCase:
        report_.linked.append(real);
        add(Severity::Error, address.place,
            QStringLiteral("\"%1\" is \"%2\" on disk: the letter case differs")
                .arg(path, target.fileUrl ? real : QDir(base_).relativeFilePath(real)));
        return;
    case Found::Exactly:
        break;
    }
    report_.linked.append(target.path);
    if (target.path.endsWith(QLatin1String(".map"), Qt::CaseInsensitive)) {
        // What is found in the map file is about it too: choosing it opens the map file.
        const qsizetype before = report_.findings.size();
        checkMapFile(node, address, target.path);
        for (qsizetype i = before; i < report_.findings.size(); ++i)
            report_.findings[i].file = target.path;
        return;
    }
    if (fragment.isEmpty() || !isPage(target.path)) return;
    const QString name = QUrl::fromPercentEncoding(fragment.toUtf8());
    const QString file = QFileInfo(target.path).fileName();
    if (target.path == self_) {
        if (!anchors_.contains(name))
            add(Severity::Warning, address.place,
                QStringLiteral("No anchor \"%1\" in %2").arg(fragment, file));
        return;
    }
    if (cache_.isSitePage(target.path)) {
        AnchorLink link;
        link.place = finding(Severity::Warning, address.place, QString());
        link.target = target.path;
        link.written = fragment;
        report_.anchorLinks.append(link);
        return;
    }
    if (const auto f = anchorFinding(cache_.anchors(target.path), target.path, fragment))
        report_.findings.append(finding(f->first, address.place, f->second));
}

void Checker::checkMapFile(const GumboNode* node, const Attr& address, const QString& path)
{
    const MapFile map = cache_.mapFile(path);
    const QString name = QFileInfo(path).fileName();
    if (!map.read) {
        add(Severity::Error, address.place,
            QStringLiteral("%1 cannot be read: %2").arg(name, reasonOf(map.error, path)));
        return;
    }
    for (const auto& [line, what] : map.faults)
        add(Severity::Warning, address.place,
            QStringLiteral("%1 line %2: %3").arg(name).arg(line).arg(what));
    // The server-side picture the map file belongs to: an <img ismap> inside the link.
    QSize size;
    eachElement(node, [&](const GumboNode* img) {
        if (!size.isValid() && img->v.element.tag == GUMBO_TAG_IMG &&
            gumbo_get_attribute(&img->v.element.attributes, "ismap"))
            size = shownSize(img);
    });
    const QString folder = QFileInfo(path).absolutePath();
    for (const MapFileLine& f : map.figures) {
        if (!f.url.isEmpty() && kindOf(f.url) == AddressKind::Local && !f.url.startsWith(u'#')) {
            const Target target = resolve(f.url, folder);
            QString real;
            if (target.where == Target::Outside)
                add(Severity::Warning, address.place,
                    QStringLiteral("%1 line %2: \"%3\" points outside the site (%4)")
                        .arg(name)
                        .arg(f.line)
                        .arg(f.url, root_));
            else if (target.where != Target::Inside)
                placed(target, f.url, address.place);
            else if (findFile(target.path, bound_, cache_, &real) != Found::Exactly)
                add(Severity::Warning, address.place,
                    QStringLiteral("%1 line %2: \"%3\" does not exist")
                        .arg(name)
                        .arg(f.line)
                        .arg(f.url));
            else
                report_.linked.append(target.path);
        }
        if (size.isValid() && outside(f.points, size))
            add(Severity::Warning, address.place,
                QStringLiteral("%1 line %2: outside its picture (%3 x %4)")
                    .arg(name)
                    .arg(f.line)
                    .arg(size.width())
                    .arg(size.height()));
    }
}

} // namespace

MapFile parseMapFile(const QString& text)
{
    MapFile out;
    out.read = true;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        MapFileLine f;
        f.line = int(i + 1);
        f.shape = words.at(0).toLower();
        f.url = words.value(1);
        bool sound = true;
        for (qsizetype w = 2; w < words.size(); ++w) {
            const QStringList xy = words.at(w).split(u',');
            bool okX = false, okY = false;
            const int x = xy.size() == 2 ? xy[0].toInt(&okX) : 0;
            const int y = xy.size() == 2 ? xy[1].toInt(&okY) : 0;
            if (!okX || !okY) {
                sound = false;
                break;
            }
            f.points.append(QPoint(x, y));
        }
        const qsizetype n = f.points.size();
        const bool known = f.shape == u"rect" || f.shape == u"circle" || f.shape == u"poly" ||
                           f.shape == u"point" || f.shape == u"default";
        if (!known) {
            out.faults.append({f.line, QStringLiteral("unknown figure \"%1\"").arg(words.at(0))});
            continue;
        }
        const bool counted = (f.shape == u"rect" && n == 2) || (f.shape == u"circle" && n == 2) ||
                             (f.shape == u"poly" && n >= 3) || (f.shape == u"point" && n == 1) ||
                             (f.shape == u"default" && n == 0);
        if (!sound || f.url.isEmpty() || !counted) {
            out.faults.append({f.line, QStringLiteral("cannot read \"%1\"").arg(line)});
            continue;
        }
        // A circle reaches from its centre to the point on its edge in every direction.
        if (f.shape == u"circle") {
            // Worked out in 64 bits and kept to int's range, for figures at its ends.
            const QPoint c = f.points.at(0);
            const QPoint e = f.points.at(1);
            const auto r = qint64(std::hypot(double(e.x()) - c.x(), double(e.y()) - c.y()));
            const auto bound = [](qint64 v) {
                return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
            };
            f.points = {QPoint(bound(c.x() - r), bound(c.y() - r)),
                        QPoint(bound(c.x() + r), bound(c.y() + r))};
        }
        out.figures.append(f);
    }
    return out;
}

namespace
{

// Every name in a folder, by name regardless of case (then by case): read as the directory
// lists them, without a file's details for each, which a folder of many thousand files makes
// costly.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) return names;
    while (const dirent* e = readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        names.append(QFile::decodeName(n));
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace

QSet<QString> pageAnchors(const QString& text)
{
    return anchorsOf(ParsedPage(text));
}

// The value kept for key, made (outside the lock, so threads read files side by side) when
// there is none yet. A value is made once: a thread that needs one another is making waits for
// it (every thread starts on the same folder of a large site). The hash is emptied when it
// reaches its bound.
template <typename T, typename Make>
T CheckCache::cached(QHash<QString, T>& hash, const QString& key, Make make)
{
    const std::pair<const void*, QString> making(&hash, key);
    QMutexLocker lock(&mutex_);
    for (;;) {
        if (auto it = hash.constFind(key); it != hash.cend()) return *it;
        if (!making_.contains(making)) break;
        made_.wait(&mutex_);
    }
    making_.insert(making);
    lock.unlock();
    const T value = make();
    lock.relock();
    making_.remove(making);
    if (hash.size() >= kCacheBound) hash.clear();
    hash.insert(key, value);
    made_.wakeAll();
    return value;
}

bool CheckCache::exists(const QString& path)
{
    return cached(existing_, path, [&] { return QFileInfo::exists(path); });
}

PageAnchors CheckCache::anchors(const QString& page)
{
    return cached(anchors_, page, [&page] {
        QString text;
        TextEncoding encoding;
        PageAnchors out;
        if (readTextFile(page, text, encoding, &out.error)) out.names = pageAnchors(text);
        return out;
    });
}

PictureSize CheckCache::pictureSize(const QString& picture)
{
    return cached(pictures_, picture, [&picture] {
        PictureSize out;
        out.size = readPictureSize(picture, &out.error);
        return out;
    });
}

MapFile CheckCache::mapFile(const QString& path)
{
    return cached(maps_, path, [&path] {
        QString text;
        TextEncoding encoding;
        QString error;
        if (readTextFile(path, text, encoding, &error)) return parseMapFile(text);
        MapFile out;
        out.error = error;
        return out;
    });
}

QString CheckCache::entryNamed(const QString& folder, const QString& name)
{
    const FolderNames names = folderNames(folder);
    if (names.exact.contains(name)) return name;
    return names.folded.value(name.toCaseFolded());
}

CheckCache::FolderNames CheckCache::folderNames(const QString& folder)
{
    return cached(folders_, folder, [&folder] {
        FolderNames out;
        const QStringList names = namesIn(folder);
        out.exact = QSet<QString>(names.cbegin(), names.cend());
        for (const QString& n : names) {
            const QString key = n.toCaseFolded();
            if (!out.folded.contains(key)) out.folded.insert(key, n);
        }
        return out;
    });
}

void CheckCache::setSitePages(const QStringList& pages)
{
    sitePages_ = QSet<QString>(pages.cbegin(), pages.cend());
}

void settleAnchorLinks(PageReport& report,
                       const std::function<PageAnchors(const QString& page)>& anchorsOf)
{
    for (const AnchorLink& link : std::as_const(report.anchorLinks)) {
        const auto f = anchorFinding(anchorsOf(link.target), link.target, link.written);
        if (!f) continue;
        Finding found = link.place;
        std::tie(found.severity, found.message) = *f;
        // After the findings at the same place: the markup's come first, as when made in turn.
        const auto at = std::upper_bound(
            report.findings.begin(), report.findings.end(), found.offset,
            [](int offset, const Finding& other) { return offset < other.offset; });
        report.findings.insert(at, found);
    }
    report.anchorLinks.clear();
}

PageReport checkPage(const QString& text, const QString& fileName, const QString& siteRoot,
                     CheckCache& cache)
{
    Checker checker(text, fileName, siteRoot, cache);
    PageReport report = checker.run();
    QList<Finding> all = checker.markup(text);
    all.append(report.findings);
    std::stable_sort(all.begin(), all.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    report.findings = std::move(all);
    return report;
}

} // namespace vek
