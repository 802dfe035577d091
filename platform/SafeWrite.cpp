#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vek
{
namespace
{

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool writeAllTo(int fd, QByteArrayView bytes, off_t at = -1)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = at < 0 ? ::write(fd, p, size_t(left)) : ::pwrite(fd, p, size_t(left), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
        if (at >= 0) at += n;
    }
    return true;
}

// Writes what source makes to fd, from `at` (-1: where the file offset is); *written is how
// many bytes went out. A source that stops early fails with EIO unless a write failed first.
bool writeSourceTo(int fd, const ByteSource& source, qint64* written, off_t at = -1)
{
    qint64 total = 0;
    bool writeFailed = false;
    const bool ok = source([&](QByteArrayView piece) {
        if (!writeAllTo(fd, piece, at < 0 ? -1 : off_t(at + total))) {
            writeFailed = true;
            return false;
        }
        total += piece.size();
        return true;
    });
    *written = total;
    if (!ok && !writeFailed) errno = EIO;
    return ok && !writeFailed;
}

// Our temporary files beside a document are named ".NAME.vek-save-XXXXXX", so that the next
// save of NAME can tell its own leftovers (from a save that was killed) from anything else.
QString tempPrefix(const QString& real)
{
    const QFileInfo info(real);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() +
           QStringLiteral(".vek-save-");
}

// A new temporary file of the document, locked for as long as its descriptor is open: a lock
// that goes with its process marks the file as in use by a save still running.
int makeTemp(const QString& real, QByteArray* name)
{
    for (int tries = 0; tries < 8; ++tries) {
        *name = native(tempPrefix(real) + QStringLiteral("XXXXXX"));
        const int fd = ::mkostemp(name->data(), O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat st {
        };
        // A second save cleaning up between the creation and the lock took it away: again.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

// Removes the temporary files a killed save of this document left: those no running save holds
// locked.
void removeStaleTemps(const QString& real)
{
    const QFileInfo prefix(tempPrefix(real));
    const QByteArray folder = native(prefix.absolutePath());
    const QByteArray start = native(prefix.fileName());
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray entry(e->d_name);
        if (entry.size() != start.size() + 6 || !entry.startsWith(start)) continue;
        const QByteArray path = folder + '/' + entry;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {
        };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

// A fresh copy of the old bytes as the backup, written under a temporary name and renamed over
// the old backup, so a backup is there at every moment; false when it cannot be made.
bool writeBackup(const QString& real, const QString& bak, const QByteArray& old, QString* why)
{
    QByteArray tmp;
    const int fd = makeTemp(real, &tmp);
    if (fd < 0) {
        *why = lastError();
        return false;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = writeAllTo(fd, old) && ::fchmod(fd, 0666 & ~mask) == 0 &&
              ::rename(tmp.constData(), native(bak).constData()) == 0;
    if (!ok) {
        *why = lastError();
        ::unlink(tmp.constData());
    }
    ::close(fd);
    return ok;
}

// A second name for `file` among the document's temporary files; empty when none can be made
// (a file system without hard links).
QByteArray linkAsTemp(const QString& real, const QByteArray& file)
{
    const QString prefix = tempPrefix(real);
    for (int tries = 0; tries < 16; ++tries) {
        static const char letters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        const QByteArray name = native(prefix + suffix);
        if (::link(file.constData(), name.constData()) == 0) return name;
        if (errno != EEXIST) break;
    }
    return {};
}

// Removals of replaced backups still running. Their futures wait in their destructors, so the
// program's end waits for them rather than cutting one short.
struct Removals {
    std::mutex lock;
    std::vector<std::future<void>> running;
};

Removals& removals()
{
    static Removals r;
    return r;
}

// Takes away a name of the backup just replaced. Removing the last name of a large file frees
// all its storage, which takes about as long as writing it did: that happens beside the
// program, so the save that made it redundant does not wait for it. A removal that never ran
// (the program was killed) leaves a temporary name the next save of the document removes.
void removeAside(QByteArray name)
{
    Removals& r = removals();
    const std::lock_guard<std::mutex> hold(r.lock);
    std::erase_if(r.running, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        r.running.push_back(std::async(std::launch::async, [name] { ::unlink(name.constData()); }));
    } catch (const std::system_error&) {
        // No thread to be had: removed here, the save waiting for it.
        ::unlink(name.constData());
    }
}

// The current version of the document becomes its backup: a second name for it, then that name
// renamed over the old backup in one step. Where the file system has no hard links, a copy.
bool replaceBackup(const QString& real, const QString& bak, QString* why)
{
    // A save killed between the two renames left the backup as a second name of the current
    // version: that is the backup wanted (and a rename between two names of one file would do
    // nothing, leaving the temporary name behind).
    const QByteArray bakName = native(bak);
    struct stat r {
    }, b{};
    const bool hadBackup = ::stat(bakName.constData(), &b) == 0;
    if (::stat(native(real).constData(), &r) == 0 && hadBackup && r.st_dev == b.st_dev &&
        r.st_ino == b.st_ino)
        return true;
    const QByteArray linkName = linkAsTemp(real, native(real));
    if (!linkName.isEmpty()) {
        // The old backup keeps a name until the rename has put the new one in its place.
        const QByteArray old = hadBackup ? linkAsTemp(real, bakName) : QByteArray();
        if (::rename(linkName.constData(), bakName.constData()) == 0) {
            if (!old.isEmpty()) removeAside(old);
            return true;
        }
        *why = lastError();
        ::unlink(linkName.constData());
        if (!old.isEmpty()) ::unlink(old.constData());
        return false;
    }
    QFile in(real);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = in.errorString();
        return false;
    }
    return writeBackup(real, bak, in.readAll(), why);
}

QString noBackup(const QString& fileName, const QString& why)
{
    return QStringLiteral("%1 saved, but no .BAK could be made: %2.")
        .arg(QFileInfo(fileName).fileName(), why);
}

// Copies `size` bytes of `from` over the start of `to`, cuts `to` there and puts it on disk.
// Only system calls and no memory taken: it also runs in a child process (copyInChild).
bool copyOver(int from, int to, qint64 size)
{
    char buf[1 << 16];
    for (qint64 at = 0; at < size;) {
        const ssize_t n = ::pread(from, buf, size_t(std::min<qint64>(sizeof buf, size - at)), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO; // the temporary file is shorter than was written
            return false;
        }
        if (!writeAllTo(to, QByteArrayView(buf, n), off_t(at))) return false;
        at += n;
    }
    return ::ftruncate(to, off_t(size)) == 0 && ::fsync(to) == 0;
}

// The copy over the document, made by a child process of its own: killed meanwhile, the program
// leaves the child to finish, so the document is never left half new. The child then removes
// the temporary files, which no one else would. Where no child can be started, done here.
bool copyInChild(int from, int to, qint64 size, const QByteArray& tmp, const QByteArray& oldCopy)
{
    const auto copy = [&] {
        if (!copyOver(from, to, size)) return false;
        ::unlink(tmp.constData());
        if (!oldCopy.isEmpty()) ::unlink(oldCopy.constData());
        return true;
    };
    const pid_t pid = ::fork();
    if (pid < 0) return copy();
    if (pid == 0) ::_exit(copy() ? 0 : errno > 0 && errno < 256 ? errno : EIO);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    errno = WIFEXITED(status) ? WEXITSTATUS(status) : EIO;
    return false;
}

WriteResult failed(const QString& what, const QString& reason)
{
    return {false, QStringLiteral("%1: %2.").arg(what, reason), reason, {}};
}

QString cannotWrite(const QString& shown)
{
    return QStringLiteral("Cannot write %1").arg(shown);
}

// The last steps of every write through a temporary file open as fd: the bytes, the sync when
// asked, the caller's step before the name changes (mode, owner, backup), the rename, the
// close. The descriptor stays open, and so a fresh temporary file locked, until the new version
// has its name. Names are relative to folder (AT_FDCWD for paths). On failure the temporary
// file goes, and errno says why.
bool commitTemp(int folder, int fd, const QByteArray& temp, const QByteArray& name,
                const ByteSource& source, bool sync, const std::function<bool()>& beforeRename)
{
    qint64 written = 0;
    bool ok = writeSourceTo(fd, source, &written) && (!sync || ::fsync(fd) == 0) &&
              (!beforeRename || beforeRename()) &&
              ::renameat(folder, temp.constData(), folder, name.constData()) == 0;
    const int error = errno;
    if (!ok) ::unlinkat(folder, temp.constData(), 0);
    if (::close(fd) != 0 && ok) return false;
    errno = error;
    return ok;
}

// Writes over the file itself, so every name it has sees the new text. The old bytes are kept
// in memory, copied to the backup when one is asked for and possible, and written back when the
// write fails. The new bytes go to a temporary file first, on disk before the file is touched;
// while they are copied over it, the old bytes are beside it (the backup, else a temporary copy).
WriteResult writeInPlace(const QString& real, const QString& shown, const ByteSource& source,
                         const WriteOptions& options)
{
    QFile in(real);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Cannot read %1").arg(shown), in.errorString());
    const QByteArray old = in.readAll();
    in.close();
    QString why = QStringLiteral("its name ends in .BAK");
    const QString bak = backupName(real);
    const bool backedUp = options.backup && bak != real && writeBackup(real, bak, old, &why);

    QByteArray tmpName, oldName;
    const int tmp = makeTemp(real, &tmpName);
    int oldFd = -1;
    const auto dropTemps = [&] {
        if (tmp >= 0) {
            ::unlink(tmpName.constData());
            ::close(tmp);
        }
        if (oldFd >= 0) {
            ::unlink(oldName.constData());
            ::close(oldFd);
        }
    };
    qint64 written = 0;
    if (tmp >= 0) {
        if (!writeSourceTo(tmp, source, &written) || ::fsync(tmp) != 0) {
            const QString reason = lastError();
            dropTemps();
            return failed(cannotWrite(shown), reason);
        }
        if (!backedUp) {
            oldFd = makeTemp(real, &oldName);
            if (oldFd >= 0 && (!writeAllTo(oldFd, old) || ::fsync(oldFd) != 0)) {
                ::unlink(oldName.constData());
                ::close(oldFd);
                oldFd = -1;
            }
            if (oldFd < 0) oldName.clear();
        }
    }

    const int fd = ::open(native(real).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        const QString reason = lastError();
        dropTemps();
        return failed(cannotWrite(shown), reason);
    }
    // Over the old bytes first, then cut to the new length: the file is never empty on the way.
    // In a folder that takes no new file, the new bytes go straight over the old ones.
    bool ok = tmp >= 0
                  ? copyInChild(tmp, fd, written, tmpName, oldName)
                  : writeSourceTo(fd, source, &written, 0) && ::ftruncate(fd, off_t(written)) == 0;
    if (!ok) {
        WriteResult r = failed(cannotWrite(shown), lastError());
        // Put the old version back as it was.
        if (!writeAllTo(fd, old, 0) || ::ftruncate(fd, off_t(old.size())) != 0)
            r.error += QStringLiteral(" Its old text could not be written back");
        ::close(fd);
        dropTemps();
        return r;
    }
    // The child removed the temporary files; their descriptors (and the locks) go now.
    if (tmp >= 0) ::close(tmp);
    if (oldFd >= 0) ::close(oldFd);
    if (::close(fd) != 0) return failed(cannotWrite(shown), lastError());
    WriteResult r{true, {}, {}, {}};
    if (options.backup && !backedUp) r.notice = noBackup(shown, why);
    return r;
}

// The names a file has besides its own backup: a document whose only other name is the .BAK
// (a save killed at the wrong moment leaves that) is no shared file.
long long otherNames(const struct stat& st, const QString& bak)
{
    struct stat b {
    };
    const bool bakIsIt = !bak.isEmpty() && ::stat(native(bak).constData(), &b) == 0 &&
                         b.st_dev == st.st_dev && b.st_ino == st.st_ino;
    return static_cast<long long>(st.st_nlink) - (bakIsIt ? 1 : 0) - 1;
}

} // namespace

void waitForRemovals()
{
    Removals& r = removals();
    const std::lock_guard<std::mutex> hold(r.lock);
    r.running.clear();
}

QString backupName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char(':')));
    QString base = fileName;
    if (dot > sep) base.truncate(dot);
    return base + QStringLiteral(".BAK");
}

WriteResult writeFileSafely(const QString& fileName, QByteArrayView bytes,
                            const WriteOptions& options)
{
    return writeFileSafely(
        fileName, [bytes](const ByteSink& sink) { return bytes.isEmpty() || sink(bytes); },
        options);
}

WriteResult writeFileSafely(const QString& fileName, const ByteSource& source,
                            const WriteOptions& options)
{
    const QFileInfo shown(fileName);
    if (shown.isDir()) return failed(cannotWrite(fileName), QStringLiteral("it is a folder"));
    // A link is written through: the file it names is the one written, and the link stays.
    // A link to nothing makes the file it names.
    QString real = fileName;
    if (shown.isSymLink())
        real = shown.exists() ? shown.canonicalFilePath() : shown.symLinkTarget();
    const QFileInfo target(real);
    // A pipe or device is no document: opening one to write could wait for ever for a reader.
    if (target.exists() && !target.isFile())
        return failed(cannotWrite(fileName), QStringLiteral("it is not a regular file"));

    ignoreFileSizeSignal();
    removeStaleTemps(real);
    const QString bak = options.backup ? backupName(real) : QString();
    struct stat st {
    };
    const bool exists = ::stat(native(real).constData(), &st) == 0;
    if (exists && otherNames(st, bak) > 0) return writeInPlace(real, fileName, source, options);

    QByteArray tmpName;
    const int fd = makeTemp(real, &tmpName);
    if (fd < 0) {
        const QString why = lastError();
        // A writable file in a folder that takes no new file is still written, in place.
        if (exists && ::access(native(real).constData(), W_OK) == 0)
            return writeInPlace(real, fileName, source, options);
        return failed(QStringLiteral("Cannot create %1").arg(fileName), why);
    }
    QString why;
    bool backedUp = true;
    const auto keepWhatItWas = [&] {
        // The new version is what the old one was: owner (where allowed) first, since a change
        // of owner clears the set-id bits, then the permission bits. A new file gets the usual
        // ones.
        if (exists) {
            if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)!::fchown(fd, uid_t(-1), st.st_gid);
            if (::fchmod(fd, st.st_mode & 07777) != 0) return false;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            if (::fchmod(fd, 0666 & ~mask) != 0) return false;
        }
        // The current version becomes the backup, and stays in place until the rename replaces
        // it in one step.
        backedUp = !exists || !options.backup || bak == real || replaceBackup(real, bak, &why);
        return true;
    };
    if (!commitTemp(AT_FDCWD, fd, tmpName, native(real), source, options.sync, keepWhatItWas))
        return failed(cannotWrite(fileName), lastError());
    WriteResult r{true, {}, {}, {}};
    if (!backedUp) r.notice = noBackup(fileName, why);
    return r;
}

int openPrivateFolder(const QString& dir, QString* error)
{
    const QString path = QDir::cleanPath(QDir(dir).absolutePath());
    QStringList missing;
    struct stat st {
    };
    for (QString p = path;
         p.size() > 1 && ::lstat(native(p).constData(), &st) != 0 && errno == ENOENT;
         p = QFileInfo(p).path())
        missing.prepend(p);
    for (const QString& m : missing) {
        if (::mkdir(native(m).constData(), 0700) != 0 && errno != EEXIST) {
            *error = QStringLiteral("the folder %1 cannot be made: %2")
                         .arg(QDir::toNativeSeparators(m), lastError());
            return -1;
        }
        // The umask may have taken the owner's bits away.
        const int fd =
            ::open(native(m).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fchmod(fd, 0700);
            ::close(fd);
        }
    }
    const int fd =
        ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const QString reason = lastError();
        if (::lstat(native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            *error = QStringLiteral("the folder %1 is a symbolic link, which is not followed")
                         .arg(QDir::toNativeSeparators(path));
        else
            *error = QStringLiteral("the folder %1 cannot be made: %2")
                         .arg(QDir::toNativeSeparators(path), reason);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        ::close(fd);
        *error = QStringLiteral("the folder %1 belongs to another user")
                     .arg(QDir::toNativeSeparators(path));
        return -1;
    }
    if ((st.st_mode & 07777) != 0700) ::fchmod(fd, 0700);
    return fd;
}

WriteResult writeFileInFolder(int folderFd, const QString& name, const ByteSource& source)
{
    ignoreFileSizeSignal();
    const QByteArray target = native(name);
    const QByteArray temp = target + ".tmp";
    const int fd = ::openat(folderFd, temp.constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || !commitTemp(folderFd, fd, temp, target, source, true, {}))
        return failed(cannotWrite(name), lastError());
    return {true, {}, {}, {}};
}

} // namespace vek
