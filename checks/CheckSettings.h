#pragma once
// What the checks keep in the settings file: the folders Check Site was given (section "Sites",
// keys Site1 to Site8, newest first), by which Check Page knows a page's site, and whether the
// list shows the addresses it does not check (section "Options", key "ShowNotChecked", 1 or 0).

#include <QString>
#include <QStringList>

namespace vek
{

QStringList siteFolders();
// Puts a folder given to Check Site at the top of the list, once; the ninth and older fall off.
void noteSiteFolder(const QString& folder);
// The folder last given to Check Site that holds the page; empty when none does.
QString siteFolderOf(const QString& page);

// Off unless the file says "ShowNotChecked=1".
bool showNotChecked();
void setShowNotChecked(bool on);

} // namespace vek
