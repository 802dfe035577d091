#include "DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vek
{

QString backupName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char(':')));
    QString base = fileName;
    if (dot > sep) base.truncate(dot);
    return base + QStringLiteral(".BAK");
}

bool saveWithBackup(const QString& fileName, const QByteArray& bytes, QString* error)
{
    const QFileInfo target(fileName);
    if (target.isDir()) {
        if (error) *error = QStringLiteral("Cannot write %1: it is a folder.").arg(fileName);
        return false;
    }
    // A device or pipe is written in place; it has no previous version to keep.
    if (target.exists() && !target.isFile()) return writeFileBytes(fileName, bytes, error);

    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                       QStringLiteral(".XXXXXX"));
    if (!tmp.open()) {
        if (error)
            *error = QStringLiteral("Cannot create %1: %2.").arg(fileName, tmp.errorString());
        return false;
    }
    if (tmp.write(bytes) != bytes.size() || !tmp.flush()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2.").arg(fileName, tmp.errorString());
        return false;
    }
    tmp.close();
    // Keep the document's permissions; a new file gets the usual ones.
    const QFileDevice::Permissions perms =
        target.exists() ? target.permissions()
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The old backup goes, the current version becomes the backup; failures here are ignored,
    // as when the document file does not exist yet.
    const QString bak = backupName(fileName);
    if (target.exists() && bak != fileName) {
        QFile::remove(bak);
        QFile::rename(fileName, bak);
    }
    // rename(2) puts the new version in place in one step.
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(),
                    QFile::encodeName(fileName).constData()) != 0) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2.")
                         .arg(fileName, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    tmp.setAutoRemove(false);
    QFile::setPermissions(fileName, perms);
    return true;
}

} // namespace vek
