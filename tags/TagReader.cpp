#include "tags/TagReader.h"

#include <gumbo.h>

#include <memory>

namespace vek
{

namespace
{

// The parser builds a tree; an element it knows may be moved, dropped or rewritten by the tree
// rules (a lone <td>, <isindex>, <body>), so the tag is parsed under a name no rule knows. The
// tokenizer reads the attributes the same whatever the element's name.
constexpr char kStandIn[] = "<x-vek";
constexpr qsizetype kStandInLength = sizeof(kStandIn) - 1;

const GumboNode* firstBodyElement(const GumboOutput* out)
{
    const GumboVector& top = out->root->v.element.children;
    for (unsigned i = 0; i < top.length; ++i) {
        auto* node = static_cast<const GumboNode*>(top.data[i]);
        if (node->type != GUMBO_NODE_ELEMENT || node->v.element.tag != GUMBO_TAG_BODY) continue;
        const GumboVector& kids = node->v.element.children;
        for (unsigned k = 0; k < kids.length; ++k) {
            auto* kid = static_cast<const GumboNode*>(kids.data[k]);
            if (kid->type == GUMBO_NODE_ELEMENT) return kid;
        }
    }
    return nullptr;
}

struct OutputFree {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

} // namespace

const TagAttribute* StartTag::find(QStringView name) const
{
    for (const TagAttribute& a : attributes)
        if (a.name == name) return &a;
    return nullptr;
}

QString StartTag::value(QStringView name) const
{
    const TagAttribute* a = find(name);
    return a ? a->value : QString();
}

qsizetype StartTag::attributesEnd() const
{
    qsizetype at = nameEnd;
    for (const TagAttribute& a : attributes)
        at = std::max(at, a.end);
    return at;
}

qsizetype StartTag::insertionPoint() const
{
    const qsizetype end = attributesEnd();
    const TagAttribute* last = nullptr;
    for (const TagAttribute& a : attributes)
        if (a.end == end) last = &a;
    if (!last || !last->bareEquals()) return end;
    qsizetype at = nameEnd;
    for (const TagAttribute& a : attributes)
        if (&a != last) at = std::max(at, a.end);
    return at;
}

std::optional<StartTag> readStartTag(const QString& tagText)
{
    if (tagText.size() < 3 || tagText.front() != u'<' || tagText.back() != u'>')
        return std::nullopt;
    qsizetype nameEnd = 1;
    while (nameEnd < tagText.size() && !isBlank(tagText[nameEnd]) && tagText[nameEnd] != u'/' &&
           tagText[nameEnd] != u'>')
        ++nameEnd;
    if (nameEnd == 1 || !tagText[1].isLetter()) return std::nullopt;

    // The stand-in takes the element name's place; offsets are moved back by the difference.
    const QByteArray rest = tagText.mid(nameEnd).toUtf8();
    QByteArray input = QByteArray(kStandIn, kStandInLength) + rest;
    std::unique_ptr<GumboOutput, OutputFree> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, input.constData(), size_t(input.size())));
    const GumboNode* element = out ? firstBodyElement(out.get()) : nullptr;
    if (!element || element->v.element.tag != GUMBO_TAG_UNKNOWN) return std::nullopt;
    // The tag must be the whole text: its source ends at the text's last '>'.
    const GumboStringPiece& source = element->v.element.original_tag;
    if (source.data != input.constData() || qsizetype(source.length) != input.size())
        return std::nullopt;

    // Byte offsets in `rest` to offsets in tagText.
    auto at = [&](unsigned byteOffset) {
        const qsizetype inRest = qsizetype(byteOffset) - kStandInLength;
        return nameEnd + QString::fromUtf8(rest.constData(), inRest).size();
    };
    StartTag tag;
    tag.element = tagText.mid(1, nameEnd - 1).toLower();
    tag.nameEnd = nameEnd;
    tag.length = tagText.size();
    const GumboVector& attrs = element->v.element.attributes;
    for (unsigned i = 0; i < attrs.length; ++i) {
        auto* g = static_cast<const GumboAttribute*>(attrs.data[i]);
        TagAttribute a;
        a.name = QString::fromUtf8(g->name);
        a.written = QString::fromUtf8(g->original_name.data, qsizetype(g->original_name.length));
        // Gumbo gives an attribute without a value its name as its original value and leaves
        // the value's positions unset, so the value is found by where its text lies.
        const char* const name = input.constData() + g->name_end.offset;
        const GumboStringPiece& value = g->original_value;
        a.hasValue = value.data >= name;
        a.start = at(g->name_start.offset);
        if (a.hasValue) {
            QString raw = QString::fromUtf8(value.data, qsizetype(value.length));
            if (raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') &&
                raw.back() == raw.front()) {
                a.quote = raw.front();
                raw = raw.mid(1, raw.size() - 2);
            }
            a.value = raw;
            a.end = at(unsigned(value.data + value.length - input.constData()));
        } else {
            // It ends after its name as written (gumbo's end of the name counts a CR after it
            // as part of a line break), or after a "=" with nothing after it.
            qsizetype end = a.start + a.written.size();
            qsizetype next = end;
            while (next < tagText.size() && isBlank(tagText[next]))
                ++next;
            if (next < tagText.size() && tagText[next] == u'=') end = next + 1;
            a.end = end;
        }
        tag.attributes.append(a);
    }
    const qsizetype close = tagText.size() - 1;
    tag.selfClosing = close >= 1 && tagText[close - 1] == u'/' && close - 1 >= tag.attributesEnd();
    return tag;
}

} // namespace vek
