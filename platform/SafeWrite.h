#pragma once
// Writing a file safely: how the program replaces a file it keeps (a page on Save, the settings
// file, a recovery file). Export, which may write to a pipe, writes plainly (writeFileBytes).
//
// The new bytes go to a temporary file in the same folder and take the name by rename, so the
// name holds one whole version at every moment and a failed write leaves the old file as it was.
// A failure comes back with its reason, ready to be said to the author; every caller says it.
//
//     const WriteResult r = writeFileSafely(path, bytes, {.backup = true});
//     if (!r.ok) seam::errorBox(r.error);
//     else if (!r.notice.isEmpty()) statusBar->setText(r.notice);

#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace vek
{

// Bytes made while they are written: the source hands them to the sink it is given, in order,
// and says false when it stops early (its sink said false, or it could not go on). It is called
// once.
using ByteSource = std::function<bool(const ByteSink& sink)>;

struct WriteOptions {
    // The previous version becomes NAME.BAK (backupName). A write that cannot make it still
    // writes, and says why in WriteResult::notice.
    bool backup = false;
    // The new bytes are put on disk (fsync) before they take the name, so the name holds them
    // after a power cut too. Costs a wait for the disk; a page's save does without it.
    bool sync = false;
};

struct WriteResult {
    bool ok = false;
    // On failure: what failed, naming the file ("Cannot write NAME: REASON.").
    QString error;
    // On failure: the reason alone ("No space left on device"), for a caller's own sentence.
    QString reason;
    // On success: what was asked and not done ("NAME saved, but no .BAK could be made: ...").
    QString notice;
};

// Writes what source makes to fileName, keeping what the file is: a symbolic link is written
// through (the file it names is written, its backup beside it), and the new version has the old
// one's permission bits and, where allowed, owner; a new file gets the usual ones (0666 less the
// umask). A folder, pipe or device is refused. A file with more than one name, or in a folder
// where no temporary file can be made, is written over in place instead, so every name sees the
// new bytes: they go to a temporary file first and are copied over the file by a child process
// that finishes the copy even when the program is killed; the old bytes stay beside it meanwhile
// and are written back when the write fails. The temporary files are ".NAME.vek-save-XXXXXX",
// locked while in use; the next write of NAME removes those a killed write left.
WriteResult writeFileSafely(const QString& fileName, const ByteSource& source,
                            const WriteOptions& options = {});
WriteResult writeFileSafely(const QString& fileName, QByteArrayView bytes,
                            const WriteOptions& options = {});

// NAME with its extension replaced by ".BAK"; a dot in a folder name is no extension.
QString backupName(const QString& fileName);

// A write that replaces a backup removes the old one beside the program (freeing a large file
// takes as long as writing it); this waits until every such removal is done.
void waitForRemovals();

// ---- The program's private files, in a folder that nothing may redirect.

// Makes the folder and any missing folder above it, each 0700 whatever the umask, and opens it
// without following a link. An existing folder of this user is made 0700 too; one of another
// user, or a link, is refused. Returns the descriptor, or -1 with the reason in *error ("the
// folder NAME cannot be made: REASON").
int openPrivateFolder(const QString& dir, QString* error);
// Writes source to the file called name in the folder open as folderFd (from openPrivateFolder),
// synced before the rename. Everything is opened from the folder and no link is followed: a link
// in the temporary file's place fails the write, one in name's place is replaced. The temporary
// file is "NAME.tmp", mode 0600; one a killed write left is the caller's to remove.
WriteResult writeFileInFolder(int folderFd, const QString& name, const ByteSource& source);

} // namespace vek
