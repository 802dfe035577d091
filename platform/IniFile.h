#pragma once
// A private-profile (INI) file: sections in brackets, key=value lines. Section and key names
// compare without regard to case; writing a value keeps every other line as it was.

#include <QString>

namespace vek
{

class IniFile
{
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The value of key in section, or def when the key is missing. A present, empty key gives "".
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Writes the value, creating file, section or key as needed. Returns false on failure.
    bool writeString(const QString& section, const QString& key, const QString& value) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

// The program's configuration folder: $VEK_CONFIG_DIR, else the XDG config home + "/vek".
QString configDir();
// The file called name in dir, matched without regard to case; dir + "/" + name when none exists.
QString findFileNoCase(const QString& dir, const QString& name);

} // namespace vek
