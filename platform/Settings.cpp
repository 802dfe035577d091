#include "Settings.h"
#include "IniFile.h"
#include "Memo.h"
#include "Seams.h"

#include <QSet>

namespace vek
{

namespace
{
const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("Browser");
const QString kHighlightKey = QStringLiteral("Highlight");
const QString kLineNumbersKey = QStringLiteral("LineNumbers");
} // namespace

QString& BrowserPath()
{
    static QString path;
    return path;
}

QString settingsFilePath()
{
    return findFileNoCase(configDir(), QStringLiteral("Vek.INI"));
}

bool& HighlightMarkup()
{
    static bool on = true;
    return on;
}

bool& ShowLineNumbers()
{
    static bool on = false;
    return on;
}

void readSettings()
{
    const IniFile ini(settingsFilePath());
    BrowserPath() = ini.readString(kSection, kKey, QStringLiteral("ERROR"));
    HighlightMarkup() = ini.readString(kSection, kHighlightKey, QStringLiteral("1")).trimmed() !=
                        QLatin1String("0");
    TMemo::setHighlightingDefault(HighlightMarkup());
    ShowLineNumbers() = ini.readString(kSection, kLineNumbersKey, QStringLiteral("0")).trimmed() ==
                        QLatin1String("1");
}

namespace
{
// A settings file that exists but cannot be read is left alone, since writing it would lose every
// other line; the user hears of it once a run for each file. Other write failures stay silent.
void writeSetting(const QString& key, const QString& value)
{
    static QSet<QString> told;
    const IniFile ini(settingsFilePath());
    QString error;
    if (!ini.readable(&error)) {
        if (!told.contains(ini.path()))
            seam::errorBox(error + QStringLiteral("\nSettings are not saved."));
        told.insert(ini.path());
        return;
    }
    ini.writeString(kSection, key, value);
}
} // namespace

void writeHighlightSetting()
{
    writeSetting(kHighlightKey, HighlightMarkup() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeLineNumbersSetting()
{
    writeSetting(kLineNumbersKey, ShowLineNumbers() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeSettings()
{
    writeSetting(kKey, BrowserPath());
}

QStringList splitShellWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote; // the open quote, if any
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quote == QLatin1Char('\'')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < line.size() &&
            (quote.isNull() || QStringLiteral("\"\\$`").contains(line.at(i + 1)))) {
            word += line.at(++i);
            inWord = true;
            continue;
        }
        if (quote == QLatin1Char('"')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words << word;
    return words;
}

bool startBrowser(const QString& commandLine, const QString& fileName)
{
    QStringList words = splitShellWords(commandLine);
    if (words.isEmpty()) return false;
    const QString program = words.takeFirst();
    if (!fileName.isEmpty()) words << fileName;
    return seam::startProgram(program, words);
}

} // namespace vek
