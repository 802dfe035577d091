/*
 * Reads and edits settings stored as [section] headers and key=value lines, working on the raw
 * bytes so that comments, blank lines, line ends and a byte order mark outlive a change. The
 * functions in namespace ini turn bytes into a value or into new bytes and touch no file. The
 * IniFile methods wrap them: each call loads the whole file through readFile, hands the bytes on,
 * and for a change passes old and new bytes to writeChanged. No content is kept between calls, so
 * an edit made by another program in the meantime is seen.
 */
#include "IniFile.h"
#include "SafeWrite.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <unistd.h>

namespace vek
{
namespace
{

// Stripped before parsing, as it would otherwise stick to the first header and hide that section;
// write and remove put it back.
const QByteArray kBom("\xef\xbb\xbf");

// Joining text and eol of all lines gives back the parsed bytes exactly, which is what keeps
// untouched lines unchanged.
struct Line {
    QByteArray text;
    QByteArray eol; // "\r\n", "\n", "\r", or "" for an unterminated last line
};

// Lines end with CR LF, LF or a lone CR, each line keeping its own.
QList<Line> splitLines(QByteArrayView all)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c != '\n' && c != '\r') continue;
        Line l{all.sliced(start, i - start).toByteArray(), {}};
        // CR LF must count as one end: "a\r\nb" gives "a" with CR LF and then "b", not an empty
        // line between them.
        if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') {
            l.eol = QByteArray("\r\n");
            ++i;
        } else {
            l.eol = QByteArray(1, c);
        }
        lines.append(std::move(l));
        start = i + 1;
    }
    // Only a non-empty remainder becomes a line, so "a\n" is one line and empty input gives an
    // empty list.
    if (start < all.size()) lines.append(Line{all.sliced(start).toByteArray(), {}});
    return lines;
}

// The result points into bytes and is valid only while that array lives unchanged.
QByteArrayView withoutBom(const QByteArray& bytes)
{
    return bytes.startsWith(kBom) ? QByteArrayView(bytes).sliced(kBom.size())
                                  : QByteArrayView(bytes);
}

// The line end most lines have; CR LF when there is none or on a tie with it.
QByteArray commonEol(const QList<Line>& lines)
{
    int crlf = 0, lf = 0, cr = 0;
    for (const Line& l : lines) {
        if (l.eol == "\r\n")
            ++crlf;
        else if (l.eol == "\n")
            ++lf;
        else if (l.eol == "\r")
            ++cr;
    }
    if (crlf >= lf && crlf >= cr) return QByteArray("\r\n");
    return lf >= cr ? QByteArray("\n") : QByteArray("\r");
}

// "[name]" with optional blanks gives name; anything else gives a null string.
QString sectionName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return {};
    return QString::fromUtf8(t.mid(1, t.size() - 2)).trimmed();
}

bool keyMatches(const QByteArray& line, const QString& key, QByteArray* value)
{
    // The first '=' divides the line, so "a=b=c" has the key "a" and the value "b=c". A
    // commented-out ";a=1" has the name ";a" and does not match "a".
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return false;
    if (QString::fromUtf8(line.left(eq)).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value) *value = line.mid(eq + 1);
    return true;
}

QByteArray oneLine(const QString& s)
{
    // A line break inside a name or value would start a new line in the file and be read back as
    // another entry or header. Each CR and LF becomes a blank, so CR LF leaves two.
    QByteArray b = s.toUtf8();
    b.replace('\r', ' ').replace('\n', ' ');
    return b;
}

// Missing and Failed are kept apart because a write may start a new file for the first, but after
// the second it would replace content that could not be read.
enum class ReadResult { Read, Missing, Failed };

// error may be null and is filled in only for Failed; bytes is to be used only after Read.
ReadResult readFile(const QString& path, QByteArray& bytes, QString* error)
{
    QFile f(path);
    const QFileInfo info(path);
    // A link to nothing (or to itself) is no missing file: writing would replace the link.
    if (!info.exists() && !info.isSymLink()) return ReadResult::Missing;
    if (info.isDir()) {
        if (error)
            *error = QStringLiteral("Cannot read %1: It is a folder")
                         .arg(QDir::toNativeSeparators(path));
        return ReadResult::Failed;
    }
    // Opened as documents are: a regular file only, so a pipe or a device named so never holds
    // the program up (a pipe's open waits for a writer, a device may never end).
    const int fd = openRegularFile(path, error);
    if (fd < 0) return ReadResult::Failed;
    // Once open succeeds, f owns fd and closes it; after a failure the descriptor still belongs to
    // this function.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("Cannot read %1: %2")
                         .arg(QDir::toNativeSeparators(path), f.errorString());
        return ReadResult::Failed;
    }
    bytes = f.readAll();
    // readAll returns whatever it got even when reading breaks off. Without this check a later
    // write would store the shortened content as the whole file.
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2")
                         .arg(QDir::toNativeSeparators(path), f.errorString());
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

} // namespace

namespace ini
{

// Gives the first match, searching on through later sections of the same name. A key with nothing
// after '=' gives an empty string, while nullopt means that no such key was found.
std::optional<QString> read(const QByteArray& bytes, const QString& section, const QString& key)
{
    bool inSection = false;
    for (const Line& line : splitLines(withoutBom(bytes))) {
        const QString s = sectionName(line.text);
        if (!s.isNull()) {
            inSection = s.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QByteArray value;
        if (inSection && keyMatches(line.text, key, &value))
            return QString::fromUtf8(value.trimmed());
    }
    return std::nullopt;
}

QByteArray write(const QByteArray& bytes, const QString& section, const QString& key,
                 const QString& value)
{
    const bool bom = bytes.startsWith(kBom);
    QList<Line> lines = splitLines(withoutBom(bytes));
    const QByteArray eol = commonEol(lines);
    const QByteArray entry = oneLine(key) + '=' + oneLine(value);

    // The key the reader finds is the one replaced: the first in any section of that name.
    qsizetype firstSection = -1; // the first header of the section
    qsizetype insertAt = -1;     // its last non-empty line
    bool inSection = false;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        const QString s = sectionName(lines.at(i).text);
        if (!s.isNull()) {
            inSection = s.compare(section, Qt::CaseInsensitive) == 0;
            // The header itself is the first insertion point, so a section without entries gets
            // the new one right below it.
            if (inSection && firstSection < 0) firstSection = insertAt = i;
            continue;
        }
        if (!inSection) continue;
        if (keyMatches(lines.at(i).text, key, nullptr)) {
            // Only the text is swapped; the line keeps its own end.
            lines[i].text = entry;
            done = true;
        }
    }
    if (!done) {
        if (firstSection >= 0) {
            // After the first section's last non-empty line.
            for (qsizetype i = firstSection + 1; i < lines.size(); ++i) {
                // Stopping at the next header leaves the blank lines between sections below the
                // new entry: adding y to "[A]", "x=1", "", "[B]" puts it right after "x=1".
                if (!sectionName(lines.at(i).text).isNull()) break;
                if (!lines.at(i).text.trimmed().isEmpty()) insertAt = i;
            }
            // An unterminated last line needs an end first, or "x=1" and "y=2" would join into
            // "x=1y=2".
            if (lines[insertAt].eol.isEmpty()) lines[insertAt].eol = eol;
            lines.insert(insertAt + 1, Line{entry, eol});
        } else {
            if (!lines.isEmpty() && lines.constLast().eol.isEmpty()) lines.last().eol = eol;
            // A blank line sets the new section off from what precedes it, unless one is there
            // already or the file is empty.
            if (!lines.isEmpty() && !lines.constLast().text.trimmed().isEmpty())
                lines.append(Line{{}, eol});
            lines.append(Line{'[' + oneLine(section) + ']', eol});
            lines.append(Line{entry, eol});
        }
    }
    QByteArray out = bom ? kBom : QByteArray();
    out.reserve(bytes.size() + entry.size() + section.size() + 16);
    for (const Line& l : lines)
        out += l.text + l.eol;
    return out;
}

// Drops every match in all sections of that name, not just the first, since read would otherwise
// find the next duplicate. The header stays even when its section ends up empty.
QByteArray remove(const QByteArray& bytes, const QString& section, const QString& key)
{
    const bool bom = bytes.startsWith(kBom);
    QByteArray out = bom ? kBom : QByteArray();
    out.reserve(bytes.size());
    bool inSection = false;
    for (const Line& line : splitLines(withoutBom(bytes))) {
        const QString s = sectionName(line.text);
        if (!s.isNull()) inSection = s.compare(section, Qt::CaseInsensitive) == 0;
        if (s.isNull() && inSection && keyMatches(line.text, key, nullptr)) continue;
        out += line.text + line.eol;
    }
    return out;
}

} // namespace ini

// def stands in for a missing or unreadable file as well as an absent key, but not for a key whose
// value is empty.
QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    QByteArray bytes;
    if (readFile(path_, bytes, nullptr) != ReadResult::Read) return def;
    return ini::read(bytes, section, key).value_or(def);
}

bool IniFile::readable(QString* error) const
{
    QByteArray bytes;
    // A missing file counts as readable, because it can still be created.
    return readFile(path_, bytes, error) != ReadResult::Failed;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value,
                          QString* error) const
{
    QByteArray bytes;
    // Missing passes on with empty bytes, so the first setting written creates the file.
    if (readFile(path_, bytes, error) == ReadResult::Failed) return false;
    return writeChanged(bytes, ini::write(bytes, section, key, value), error);
}

bool IniFile::removeKey(const QString& section, const QString& key, QString* error) const
{
    QByteArray bytes;
    switch (readFile(path_, bytes, error)) {
    case ReadResult::Failed:
        return false;
    case ReadResult::Missing:
        // Without a file the key is already gone, so this succeeds and creates nothing.
        return true;
    case ReadResult::Read:
        break;
    }
    return writeChanged(bytes, ini::remove(bytes, section, key), error);
}

bool IniFile::writeChanged(const QByteArray& bytes, const QByteArray& out, QString* error) const
{
    // Setting a value to what it already is leaves the file and its folder untouched.
    if (out == bytes) return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Synced, as a settings file outlives many runs; one in a folder where no new file can be
    // made is written over in place.
    const WriteResult r = writeFileSafely(path_, QByteArrayView(out), {.sync = true});
    if (!r.ok && error) *error = r.error;
    return r.ok;
}

QString configDir()
{
    // This variable names the final folder, with no "/vek" added; XDG_CONFIG_HOME and the home
    // fallback name its parent. An empty variable counts as unset.
    const QString env = qEnvironmentVariable("VEK_CONFIG_DIR");
    if (!env.isEmpty()) return env;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/vek");
}

QString findFileNoCase(const QString& dir, const QString& name)
{
    const QDir d(dir);
    const QStringList entries =
        d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
    // With no match the path is built from name as given, so the caller gets a usable path for a
    // new file.
    return d.filePath(name);
}

} // namespace vek
