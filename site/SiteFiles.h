#pragma once
// The files of a site as the site work reads and writes them: the pages under a folder that
// match its kinds of file (those that cannot be read as text skipped, with the reason), each read
// as Open reads it (its charset, line ends and byte-order mark) and written back as Save writes
// it, with its .BAK.

#include "platform/TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vek
{

// What a file on disk was when it was read, to tell a change made since.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);

struct SkippedFile {
    QString path{};
    QString reason{};
};

struct SiteFiles {
    QStringList files{}; // absolute, clean, sorted
    QList<SkippedFile> skipped{};
};

// The kinds of file Find in Site looks at unless told otherwise.
QString defaultSiteKinds();
// "*.htm *.html" (blanks, commas or semicolons between) to its patterns.
QStringList siteKindPatterns(const QString& kinds);

// The files under folder whose names match one of the patterns (without regard to case). Hidden
// files and folders are left out; a folder reached again through a symbolic link (a loop) and a
// file over the size Open reads are skipped with the reason.
SiteFiles listSiteFiles(const QString& folder, const QStringList& patterns);

// A page read for site work: its text in UTF-8 with '\n' breaks and what Save needs to write it.
struct PageText {
    QByteArray utf8{};
    TextEncoding encoding = TextEncoding::Utf8;
    bool bom = false;
    LineEnds ends{};
    FileStamp stamp{};
};
// Reads a page as Open does. False with the reason when it cannot be read or holds NUL bytes
// (a binary file), as Open says it. *rawHash, when asked for, is textHash of the file's bytes.
bool readPage(const QString& path, PageText& page, QString* reason, QByteArray* rawHash = nullptr);
// The hash that tells one version of a text or file from another.
QByteArray textHash(QByteArrayView text);

// The page's new text as Save writes it: its charset, its line ends and byte-order mark, a
// character the charset cannot hold as a character reference (counted in *references).
QByteArray encodePage(QByteArrayView utf8, const PageText& page, int* references = nullptr);

// The one place site work writes a file: Save's own safe write (temporary file, rename, .BAK).
bool writeSiteFile(const QString& path, const QByteArray& bytes, QString* error,
                   QString* notice = nullptr);
// Where that write keeps the previous version.
QString siteBackupName(const QString& path);

} // namespace vek
