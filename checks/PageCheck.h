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
    PictureSize pictureSize(const QString& picture);
    MapFile mapFile(const QString& path);
    // The names in a folder, for finding a file whose name differs only in case.
    QStringList entries(const QString& folder);

private:
    template <typename T, typename Make>
    T cached(QHash<QString, T>& hash, const QString& key, Make make);
    QMutex mutex_;
    QHash<QString, PageAnchors> anchors_;
    QHash<QString, PictureSize> pictures_;
    QHash<QString, MapFile> maps_;
    QHash<QString, QStringList> folders_;
};

struct PageReport {
    QString page{};
    QList<Finding> findings{}; // in the order of their places
    QStringList linked{};      // the local files the page links to that exist (clean paths)
};

// Checks the page text of the file `fileName` (empty for an untitled page: its local addresses
// are not checked then). `siteRoot` is the site's folder: an address starting with "/" starts
// there, and no address may leave it. Empty when the site is not known: then such addresses,
// and those that leave the page's own folder, are listed once as not checked.
PageReport checkPage(const QString& text, const QString& fileName, const QString& siteRoot,
                     CheckCache& cache);

} // namespace vek
