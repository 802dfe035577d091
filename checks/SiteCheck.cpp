/*
 * Checks the pages under a folder on a thread pool and gathers their reports into one site report.
 * A worker makes each page's report with checkFile; the reports then go one at a time into
 * SiteCollector::add, which holds a report back until the pages whose anchors it needs have come.
 * finish() must follow the last add(), and finishSite() comes after it, since it needs the
 * complete set of linked files. checkSite does this in one blocking call with a mutex around the
 * collector, while SiteCheck passes reports to its own thread by queued calls, so its collector
 * needs no lock.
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

bool isPicture(const QString& path)
{
    static const QStringList kinds = {
        QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("svg"), QStringLiteral("bmp"), QStringLiteral("webp")};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

namespace
{

// True only for a page directly in `folder`: with the site's root passed in, sub/index.html does
// not match. The base name runs to the last dot, so index.en.html does not match either.
bool isIndexPage(const QString& path, const QString& folder)
{
    const QFileInfo f(path);
    return QDir::cleanPath(f.absolutePath()) == QDir::cleanPath(folder) &&
           f.completeBaseName().compare(QLatin1String("index"), Qt::CaseInsensitive) == 0;
}

PageReport checkFile(const QString& path, const QString& folder, CheckCache& cache)
{
    QString text;
    TextEncoding encoding;
    QString error;
    // A page that can't be read still yields a report, with `read` left false: the collector then
    // counts the page as come but stores no anchors for it.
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
    // The paths are cleaned because they are compared as exact strings with the linked paths in
    // `reached`.
    while (it.hasNext())
        files.append(QDir::cleanPath(it.next()));
    files.sort();
    for (const QString& f : files) {
        const bool page = f.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
                          f.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
        if ((!page && !isPicture(f)) || reached.contains(f) || (page && isIndexPage(f, folder)))
            continue;
        out.append({Severity::Info, f, 0, 0, 0, 0,
                    page ? QStringLiteral("No page links to this page")
                         : QStringLiteral("No page links to this picture")});
    }
    return out;
}

// A page's report into the site's: its findings kept compactly, the files it links to noted.
void addPage(SiteReport& site, QSet<QString>& linked, const PageReport& page)
{
    ++site.pagesChecked;
    // The links are noted before the early return, as a page without findings can still be the
    // only one that links to a file.
    for (const QString& l : page.linked)
        linked.insert(l);
    if (page.findings.isEmpty()) return;
    FindingGroup group;
    group.page = page.page;
    group.rows.reserve(page.findings.size());
    for (const Finding& f : page.findings)
        group.rows.append(site.row(f));
    site.pages.append(std::move(group));
}

} // namespace

void SiteCollector::start(SiteReport* site, CheckCache* cache)
{
    *this = SiteCollector();
    site_ = site;
    cache_ = cache;
}

PageAnchors SiteCollector::anchorsOf(const QString& page) const
{
    // The anchors of pages already collected come first; the cache is asked only for a page that
    // never came or could not be read.
    const auto it = anchors_.constFind(page);
    return it != anchors_.cend() ? PageAnchors{*it, QString()} : cache_->anchors(page);
}

void SiteCollector::add(PageReport report)
{
    const QString page = report.page;
    // Marked as read before the links are looked at, so a page never waits for itself. An
    // unreadable page is marked too, which lets the reports waiting for it go on.
    read_.insert(page);
    if (report.read) anchors_.insert(page, std::move(report.anchors));
    // A report waits for the pages it links to anchors in.
    QSet<QString> missing;
    for (const AnchorLink& link : std::as_const(report.anchorLinks))
        if (!read_.contains(link.target)) missing.insert(link.target);
    if (missing.isEmpty()) {
        settle(std::move(report));
    } else {
        // Targets are counted once however many links lead there. A page with three links into
        // b.html and one into c.html waits with missing = 2; b.html's report brings it to 1,
        // c.html's to 0, and it is settled.
        const int id = nextId_++;
        for (const QString& target : std::as_const(missing))
            waitingFor_.insert(target, id);
        waiting_.insert(id, {std::move(report), int(missing.size())});
    }
    for (const int id : waitingFor_.values(page)) {
        auto it = waiting_.find(id);
        if (--it->missing == 0) {
            // The report is moved out before its entry is erased, since the erase destroys what
            // the iterator points to.
            PageReport ready = std::move(it->report);
            waiting_.erase(it);
            settle(std::move(ready));
        }
    }
    waitingFor_.remove(page);
}

void SiteCollector::finish()
{
    // After Cancel: the pages not read are read now for their anchors.
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
        settle(std::move(it->report));
    // linked_ is left as it is, because finishSite() still needs it after this call.
    waiting_.clear();
    waitingFor_.clear();
    anchors_.clear();
    read_.clear();
}

void SiteCollector::settle(PageReport report)
{
    settleAnchorLinks(report, [this](const QString& p) { return anchorsOf(p); });
    addPage(*site_, linked_, report);
}

namespace
{

// The pages by name; a network address is kept at its first page only, as one row for the site.
void finishSite(SiteReport& site, const QSet<QString>& linked)
{
    // Sorting comes before the removal of repeats, so that the row kept is on the first page by
    // name and doesn't depend on which thread was done first.
    std::sort(site.pages.begin(), site.pages.end(),
              [](const FindingGroup& a, const FindingGroup& b) { return a.page < b.page; });
    QSet<quint32> listed;
    for (FindingGroup& g : site.pages)
        g.rows.removeIf([&](const FindingRow& r) {
            if (!r.notChecked) return false;
            // Equal texts share one message index, so comparing the numbers is enough to find a
            // repeat, within a page as well as across pages.
            if (listed.contains(r.message)) return true;
            listed.insert(r.message);
            return false;
        });
    site.pages.removeIf([](const FindingGroup& g) { return g.rows.isEmpty(); });
    // After a cancel the pages not checked might link to any of these files, so none can be called
    // unlinked.
    if (site.cancelled) return;
    for (const Finding& f : unlinkedFiles(site.folder, linked)) {
        site.unlinked.rows.append(site.row(f));
        site.unlinked.files.append(f.page);
    }
}

} // namespace

Finding SiteReport::finding(const FindingGroup& group, int row) const
{
    const FindingRow& r = group.rows.at(row);
    Finding f;
    f.severity = r.severity;
    // When `files` is filled it runs parallel to `rows`, one name for each row, as finishSite()
    // appends to both together.
    f.page = group.files.isEmpty() ? group.page : group.files.at(row);
    f.offset = r.offset;
    f.length = r.length;
    f.line = r.line;
    f.column = r.column;
    f.message = messages.value(qsizetype(r.message));
    f.file = messageFiles.value(r.message);
    f.notChecked = r.notChecked;
    return f;
}

FindingRow SiteReport::row(const Finding& f)
{
    // A message about a file of its own is one entry per file: the same words may name two.
    const QString key = f.file.isEmpty() ? f.message : f.message + QChar(0) + f.file;
    auto it = messageIndex_.constFind(key);
    if (it == messageIndex_.cend()) {
        // The index is the table's size before the append, so it is the place the text gets: the
        // first message is 0, the next new one 1.
        it = messageIndex_.insert(key, quint32(messages.size()));
        messages.append(f.message);
        if (!f.file.isEmpty()) messageFiles.insert(*it, f.file);
    }
    return {f.offset, f.length, f.line, f.column, *it, f.severity, f.notChecked};
}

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
    cache.setSitePages(pages);
    SiteReport out;
    out.folder = root;
    SiteCollector collector;
    collector.start(&out, &cache);
    QMutex mutex;
    QThreadPool pool;
    QtConcurrent::blockingMap(&pool, pages, [&](const QString& p) {
        PageReport r = checkFile(p, root, cache);
        // The pages are checked in parallel; only the collecting is done under the lock.
        QMutexLocker lock(&mutex);
        collector.add(std::move(r));
    });
    collector.finish();
    finishSite(out, collector.linked());
    return out;
}

SiteCheck::SiteCheck(QObject* parent) : QObject(parent)
{
    wire();
}

// Called again by start() after it has disconnected the watcher from this object.
void SiteCheck::wire()
{
    connect(&watcher_, &QFutureWatcher<void>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, watcher_.progressMaximum()); });
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &SiteCheck::complete);
}

namespace
{
constexpr int kInFlight = 64;
}

// The workers must be let go before the wait: the permits they may be blocked on are given back by
// queued calls, which this thread can't run while it waits here. The wait keeps the cache and the
// page list alive until no worker uses them.
SiteCheck::~SiteCheck()
{
    watcher_.disconnect(this);
    watcher_.cancel();
    letWorkersGo();
    watcher_.waitForFinished();
}

// The semaphore belongs to one check, so the surplus permits don't loosen the limit of the next.
void SiteCheck::letWorkersGo()
{
    // Enough for every worker of the pool to pass, whatever it waits for.
    if (inFlight_) inFlight_->release(pool_.maxThreadCount() + kInFlight);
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
        letWorkersGo();
        watcher_.waitForFinished();
        wire();
    }
    report_ = SiteReport();
    report_.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Replaced only once no worker is left, as the workers hold a plain pointer to the cache.
    cache_ = std::make_unique<CheckCache>();
    pages_ = sitePages(report_.folder);
    cache_->setSitePages(pages_);
    collector_.start(&report_, cache_.get());
    const QString root = report_.folder;
    CheckCache* cache = cache_.get();
    // Calls queued by an earlier check may still arrive; they carry the old number and collect()
    // drops them.
    const int generation = ++generation_;
    const auto beforePage = beforePage_;
    inFlight_ = std::make_shared<QSemaphore>(kInFlight);
    const std::shared_ptr<QSemaphore> inFlight = inFlight_;
    // Each page's report is handed to this thread as soon as it is made and kept only when it
    // found something, so the pages being checked and the few handed over are all that is held.
    watcher_.setFuture(QtConcurrent::map(&pool_, pages_, [=, this](const QString& p) {
        if (beforePage) beforePage(p);
        PageReport r = checkFile(p, root, *cache);
        // Blocks the worker once 64 reports are handed over and not yet taken, until this object's
        // thread takes one.
        inFlight->acquire();
        QMetaObject::invokeMethod(
            this,
            [this, generation, inFlight, r = std::move(r)] {
                // Released before the generation is looked at, so a dropped report gives its
                // permit back too.
                inFlight->release();
                collect(generation, r);
            },
            Qt::QueuedConnection);
    }));
}

void SiteCheck::cancel()
{
    // Only asks for the stop: pages already being checked still come in, and complete() runs when
    // the watcher reports the end.
    watcher_.cancel();
}

void SiteCheck::collect(int generation, const PageReport& report)
{
    if (generation != generation_) return; // from a check started before this one
    // One report may add no group, when it waits or has no findings, or several, when it frees
    // others; the size before tells which are new.
    const qsizetype had = report_.pages.size();
    collector_.add(report);
    listFrom(had);
}

void SiteCheck::listFrom(qsizetype from)
{
    // Until the check ends the report's pages only grow, in the order they settled.
    for (qsizetype n = from; n < report_.pages.size(); ++n)
        Q_EMIT pageListed(report_.pages.at(n));
}

void SiteCheck::complete()
{
    // Set first, because finishSite() reads it to decide whether to list unlinked files.
    report_.cancelled = watcher_.isCanceled();
    const qsizetype had = report_.pages.size();
    collector_.finish();
    // Must come before finishSite(), which sorts and removes groups, so that `had` would no longer
    // mark where the new ones begin.
    listFrom(had);
    finishSite(report_, collector_.linked());
    // Starting the collector afresh drops the set of linked files, which is not needed after
    // finishSite().
    collector_.start(&report_, cache_.get());
    pages_.clear();
    Q_EMIT finished();
}

} // namespace vek
