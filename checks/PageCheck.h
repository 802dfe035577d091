#pragma once
// The page check: the markup through HTML Tidy, then the page read by an HTML5 parser with
// source places (gumbo) for its local links and their #anchors, its pictures' sizes and alt
// texts, its ids, paragraphs that end before a block inside them, its client-side maps and the
// map files it names. Nothing is fetched: a network address is listed as not checked, once. No
// file outside the site's folder is opened, listed or looked at: an address that leads there is
// listed as outside the site.

#include "checks/Finding.h"

#include <QHash>
#include <QMutex>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QWaitCondition>

#include <functional>

namespace vek
{

// One figure line of a map file in the NCSA form: "rect URL x1,y1 x2,y2", "circle URL cx,cy
// ex,ey", "poly URL x,y x,y ...", "point URL x,y", "default URL"; '#' starts a comment.
struct MapFileLine {
    int line = 0; // 1-based
    QString shape{};
    QString url{};
    QList<QPoint> points{};
};
struct MapFile {
    bool read = false;
    QString error{}; // why it was not read
    QList<MapFileLine> figures{};
    QList<std::pair<int, QString>> faults{}; // line, what is wrong with it
};
MapFile parseMapFile(const QString& text);

// The ids (and <a> names) a page holds, the targets of its #fragments.
QSet<QString> pageAnchors(const QString& text);

// A linked page's anchors, or why it could not be read.
struct PageAnchors {
    QSet<QString> names{};
    QString error{};
};
// A picture's size, or why it could not be read (empty for a file in no picture format).
struct PictureSize {
    QSize size{};
    QString error{};
};

// What the checks read from disk, read once and shared by the pages checked together (and by
// the threads checking them). Kept small: it forgets everything when it grows past its bound.
class CheckCache
{
public:
    PageAnchors anchors(const QString& page);
    // Whether there is a file or folder at the path, as when first asked.
    bool exists(const QString& path);
    PictureSize pictureSize(const QString& picture);
    MapFile mapFile(const QString& path);
    // The name in a folder that is `name`, or the first that differs from it only in case;
    // empty when there is none.
    QString entryNamed(const QString& folder, const QString& name);
    // The pages a site check reads itself: a link to one of their anchors is left to the site
    // check to settle once that page is read, so no page is parsed twice. Set before checking.
    void setSitePages(const QStringList& pages);
    bool isSitePage(const QString& page) const { return sitePages_.contains(page); }

private:
    template <typename T, typename Make>
    T cached(QHash<QString, T>& hash, const QString& key, Make make);
    QMutex mutex_;
    // The values being made, by their hash and key: a thread that needs one waits for it.
    QSet<std::pair<const void*, QString>> making_;
    QWaitCondition made_;
    QHash<QString, bool> existing_;
    QHash<QString, PageAnchors> anchors_;
    QHash<QString, PictureSize> pictures_;
    QHash<QString, MapFile> maps_;
    struct FolderNames {
        QSet<QString> exact;
        QHash<QString, QString> folded; // case folded -> the first name that folds so
    };
    FolderNames folderNames(const QString& folder);
    QHash<QString, FolderNames> folders_;
    QSet<QString> sitePages_;
};

// A link to an anchor in another page of the site, left for the site check to settle.
struct AnchorLink {
    Finding place{};   // the address's place; the finding made there if the anchor is missing
    QString target{};  // the page linked to (a clean path)
    QString written{}; // the #fragment as written
};

struct PageReport {
    QString page{};
    QList<Finding> findings{}; // in the order of their places
    QStringList linked{};      // the local files the page links to that exist (clean paths)
    // In a site check: the page's own anchors (when it was read) and its links to anchors in
    // other pages of the site, not yet among its findings.
    bool read = false;
    QSet<QString> anchors{};
    QList<AnchorLink> anchorLinks{};
};

// Settles a report's links to anchors in other pages, with those pages' anchors: the findings
// they make are put among the report's at their places.
void settleAnchorLinks(PageReport& report,
                       const std::function<PageAnchors(const QString& page)>& anchorsOf);

// Checks the page text of the file `fileName` (empty for an untitled page: its local addresses
// are not checked then). `siteRoot` is the site's folder: an address starting with "/" starts
// there, and no address may leave it. Empty when the site is not known: then such addresses,
// and those that leave the page's own folder, are listed once as not checked.
PageReport checkPage(const QString& text, const QString& fileName, const QString& siteRoot,
                     CheckCache& cache);

} // namespace vek
