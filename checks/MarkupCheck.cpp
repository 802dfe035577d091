#include "checks/MarkupCheck.h"

#include "checks/LineIndex.h"
#include "checks/ParseArena.h"

#include <QRegularExpression>
#include <QSet>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <tuple>

namespace vek
{
namespace
{

struct Message {
    QByteArray key;
    int line;
    int column;
    bool error;
    QString text;
};

// The messages kept: the faults a browser really meets.
bool isKept(const QByteArray& key)
{
    static const QSet<QByteArray> kept = {
        // unclosed and misnested elements
        "MISSING_ENDTAG_FOR", "MISSING_ENDTAG_BEFORE", "NON_MATCHING_ENDTAG", "COERCE_TO_ENDTAG",
        "UNEXPECTED_ENDTAG", "UNEXPECTED_ENDTAG_IN", "UNEXPECTED_ENDTAG_ERR",
        "DISCARDING_UNEXPECTED", "CANT_BE_NESTED",
        // unknown elements
        "UNKNOWN_ELEMENT",
        // duplicate attributes
        "REPEATED_ATTRIBUTE", "JOINING_ATTRIBUTE",
        // bad attribute values
        "BAD_ATTRIBUTE_VALUE", "BAD_ATTRIBUTE_VALUE_REPLACED"};
    return kept.contains(key);
}

Bool TIDY_CALL collect(TidyMessage m)
{
    auto* out = static_cast<QList<Message>*>(tidyGetAppData(tidyGetMessageDoc(m)));
    out->append({QByteArray(tidyGetMessageKey(m)), tidyGetMessageLine(m), tidyGetMessageColumn(m),
                 tidyGetMessageLevel(m) == TidyError, QString::fromUtf8(tidyGetMessage(m))});
    return no; // nothing printed
}

// Tidy's document and tree, built in an arena of their own.
struct TidyArena {
    TidyAllocator allocator; // first, as Tidy hands it back
    ParseArena arena;

    TidyArena() : allocator{&kFunctions} {}
    static ParseArena& of(TidyAllocator* self) { return reinterpret_cast<TidyArena*>(self)->arena; }
    static void* TIDY_CALL alloc(TidyAllocator* self, size_t size)
    {
        void* block = ParseArena::allocate(&of(self), size);
        if (!block) panic(self, "out of memory");
        return block;
    }
    static void* TIDY_CALL realloc(TidyAllocator* self, void* block, size_t size)
    {
        void* grown = ParseArena::reallocate(&of(self), block, size);
        if (!grown) panic(self, "out of memory");
        return grown;
    }
    static void TIDY_CALL free(TidyAllocator* self, void* block)
    {
        ParseArena::release(&of(self), block);
    }
    static void TIDY_CALL panic(TidyAllocator*, ctmbstr message) { qFatal("Tidy: %s", message); }
    static constexpr TidyAllocatorVtbl kFunctions = {alloc, realloc, free, panic};
};

struct DocRelease {
    void operator()(TidyDoc doc) const { tidyRelease(doc); }
};

// The element a message is about: "<spot> is not recognized!", "discarding unexpected </spot>".
QString elementOf(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("</?([^\\s>]+)>"));
    const QRegularExpressionMatch m = tag.match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// Where a tag starts at offset, the tag up to its '>'; otherwise one character.
int placeLength(const QString& text, int offset)
{
    if (offset >= text.size()) return 0;
    if (text.at(offset) != u'<') return 1;
    const qsizetype close = text.indexOf(u'>', offset);
    return close < 0 || close - offset > 2000 ? 1 : int(close - offset + 1);
}

// Tidy keeps one table of elements for all its documents, and a document with a doctype of
// older HTML switches that table to the older rules while it is read (every document switches
// it back when its reading starts). Pages without such a doctype only ever read the table and
// are checked side by side; a page with one has it to itself, so no page is read by another's
// rules.
std::shared_mutex& elementTable()
{
    static std::shared_mutex table;
    return table;
}

// Whether Tidy may take the page for older HTML: it reads "<!" and a "d" of either case as a
// doctype; any doctype but a plain "<!DOCTYPE html>" may name an older version. Tidy compares
// the name "html" as written, so "<!DOCTYPE HTML>" is older HTML to it.
bool mayBeOlderHtml(const QByteArray& utf8)
{
    static const QRegularExpression plain(
        QStringLiteral("\\A<!(?i:doctype)[ \\t\\r\\n\\f]+html[ \\t\\r\\n\\f]*>"));
    for (qsizetype at = utf8.indexOf("<!"); at >= 0; at = utf8.indexOf("<!", at + 2)) {
        if (at + 2 >= utf8.size() || (utf8.at(at + 2) | 0x20) != 'd') continue;
        const QString declaration = QString::fromLatin1(utf8.mid(at, 64));
        if (!plain.match(declaration).hasMatch()) return true;
    }
    return false;
}

} // namespace

QList<Finding> checkMarkup(const QString& text, const QString& page)
{
    return checkMarkup(
        text, text.toUtf8(), LineIndex(text), [](int, int column) { return column; }, page);
}

QList<Finding> checkMarkup(const QString& text, const QByteArray& read, const LineIndex& lines,
                           const std::function<int(int line, int column)>& pageColumn,
                           const QString& page)
{
    QList<Message> messages;
    TidyArena arena;
    std::unique_ptr<std::remove_pointer_t<TidyDoc>, DocRelease> doc(
        tidyCreateWithAllocator(&arena.allocator));
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc.get(), &errors);
    tidySetAppData(doc.get(), &messages);
    tidySetMessageCallback(doc.get(), collect);
    tidyOptSetInt(doc.get(), TidyShowErrors, 1 << 30);
    tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
    tidyOptSetBool(doc.get(), TidyShowInfo, no);
    tidyOptSetBool(doc.get(), TidyQuiet, yes);
    // A tab is one column, as the memo counts characters.
    tidyOptSetInt(doc.get(), TidyTabSize, 1);
    tidyOptSetValue(doc.get(), TidyDoctype, "html5");
    tidySetCharEncoding(doc.get(), "utf8");
    if (mayBeOlderHtml(read)) {
        const std::unique_lock only(elementTable());
        tidyParseString(doc.get(), read.constData());
    } else {
        const std::shared_lock together(elementTable());
        tidyParseString(doc.get(), read.constData());
    }
    doc.reset();
    tidyBufFree(&errors);

    // An unclosed inline element is opened again by Tidy in every block that follows, and each
    // such copy is reported once more at the place it was opened: one fault, one finding.
    std::set<std::tuple<int, int, QString>> implicit;
    QSet<QString> unknown;
    for (const Message& m : messages) {
        if (m.key == "INSERTING_TAG") implicit.insert({m.line, m.column, elementOf(m.text)});
        if (m.key == "UNKNOWN_ELEMENT") unknown.insert(elementOf(m.text));
    }
    QList<Finding> out;
    std::set<std::tuple<int, int, QByteArray>> seen;
    for (const Message& m : messages) {
        if (!isKept(m.key)) continue;
        const QString element = elementOf(m.text);
        const bool aboutImplicit = implicit.count({m.line, m.column, element}) > 0;
        if ((m.key == "MISSING_ENDTAG_BEFORE" || m.key == "MISSING_ENDTAG_FOR") && aboutImplicit)
            continue;
        // Custom elements (a name with a hyphen) are sound HTML.
        if (m.key == "UNKNOWN_ELEMENT" && element.contains(u'-')) continue;
        // An unknown element's own tags are told once, as unknown.
        if (m.key == "DISCARDING_UNEXPECTED" && unknown.contains(element)) continue;
        if (!seen.insert({m.line, m.column, m.key}).second) continue;
        Finding f;
        f.severity = m.error ? Severity::Error : Severity::Warning;
        f.page = page;
        f.offset = lines.offset(m.line, pageColumn(m.line, m.column));
        f.length = placeLength(text, f.offset);
        std::tie(f.line, f.column) = lines.place(f.offset);
        f.message = m.text;
        out.append(f);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return out;
}

} // namespace vek
