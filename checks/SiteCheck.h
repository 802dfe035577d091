#pragma once
// The site check: every .htm and .html page under a folder, checked on a pool of threads, a few
// pages in memory at a time. When all are done, the pictures and pages that no page links to
// are added (a folder's index page excepted, as a server opens it by itself). The findings are
// kept compactly, their texts shared, and a network address is listed once for the whole site.

#include "checks/PageCheck.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSemaphore>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace vek
{

// A picture, by its file's suffix: one the site check lists when no page links to it.
bool isPicture(const QString& path);

// A finding of a site check, kept small: its page is its group's, its text an index into the
// report's table of messages, which the findings that say the same share.
struct FindingRow {
    qint32 offset = 0;
    qint32 length = 0;
    qint32 line = 0;
    qint32 column = 0;
    quint32 message = 0;
    Severity severity = Severity::Warning;
    bool notChecked = false;
    friend bool operator==(const FindingRow&, const FindingRow&) = default;
};

// The findings about one page; `files`, when not empty, names each row's own file instead.
struct FindingGroup {
    QString page{};
    QList<FindingRow> rows{};
    QStringList files{};
};

struct SiteReport {
    QString folder{};
    QList<FindingGroup> pages{};            // by file name; pages without findings are left out
    FindingGroup unlinked{};                // one row per file, at line 0
    QStringList messages{};                 // the texts the rows name
    QHash<quint32, QString> messageFiles{}; // a message's own file (a map file), when it has one
    int pagesChecked = 0;
    bool cancelled = false;

    // A row as a whole finding.
    Finding finding(const FindingGroup& group, int row) const;
    // Adds a finding; its text is shared with the findings that say the same.
    FindingRow row(const Finding& f);

private:
    QHash<QString, quint32> messageIndex_{};
};

// Gathers a site check's page reports into its report. A page that links to anchors in pages
// not read yet waits for them; the rest go in as they come.
class SiteCollector
{
public:
    void start(SiteReport* site, CheckCache* cache);
    void add(PageReport report);
    // Every page still waiting goes in, the anchors it needs read from the cache.
    void finish();
    const QSet<QString>& linked() const { return linked_; }

private:
    struct Waiting {
        PageReport report;
        int missing = 0; // pages it waits for
    };
    PageAnchors anchorsOf(const QString& page) const;
    void settle(PageReport report);

    SiteReport* site_ = nullptr;
    CheckCache* cache_ = nullptr;
    QSet<QString> linked_{};                  // the files the pages so far link to
    QSet<QString> read_{};                    // the pages whose reports came
    QHash<QString, QSet<QString>> anchors_{}; // of the pages read
    QHash<int, Waiting> waiting_{};
    QMultiHash<QString, int> waitingFor_{}; // page -> the waiting reports that need it
    int nextId_ = 0;
};

// The pages under a folder, sorted.
QStringList sitePages(const QString& folder);

// Checks a whole site at once, on a pool of its own; for tests and the bench.
SiteReport checkSite(const QString& folder);

class SiteCheck : public QObject
{
    Q_OBJECT
public:
    explicit SiteCheck(QObject* parent = nullptr);
    ~SiteCheck() override;

    // Starts checking the folder (a check under way is cancelled first).
    void start(const QString& folder);
    void cancel();
    bool running() const;
    const SiteReport& report() const { return report_; }
    // For tests: called on the checking thread before each page is read.
    void setBeforePage(std::function<void(const QString& page)> hook) { beforePage_ = hook; }

Q_SIGNALS:
    void progress(int done, int total);
    // A page's findings went into the report, all its links known (the addresses not checked
    // that other pages share are left in; the finished report lists each once).
    void pageListed(const vek::FindingGroup& page);
    // The report is ready (also after Cancel, with the pages checked so far).
    void finished();

private:
    void wire();
    void collect(int generation, const PageReport& report);
    void complete();
    // Tells the pages that went into the report from page `from` on.
    void listFrom(qsizetype from);

    // A pool of its own: the global one also paints (Qt's raster engine fills in parallel on
    // it), and a check that filled it would stop the window from painting until it ended.
    QThreadPool pool_;
    std::unique_ptr<CheckCache> cache_;
    QStringList pages_; // of the check under way
    QFutureWatcher<void> watcher_;
    int generation_ = 0; // counts the checks started
    // The reports handed over and not yet collected, at most kInFlight: the workers wait while
    // this thread is behind, so a site of any size holds only a few reports at once. Each check
    // has its own; a check given up has its waiters let go.
    std::shared_ptr<QSemaphore> inFlight_;
    void letWorkersGo();
    SiteReport report_;
    SiteCollector collector_;
    std::function<void(const QString&)> beforePage_;
};

} // namespace vek
