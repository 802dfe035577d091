#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vek
{
namespace
{

QList<QByteArray> readLines(const QString& path, QByteArray* eol = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    // Keep the file's own line ends when writing it back; new files get CR LF.
    if (eol)
        *eol = all.contains('\n') && !all.contains("\r\n") ? QByteArray("\n") : QByteArray("\r\n");
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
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
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return false;
    if (QString::fromUtf8(line.left(eq)).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value) *value = line.mid(eq + 1);
    return true;
}

} // namespace

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    bool inSection = false;
    for (const QByteArray& line : readLines(path_)) {
        const QString s = sectionName(line);
        if (!s.isNull()) {
            inSection = s.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QByteArray value;
        if (inSection && keyMatches(line, key, &value)) return QString::fromUtf8(value.trimmed());
    }
    return def;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) const
{
    QByteArray eol("\r\n");
    QList<QByteArray> lines = readLines(path_, &eol);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    qsizetype sectionAt = -1; // index of the section header
    qsizetype insertAt = -1;  // after the section's last non-empty line
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        const QString s = sectionName(lines.at(i));
        if (!s.isNull()) {
            if (sectionAt >= 0) break; // the next section begins
            if (s.compare(section, Qt::CaseInsensitive) == 0) sectionAt = insertAt = i;
            continue;
        }
        if (sectionAt < 0) continue;
        if (keyMatches(lines.at(i), key, nullptr)) {
            lines[i] = entry;
            done = true;
        } else if (!lines.at(i).trimmed().isEmpty()) {
            insertAt = i;
        }
    }
    if (!done) {
        if (sectionAt < 0) {
            if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
                lines.append(QByteArray());
            lines.append('[' + section.toUtf8() + ']');
            lines.append(entry);
        } else {
            lines.insert(insertAt + 1, entry);
        }
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const QByteArray& l : lines)
        f.write(l + eol);
    return f.commit();
}

QString configDir()
{
    const QString env = qEnvironmentVariable("VEK_CONFIG_DIR");
    if (!env.isEmpty()) return env;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/vek");
}

QString findFileNoCase(const QString& dir, const QString& name)
{
    const QDir d(dir);
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
    return d.filePath(name);
}

} // namespace vek
