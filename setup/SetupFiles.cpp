/*
 * Settles which files are installed, what each is called in the compressed set, and the folders
 * they go to, so the form only has to join the pieces and copy.
 */
#include "SetupFiles.h"

#include <QDir>

namespace vek
{

const QList<SetupFile>& setupFiles()
{
    static const QList<SetupFile> files = {
        {QStringLiteral("readme.txt"), SetupDestination::TargetFolder},
        {QStringLiteral("vek.gif"), SetupDestination::TargetFolder},
        {QStringLiteral("vek"), SetupDestination::TargetFolder, true},
        {QStringLiteral("vek.ini"), SetupDestination::ConfigFolder},
    };
    return files;
}

QString compressedName(const QString& installedName)
{
    return installedName.left(installedName.size() - 1) + u'_';
}

QString configFolder()
{
    const QString override = qEnvironmentVariable("VEK_CONFIG_DIR");
    if (!override.isEmpty()) return override;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    // No slash at the end, unlike makeTargetFolder; the caller adds it.
    return base + QStringLiteral("/vek");
}

QString makeTargetFolder(const QString& text)
{
    QString folder = text;
    // Only one slash goes: "/" becomes empty, skips mkdir and comes back as "/".
    if (folder.endsWith(u'/')) folder.chop(1);
    if (!folder.isEmpty()) QDir().mkdir(folder); // one level only, as typed
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

} // namespace vek
