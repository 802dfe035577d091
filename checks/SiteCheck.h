#pragma once
// The site check: every .htm and .html page under a folder, checked on a pool of threads, a few
// pages in memory at a time. When all are done, the pictures and pages that no page links to
// are added (a folder's index page excepted, as a server opens it by itself).

#include "checks/PageCheck.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <memory>

namespace vek
{

struct SiteReport {
    QString folder{};
    QList<PageReport> pages{}; // by file name; pages without findings are left out
    QList<Finding> unlinked{}; // one finding per file, at line 0
    int pagesChecked = 0;
    bool cancelled = false;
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

Q_SIGNALS:
    void progress(int done, int total);
    // The report is ready (also after Cancel, with the pages checked so far).
    void finished();

private:
    void wire();
    void collect(int generation, PageReport report);
    void complete();

    // A pool of its own: the global one also paints (Qt's raster engine fills in parallel on
    // it), and a check that filled it would stop the window from painting until it ended.
    QThreadPool pool_;
    std::unique_ptr<CheckCache> cache_;
    QStringList pages_; // of the check under way
    QFutureWatcher<void> watcher_;
    int generation_ = 0;   // counts the checks started
    QSet<QString> linked_; // the files the pages checked so far link to
    SiteReport report_;
};

} // namespace vek
