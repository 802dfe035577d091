#include "checks/SiteCheck.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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
    if (!readTextFile(path, text, encoding, &error)) {
        PageReport r;
        r.page = path;
        r.findings.append({Severity::Error, path, 0, 0, 0, 0, error});
        return r;
    }
    return checkPage(text, path, folder, cache);
}

// What no page links to: every picture, and every page but the folder's index page.
QList<Finding> unlinkedFiles(const QString& folder, const QStringList& linked)
{
    const QSet<QString> reached(linked.cbegin(), linked.cend());
    QList<Finding> out;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList files;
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
    const QStringList pages = sitePages(root);
    QThreadPool pool;
    const QList<PageReport> reports = QtConcurrent::blockingMapped(
        &pool, pages, [&](const QString& p) { return checkFile(p, root, cache); });
    SiteReport out;
    out.folder = root;
    out.pagesChecked = int(pages.size());
    QStringList linked;
    for (const PageReport& r : reports) {
        linked.append(r.linked);
        if (!r.findings.isEmpty()) out.pages.append(r);
    }
    out.unlinked = unlinkedFiles(root, linked);
    return out;
}

SiteCheck::SiteCheck(QObject* parent) : QObject(parent)
{
    wire();
}

void SiteCheck::wire()
{
    connect(&watcher_, &QFutureWatcher<PageReport>::resultsReadyAt, this, &SiteCheck::collect);
    connect(&watcher_, &QFutureWatcher<PageReport>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, watcher_.progressMaximum()); });
    connect(&watcher_, &QFutureWatcher<PageReport>::finished, this, &SiteCheck::complete);
}

SiteCheck::~SiteCheck()
{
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
    cache_ = std::make_unique<CheckCache>();
    const QString root = report_.folder;
    CheckCache* cache = cache_.get();
    // Each result is taken as it comes, so only the pages being checked are held.
    watcher_.setFuture(
        QtConcurrent::mapped(&pool_, sitePages(root), [root, cache](const QString& p) {
            return checkFile(p, root, *cache);
        }));
}

void SiteCheck::cancel()
{
    watcher_.cancel();
}

void SiteCheck::collect(int from, int to)
{
    for (int i = from; i < to; ++i) {
        PageReport r = watcher_.resultAt(i);
        ++report_.pagesChecked;
        linked_.append(r.linked);
        if (!r.findings.isEmpty()) report_.pages.append(std::move(r));
    }
}

void SiteCheck::complete()
{
    report_.cancelled = watcher_.isCanceled();
    std::sort(report_.pages.begin(), report_.pages.end(),
              [](const PageReport& a, const PageReport& b) { return a.page < b.page; });
    if (!report_.cancelled) report_.unlinked = unlinkedFiles(report_.folder, linked_);
    linked_.clear();
    Q_EMIT finished();
}

} // namespace vek
