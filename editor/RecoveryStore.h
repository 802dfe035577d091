#pragma once
// Recovery files: the unsaved text of every modified document window, kept in the program's
// state folder so a kill, a crash or a power cut loses at most the last moments of typing.
//
// Each running vek is a session with a lock file held by flock for as long as it runs; its
// recovery files carry the session's name. The kernel drops the lock when the process dies, so
// at start-up the files of sessions whose lock can be taken belong to no running vek.
//
// A recovery file is a few header lines, a blank line, then the memo's UTF-8 bytes:
//
//     VEK-RECOVERY 1
//     name /home/ana/site/index.htm        (percent-encoded file name; empty when untitled)
//     encoding utf-8                       (or windows-1252)
//     changed 2026-12-21T03:40:00.123Z     (the last change of the text, UTC)
//     size 1234                            (bytes after the blank line)
//     sha1 0a1b...                         (of those bytes)
//     read 5678 1766288400123456789 9f8e... (the file as the window read or saved it: size,
//                                           modification time in ns, sha1 or "-")
//
// Readers ignore header keys they do not know, so fields can be added without a new version.
// A file of a later version is left as it is, for the newer vek that wrote it.
//
// The folder is made 0700 and opened without following a link; its files are opened from it
// (openat) without following links either, so nothing is written or read elsewhere.

#include "platform/TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

namespace vek
{

// The document's file as the window last read or saved it.
struct ReadFile {
    qint64 size = 0;
    qint64 mtimeNs = 0;
    QByteArray sha1; // hex; empty while not known
    bool operator==(const ReadFile&) const = default;
};

// What a recovery file says about its document besides the text.
struct RecoveryInfo {
    QString fileName; // absolute; empty for an untitled window
    TextEncoding encoding = TextEncoding::Utf8;
    QDateTime changed;
    // What the text needs besides itself to be written as the same bytes.
    bool bom = false;
    std::optional<TextEncoding> declared; // the declaration the text was read with
    LineEnds ends;
    std::optional<ReadFile> read; // none for a window that holds no file read from disk
};

// How the document's file on disk compares with the version its window had read.
enum class DiskChange { Unknown, Same, Changed, Deleted };

// A recovery file read back.
struct RecoveredDocument {
    QString path; // the recovery file
    RecoveryInfo info;
    QByteArray text; // the memo's UTF-8 text
    DiskChange onDisk = DiskChange::Unknown;
};

QByteArray formatRecovery(const RecoveryInfo& info, QByteArrayView text);
// Reads a recovery file's bytes; false with the reason in *error when they are damaged.
bool parseRecovery(const QByteArray& data, RecoveredDocument* out, QString* error);
// The version a recovery file's first line names; 0 when it names none.
int recoveryVersion(const QByteArray& data);
// Compares the document's file with what its window had read (by size, then by its bytes' hash,
// or its time when no hash was kept).
DiskChange compareWithDisk(const RecoveryInfo& info);

// The folder of recovery files: $VEK_STATE_DIR/recovery when that is set, else
// $XDG_STATE_HOME/vek/recovery (~/.local/state/vek/recovery).
QString recoveryDir();

// "Unsaved work is not being kept: REASON", for the status bars and the message.
QString notKeptMessage(const QString& problem);

class RecoveryStore : public QObject
{
    Q_OBJECT
public:
    // Takes a session in dir (made 0700 when missing). Without a usable folder the store is
    // inactive: writes keep nothing (and say so through problem) and nothing is offered.
    explicit RecoveryStore(const QString& dir);
    // Finishes every write and removal; the session's lock goes with the process.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    bool isActive() const { return lockFd_ >= 0; }
    QString dir() const { return dir_; }
    // Why unsaved work is not being kept: the reason of a write that failed and has not been
    // done since (or why the store is inactive, once something was to be kept); empty while
    // every write succeeds.
    QString problem() const;

    // A new file name of this session, for a window that has none yet.
    QString newPath();
    // Writes the file on the store's own thread (temporary file, then rename) and returns at
    // once. Only the latest request for a path is carried out; a removal after a write wins.
    void write(const QString& path, const RecoveryInfo& info, QByteArray text);
    void remove(const QString& path);
    // Waits until every request made so far is carried out.
    void waitForWrites();

    // ---- Start-up: the files no running vek owns.
    struct Orphans {
        QList<RecoveredDocument> documents; // oldest change first
        QStringList damaged;                // one message per damaged file, set aside
        QStringList leftAlone;              // one message per file not read: a newer Vek's, a link
    };
    // Reads the files of every session that no running process holds, and holds those sessions
    // until releaseOrphans, so a second vek starting meanwhile does not offer them too. Lock
    // files of sessions no running vek holds and that left nothing are removed.
    Orphans claimOrphans();
    // Moves a recovered file into this session and returns its new name (empty on failure).
    QString adopt(const RecoveredDocument& doc);
    void discard(const RecoveredDocument& doc);
    // Lets the claimed sessions go, with their lock files.
    void releaseOrphans();

Q_SIGNALS:
    // problem() changed; sent from the writing thread too.
    void problemChanged();

private:
    struct Request {
        bool remove = false;
        RecoveryInfo info;
        QByteArray text;
    };
    void run(const QString& path);
    void noteResult(const QString& path, const QString& error);
    QByteArray readHash(const QString& fileName, const ReadFile& read);
    QStringList entries(const QString& suffix) const;
    int lockSession(const QString& session) const;
    void unlockSession(const QString& session, int fd) const;

    QString dir_;
    QString session_;
    QString startError_; // why the store is inactive
    int dirFd_ = -1;
    int lockFd_ = -1;
    int next_ = 0;
    QHash<QString, int> claimed_; // session -> lock descriptor

    mutable QMutex mutex_;
    QHash<QString, Request> pending_; // path -> latest request not yet taken by the thread
    QHash<QString, QString> failing_; // path -> why its last write failed
    // The hash of each file version a window read, by file name, size and time: hashed once.
    QHash<QString, ReadFile> hashes_;
    QThreadPool pool_;
};

// On SIGTERM, SIGINT or SIGHUP: runs flush, then ends the event loop as a normal exit does, so
// the recovery files are up to date and the session's lock file goes.
void exitOnTerminationSignals(QObject* context, std::function<void()> flush);
// Once everything is cleaned up: ends the process by the signal that ended the event loop, if
// one did, so its parent sees how it ended.
void endByTerminationSignal();

} // namespace vek
