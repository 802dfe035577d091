/*
 * Checks the .htm and .html pages under a folder and gathers their reports, plus the pages and
 * pictures that nothing in the folder links to. The work can be done in one blocking call or in
 * the background with signals for progress and the end. In both, worker threads check pages
 * against one shared cache, and a page's links are merged even when its report is dropped for
 * having no findings. The unlinked list is made last, since it needs the links of all pages.
 */
#include "checks/SiteCheck.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentMap>

namespace vek
{
namespace
{

bool isPicture(const QString& path)
{
    static const QStringList kinds = {
        QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("svg"), QStringLiteral("bmp"), QStringLiteral("webp")};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

// Only an index page directly in the folder counts: "INDEX.HTM" there matches, while
// "sub/index.html" does not and can be listed as unlinked.
bool isIndexPage(const QString& path, const QString& folder)
{
    const QFileInfo f(path);
    return QDir::cleanPath(f.absolutePath()) == QDir::cleanPath(folder) &&
           f.completeBaseName().compare(QLatin1String("index"), Qt::CaseInsensitive) == 0;
}

// A page that can't be read still gives a report, with the read error as its single finding, so
// callers keep it like any other page with findings.
PageReport checkFile(const QString& path, const QString& folder, CheckCache& cache)
{
    QString text;
    TextEncoding encoding;
    QString error;
    if (!readTextFile(path, text, encoding, &error)) {
        PageReport r;
        r.page = path;
        r.findings.append({Severity::Error, path, 0, 0, 0, 0, error});
        return r;
    }
    return checkPage(text, path, folder, cache);
}

// What no page links to: every picture, and every page but the folder's index page.
QList<Finding> unlinkedFiles(const QString& folder, const QSet<QString>& reached)
{
    QList<Finding> out;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(QDir::cleanPath(it.next()));
    // The directory iterator promises no order, so sorting keeps the list the same from run to
    // run.
    files.sort();
    for (const QString& f : files) {
        const bool page = f.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
                          f.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
        // The lookup is an exact, case-sensitive match, so the reached paths must be clean and
        // absolute like those built from the folder.
        if ((!page && !isPicture(f)) || reached.contains(f) || (page && isIndexPage(f, folder)))
            continue;
        out.append({Severity::Info, f, 0, 0, 0, 0,
                    page ? QStringLiteral("No page links to this page")
                         : QStringLiteral("No page links to this picture")});
    }
    return out;
}

} // namespace

QStringList sitePages(const QString& folder)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.htm"), QStringLiteral("*.html")},
                    QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages.append(QDir::cleanPath(it.next()));
    pages.sort();
    return pages;
}

SiteReport checkSite(const QString& folder)
{
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    CheckCache cache;
    QStringList pages = sitePages(root);
    SiteReport out;
    out.folder = root;
    out.pagesChecked = int(pages.size());
    QSet<QString> linked;
    QMutex mutex;
    QThreadPool pool;
    QtConcurrent::blockingMap(&pool, pages, [&](const QString& p) {
        PageReport r = checkFile(p, root, cache);
        // Taken after the check, so pages are checked in parallel and only the merging waits. The
        // links must be read before the report is moved away.
        QMutexLocker lock(&mutex);
        for (const QString& l : std::as_const(r.linked))
            linked.insert(l);
        if (!r.findings.isEmpty()) out.pages.append(std::move(r));
    });
    std::sort(out.pages.begin(), out.pages.end(),
              [](const PageReport& a, const PageReport& b) { return a.page < b.page; });
    out.unlinked = unlinkedFiles(root, linked);
    return out;
}

SiteCheck::SiteCheck(QObject* parent) : QObject(parent)
{
    wire();
}

void SiteCheck::wire()
{
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, watcher_.progressMaximum()); });
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &SiteCheck::complete);
}

SiteCheck::~SiteCheck()
{
    // Disconnecting first keeps complete() from running during destruction. The wait is needed
    // because the workers use this object and its cache.
    watcher_.disconnect(this);
    watcher_.cancel();
    watcher_.waitForFinished();
}

bool SiteCheck::running() const
{
    return watcher_.isRunning();
}

void SiteCheck::start(const QString& folder)
{
    if (watcher_.isRunning()) {
        // The old check's last signals must not reach the new one's report.
        watcher_.disconnect(this);
        watcher_.cancel();
        watcher_.waitForFinished();
        wire();
    }
    report_ = SiteReport();
    report_.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    linked_.clear();
    // Replaced only once the old run has ended, because the workers hold a bare pointer to it.
    cache_ = std::make_unique<CheckCache>();
    pages_ = sitePages(report_.folder);
    const QString root = report_.folder;
    CheckCache* cache = cache_.get();
    // Reports of an earlier run may still be queued here after the wait. If that run was 1, this
    // one is 2, and collect() drops whatever carries 1.
    const int generation = ++generation_;
    // Each page's report is handed to this thread as soon as it is made and kept only when it
    // found something, so the pages being checked are all that is held.
    watcher_.setFuture(QtConcurrent::map(&pool_, pages_, [=, this](const QString& p) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, r = checkFile(p, root, *cache)]() mutable {
                collect(generation, std::move(r));
            },
            Qt::QueuedConnection);
    }));
}

// Returns without waiting: pages already being checked run to their end, and complete() then marks
// the report as cancelled.
void SiteCheck::cancel()
{
    watcher_.cancel();
}

void SiteCheck::collect(int generation, PageReport report)
{
    if (generation != generation_) return; // from a check started before this one
    ++report_.pagesChecked;
    for (const QString& l : std::as_const(report.linked))
        linked_.insert(l);
    if (!report.findings.isEmpty()) report_.pages.append(std::move(report));
}

void SiteCheck::complete()
{
    report_.cancelled = watcher_.isCanceled();
    std::sort(report_.pages.begin(), report_.pages.end(),
              [](const PageReport& a, const PageReport& b) { return a.page < b.page; });
    // After a cancel the links of unchecked pages are unknown, so files that only they link to
    // would be listed wrongly.
    if (!report_.cancelled) report_.unlinked = unlinkedFiles(report_.folder, linked_);
    linked_.clear();
    pages_.clear();
    Q_EMIT finished();
}

} // namespace vek
