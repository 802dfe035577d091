/*
 * Finds a query's matches in the pages of a folder on several threads, each match as a byte range
 * with its new text and as a line to show. For a page, readListedPage() gives the text, matches()
 * the changes and hits() the lines; collect() then enters the result in the report. searchSite()
 * does this in one blocking call. SiteSearch does it in the background and collects in slots on
 * its own thread, so the workers never touch report_. Changes are counted in UTF-8 bytes, columns
 * and shown lengths in UTF-16 units.
 */
#include "site/SiteSearch.h"

#include "tags/Search.h"

#include <QtConcurrent/QtConcurrentMap>

#include <cstring>

namespace vek
{
namespace
{

// A character is counted at its first byte: following bytes give 0, the first of four gives 2 for
// the surrogate pair it becomes, any other gives 1. C3 A9 makes 1 + 0 = 1 unit, F0 9F 98 80 makes
// 2 + 0 + 0 + 0 = 2.
int unitsOf(uchar c)
{
    return (c & 0xC0) == 0x80 ? 0 : c >= 0xF0 ? 2 : 1;
}

// UTF-16 units of a stretch of UTF-8.
int units(QByteArrayView utf8, qsizetype from, qsizetype to)
{
    int n = 0;
    for (qsizetype i = from; i < to; ++i)
        n += unitsOf(uchar(utf8[i]));
    return n;
}

// Walks a UTF-8 text forward, turning ascending UTF-16 offsets into byte offsets.
class Utf8Walk
{
public:
    explicit Utf8Walk(QByteArrayView utf8) : utf8_(utf8) {}
    // Goes on from where the last call stopped and cannot go back, so a page is walked once for
    // all its matches. In a text of one two-byte letter and "<b", to(1) gives byte 2 and to(2)
    // then gives byte 3. An offset past the end gives the end.
    qsizetype to(qsizetype unit)
    {
        while (unit_ < unit && byte_ < utf8_.size()) {
            const uchar c = uchar(utf8_[byte_]);
            const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            unit_ += len == 4 ? 2 : 1;
            byte_ += len;
        }
        return byte_;
    }

private:
    QByteArrayView utf8_;
    qsizetype byte_ = 0;
    qsizetype unit_ = 0;
};

// A character start at or before i.
qsizetype charStart(QByteArrayView utf8, qsizetype i)
{
    while (i > 0 && (uchar(utf8[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

// Looks only at the characters just outside the match; the ends of the text count as a space.
// Surrogate pairs are joined first, so that the delimiter test sees the whole character and not
// half of it.
bool wordAround(const QString& text, qsizetype from, qsizetype to)
{
    auto charBefore = [&](qsizetype i) -> char32_t {
        if (i <= 0) return U' ';
        const QChar c = text.at(i - 1);
        if (c.isLowSurrogate() && i >= 2) return QChar::surrogateToUcs4(text.at(i - 2), c);
        return c.unicode();
    };
    auto charAt = [&](qsizetype i) -> char32_t {
        if (i >= text.size()) return U' ';
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size())
            return QChar::surrogateToUcs4(c, text.at(i + 1));
        return c.unicode();
    };
    return isWordDelimiter(charBefore(from)) && isWordDelimiter(charAt(to));
}

} // namespace

// One pass from left to right, so text put in from a group is not expanded again. With the groups
// "a" and "b", "$2-$1" gives "b-a". A group the expression does not have gives nothing, and a sign
// that starts no known form is copied as it is.
QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& match)
{
    QString out;
    out.reserve(replacement.size());
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement.at(i);
        const QChar next = i + 1 < n ? replacement.at(i + 1) : QChar();
        if (c == u'\\' && next.isDigit()) {
            out += match.captured(next.digitValue());
            ++i;
        } else if (c == u'\\' && (next == u'n' || next == u't' || next == u'\\')) {
            out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : QChar(u'\\');
            ++i;
        } else if (c == u'$' && next == u'$') {
            out += u'$';
            ++i;
        } else if (c == u'$' && next == u'{') {
            const qsizetype close = replacement.indexOf(u'}', i + 2);
            bool ok = false;
            const int group = close > 0 ? replacement.mid(i + 2, close - i - 2).toInt(&ok) : 0;
            // With no closing brace or no number inside, only the $ is copied here and the rest
            // follows as plain text: "${name}" comes out unchanged.
            if (!ok) {
                out += c;
                continue;
            }
            out += match.captured(group);
            i = close;
        } else if (c == u'$' && next.isDigit()) {
            // Two digits when the expression has that many groups.
            int group = next.digitValue();
            qsizetype last = i + 1;
            // "$12" is group 12 when the expression has 12 groups or more; with 5 it is group 1
            // followed by the character 2.
            if (last + 1 < n && replacement.at(last + 1).isDigit() &&
                group * 10 + replacement.at(last + 1).digitValue() <=
                    match.regularExpression().captureCount()) {
                group = group * 10 + replacement.at(last + 1).digitValue();
                ++last;
            }
            out += match.captured(group);
            i = last;
        } else {
            out += c;
        }
    }
    return out;
}

PageMatcher::PageMatcher(const SiteQuery& query) : query_(query)
{
    // Multiline lets ^ and $ match at each line of the page and not only at its ends; the Unicode
    // option makes \w and \d know letters and digits beyond ASCII. A plain query leaves regex_
    // unused.
    if (query.regex) {
        QRegularExpression::PatternOptions options =
            QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
        if (!query.matchCase) options |= QRegularExpression::CaseInsensitiveOption;
        regex_ = QRegularExpression(query.text, options);
    }
}

bool PageMatcher::isValid() const
{
    return !query_.text.isEmpty() && (!query_.regex || regex_.isValid());
}

QString PageMatcher::error() const
{
    if (query_.text.isEmpty()) return QStringLiteral("There is nothing to find");
    // The offset counts from 0 and is shown counted from 1.
    if (query_.regex && !regex_.isValid())
        return QStringLiteral("The regular expression is not valid: %1 (at %2)")
            .arg(regex_.errorString())
            .arg(regex_.patternErrorOffset() + 1);
    return QString();
}

// The ranges come in ascending order and do not overlap, which hits() relies on. Plain text is
// sought in the bytes themselves; an expression runs on the UTF-16 text, and its offsets are
// turned back into bytes. A query that is not valid gives no matches.
QList<ByteChange> PageMatcher::matches(QByteArrayView utf8) const
{
    QList<ByteChange> out;
    if (!isValid()) return out;
    if (!query_.regex) {
        const QByteArray with = query_.replacement.toUtf8();
        const SearchOptions options{true, query_.matchCase, query_.wholeWord};
        qsizetype at = 0;
        while (at <= utf8.size()) {
            const SearchMatch m = SearchBuf(utf8, at, 0, query_.text, options);
            if (!m) break;
            out.append({m.start, m.end, query_.replacing ? with : QByteArray()});
            // After an empty match the search moves on by one byte, or it would find the same
            // place for ever.
            at = m.end > m.start ? m.end : m.end + 1;
        }
        return out;
    }
    const QString text = QString::fromUtf8(utf8);
    Utf8Walk walk(utf8);
    QRegularExpressionMatchIterator it = regex_.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype from = m.capturedStart(), to = m.capturedEnd();
        if (to == from) continue; // an empty match replaces nothing
        if (query_.wholeWord && !wordAround(text, from, to)) continue;
        // Start before end, since the walk only goes forward. Matches passed over above need no
        // call: the next one lies further on in any case.
        const qsizetype start = walk.to(from);
        const qsizetype end = walk.to(to);
        out.append(
            {start, end,
             query_.replacing ? expandReplacement(query_.replacement, m).toUtf8() : QByteArray()});
    }
    return out;
}

// Goes over the page once: line number, line start and column count carry over from one change to
// the next, so the changes must be in ascending order. A match over several lines is shown up to
// the end of its first line, while length counts all of it.
QList<SiteHit> PageMatcher::hits(QByteArrayView utf8, const QList<ByteChange>& changes) const
{
    constexpr qsizetype kBefore = 120, kAfter = 200; // bytes shown of a long line
    QList<SiteHit> out;
    out.reserve(changes.size());
    const char* data = utf8.data();
    const qsizetype size = utf8.size();
    int line = 1;
    qsizetype lineStart = 0, lineEnd = -1, scanned = 0;
    qsizetype colByte = 0; // where the column below was counted to
    int colUnits = 0;
    for (const ByteChange& c : changes) {
        // Counts the newlines up to the change. In "ab\ncd" a change at byte 4 passes the newline
        // at 2, so the line is 2, its start is byte 3 and the column 1 + 1 = 2.
        while (scanned < c.start) {
            const void* nl = std::memchr(data + scanned, '\n', size_t(c.start - scanned));
            if (!nl) break;
            ++line;
            lineStart = static_cast<const char*>(nl) - data + 1;
            scanned = lineStart;
            lineEnd = -1;
        }
        scanned = c.start;
        // True only for the first change on a line: its end is looked up and the column count
        // starts again. Later changes on the line count on from colByte, which keeps a very long
        // line from being counted anew for each match.
        if (lineEnd < lineStart) {
            const void* nl = std::memchr(data + lineStart, '\n', size_t(size - lineStart));
            lineEnd = nl ? static_cast<const char*>(nl) - data : size;
            colByte = lineStart;
            colUnits = 0;
        }
        colUnits += units(utf8, colByte, c.start);
        colByte = c.start;
        SiteHit h;
        h.line = line;
        h.column = colUnits + 1;
        h.length = units(utf8, c.start, c.end);
        const qsizetype shownEnd = std::min(c.end, lineEnd);
        // A match more than 120 bytes into its line is shown with about 60 bytes before it, and
        // when more than 200 follow, about 100 are kept. A match at byte 500 is thus shown from
        // byte 440. charStart() moves a cut back so that it splits no character.
        const qsizetype a =
            c.start - lineStart > kBefore ? charStart(utf8, c.start - kBefore / 2) : lineStart;
        const qsizetype b =
            lineEnd - shownEnd > kAfter ? charStart(utf8, shownEnd + kAfter / 2) : lineEnd;
        const QString lead = a > lineStart ? QStringLiteral("\u2026") : QString();
        const QString tail = b < lineEnd ? QStringLiteral("\u2026") : QString();
        const QString before = lead + QString::fromUtf8(utf8.sliced(a, c.start - a));
        const QString match = QString::fromUtf8(utf8.sliced(c.start, shownEnd - c.start));
        const QString rest = QString::fromUtf8(utf8.sliced(shownEnd, b - shownEnd)) + tail;
        h.lineText = before + match + rest;
        // Counted with the ellipsis when there is one, because the highlight is placed by the
        // shown text and not by the line in the page.
        h.from = int(before.size());
        h.shownLength = int(match.size());
        if (query_.replacing) {
            // Only the part of the new text that lies on this line.
            QString with = QString::fromUtf8(c.with);
            // A newline in the new text is shown as an arrow, so that the row stays one line high.
            with.replace(u'\n', QStringLiteral("\u21b5"));
            h.after = before + with + (c.end > lineEnd ? QString() : rest);
        }
        out.append(std::move(h));
    }
    return out;
}

int SiteSearchReport::hitCount() const
{
    int n = 0;
    for (const PageResult& p : pages)
        n += int(p.hits.size());
    return n;
}

// The text of an open page goes before the file on disk, so changes not yet saved are searched
// too. An open page is marked with the hash of its text, one from disk with the file's stamp.
// Returns false with the reason in r.skipped. The path is looked up as spelled, so the keys of
// openTexts must be written like the listed paths.
bool readListedPage(const QString& path, const QHash<QString, QByteArray>& openTexts, PageResult& r,
                    QByteArray& utf8)
{
    r.path = path;
    if (const auto it = openTexts.constFind(path); it != openTexts.constEnd()) {
        r.open = true;
        utf8 = it.value();
        r.listedHash = textHash(utf8);
        return true;
    }
    PageText page;
    if (!readPage(path, page, &r.skipped)) return false;
    r.stamp = page.stamp;
    utf8 = std::move(page.utf8);
    return true;
}

// Runs on the worker threads: it reads its arguments and writes only its own result. A page that
// could not be read comes back with no hits and its reason set.
PageResult searchPage(const QString& path, const PageMatcher& matcher,
                      const QHash<QString, QByteArray>& openTexts)
{
    PageResult r;
    QByteArray utf8;
    if (!readListedPage(path, openTexts, r, utf8)) return r;
    r.changes = matcher.matches(utf8);
    r.hits = matcher.hits(utf8, r.changes);
    return r;
}

namespace
{

// A page without hits is counted but not kept, so an index into pages is not an index into the
// list of files.
void collect(SiteSearchReport& report, PageResult&& r)
{
    if (!r.skipped.isEmpty())
        report.skipped.append({r.path, r.skipped});
    else
        ++report.filesSearched;
    if (!r.hits.isEmpty()) report.pages.append(std::move(r));
}

} // namespace

SiteSearchReport searchSite(const QString& folder, const QStringList& patterns,
                            const SiteQuery& query, const QHash<QString, QByteArray>& openTexts)
{
    QElapsedTimer clock;
    clock.start();
    SiteSearchReport report;
    report.folder = folder;
    report.query = query;
    const SiteFiles files = listSiteFiles(folder, patterns);
    report.skipped = files.skipped;
    // A pool of its own, so that the search does not compete with other work for the threads of
    // the shared one.
    QThreadPool pool;
    // The results keep the order of the files, whichever page is done first.
    const QList<PageResult> results =
        QtConcurrent::blockingMapped(&pool, files.files, [&](const QString& path) {
            // Each page gets its own matcher, so no expression is shared between threads.
            return searchPage(path, PageMatcher(query), openTexts);
        });
    for (PageResult r : results)
        collect(report, std::move(r));
    report.elapsedMs = clock.elapsed();
    return report;
}

SiteSearch::SiteSearch(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcher<PageResult>::resultReadyAt, this, [this](int index) {
        // The page, if kept, goes to the end of the list, so the size before is its index. Pages
        // come in as they are done, not in the order of the files.
        const qsizetype before = report_.pages.size();
        collect(report_, watcher_.resultAt(index));
        if (report_.pages.size() > before) Q_EMIT pageFound(int(before));
    });
    connect(&watcher_, &QFutureWatcher<PageResult>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, int(files_.size())); });
    connect(&watcher_, &QFutureWatcher<PageResult>::finished, this, [this] {
        report_.cancelled = watcher_.isCanceled();
        report_.elapsedMs = clock_.elapsed();
        Q_EMIT finished();
    });
}

// The workers reach query_ and openTexts_ through this, so those still at work must end before the
// members go.
SiteSearch::~SiteSearch()
{
    watcher_.cancel();
    watcher_.waitForFinished();
}

void SiteSearch::start(const QString& folder, const QStringList& patterns, const SiteQuery& query,
                       const QHash<QString, QByteArray>& openTexts)
{
    // The old run has to end before query_ and openTexts_ are replaced below, since its workers
    // still read them.
    if (running()) {
        cancel();
        watcher_.waitForFinished();
    }
    clock_.start();
    report_ = {};
    report_.folder = folder;
    report_.query = query;
    query_ = query;
    // Kept in a member, because the workers go on after this call has returned and the caller's
    // own may be gone by then.
    openTexts_ = openTexts;
    const SiteFiles files = listSiteFiles(folder, patterns);
    files_ = files.files;
    report_.skipped = files.skipped;
    // The files are listed on the calling thread, so their number is known before any page is
    // searched.
    Q_EMIT progress(0, int(files_.size()));
    watcher_.setFuture(QtConcurrent::mapped(&pool_, files_, [this](const QString& path) {
        return searchPage(path, PageMatcher(query_), openTexts_);
    }));
}

// Pages not yet begun are dropped and those under way run to their end; the call does not wait,
// and finished is still emitted.
void SiteSearch::cancel()
{
    watcher_.cancel();
}

bool SiteSearch::running() const
{
    return watcher_.isRunning();
}

} // namespace vek
