#include "DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool writeAllTo(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    // No fsync: the new version replaces the old one by rename, so the name always holds one
    // whole version, and a save costs what the write costs.
    return true;
}

// A fresh copy of the old bytes as the backup; false when it cannot be made.
bool writeBackup(const QString& bak, const QByteArray& old, QString* why)
{
    ::unlink(native(bak).constData());
    const int fd = ::open(native(bak).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *why = lastError();
        return false;
    }
    const bool ok = writeAllTo(fd, old);
    if (!ok) *why = lastError();
    ::close(fd);
    if (!ok) ::unlink(native(bak).constData());
    return ok;
}

QString noBackup(const QString& fileName, const QString& why)
{
    return QStringLiteral("%1 saved, but no .BAK could be made: %2.")
        .arg(QFileInfo(fileName).fileName(), why);
}

// Writes over the file itself, so every name it has sees the new text. The old bytes are kept
// in memory, copied to the backup when possible, and written back when the write fails.
bool writeInPlace(const QString& real, const QString& shown, const QByteArray& bytes,
                  QString* error, QString* notice)
{
    QFile in(real);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2.").arg(shown, in.errorString());
        return false;
    }
    const QByteArray old = in.readAll();
    in.close();
    QString why = QStringLiteral("its name ends in .BAK");
    const QString bak = backupName(real);
    const bool backedUp = bak != real && writeBackup(bak, old, &why);

    const int fd = ::open(native(real).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("Cannot write %1: %2.").arg(shown, lastError());
        return false;
    }
    bool ok = ::ftruncate(fd, 0) == 0 && writeAllTo(fd, bytes);
    if (!ok) {
        *error = QStringLiteral("Cannot write %1: %2.").arg(shown, lastError());
        // Put the old version back as it was.
        if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !writeAllTo(fd, old))
            *error += QStringLiteral(" Its old text could not be written back");
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        *error = QStringLiteral("Cannot write %1: %2.").arg(shown, lastError());
        return false;
    }
    if (!backedUp && notice) *notice = noBackup(shown, why);
    return true;
}

} // namespace

QString backupName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char(':')));
    QString base = fileName;
    if (dot > sep) base.truncate(dot);
    return base + QStringLiteral(".BAK");
}

bool saveWithBackup(const QString& fileName, const QByteArray& bytes, QString* error,
                    QString* notice)
{
    QString scratch;
    if (!error) error = &scratch;
    const QFileInfo shown(fileName);
    if (shown.isDir()) {
        *error = QStringLiteral("Cannot write %1: it is a folder.").arg(fileName);
        return false;
    }
    // A link is saved through: the file it names is the one written, and the link stays.
    // A link to nothing makes the file it names.
    QString real = fileName;
    if (shown.isSymLink())
        real = shown.exists() ? shown.canonicalFilePath() : shown.symLinkTarget();
    const QFileInfo target(real);
    // A device or pipe is written in place; it has no previous version to keep.
    if (target.exists() && !target.isFile()) return writeFileBytes(fileName, bytes, error);

    struct stat st {
    };
    const bool exists = ::stat(native(real).constData(), &st) == 0;
    if (exists && st.st_nlink > 1) return writeInPlace(real, fileName, bytes, error, notice);

    QByteArray tmpName = native(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0) {
        const QString why = lastError();
        // A writable file in a folder that takes no new file is still written, in place.
        if (exists && ::access(native(real).constData(), W_OK) == 0)
            return writeInPlace(real, fileName, bytes, error, notice);
        *error = QStringLiteral("Cannot create %1: %2.").arg(fileName, why);
        return false;
    }
    const auto fail = [&](const QString& why) {
        ::close(fd);
        ::unlink(tmpName.constData());
        *error = QStringLiteral("Cannot write %1: %2.").arg(fileName, why);
        return false;
    };
    if (!writeAllTo(fd, bytes)) return fail(lastError());
    // The new version is what the old one was: owner (where allowed) first, since a change of
    // owner clears the set-id bits, then the permission bits. A new file gets the usual ones.
    if (exists) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)!::fchown(fd, uid_t(-1), st.st_gid);
        if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(lastError());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) return fail(lastError());
    }
    if (::close(fd) != 0) {
        ::unlink(tmpName.constData());
        *error = QStringLiteral("Cannot write %1: %2.").arg(fileName, lastError());
        return false;
    }
    // The current version becomes the backup under a second name, so the file stays in place
    // until the rename below replaces it in one step.
    const QString bak = backupName(real);
    QString why;
    bool backedUp = true;
    if (exists && bak != real) {
        ::unlink(native(bak).constData());
        if (::link(native(real).constData(), native(bak).constData()) != 0) {
            QFile in(real);
            backedUp = in.open(QIODevice::ReadOnly) && writeBackup(bak, in.readAll(), &why);
            if (why.isEmpty() && !backedUp) why = in.errorString();
        }
    }
    if (::rename(tmpName.constData(), native(real).constData()) != 0) {
        const QString renameError = lastError();
        ::unlink(tmpName.constData());
        *error = QStringLiteral("Cannot write %1: %2.").arg(fileName, renameError);
        return false;
    }
    if (!backedUp && notice) *notice = noBackup(fileName, why);
    return true;
}

} // namespace vek
