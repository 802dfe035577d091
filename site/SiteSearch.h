#pragma once
// Find and Replace in Site: every page of a folder searched on a pool of threads, each read as
// Open reads it (or, when a window holds it, as the window holds it), the pages with matches
// handed on as they are done.

#include "site/SiteEdit.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QRegularExpression>
#include <QThreadPool>

namespace vek
{

struct SiteQuery {
    QString text{};
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false; // QRegularExpression, ^ and $ at every line
    bool replacing = false;
    QString replacement{}; // with a regular expression, \1 or $1 stand for its groups
};

// One match as a row shows it.
struct SiteHit {
    int line = 0;       // 1-based
    int column = 0;     // 1-based, in characters
    int length = 0;     // in characters, line breaks counting one
    QString lineText{}; // the line, a long one cut around the match
    int from = 0;       // the match in lineText
    int shownLength = 0;
    QString after{}; // the line with this match replaced, when replacing
};

struct PageResult {
    QString path{};
    bool open = false;
    FileStamp stamp{};
    QByteArray listedHash{}; // of the window's text, for an open page
    QList<SiteHit> hits{};
    QList<ByteChange> changes{}; // one per hit
    QList<bool> otherCase{};     // per hit, for a move: names the file with other letters' case
    QString skipped{};           // why the page was not searched
};

// A query made ready to run; each thread makes its own.
class PageMatcher
{
public:
    explicit PageMatcher(const SiteQuery& query);
    // An empty text or a regular expression that does not compile finds nothing.
    bool isValid() const;
    QString error() const;
    // Every match, ascending and apart, with its replacement text.
    QList<ByteChange> matches(QByteArrayView utf8) const;
    // The rows of a page's matches.
    QList<SiteHit> hits(QByteArrayView utf8, const QList<ByteChange>& changes) const;

private:
    SiteQuery query_;
    QRegularExpression regex_;
};

// The replacement for a match of a regular expression: \N and $N (also ${N}) its groups, \n a
// line break, \t a tab, \\ and $$ the character itself.
QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& match);

struct SiteSearchReport {
    QString folder{};
    SiteQuery query{};
    QList<PageResult> pages{}; // the pages with matches, in the order they were done
    QList<SkippedFile> skipped{};
    int filesSearched = 0;
    qint64 elapsedMs = 0;
    bool cancelled = false;
    int hitCount() const;
    // The changes as PageEdits, each page's rows filtered by keep(page index, row).
    template <typename Keep> QList<PageEdit> edits(Keep keep) const;
};

// Reads a file as listed: the window text that stands for it, else the file as Open reads it
// (its stamp kept); false with r.skipped set when it cannot be read.
bool readListedPage(const QString& path, const QHash<QString, QByteArray>& openTexts, PageResult& r,
                    QByteArray& utf8);
// Searches one file (or the window text that stands for it).
PageResult searchPage(const QString& path, const PageMatcher& matcher,
                      const QHash<QString, QByteArray>& openTexts);

// A whole site at once, on a pool of its own; for tests and the bench.
SiteSearchReport searchSite(const QString& folder, const QStringList& patterns,
                            const SiteQuery& query,
                            const QHash<QString, QByteArray>& openTexts = {});

class SiteSearch : public QObject
{
    Q_OBJECT
public:
    explicit SiteSearch(QObject* parent = nullptr);
    ~SiteSearch() override;

    void start(const QString& folder, const QStringList& patterns, const SiteQuery& query,
               const QHash<QString, QByteArray>& openTexts);
    void cancel();
    bool running() const;
    const SiteSearchReport& report() const { return report_; }

Q_SIGNALS:
    void progress(int done, int total);
    // report().pages gained the page at index.
    void pageFound(int index);
    void finished();

private:
    // A pool of its own, as for the site check: the global one also paints.
    QThreadPool pool_;
    QFutureWatcher<PageResult> watcher_;
    QHash<QString, QByteArray> openTexts_;
    QStringList files_;
    SiteQuery query_;
    QElapsedTimer clock_;
    SiteSearchReport report_;
};

template <typename Keep> QList<PageEdit> SiteSearchReport::edits(Keep keep) const
{
    QList<PageEdit> out;
    for (int p = 0; p < pages.size(); ++p) {
        const PageResult& r = pages.at(p);
        PageEdit e{r.path, r.open, r.stamp, r.listedHash, {}};
        for (int i = 0; i < r.changes.size(); ++i)
            if (keep(p, i)) e.changes.append(r.changes.at(i));
        if (!e.changes.isEmpty()) out.append(std::move(e));
    }
    return out;
}

} // namespace vek
