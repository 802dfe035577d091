#pragma once
// Files the program opens by a name of its own (vek.gif): beside the executable, in the
// installed data folder (prefix/share/vek), then in the current folder.

#include <QString>

namespace vek
{

// The first of the candidate paths that exists; the one beside the executable when none does.
QString programFile(const QString& name);
// The same with the executable's folder given, for tests.
QString programFileIn(const QString& programDir, const QString& name);

} // namespace vek
