#pragma once
// A private-profile (INI) file: sections in brackets, key=value lines. Section and key names
// compare without regard to case; writing a value keeps every other byte of the file as it was.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vek
{

class IniFile
{
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The value of key in section, or def when the key is missing or the file cannot be read.
    // A present, empty key gives "".
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Writes the value, creating file, section or key as needed. Returns false on failure, with
    // a message in *error. A file that exists but cannot be read is never written.
    bool writeString(const QString& section, const QString& key, const QString& value,
                     QString* error = nullptr) const;
    // Takes the key out of every section of that name; the other lines keep their bytes. A
    // missing key or file is no failure.
    bool removeKey(const QString& section, const QString& key, QString* error = nullptr) const;

    // False, with a message in *error, when the file exists but cannot be read.
    bool readable(QString* error = nullptr) const;

    const QString& path() const { return path_; }

private:
    // Writes out in place of the file's bytes, unless they are the same.
    bool writeChanged(const QByteArray& bytes, const QByteArray& out, QString* error) const;

    QString path_;
};

// The same on a file's bytes, for the file functions above and for tests.
namespace ini
{
// The value of key in section, or nothing when the key is missing.
std::optional<QString> read(const QByteArray& bytes, const QString& section, const QString& key);
// The bytes with the key set. Every line but the key's own keeps its bytes and line end; a new
// line takes the line end most lines have (CR LF in a file without any); a UTF-8 byte-order
// mark stays. Line breaks in value become blanks, since a value is one line.
QByteArray write(const QByteArray& bytes, const QString& section, const QString& key,
                 const QString& value);
// The bytes without the key's lines in sections of that name; every other byte stays.
QByteArray remove(const QByteArray& bytes, const QString& section, const QString& key);
} // namespace ini

// The program's configuration folder: $VEK_CONFIG_DIR, else the XDG config home + "/vek".
QString configDir();
// The file (or folder) called name in dir, matched without regard to case; dir + "/" + name when
// none exists.
QString findFileNoCase(const QString& dir, const QString& name);

} // namespace vek
