#include "tags/TagMerge.h"

#include "tags/TagReader.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace vek
{

namespace
{

// An attribute text read as the attributes of a start tag, with the text they were read from
// (the offsets of its attributes point into `text`).
struct DialogAttributes {
    QString text;
    StartTag tag;

    explicit DialogAttributes(const QString& attributes)
        : text(QStringLiteral("<x") + attributes + QLatin1Char('>')),
          tag(readStartTag(text).value_or(StartTag{}))
    {
    }
    const TagAttribute* find(const QString& name) const { return tag.find(name); }
    // The attribute as the dialog wrote it: name, and "=value" with its quotes.
    QString written(const TagAttribute& a) const { return text.mid(a.start, a.end - a.start); }
    // The "=value" part alone; empty for an attribute without a value.
    QString valuePart(const TagAttribute& a) const
    {
        const qsizetype from = a.start + a.written.size();
        return text.mid(from, a.end - from);
    }
};

bool sameAttribute(const TagAttribute& a, const TagAttribute& b)
{
    return a.hasValue == b.hasValue && a.value == b.value;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Where an attribute's removal starts: with the blanks before it.
qsizetype blanksBefore(const QString& tagText, const StartTag& tag, const TagAttribute& a)
{
    qsizetype from = a.start;
    while (from > tag.nameEnd && isBlank(tagText[from - 1]))
        --from;
    return from;
}

struct Edit {
    qsizetype from;
    qsizetype to;
    QString text;
};

} // namespace

QString mergeStartTag(const QString& tagText, const QString& before, const QString& after)
{
    const std::optional<StartTag> tag = readStartTag(tagText);
    if (!tag) return tagText;
    const DialogAttributes was(before);
    const DialogAttributes now(after);

    std::vector<Edit> edits;
    QString added;
    for (const TagAttribute& a : now.tag.attributes) {
        const TagAttribute* old = was.find(a.name);
        if (old && sameAttribute(*old, a)) continue;
        if (const TagAttribute* t = tag->find(a.name))
            edits.push_back({t->start, t->end, t->written + now.valuePart(a)});
        else
            added += QLatin1Char(' ') + now.written(a);
    }
    QStringList removed;
    for (const TagAttribute& a : was.tag.attributes) {
        if (now.find(a.name)) continue;
        const TagAttribute* t = tag->find(a.name);
        if (!t) continue;
        edits.push_back({blanksBefore(tagText, *tag, *t), t->end, QString()});
        removed << a.name;
    }
    if (!added.isEmpty()) {
        const qsizetype at = tag->insertionPoint();
        edits.push_back({at, at, added});
    }
    // From the end backwards, so earlier offsets stay valid; an insertion at the place where a
    // changed last attribute ends goes after it.
    std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) {
        return x.from != y.from ? x.from > y.from : x.to > y.to;
    });
    QString out = tagText;
    for (const Edit& e : edits)
        out.replace(e.from, e.to - e.from, e.text);
    // A duplicate the first copy made ignored would take effect once that copy goes: each copy
    // goes too. The reader gives the first copy only, so the tag is read again after each.
    for (const QString& name : std::as_const(removed)) {
        for (;;) {
            const std::optional<StartTag> again = readStartTag(out);
            const TagAttribute* t = again ? again->find(name) : nullptr;
            if (!t) break;
            const qsizetype from = blanksBefore(out, *again, *t);
            out.remove(from, t->end - from);
        }
    }
    return out;
}

} // namespace vek
