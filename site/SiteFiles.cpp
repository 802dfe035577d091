/*
 * Lists, reads and writes the files of a site. Walk goes down the folders and sorts what it finds
 * into files and skipped ones with a reason. readPage turns a file into UTF-8 text and keeps its
 * encoding, byte-order mark and line ends in PageText; encodePage uses these to turn changed text
 * back into bytes, which writeSiteFile stores. File stamps and hashes let callers see whether
 * something changed between two of these steps.
 */
#include "site/SiteFiles.h"

#include "platform/SafeWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

#include <sys/stat.h>

namespace vek
{

// Follows symbolic links, so the stamp is that of the file linked to. If stat fails the default
// stamp comes back, with exists false. The time is joined into nanoseconds: 5 s and 7 ns give
// 5000000007.
FileStamp fileStamp(const QString& path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            quint64(st.st_ino)};
}

QString defaultSiteKinds()
{
    return QStringLiteral("*.htm *.html");
}

// Runs of separators count as one and empty parts are dropped, so "*.htm, *.html;" gives two
// patterns and a blank text gives none.
QStringList siteKindPatterns(const QString& kinds)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return kinds.split(separators, Qt::SkipEmptyParts);
}

namespace
{

class Walk
{
public:
    Walk(const QStringList& patterns, SiteFiles& out) : out_(out)
    {
        // The converted wildcards match the whole name: "*.htm" takes "A.HTM" but not "a.html".
        for (const QString& p : patterns)
            patterns_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                                QRegularExpression::CaseInsensitiveOption));
    }

    // Calls itself for each subfolder. The paths handed out are those walked, links included; the
    // real path serves just to notice a folder met before, without which a link to a parent would
    // recurse without end.
    void folder(const QString& path)
    {
        const QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty()) return;
        if (seen_.contains(real)) {
            out_.skipped.append({path, QStringLiteral("a symbolic-link loop")});
            return;
        }
        seen_.insert(real);
        const QDir dir(path);
        // Without QDir::Hidden, hidden entries are not returned. QDir::System brings in broken
        // links and special files, so that they can be reported below.
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        for (const QFileInfo& e : entries) {
            const QString name = e.fileName();
            const QString full = QDir::cleanPath(e.absoluteFilePath());
            if (e.isDir()) {
                folder(full);
                continue;
            }
            // Tested before the kind of entry, so a broken link or a device whose name matches no
            // pattern is not reported.
            if (!matches(name)) continue;
            if (e.isSymLink() && !e.exists()) {
                out_.skipped.append({full, QStringLiteral("unreadable: a broken symbolic link")});
            } else if (!e.isFile()) {
                out_.skipped.append({full, QStringLiteral("not a regular file")});
            } else if (e.size() > kLargestTextFile) {
                out_.skipped.append({full, QStringLiteral("over 256 MB")});
            } else {
                out_.files.append(full);
            }
        }
    }

private:
    bool matches(const QString& name) const
    {
        for (const QRegularExpression& p : patterns_)
            if (p.match(name).hasMatch()) return true;
        return false;
    }

    SiteFiles& out_;
    QList<QRegularExpression> patterns_;
    QSet<QString> seen_; // the folders walked, by their real paths
};

} // namespace

SiteFiles listSiteFiles(const QString& folder, const QStringList& patterns)
{
    SiteFiles out;
    // Hidden names are left out: they are no pages of the site (a save's temporary files among
    // them).
    Walk(patterns, out).folder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // The walk goes into a subfolder as soon as it meets it, so its order is not that of the full
    // paths. The skipped list keeps the walk's order.
    std::sort(out.files.begin(), out.files.end());
    return out;
}

QByteArray textHash(QByteArrayView text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1);
}

// The stamp is taken before the bytes are read: a file written in between then shows a stamp that
// differs from the one kept here. On failure the text and its encoding are left as they were.
bool readPage(const QString& path, PageText& page, QString* reason, QByteArray* rawHash)
{
    page.stamp = fileStamp(path);
    QByteArray bytes;
    // Open's own read: a file with NUL bytes (a binary file) is refused there too.
    if (!readTextBytes(path, bytes, reason)) return false;
    // Must come before decodeFile, which is given the bytes by move.
    if (rawHash) *rawHash = textHash(bytes);
    DecodedFile file = decodeFile(std::move(bytes));
    page.utf8 = std::move(file.utf8);
    page.encoding = file.encoding;
    page.bom = file.bom;
    page.ends = file.ends;
    return true;
}

// The byte-order mark is asked for only when the page had one and is UTF-8.
QByteArray encodePage(QByteArrayView utf8, const PageText& page, int* references)
{
    return encodeFile(utf8, page.encoding, page.ends,
                      page.bom && page.encoding == TextEncoding::Utf8, page.ends.finalBreak,
                      references);
}

// *error is set only on failure and *notice only on a success that has something to tell;
// otherwise both keep what the caller put there.
bool writeSiteFile(const QString& path, const QByteArray& bytes, QString* error, QString* notice)
{
    // As Save writes a page: its .BAK, no wait for the disk.
    const WriteResult r = writeFileSafely(path, QByteArrayView(bytes), {.backup = true});
    if (!r.ok && error) *error = r.error;
    if (r.ok && notice && !r.notice.isEmpty()) *notice = r.notice;
    return r.ok;
}

QString siteBackupName(const QString& path)
{
    return backupName(path);
}

} // namespace vek
