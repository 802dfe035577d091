/*
 * Builds an ordered list of folders from the executable's folder and takes the first one that
 * holds a regular file of the wanted name, so a directory of that name is passed over.
 */
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vek
{

QStringList programFileFoldersFor(const QString& programDir)
{
    const QDir dir(programDir);
    // For /opt/app/bin this gives /opt/app/share/vek; the path is shortened as text, so the folder
    // need not exist.
    return {dir.path(), QDir::cleanPath(dir.filePath(QStringLiteral("../share/vek"))),
            QDir::currentPath()};
}

QStringList programFileFolders()
{
    return programFileFoldersFor(QCoreApplication::applicationDirPath());
}

QString programFileIn(const QString& programDir, const QString& name)
{
    const QStringList folders = programFileFoldersFor(programDir);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return QDir(folders.first()).filePath(name);
}

QString programFile(const QString& name)
{
    return programFileIn(QCoreApplication::applicationDirPath(), name);
}

} // namespace vek
