/*
 * Looks up HTML elements and their attributes in one constant table and offers that table to the
 * markup scanner as its word list. Free functions take a name in any case, lower it and find its
 * entry by binary search, so the table's order is a condition the compiler checks. The word-list
 * object answers the scanner's questions about void elements from a small packed copy of the
 * table, and passes tag searches on to the scan functions, handing itself back to those that must
 * know which elements have no end tag. What is shared is constant, or built once on first use, so
 * calls may come in any order.
 */
#include "tags/HtmlElements.h"

#include "tags/MarkupScan.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vek
{

namespace
{

// Sorted by name.
constexpr HtmlElement kElements[] = {
    {"a", false,
     "accesskey charset coords download effect href hreflang md methods name ping print "
     "referrerpolicy rel rev shape tabindex target type urn"},
    {"abbr", false, ""},
    {"abbrev", false, ""},
    {"acronym", false, ""},
    {"address", false, ""},
    {"applet", false, "align alt archive code codebase height hspace name object vspace width"},
    {"area", true,
     "accesskey alt coords download href hreflang nohref ping referrerpolicy rel shape tabindex "
     "target type"},
    {"arg", false, ""},
    {"article", false, ""},
    {"aside", false, ""},
    {"audio", false, "autoplay controls crossorigin loop muted preload src"},
    {"b", false, ""},
    {"banner", false, ""},
    {"base", true, "href target url"},
    {"basefont", true, "color face size"},
    {"bdi", false, ""},
    {"bdo", false, ""},
    {"bgsound", true, "balance loop src volume"},
    {"big", false, ""},
    {"blink", false, ""},
    {"blockquote", false, "cite"},
    {"body", false,
     "alink background bgcolor bgproperties leftmargin link marginheight marginwidth onafterprint "
     "onbeforeprint onbeforeunload onhashchange onload onmessage onoffline ononline onpagehide "
     "onpageshow onpopstate onresize onstorage onunload text topmargin vlink"},
    {"br", true, "align clear"},
    {"button", false,
     "accesskey autofocus disabled form formaction formenctype formmethod formnovalidate "
     "formtarget name tabindex type value"},
    {"byline", false, ""},
    {"canvas", false, "height width"},
    {"caption", false, "align valign"},
    {"center", false, ""},
    {"cite", false, ""},
    {"code", false, ""},
    {"col", true, "align char charoff span valign width"},
    {"colgroup", false, "align char charoff span valign width"},
    {"command", true, "checked disabled icon label radiogroup type"},
    {"data", false, "value"},
    {"datalist", false, ""},
    {"dd", false, ""},
    {"del", false, "cite datetime"},
    {"details", false, "open"},
    {"dfn", false, ""},
    {"dialog", false, "open"},
    {"dir", false, "compact"},
    {"div", false, "align clear nowrap"},
    {"dl", false, "compact"},
    {"dt", false, ""},
    {"em", false, ""},
    {"embed", true, "height src type width"},
    {"fieldset", false, "disabled form name"},
    {"figcaption", false, ""},
    {"figure", false, ""},
    {"font", false, "color face size"},
    {"footer", false, ""},
    {"form", false,
     "accept accept-charset action autocomplete enctype method name novalidate onreset onsubmit "
     "target"},
    {"frame", true, "frameborder longdesc marginheight marginwidth name noresize scrolling src"},
    {"frameset", false, "border bordercolor cols frameborder framespacing onload onunload rows"},
    {"h1", false, "align clear dingbat md nowrap seqnum skip src"},
    {"h2", false, "align clear dingbat md nowrap seqnum skip src"},
    {"h3", false, "align clear dingbat md nowrap seqnum skip src"},
    {"h4", false, "align clear dingbat md nowrap seqnum skip src"},
    {"h5", false, "align clear dingbat md nowrap seqnum skip src"},
    {"h6", false, "align clear dingbat md nowrap seqnum skip src"},
    {"head", false, "profile"},
    {"header", false, ""},
    {"hgroup", false, ""},
    {"hr", true, "align clear color md noshade size src width"},
    {"html", false, "manifest version xmlns"},
    {"i", false, ""},
    {"iframe", false,
     "align allow allowfullscreen frameborder height loading longdesc marginheight marginwidth "
     "name referrerpolicy sandbox scrolling src srcdoc width"},
    {"image", true, "src"},
    {"img", true,
     "align alt border controls crossorigin decoding dynsrc height hspace ismap loading loop "
     "longdesc lowsrc name referrerpolicy sizes src srcset start usemap vspace width"},
    {"input", true,
     "accept accesskey align alt autocomplete autofocus checked dirname disabled form formaction "
     "formenctype formmethod formnovalidate formtarget height list max maxlength min minlength "
     "multiple name onchange onselect pattern placeholder readonly required size src step "
     "tabindex type usemap value width"},
    {"ins", false, "cite datetime"},
    {"isindex", true, "action href prompt"},
    {"kbd", false, ""},
    {"keygen", true, "autofocus challenge disabled form keytype name"},
    {"label", false, "accesskey for form"},
    {"legend", false, "accesskey align"},
    {"li", false, "type value"},
    {"link", true,
     "as charset crossorigin effect href hreflang integrity media methods print referrerpolicy "
     "rel rev sizes target title type urn"},
    {"listing", false, ""},
    {"lit", false, ""},
    {"main", false, ""},
    {"map", false, "name"},
    {"mark", false, ""},
    {"marquee", false,
     "align behavior bgcolor direction height hspace loop scrollamount scrolldelay truespeed "
     "vspace width"},
    {"menu", false, "compact type"},
    {"meta", true, "charset content http-equiv name scheme"},
    {"meter", false, "high low max min optimum value"},
    {"multicol", false, "cols gutter width"},
    {"nav", false, ""},
    {"nextid", true, "n"},
    {"nobr", false, ""},
    {"noembed", false, ""},
    {"noframes", false, ""},
    {"noscript", false, ""},
    {"object", false,
     "align archive border classid codebase codetype data declare form height hspace name "
     "standby type usemap vspace width"},
    {"ol", false, "compact reversed start type"},
    {"optgroup", false, "disabled label"},
    {"option", false, "disabled label selected value"},
    {"output", false, "for form name"},
    {"p", false, "align clear nowrap"},
    {"param", true, "name type value valuetype"},
    {"person", false, ""},
    {"picture", false, ""},
    {"plaintext", false, ""},
    {"pre", false, "width"},
    {"progress", false, "max value"},
    {"q", false, "cite"},
    {"range", true, "from until"},
    {"rp", false, ""},
    {"rt", false, ""},
    {"ruby", false, ""},
    {"s", false, ""},
    {"samp", false, ""},
    {"script", false,
     "async charset crossorigin defer event for integrity language nomodule referrerpolicy src "
     "type"},
    {"search", false, ""},
    {"section", false, ""},
    {"select", false,
     "autocomplete autofocus disabled form multiple name onchange required size tabindex"},
    {"slot", false, "name"},
    {"small", false, ""},
    {"source", true, "media sizes src srcset type"},
    {"spacer", true, "align height size type width"},
    {"span", false, ""},
    {"spot", true, ""},
    {"strike", false, ""},
    {"strong", false, ""},
    {"style", false, "media notation scoped type"},
    {"sub", false, ""},
    {"summary", false, ""},
    {"sup", false, ""},
    {"table", false,
     "align background bgcolor border bordercolor bordercolordark bordercolorlight cellpadding "
     "cellspacing cols frame height rules summary valign width"},
    {"tbody", false, "align char charoff valign"},
    {"td", false,
     "abbr align axis background bgcolor bordercolor bordercolordark bordercolorlight char "
     "charoff colspan headers height nowrap rowspan scope valign width"},
    {"template", false, ""},
    {"textarea", false,
     "accesskey autocomplete autofocus cols dirname disabled form maxlength minlength name "
     "onchange onselect placeholder readonly required rows tabindex wrap"},
    {"tfoot", false, "align char charoff valign"},
    {"th", false,
     "abbr align axis background bgcolor bordercolor bordercolordark bordercolorlight char "
     "charoff colspan headers height nowrap rowspan scope valign width"},
    {"thead", false, "align char charoff valign"},
    {"time", false, "datetime"},
    {"title", false, ""},
    {"tr", false,
     "align bgcolor bordercolor bordercolordark bordercolorlight char charoff height valign"},
    {"track", true, "default kind label src srclang"},
    {"tt", false, ""},
    {"u", false, ""},
    {"ul", false, "compact dingbat md plain src type wrap"},
    {"var", false, ""},
    {"video", false,
     "autoplay controls crossorigin height loop muted playsinline poster preload src width"},
    {"wbr", true, ""},
    {"xmp", false, ""},
};

// Same form as the attribute lists in the table, names parted by single blanks, so splitNames
// serves both. Some of these names also stand in an element's own list (accesskey and tabindex for
// "a"); htmlAttributes takes the repeats out.
constexpr const char* kGlobal =
    "accesskey class contenteditable dir draggable hidden id lang onblur onclick ondblclick "
    "onfocus onkeydown onkeypress onkeyup onmousedown onmousemove onmouseout onmouseover "
    "onmouseup spellcheck style tabindex title translate";

// SkipEmptyParts makes an empty list of names give an empty QStringList instead of one empty
// string; many elements in the table have no attributes of their own.
QStringList splitNames(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A string comparison that can run at compile time, which std::strcmp cannot. The loop stops at
// the first differing byte or at the end of a, and the bytes found there decide. For "b" and
// "base" it stops at the terminator of "b", and 0 is less than 'a', so the shorter name comes
// first.
constexpr bool nameLess(const char* a, const char* b)
{
    for (; *a && *a == *b; ++a, ++b) {
    }
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}
// An entry added out of order stops the build here; without this check the binary search in
// HtmlWords::find could miss names that are in the table. Two entries with the same name would
// still pass, since equal neighbours count as sorted, and the search would then find the first of
// them.
static_assert(std::is_sorted(std::begin(kElements), std::end(kElements),
                             [](const HtmlElement& a, const HtmlElement& b) {
                                 return nameLess(a.name, b.name);
                             }),
              "the element table is looked up by halves: keep it sorted by name");

// A name of up to 8 bytes in one word.
quint64 packed(QLatin1StringView name)
{
    // Starts at zero so that the bytes after a short name are the same each time: "br" fills two
    // bytes and leaves six zeros. Byte order does not matter, because words are only compared with
    // others packed on the same machine. A longer name is cut to its first 8 bytes, so callers
    // must keep such names out.
    quint64 out = 0;
    std::memcpy(&out, name.data(), size_t(std::min<qsizetype>(name.size(), 8)));
    return out;
}

// Joins the table to the MarkupWords interface. The object holds no data of its own. partner and
// openElement pass *this to the scan functions, which call isVoid back for the tags they meet, so
// that an element without an end tag is neither given a partner nor reported as open.
class HtmlWords final : public MarkupWords
{
public:
    // Expects a name already in lower case: the bytes are compared as they are, so "BR" would not
    // be found. Use isVoidHtmlElement for a name in any case.
    bool isVoid(QLatin1StringView lowerName) const override
    {
        // Asked for every tag a look back over the page passes: the few void names, each
        // packed in one word, are compared whole.
        static const std::vector<quint64> voids = [] {
            // Built from the table at the first call and kept, so marking an entry of the table as
            // void is enough to have it recognised here.
            std::vector<quint64> out;
            for (const HtmlElement& e : kElements)
                if (e.isVoid) {
                    // "basefont" has exactly 8 letters and just fits. A longer void name would be
                    // cut by packed and then never match itself, since the size test below turns
                    // it away; packed would have to grow first.
                    Q_ASSERT(std::strlen(e.name) <= 8);
                    out.push_back(packed(QLatin1StringView(e.name)));
                }
            return out;
        }();
        // Needed before packing: a name of more than 8 bytes that begins with "basefont" would
        // otherwise pack to the same word as "basefont" and pass for void.
        if (lowerName.isEmpty() || lowerName.size() > 8) return false;
        const quint64 key = packed(lowerName);
        return std::find(voids.cbegin(), voids.cend(), key) != voids.cend();
    }
    QStringList elements() const override
    {
        // The names come out in the order of the table, hence already sorted.
        QStringList names;
        for (const HtmlElement& e : kElements)
            names << QLatin1String(e.name);
        return names;
    }
    QStringList attributes(QStringView element) const override { return htmlAttributes(element); }
    MarkupTag tagAt(const MarkupText& text, long byte) const override
    {
        return scannedTagAt(text, byte);
    }
    std::pair<long, long> partner(const MarkupText& text, long byte) const override
    {
        return scannedPartner(text, *this, byte);
    }
    MarkupTag openElement(const MarkupText& text, long before) const override
    {
        return scannedOpenElement(text, *this, before);
    }
    QByteArray startTagAround(const MarkupText& text, long byte) const override
    {
        return scannedStartTagAround(text, byte);
    }

    // Binary search for a lower case name. The comparison must order names as nameLess does, byte
    // by byte with the shorter of two equal beginnings first, since that is the order the build
    // checks. The result points into the table and stays valid for the whole run.
    static const HtmlElement* find(QLatin1StringView lowerName)
    {
        const auto* end = std::end(kElements);
        const auto* at = std::lower_bound(std::begin(kElements), end, lowerName,
                                          [](const HtmlElement& e, QLatin1StringView n) {
                                              return QLatin1StringView(e.name) < n;
                                          });
        // lower_bound gives the first entry not less than the name, which need not be the name
        // itself: "abc" lands on "acronym", and a name after "xmp" lands on the end. Both cases
        // give nullptr.
        return at != end && QLatin1StringView(at->name) == lowerName ? at : nullptr;
    }
};

} // namespace

// A view of the constant table, not a copy; the caller owns nothing and may keep it.
std::span<const HtmlElement> htmlElements()
{
    return kElements;
}

const HtmlElement* findHtmlElement(QStringView name)
{
    // The longest names in the table have 10 letters ("blockquote", "figcaption"), so 16 leaves
    // room, and long text is turned away before it is copied and lowered. Raise the limit if a
    // longer name is ever added.
    if (name.isEmpty() || name.size() > 16) return nullptr;
    // Kept in a variable because the view passed to find points into it. The entry returned points
    // into the table, so it outlives this string.
    const QByteArray lower = name.toString().toLower().toLatin1();
    return HtmlWords::find(QLatin1StringView(lower));
}

QStringList htmlGlobalAttributes()
{
    return splitNames(kGlobal);
}

// Puts the global names first, adds the element's own when the table knows it, then sorts. For
// "a", accesskey and tabindex come from both lists and are left once each.
QStringList htmlAttributes(QStringView element)
{
    QStringList names = htmlGlobalAttributes();
    if (const HtmlElement* e = findHtmlElement(element)) names += splitNames(e->attributes);
    names.sort();
    names.removeDuplicates();
    return names;
}

// Takes any case, through findHtmlElement; an unknown name counts as not void, so it is expected
// to have an end tag.
bool isVoidHtmlElement(QStringView name)
{
    const HtmlElement* e = findHtmlElement(name);
    return e && e->isVoid;
}

// One object serves all callers. It is made at the first call, so static initialisers elsewhere
// can use it without depending on their order, and callers may keep the reference.
const MarkupWords& htmlMarkupWords()
{
    static const HtmlWords words;
    return words;
}

} // namespace vek
