#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vek
{

QString programFileIn(const QString& programDir, const QString& name)
{
    const QDir dir(programDir);
    const QString candidates[] = {
        dir.filePath(name),
        QDir::cleanPath(dir.filePath(QStringLiteral("../share/vek/") + name)),
        QDir::current().filePath(name),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return path;
    return candidates[0];
}

QString programFile(const QString& name)
{
    return programFileIn(QCoreApplication::applicationDirPath(), name);
}

} // namespace vek
