// The start-tag reader and the merge of a dialog's changes, on any tag text. The input is the
// tag's text, a 0xff byte, and bytes from which two attribute texts are made as a dialog writes
// them (what it showed and what it accepted).
// - A tag read: its attributes lie in order inside it, each name, value and quote where its
//   offsets say, no name twice; written again from its pieces it reads the same (without NULs).
// - Merging a text with itself leaves the tag as it is.
// - The merged tag is a start tag of the same element where every changed attribute has the
//   dialog's value, every removed one is gone, and every other keeps its exact bytes.

#include "tags/TagMerge.h"
#include "tags/TagReader.h"

#include "FuzzCheck.h"

#include <cstdint>
#include <cstring>

using namespace vek;

namespace
{

void checkRead(const QString& text, const StartTag& tag)
{
    check(tag.length == text.size() && tag.nameEnd >= 2 && tag.nameEnd < text.size());
    check(tag.element == text.mid(1, tag.nameEnd - 1).toLower());
    qsizetype after = tag.nameEnd;
    for (qsizetype i = 0; i < tag.attributes.size(); ++i) {
        const TagAttribute& a = tag.attributes[i];
        check(a.start >= after && a.start < a.end && a.end < text.size());
        after = a.end;
        check(text.mid(a.start, a.written.size()) == a.written);
        check(a.start + a.written.size() <= a.end);
        for (qsizetype k = 0; k < i; ++k)
            check(tag.attributes[k].name != a.name);
        if (!a.hasValue) {
            check(a.value.isEmpty() && a.quote.isNull());
            continue;
        }
        const qsizetype q = a.quote.isNull() ? 0 : 1;
        check(text.mid(a.end - q - a.value.size(), a.value.size()) == a.value);
        if (q) check(text[a.end - 1] == a.quote && text[a.end - 2 - a.value.size()] == a.quote);
    }
    const qsizetype at = tag.insertionPoint();
    check(at >= tag.nameEnd && at <= tag.attributesEnd() && tag.attributesEnd() < text.size());

    // Written again from its pieces. Left out: a text with NULs (the tokenizer turns a NUL in a
    // name into U+FFFD in the name it gives, not in the name as written), and a name that starts
    // with '=' (possible only after a '/', as "a/=b"; after a blank it would start a value).
    if (text.contains(QChar(0))) return;
    for (const TagAttribute& a : tag.attributes)
        if (a.written.startsWith(u'=')) return;
    QString again = QLatin1Char('<') + text.mid(1, tag.nameEnd - 1);
    for (const TagAttribute& a : tag.attributes) {
        again += QLatin1Char(' ') + a.written;
        const QString quote = a.quote.isNull() ? QString() : QString(a.quote);
        if (a.hasValue) again += QLatin1Char('=') + quote + a.value + quote;
    }
    again += QLatin1Char('>');
    const std::optional<StartTag> reread = readStartTag(again);
    check(reread.has_value() && reread->element == tag.element &&
          reread->attributes.size() == tag.attributes.size());
    for (qsizetype i = 0; i < tag.attributes.size(); ++i) {
        const TagAttribute &a = tag.attributes[i], &b = reread->attributes[i];
        check(a.name == b.name && a.hasValue == b.hasValue && a.value == b.value);
    }
}

// An attribute text as a dialog writes it: a few names (so they meet), values plain or quoted.
QString dialogText(const uint8_t* data, size_t size)
{
    static const char* const names[] = {"align",  "border", "HREF", "id",
                                        "nowrap", "src",    "x",    "ALT"};
    QString out;
    size_t i = 0;
    while (i < size) {
        const uint8_t b = data[i++];
        out += QLatin1Char(' ') + QLatin1String(names[b % 8]);
        const int kind = (b >> 3) % 3;
        if (kind == 0) continue;
        const size_t n = i < size ? data[i++] % 6 : 0;
        QString value;
        for (size_t k = 0; k < n && i < size; ++k, ++i) {
            const char c = char(data[i]);
            if (kind == 1)
                value += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789#%"[data[i] % 38]);
            else
                value += QChar(c == '"' || uint8_t(c) < 0x20 ? u'\'' : char16_t(uint8_t(c)));
        }
        if (kind == 1 && value.isEmpty()) value = QStringLiteral("1");
        out += kind == 1 ? QLatin1Char('=') + value : QStringLiteral("=\"") + value + u'"';
    }
    return out;
}

StartTag attributesOf(const QString& text)
{
    const std::optional<StartTag> t = readStartTag(QStringLiteral("<x") + text + u'>');
    check(t.has_value());
    return *t;
}

bool same(const TagAttribute* a, const TagAttribute* b)
{
    if (!a || !b) return !a && !b;
    return a->hasValue == b->hasValue && a->value == b->value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(std::memchr(data, 0xff, size));
    const size_t tagSize = bytes ? size_t(bytes - data) : size;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(tagSize));
    const std::optional<StartTag> tag = readStartTag(text);
    if (!tag) {
        check(mergeStartTag(text, QString(), QStringLiteral(" x=1")) == text);
        return 0;
    }
    checkRead(text, *tag);

    const size_t rest = bytes ? size - tagSize - 1 : 0;
    const uint8_t* seeds = bytes ? bytes + 1 : data;
    const QString before = dialogText(seeds, rest / 2);
    const QString after = dialogText(seeds + rest / 2, rest - rest / 2);
    check(mergeStartTag(text, before, before) == text);
    check(mergeStartTag(text, after, after) == text);

    // Left out of the merge's checks: a name that starts with '=' (only after a parse error, as in
    // "a=b =c"), read as a value once what stood between it and the name before is removed, and
    // a text with NULs, whose offsets the tokenizer gives otherwise after a quoted value.
    if (text.contains(QChar(0))) return 0;
    for (const TagAttribute& a : tag->attributes)
        if (a.written.startsWith(u'=')) return 0;
    const QString merged = mergeStartTag(text, before, after);
    const std::optional<StartTag> m = readStartTag(merged);
    check(m.has_value() && m->element == tag->element);
    checkRead(merged, *m);
    const StartTag was = attributesOf(before), now = attributesOf(after);
    for (const TagAttribute& a : now.attributes) {
        if (same(was.find(a.name), &a))
            check(same(m->find(a.name), tag->find(a.name)));
        else
            check(same(m->find(a.name), &a));
    }
    for (const TagAttribute& a : was.attributes)
        if (!now.find(a.name)) check(!m->find(a.name));
    for (const TagAttribute& t : tag->attributes) {
        if (was.find(t.name) || now.find(t.name)) continue;
        const TagAttribute* k = m->find(t.name);
        check(k && merged.mid(k->start, k->end - k->start) == text.mid(t.start, t.end - t.start));
    }
    return 0;
}
