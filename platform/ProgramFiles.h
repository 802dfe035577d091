#pragma once
// Files the program opens by a name of its own (vek.gif): beside the executable, in the
// installed data folder (prefix/share/vek), then in the current folder.

#include <QString>
#include <QStringList>

namespace vek
{

// The folders looked in, in order, for a program whose executable is in programDir.
QStringList programFileFoldersFor(const QString& programDir);
// The same for this program.
QStringList programFileFolders();
// The first of the candidate paths that exists; the one beside the executable when none does.
QString programFileIn(const QString& programDir, const QString& name);
QString programFile(const QString& name);

} // namespace vek
