/*
 * Makes a step of changes over a site and takes it back. applySiteEdits moves the file first, then
 * takes the pages one by one: a page open in a window is changed there, another is read, spliced
 * by applyChanges, encoded and written. Each page is compared with its state at listing, and one
 * that differs is reported and left out while the rest go on. What was done is gathered in
 * SiteUndo, and undoSiteEdits checks pages, backups and window texts against it before putting
 * them back.
 */
#include "site/SiteEdit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vek
{

// Offsets in the changes count bytes of the old text, so they need no adjusting as the text grows
// or shrinks. They must ascend and not overlap, or the slice before a change would get a negative
// length. For "abcdef" and a change of 2 to 4 into "X", the pieces "ab", "X" and "ef" give
// "abXef".
QByteArray applyChanges(QByteArrayView utf8, const QList<ByteChange>& changes)
{
    QByteArray out;
    qsizetype grown = 0;
    for (const ByteChange& c : changes)
        grown += c.with.size() - (c.end - c.start);
    out.reserve(utf8.size() + std::max<qsizetype>(grown, 0));
    qsizetype at = 0;
    for (const ByteChange& c : changes) {
        out.append(utf8.sliced(at, c.start - at));
        out.append(c.with);
        at = c.end;
    }
    out.append(utf8.sliced(at));
    return out;
}

LineEnds changedLineEnds(QByteArrayView utf8, const LineEnds& ends,
                         const QList<ByteChange>& changes)
{
    if (ends.exceptions.isEmpty()) return ends;
    LineEnds out = ends;
    out.exceptions.clear();
    qsizetype at = 0;
    int line = 0;  // the old line at `at`
    int shift = 0; // new line number minus old, from `at` on
    auto ex = ends.exceptions.cbegin();
    for (const ByteChange& c : changes) {
        line += int(std::count(utf8.begin() + at, utf8.begin() + c.start, '\n'));
        const int first = line;
        const int removed = int(std::count(utf8.begin() + c.start, utf8.begin() + c.end, '\n'));
        const int added = int(c.with.count('\n'));
        // Breaks before the change keep their lines; those inside it are gone.
        for (; ex != ends.exceptions.cend() && ex->first < first; ++ex)
            out.exceptions.append({ex->first + shift, ex->second});
        // The empty body is the point: exceptions whose breaks lie in the removed range are passed
        // over without being copied.
        for (; ex != ends.exceptions.cend() && ex->first < first + removed; ++ex) {
        }
        // Updated after the exceptions before the change are copied, since those still need the
        // shift of the earlier changes alone.
        shift += added - removed;
        line = first + removed;
        at = c.end;
    }
    for (; ex != ends.exceptions.cend(); ++ex)
        out.exceptions.append({ex->first + shift, ex->second});
    return out;
}

// With "Done" and two problems this gives "Done; 2 pages left alone", followed by the notes. The
// problems are only counted here; their reasons stay in the list.
QString SiteEditResult::summary(const QString& done) const
{
    QStringList parts{done};
    if (!problems.isEmpty())
        parts << (problems.size() == 1
                      ? QStringLiteral("1 page left alone")
                      : QStringLiteral("%1 pages left alone").arg(problems.size()));
    parts << notes;
    return parts.join(QStringLiteral("; "));
}

namespace
{

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Never replaces a file already at the new place. Missing folders on the way there are made first,
// as a rename does not make them.
bool moveFile(const QString& from, const QString& to, QString* error)
{
    if (QFileInfo::exists(to)) {
        *error = QStringLiteral("%1 already exists").arg(shown(to));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::rename(from, to)) {
        *error = QStringLiteral("%1 cannot be moved to %2").arg(shown(from), shown(to));
        return false;
    }
    return true;
}

} // namespace

SiteEditResult applySiteEdits(const QList<PageEdit>& edits, OpenPages* open, const FileMove& move)
{
    SiteEditResult r;
    if (!move.from.isEmpty()) {
        QString error;
        // A failed move ends the step before a page is touched, so no address is changed to a
        // place the file never reached.
        if (!moveFile(move.from, move.to, &error)) {
            r.problems << error;
            return r;
        }
        r.undo.move = move;
        if (open) open->moved(move.from, move.to);
    }
    // A page the step moved is changed where it now is.
    auto where = [&](const QString& path) {
        return !move.from.isEmpty() && path == move.from ? move.to : path;
    };
    // Taken after the move was passed on to the windows, because the lookups below use the path
    // where() gives, which is the new one for the moved page.
    const QHash<QString, QByteArray> windows = open ? open->texts() : QHash<QString, QByteArray>();
    for (const PageEdit& e : edits) {
        if (e.changes.isEmpty()) continue;
        const QString path = where(e.path);
        if (windows.contains(path)) {
            const QByteArray& text = windows.value(path);
            // The offsets hold just for the text they were listed from. An edit listed from disk
            // is refused as well if the page has since been opened in a window.
            if (!e.open || textHash(text) != e.listedHash) {
                r.problems << QStringLiteral("%1: its window changed since it was listed")
                                  .arg(shown(path));
                continue;
            }
            if (!open->change(path, e.changes)) {
                r.problems
                    << QStringLiteral("%1: its window could not be changed").arg(shown(path));
                continue;
            }
            // The text is asked for again, since `windows` holds it as it was before the change
            // and undo has to recognise the text after it.
            r.undo.windows.append({path, open->texts().value(path)});
            ++r.windowsChanged;
            r.changes += int(e.changes.size());
            continue;
        }
        // Listed from a window that is now gone: the file on disk may differ from that window's
        // text, so the offsets cannot be used on it.
        if (e.open) {
            r.problems
                << QStringLiteral("%1: its window was closed since it was listed").arg(shown(path));
            continue;
        }
        PageText page;
        QString reason;
        QByteArray rawHash;
        // A rename within one file system keeps size, modification time and inode, so the page
        // just moved can still match the stamp listed under its old path.
        if (fileStamp(path) != e.stamp || !readPage(path, page, &reason, &rawHash)) {
            r.problems
                << QStringLiteral("%1: changed on disk since it was listed").arg(shown(path));
            continue;
        }
        int references = 0;
        const QByteArray text = applyChanges(page.utf8, e.changes);
        // Needs the old text and the old line ends, and must come before encodePage, which writes
        // the breaks from page.ends.
        page.ends = changedLineEnds(page.utf8, page.ends, e.changes);
        const QByteArray bytes = encodePage(text, page, &references);
        QString error, notice;
        if (!writeSiteFile(path, bytes, &error, &notice)) {
            r.problems << error;
            continue;
        }
        if (references > 0)
            r.notes
                << (references == 1
                        ? QStringLiteral("%1: 1 character written as a reference").arg(shown(path))
                        : QStringLiteral("%1: %2 characters written as references")
                              .arg(shown(path))
                              .arg(references));
        // The stamp is taken after the write, to show later changes by others; rawHash is that of
        // the bytes before it, which the .BAK should hold.
        r.undo.written.append({path, fileStamp(path), rawHash});
        ++r.pagesWritten;
        r.changes += int(e.changes.size());
    }
    return r;
}

// Goes on past a page it cannot restore and reports it. The recorded paths are those after the
// move, so pages and windows are put back before the file returns to its old place.
SiteEditResult undoSiteEdits(const SiteUndo& undo, OpenPages* open)
{
    SiteEditResult r;
    for (const SiteUndo::Written& w : undo.written) {
        const QString backup = siteBackupName(w.path);
        QByteArray bytes;
        QString error;
        if (fileStamp(w.path) != w.after) {
            r.problems << QStringLiteral("%1: changed since").arg(shown(w.path));
            continue;
        }
        // A later save would have replaced the .BAK, so its hash must match before it is put back.
        // The bytes are in memory before the write below makes a .BAK of its own.
        if (!readTextBytes(backup, bytes, &error) || textHash(bytes) != w.beforeHash) {
            r.problems << QStringLiteral("%1: its .BAK changed since").arg(shown(w.path));
            continue;
        }
        if (!writeSiteFile(w.path, bytes, &error)) {
            r.problems << error;
            continue;
        }
        ++r.pagesWritten;
    }
    for (const SiteUndo::Window& w : undo.windows) {
        if (!open || !open->undoChange(w.path, w.after)) {
            r.problems << QStringLiteral("%1: its window changed since").arg(shown(w.path));
            continue;
        }
        ++r.windowsChanged;
    }
    if (!undo.move.from.isEmpty()) {
        QString error;
        if (!moveFile(undo.move.to, undo.move.from, &error)) {
            r.problems << error;
        } else if (open) {
            open->moved(undo.move.to, undo.move.from);
        }
    }
    return r;
}

} // namespace vek
