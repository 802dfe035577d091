#pragma once
// The program's settings in "Vek.INI" section "Options": the browser's command line (key
// "Browser"), whether the memos colour the markup (key "Highlight", 1 or 0), whether document
// windows number their lines (key "LineNumbers", 1 or 0), close and complete tags (keys
// "CloseTags" and "CompleteTags", 1 or 0), the live preview (key "LivePreview", 1 or 0) and
// their font.

#include <QFont>
#include <QString>
#include <QStringList>

namespace vek
{

// The browser command line: what start-up read, or what the user last entered.
QString& BrowserPath();

// The settings file's full path in the configuration folder (name matched without case).
QString settingsFilePath();
// Reads the browser key into BrowserPath ("ERROR" when missing, "" when present and empty) and
// the highlight key into HighlightMarkup. A settings file that exists but cannot be read (a
// pipe or a device among them, which are never opened) gives the defaults.
void readSettings();
// Why the last readSettings found the file unreadable, for start-up to say once its frame is
// shown (a later write then says nothing more); empty when it was read or is missing.
QString settingsReadError();
// Whether markup is highlighted: on unless the file says "Highlight=0".
bool& HighlightMarkup();
// Writes HighlightMarkup back; other lines stay as they were.
void writeHighlightSetting();
// Whether document windows show line numbers: off unless the file says "LineNumbers=1".
bool& ShowLineNumbers();
// Writes ShowLineNumbers back; other lines stay as they were.
void writeLineNumbersSetting();
// Whether typing "</" offers the end tag of the innermost open element: on unless the file
// says "CloseTags=0".
bool& CloseTags();
void writeCloseTagsSetting();
// Whether element and attribute names are offered as they are typed: on unless the file says
// "CompleteTags=0".
bool& CompleteTags();
void writeCompleteTagsSetting();
// Whether the live preview pane is shown beside the documents: off unless the file says
// "LivePreview=1".
bool& LivePreview();
void writeLivePreviewSetting();
// Whether Edit Tag opens a map of the page (its map tag, an area, a picture using it) in the
// map editor on its picture: on unless the file says "MapsOnPicture=0". Off, the Map Name prompt
// and the Area dialog edit those tags one by one.
bool& MapsOnPicture();
void writeMapsOnPictureSetting();
// Whether document windows mark misspelt words: on unless the file says "CheckSpelling=0".
bool& CheckSpelling();
void writeCheckSpellingSetting();
// The folder of Hunspell dictionaries looked in before the system's (key "SpellingFolder"),
// and the language of pages that declare none (key "SpellingLanguage"); empty unless set.
QString& SpellingFolder();
QString& SpellingLanguage();
// The document windows' font: 13-pixel sans serif unless the file names one (keys "FontName",
// "FontSize", the size in points, and "FontStyle", the style's name as the font dialog lists it).
QFont& MemoFont();
// The font new document windows start with.
QFont defaultMemoFont();
// Writes MemoFont back; other lines stay as they were.
void writeFontSetting();
// Writes BrowserPath back; other bytes of the file stay as they were. An existing file that
// cannot be read is not written; that and a write that fails are told once a run.
void writeSettings();

// The documents last opened or saved, newest first, at most 8 (section "Recent", keys File1 to
// File8). Read from the file at each call, so every window and the next start see the same list.
QStringList recentFiles();
// Puts a document's full path at the top of the list, once; the ninth and older fall off.
void noteRecentFile(const QString& path);
// Takes a document off the list.
void dropRecentFile(const QString& path);

// Splits a command line into words as a shell does: blanks separate words, single and double
// quotes group them, a backslash takes the next character literally. Nothing is expanded.
QStringList splitShellWords(const QString& line);

// Starts the browser without a shell: the command line is split into program and arguments the
// way a shell splits words, and fileName, when given, is appended as one more argument.
bool startBrowser(const QString& commandLine, const QString& fileName);

} // namespace vek
