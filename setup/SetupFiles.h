#pragma once

#include <QList>
#include <QString>

namespace vek
{

// Where an installed file goes.
enum class SetupDestination {
    TargetFolder, // the folder typed into the window
    ConfigFolder, // the editor's configuration folder
};

struct SetupFile {
    QString installedName;
    SetupDestination destination;
    bool program = false; // made executable once in place
};

// The installation set in copy order: what the editor needs beside itself, then its settings.
const QList<SetupFile>& setupFiles();

// The name of a file in the compressed set: the installed name with its last character
// replaced by "_" ("vek.ini" -> "vek.in_", "vek" -> "ve_").
QString compressedName(const QString& installedName);

// The editor's configuration folder: $VEK_CONFIG_DIR when set, else the XDG config home
// ($XDG_CONFIG_HOME, or ~/.config) + "/vek".
QString configFolder();

// The folder typed into the window: `text` without one trailing "/", created one level deep
// (a failure, such as an existing folder or a missing parent, is not reported; the first copy
// then fails), and returned with a "/" at its end. An empty text gives "/".
QString makeTargetFolder(const QString& text);

} // namespace vek
