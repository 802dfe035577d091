#pragma once
// Find and replace on a document's text. The scan works on the memo's own UTF-8 bytes without
// copying them: a filter on one or two bytes of the search text (SSE2 where the build has it, a
// plain loop otherwise), then a character by character comparison through the case-folding map.
// Matching is defined on characters, so positions handed in and out are byte offsets that always
// fall on character starts.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

namespace vek
{

class TMemo;

struct SearchOptions {
    bool down = true;
    bool matchCase = false;
    bool wholeWord = false;
};

// A match as byte offsets into the searched text; start < 0 when nothing was found.
struct SearchMatch {
    qsizetype start = -1;
    qsizetype end = -1;
    explicit operator bool() const { return start >= 0; }
};

// The case-folding map: a fixed table for the first 256 characters (ASCII and the accented
// letters of Latin-1; ÿ becomes Ÿ, µ and ß stay), Unicode upper-casing beyond them.
char32_t foldChar(char32_t c);
// Whether a character separates words: everything but the letters and digits of Unicode.
inline bool isWordDelimiter(char32_t c)
{
    if (c < 0x80)
        return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return !QChar::isLetterOrNumber(c);
}
// Whether two texts are equal through the folding map.
bool equalsIgnoringCase(QStringView a, QStringView b);

// Searches `text` (UTF-8) for `what`, from the selection given in bytes: down from the end of
// the selection, up for a match that ends at or before its start. With whole word a match
// starts at a word start (a word character at the text's start or after a delimiter) and is
// followed by a delimiter or the text's end.
SearchMatch SearchBuf(QByteArrayView text, qsizetype selStart, qsizetype selLength,
                      const QString& what, SearchOptions options);

// The same on a QString, positions as QString indexes (the match's start, or -1).
int SearchBuf(const QString& text, int selStart, int selLength, const QString& what,
              SearchOptions options);

// Searches the memo from its selection; selects the match and brings it into view when found.
bool SearchMemo(TMemo& memo, const QString& what, SearchOptions options);

// Replace All on UTF-8 bytes, as the step-by-step loop does it: the selection replaced when it
// equals the search text whatever the case, then every later match down from the caret, each
// search starting after the text just inserted. The result is the ranges of the original text
// that are replaced (ascending, apart) and the caret after the last insertion in the new text.
struct ReplaceAllResult {
    QList<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype caret = 0;
    int count() const { return int(ranges.size()); }
};
ReplaceAllResult replaceAllUtf8(QByteArrayView text, qsizetype selStart, qsizetype selEnd,
                                const QString& what, const QString& with, SearchOptions options);
// The text with the ranges replaced.
QByteArray applyReplacements(QByteArrayView text, const ReplaceAllResult& result,
                             QByteArrayView with);

// The Replace button: the selection replaced when it equals the search text whatever the case,
// then the next match searched down from the caret and selected. Returns whether one was found.
bool ReplaceInMemo(TMemo& memo, const QString& what, const QString& with, SearchOptions options);
// Replace All: the same, then every later match, in one undo step. Returns how many were replaced.
int ReplaceAllInMemo(TMemo& memo, const QString& what, const QString& with, SearchOptions options);

// The text of the not-found box: Not found "text".
QString notFoundText(const QString& what);

} // namespace vek
