/*
 * Holds the program's options in memory and moves them to and from an ini file. Each option is a
 * function-local static handed out by reference: readSettings fills them, other code changes them
 * through the reference, and nothing reaches the file until the matching write function is called.
 * Writes go through writableSettings, which opens the file afresh and gives nothing when it can't
 * be read, so callers get no result and the user is told by tellOnce. The recent-file list has no
 * copy in memory and is rebuilt from the file at each use. The last part turns the browser command
 * line into a program start.
 */
#include "Settings.h"
#include "IniFile.h"
#include "Memo.h"
#include "Seams.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#include <optional>

namespace vek
{

namespace
{
const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("Browser");
const QString kHighlightKey = QStringLiteral("Highlight");
const QString kLineNumbersKey = QStringLiteral("LineNumbers");
const QString kCloseTagsKey = QStringLiteral("CloseTags");
const QString kMapsOnPictureKey = QStringLiteral("MapsOnPicture");
const QString kCompleteTagsKey = QStringLiteral("CompleteTags");
const QString kLivePreviewKey = QStringLiteral("LivePreview");
const QString kCheckSpellingKey = QStringLiteral("CheckSpelling");
const QString kSpellingFolderKey = QStringLiteral("SpellingFolder");
const QString kSpellingLanguageKey = QStringLiteral("SpellingLanguage");
const QString kFontNameKey = QStringLiteral("FontName");
const QString kFontSizeKey = QStringLiteral("FontSize");
const QString kFontStyleKey = QStringLiteral("FontStyle");
const QString kRecentSection = QStringLiteral("Recent");
// Bounds the reading, trimming and clearing of the list alike. If it is lowered, keys past the new
// count stay in the file untouched.
constexpr int kRecentCount = 8;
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

bool& CloseTags()
{
    static bool on = true;
    return on;
}

bool& MapsOnPicture()
{
    static bool on = true;
    return on;
}

bool& CompleteTags()
{
    static bool on = true;
    return on;
}

bool& LivePreview()
{
    static bool on = false;
    return on;
}

bool& CheckSpelling()
{
    static bool on = true;
    return on;
}

QString& SpellingFolder()
{
    static QString folder;
    return folder;
}

QString& SpellingLanguage()
{
    static QString language;
    return language;
}

QFont defaultMemoFont()
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    // A size in pixels leaves pointSizeF at -1, which is what writeFontSetting tests for.
    f.setPixelSize(13);
    return f;
}

QFont& MemoFont()
{
    // Built at the first call rather than before main, because a QFont needs the application
    // object to exist.
    static QFont font = defaultMemoFont();
    return font;
}

namespace
{
// A settings file that exists but cannot be read is left alone, since writing it would lose every
// other line; the user hears of it, and of a write that fails, once a run for each file.
QSet<QString>& toldOf()
{
    // Holds paths, shared by read and write failures, so whichever comes first for a file silences
    // the other.
    static QSet<QString> files;
    return files;
}

void tellOnce(const IniFile& ini, const QString& error, const QString& consequence)
{
    if (!toldOf().contains(ini.path())) seam::errorBox(error + QLatin1Char('\n') + consequence);
    toldOf().insert(ini.path());
}

bool readableOrTold(const IniFile& ini, const QString& consequence)
{
    QString error;
    if (ini.readable(&error)) return true;
    tellOnce(ini, error, consequence);
    return false;
}

QString& readError()
{
    static QString error;
    return error;
}
} // namespace

QString settingsReadError()
{
    return readError();
}

void readSettings()
{
    const IniFile ini(settingsFilePath());
    QString error;
    // Cleared first so that a second, successful read doesn't leave the old message behind.
    readError().clear();
    if (!ini.readable(&error)) {
        // Said by start-up once its frame is up; a later write says nothing more.
        readError() =
            error + QStringLiteral("\nThe default settings are used, and settings are not saved.");
        // Marks the file as told without showing a box. The caller must therefore show
        // settingsReadError itself, or the user hears nothing.
        toldOf().insert(ini.path());
    }
    BrowserPath() = ini.readString(kSection, kKey, QStringLiteral("ERROR"));
    // Options that are on by default are turned off only by "0"; an empty value or "yes" leaves
    // them on.
    HighlightMarkup() = ini.readString(kSection, kHighlightKey, QStringLiteral("1")).trimmed() !=
                        QLatin1String("0");
    // The memo class keeps its own default, so changing HighlightMarkup by its reference alone
    // does not reach it.
    TMemo::setHighlightingDefault(HighlightMarkup());
    const QString family = ini.readString(kSection, kFontNameKey, QString()).trimmed();
    bool sized = false;
    const double points = ini.readString(kSection, kFontSizeKey, QString()).toDouble(&sized);
    // Starts again from the default so that a repeated read keeps no family, size or style from
    // the one before.
    MemoFont() = defaultMemoFont();
    if (!family.isEmpty()) MemoFont().setFamily(family);
    // Text that is not a number, or a size outside 1 to 400, leaves the 13-pixel default in place.
    if (sized && points >= 1 && points <= 400) MemoFont().setPointSizeF(points);
    const QString style = ini.readString(kSection, kFontStyleKey, QString()).trimmed();
    if (!family.isEmpty() && !style.isEmpty()) {
        // The memo draws by weight and slant, which the style's name alone does not set.
        const QFont styled = QFontDatabase::font(family, style, 12);
        // Only weight and slant are taken from the looked-up font, so the 12 points asked for
        // there never affect the size set above.
        MemoFont().setStyleName(style);
        MemoFont().setWeight(styled.weight());
        MemoFont().setStyle(styled.style());
    }
    // Options that are off by default need exactly "1"; any other text leaves them off.
    ShowLineNumbers() = ini.readString(kSection, kLineNumbersKey, QStringLiteral("0")).trimmed() ==
                        QLatin1String("1");
    CloseTags() = ini.readString(kSection, kCloseTagsKey, QStringLiteral("1")).trimmed() !=
                  QLatin1String("0");
    CompleteTags() = ini.readString(kSection, kCompleteTagsKey, QStringLiteral("1")).trimmed() !=
                     QLatin1String("0");
    LivePreview() = ini.readString(kSection, kLivePreviewKey, QStringLiteral("0")).trimmed() ==
                    QLatin1String("1");
    MapsOnPicture() = ini.readString(kSection, kMapsOnPictureKey, QStringLiteral("1")).trimmed() !=
                      QLatin1String("0");
    CheckSpelling() = ini.readString(kSection, kCheckSpellingKey, QStringLiteral("1")).trimmed() !=
                      QLatin1String("0");
    SpellingFolder() = ini.readString(kSection, kSpellingFolderKey, QString()).trimmed();
    SpellingLanguage() = ini.readString(kSection, kSpellingLanguageKey, QString()).trimmed();
}

namespace
{
const QString kNotSaved = QStringLiteral("Settings are not saved.");

// The settings file when it can be written.
std::optional<IniFile> writableSettings()
{
    IniFile ini(settingsFilePath());
    if (!readableOrTold(ini, kNotSaved)) return std::nullopt;
    return ini;
}

// A write that failed is said once a run for each file, as an unreadable file is.
void toldIfFailed(const IniFile& ini, bool written, const QString& error)
{
    if (!written) tellOnce(ini, error, kNotSaved);
}

void writeSetting(const QString& key, const QString& value, const QString& section = kSection)
{
    const auto ini = writableSettings();
    if (!ini) return;
    QString error;
    // The error text is passed by reference, so toldIfFailed sees what writeString put there.
    // Passed by value it could be copied before the write, since the order in which arguments are
    // evaluated is not fixed.
    toldIfFailed(*ini, ini->writeString(section, key, value, &error), error);
}

QString recentKey(int i)
{
    // Index 0 is File1 and index 7 is File8.
    return QStringLiteral("File%1").arg(i + 1);
}

// Writes the list into its keys, File1 on; the keys past its end go, so the list has no empty
// entries. Only keys that change are written.
void writeRecentFiles(const QStringList& files)
{
    const auto ini = writableSettings();
    if (!ini) return;
    // Runs over all the slots, not just the list's length: with two files, File1 and File2 are
    // compared and File3 to File8 removed.
    for (int i = 0; i < kRecentCount; ++i) {
        QString error;
        if (i >= files.size())
            toldIfFailed(*ini, ini->removeKey(kRecentSection, recentKey(i), &error), error);
        else if (ini->readString(kRecentSection, recentKey(i), QString()) != files.at(i))
            toldIfFailed(*ini, ini->writeString(kRecentSection, recentKey(i), files.at(i), &error),
                         error);
    }
}
} // namespace

void writeHighlightSetting()
{
    writeSetting(kHighlightKey, HighlightMarkup() ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList recentFiles()
{
    const IniFile ini(settingsFilePath());
    QStringList files;
    for (int i = 0; i < kRecentCount; ++i) {
        const QString f = ini.readString(kRecentSection, recentKey(i), QString()).trimmed();
        // Closes gaps and keeps the first of equal entries: a, blank, a, b is read as a, b.
        if (!f.isEmpty() && !files.contains(f)) files << f;
    }
    return files;
}

void noteRecentFile(const QString& path)
{
    if (path.isEmpty()) return;
    QStringList files = recentFiles();
    // Already newest, so nothing is written. On an empty list value(0) is an empty string, which
    // can't match because an empty path has returned above.
    if (files.value(0) == path) return;
    files.removeAll(path);
    files.prepend(path);
    // Eight other files and the new one make nine; the cut drops the oldest.
    writeRecentFiles(files.mid(0, kRecentCount));
}

void dropRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // Rewrites the whole list, since later entries move up a key: dropping b from a, b, c puts c
    // in File2 and removes File3.
    if (files.removeAll(path) > 0) writeRecentFiles(files);
}

void writeFontSetting()
{
    const QFont& f = MemoFont();
    // A pixel-sized font is written as the points it shows at on this screen.
    const double points = f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF();
    writeSetting(kFontNameKey, f.family());
    // Four significant digits keep fractions of a point: 13 pixels at 96 dpi is 9.75 points and is
    // written as "9.75".
    writeSetting(kFontSizeKey, QString::number(points, 'g', 4));
    // The style as the font dialog names it ("Oblique", "Bold"), else the one the font shows in.
    writeSetting(kFontStyleKey, f.styleName().isEmpty() ? QFontInfo(f).styleName() : f.styleName());
}

void writeLineNumbersSetting()
{
    writeSetting(kLineNumbersKey, ShowLineNumbers() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeMapsOnPictureSetting()
{
    writeSetting(kMapsOnPictureKey, MapsOnPicture() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeCloseTagsSetting()
{
    writeSetting(kCloseTagsKey, CloseTags() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeCompleteTagsSetting()
{
    writeSetting(kCompleteTagsKey, CompleteTags() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeLivePreviewSetting()
{
    writeSetting(kLivePreviewKey, LivePreview() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeCheckSpellingSetting()
{
    writeSetting(kCheckSpellingKey, CheckSpelling() ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeSettings()
{
    // Writes the browser line alone; the other options have their own write functions.
    writeSetting(kKey, BrowserPath());
}

QStringList splitShellWords(const QString& line)
{
    QStringList words;
    QString word;
    // Kept apart from the word's text so that an empty quoted word counts: a "" b gives three
    // words.
    bool inWord = false;
    QChar quote; // the open quote, if any
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Tested before the backslash, which is an ordinary character inside single quotes.
        if (quote == QLatin1Char('\'')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
            continue;
        }
        // Within double quotes a backslash escapes only a double quote, backslash, dollar sign or
        // backtick and otherwise stays: "C:\dir" keeps it, while unquoted C:\dir becomes C:dir. A
        // backslash ending the line is kept as text.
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
        // A quote doesn't end the current word, so a"b c"d gives the single word ab cd.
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
    // An unclosed quote is no error: the rest of the line, blanks included, belongs to the last
    // word.
    if (inWord) words << word;
    return words;
}

bool startBrowser(const QString& commandLine, const QString& fileName)
{
    QStringList words = splitShellWords(commandLine);
    if (words.isEmpty()) return false;
    const QString program = words.takeFirst();
    // Added after the split, so a path with blanks or quotes stays one argument and needs no
    // escaping.
    if (!fileName.isEmpty()) words << fileName;
    return seam::startProgram(program, words);
}

} // namespace vek
