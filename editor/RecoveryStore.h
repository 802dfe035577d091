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
//
// Readers ignore header keys they do not know, so fields can be added without a new version.

#include "platform/TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <optional>

namespace vek
{

// What a recovery file says about its document besides the text.
struct RecoveryInfo {
    QString fileName; // absolute; empty for an untitled window
    TextEncoding encoding = TextEncoding::Utf8;
    QDateTime changed;
    // What the text needs besides itself to be written as the same bytes.
    bool bom = false;
    std::optional<TextEncoding> declared; // the declaration the text was read with
    LineEnds ends;
};

// A recovery file read back.
struct RecoveredDocument {
    QString path; // the recovery file
    RecoveryInfo info;
    QByteArray text; // the memo's UTF-8 text
};

QByteArray formatRecovery(const RecoveryInfo& info, QByteArrayView text);
// Reads a recovery file's bytes; false with the reason in *error when they are damaged.
bool parseRecovery(const QByteArray& data, RecoveredDocument* out, QString* error);

// The folder of recovery files: $VEK_STATE_DIR/recovery when that is set, else
// $XDG_STATE_HOME/vek/recovery (~/.local/state/vek/recovery).
QString recoveryDir();

class RecoveryStore
{
public:
    // Takes a session in dir (made when missing). Without a usable folder the store is inactive:
    // writes do nothing and nothing is offered.
    explicit RecoveryStore(const QString& dir);
    // Finishes every write and removal; the session's lock goes with the process.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    bool isActive() const { return lockFd_ >= 0; }
    QString dir() const { return dir_; }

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
    };
    // Reads the files of every session that no running process holds, and holds those sessions
    // until releaseOrphans, so a second vek starting meanwhile does not offer them too.
    Orphans claimOrphans();
    // Moves a recovered file into this session and returns its new name (empty on failure).
    QString adopt(const RecoveredDocument& doc);
    void discard(const RecoveredDocument& doc);
    // Lets the claimed sessions go; a session left without files loses its lock file.
    void releaseOrphans();

private:
    struct Request {
        bool remove = false;
        RecoveryInfo info;
        QByteArray text;
    };
    void run(const QString& path);
    QString lockPath(const QString& session) const;

    QString dir_;
    QString session_;
    int lockFd_ = -1;
    int next_ = 0;
    QHash<QString, int> claimed_; // session -> lock descriptor

    QMutex mutex_;
    QHash<QString, Request> pending_; // path -> latest request not yet taken by the thread
    QThreadPool pool_;
};

} // namespace vek
