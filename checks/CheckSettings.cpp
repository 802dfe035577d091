/*
 * Keeps in the settings file the folders given to a site check and one display flag. Both are read
 * afresh from the file on each call, so nothing is cached in memory between calls. Folders are
 * compared as text, and for that noteSiteFolder and siteFolderOf first bring paths to one clean
 * absolute form.
 */
#include "checks/CheckSettings.h"

#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace vek
{
namespace
{

const QString kSitesSection = QStringLiteral("Sites");
constexpr int kSiteCount = 8;

QString siteKey(int i)
{
    return QStringLiteral("Site%1").arg(i + 1);
}

QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

QStringList siteFolders()
{
    const IniFile ini(settingsFilePath());
    QStringList folders;
    for (int i = 0; i < kSiteCount; ++i) {
        const QString f = ini.readString(kSitesSection, siteKey(i), QString()).trimmed();
        // Blank and repeated entries are skipped, so holes in the file close up in the list
        // returned.
        if (!f.isEmpty() && !folders.contains(f)) folders << f;
    }
    return folders;
}

void noteSiteFolder(const QString& folder)
{
    if (folder.isEmpty()) return;
    const QString clean = cleanFolder(folder);
    QStringList folders = siteFolders();
    if (folders.value(0) == clean) return;
    folders.removeAll(clean);
    folders.prepend(clean);
    const IniFile ini(settingsFilePath());
    if (!ini.readable()) return;
    // Only the keys that change are written; the list keeps no holes.
    for (int i = 0; i < kSiteCount; ++i) {
        const QString value = folders.value(i);
        // Past the end of folders, value(i) is an empty string, which blanks a key that held
        // something before.
        if (ini.readString(kSitesSection, siteKey(i), QString()) != value)
            ini.writeString(kSitesSection, siteKey(i), value);
    }
}

QString siteFolderOf(const QString& page)
{
    if (page.isEmpty()) return QString();
    const QString path = cleanFolder(page);
    for (const QString& folder : siteFolders()) {
        const QString f = cleanFolder(folder);
        // The slash added keeps /a/site from claiming /a/site2/x.htm; the root gets its own test,
        // since adding a slash to it would give "//".
        if (f == u"/" || path.startsWith(f + u'/')) return f;
    }
    return QString();
}

bool showNotChecked()
{
    return IniFile(settingsFilePath())
               .readString(QStringLiteral("Options"), QStringLiteral("ShowNotChecked"),
                           QStringLiteral("0"))
               .trimmed() == QLatin1String("1");
}

void setShowNotChecked(bool on)
{
    const IniFile ini(settingsFilePath());
    if (ini.readable())
        ini.writeString(QStringLiteral("Options"), QStringLiteral("ShowNotChecked"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace vek
