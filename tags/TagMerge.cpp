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

struct Edit {
    qsizetype from;
    qsizetype to;
    QString text;
};

// Where an attribute's removal starts: with the blanks before it.
qsizetype blanksBefore(const QString& tagText, const StartTag& tag, const TagAttribute& a)
{
    qsizetype from = a.start;
    while (from > tag.nameEnd && isBlank(tagText[from - 1]))
        --from;
    return from;
}

// An attribute's removal, with the blanks before it. When something other than the tag's '>'
// follows it with no blank between ('<a b="1"c=2>', '<a b=1 c="2"/>'), one blank stays, so
// what was before it does not run into what follows.
Edit removal(const QString& tagText, const StartTag& tag, const TagAttribute& a)
{
    const QChar next = tagText.at(a.end);
    const bool joined = !isBlank(next) && next != u'>';
    return {blanksBefore(tagText, tag, a), a.end, joined ? QStringLiteral(" ") : QString()};
}

// The blank an attribute written just before `next` needs so that the two are not read as one:
// before another attribute, and an unquoted value before the '/' of "/>".
QString blankBefore(QChar next, const TagAttribute& written)
{
    if (isBlank(next) || next == u'>') return QString();
    if (next == u'/' && !(written.hasValue && written.quote.isNull())) return QString();
    return QStringLiteral(" ");
}

} // namespace

QString mergeStartTag(const QString& tagText, const QString& before, const QString& after)
{
    const std::optional<StartTag> tag = readStartTag(tagText);
    if (!tag) return tagText;
    const DialogAttributes was(before);
    const DialogAttributes now(after);

    std::vector<Edit> edits;
    QString added;
    const TagAttribute* lastAdded = nullptr;
    for (const TagAttribute& a : now.tag.attributes) {
        const TagAttribute* old = was.find(a.name);
        if (old && sameAttribute(*old, a)) continue;
        if (const TagAttribute* t = tag->find(a.name)) {
            edits.push_back({t->start, t->end,
                             t->written + now.valuePart(a) + blankBefore(tagText.at(t->end), a)});
        } else {
            added += QLatin1Char(' ') + now.written(a);
            lastAdded = &a;
        }
    }
    QStringList removed;
    for (const TagAttribute& a : was.tag.attributes) {
        if (now.find(a.name)) continue;
        const TagAttribute* t = tag->find(a.name);
        if (!t) continue;
        edits.push_back(removal(tagText, *tag, *t));
        removed << a.name;
    }
    if (!added.isEmpty()) {
        const qsizetype at = tag->insertionPoint();
        edits.push_back({at, at, added + blankBefore(tagText.at(at), *lastAdded)});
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
            const Edit e = removal(out, *again, *t);
            out.replace(e.from, e.to - e.from, e.text);
        }
    }
    return out;
}

} // namespace vek
