// Settings file, text encodings and line breaks.

#include "common/Fixtures.h"
#include "platform/FileDialog.h"
#include "platform/IniFile.h"
#include "platform/ProgramFiles.h"
#include "platform/Seams.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace vek;

namespace
{
using test::readAll;
// A void wrapper, since QVERIFY needs a function that returns nothing. On failure it returns from
// here only: the test is marked as failed, but its caller runs on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QVERIFY(test::writeAll(path, bytes));
}

// The message boxes shown while work runs.
QStringList messagesOf(const std::function<void()>& work)
{
    QStringList told;
    // The handler writes into a local list by reference, so the old one has to be back before this
    // function returns.
    const auto old = seam::setMessageHandler(
        [&](const QString&, const QString& text, seam::BoxIcon) { told << text; });
    work();
    seam::setMessageHandler(old);
    return told;
}
} // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name with _data
// fills a table. The tests share process-wide state: the VEK_CONFIG_DIR variable, the settings
// behind BrowserPath() and HighlightMarkup(), and the message, file and question handlers. A test
// that changes the variable or a handler puts it back at its end, while the settings keep their
// last values, so a test sets or reads those it checks.
class PlatformTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iniRead_data();
    void iniRead();
    void iniWriteKeepsOtherLines_data();
    void iniWriteKeepsOtherLines();
    void unreadableFileNeverWritten_data();
    void unreadableFileNeverWritten();
    void settingsFileFoundWithoutCase();
    void settingsWriteFailureIsTold();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void crlfRoundTripIsExact();
    void singleByteTextAtEveryOffset();
    void unencodableInScript_data();
    void unencodableInScript();
    void breaksWrittenAlike_data();
    void breaksWrittenAlike();
    void readRefusesNulBytes();
    void readMissingFileFails();
    void shellWords_data();
    void shellWords();
    void programFilesBesideOrInShare();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
};

void PlatformTest::iniRead_data()
{
    // The reading side asks for Browser in Options with "ERROR" as its default, so a row that
    // expects "ERROR" says the key was not found.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("ERROR");
    QTest::newRow("key") << QByteArray("[Options]\r\nBrowser=/usr/bin/firefox\r\n")
                         << QStringLiteral("/usr/bin/firefox");
    QTest::newRow("case of section and key")
        << QByteArray("[OPTIONS]\nbrowser=lynx -dump\n") << QStringLiteral("lynx -dump");
    // A key that is there with nothing after the equals sign gives an empty string, not the
    // default.
    QTest::newRow("empty value is not missing") << QByteArray("[Options]\nBrowser=\n") << QString();
    QTest::newRow("key in another section")
        << QByteArray("[Other]\nBrowser=x\n[Options]\nFoo=1\n") << QStringLiteral("ERROR");
    // Lines that are neither a section nor a key, such as a lone "=" or an unclosed "[Options",
    // must not stop the search for the real section below them.
    QTest::newRow("garbage lines around")
        << QByteArray("\x01\xff garbage\n=\n[\n[Options\n[Options]\nnonsense\nBrowser=ok\n")
        << QStringLiteral("ok");
    // The mark sits directly before the bracket, so the header is recognised only if those three
    // bytes are skipped.
    QTest::newRow("byte-order mark before the section")
        << QByteArray("\xef\xbb\xbf[Options]\r\nBrowser=bom\r\n") << QStringLiteral("bom");
    QTest::newRow("lone CR line ends")
        << QByteArray("[Options]\rX=1\rBrowser=cr\r") << QStringLiteral("cr");
}

void PlatformTest::iniRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vek.INI"));
    // Empty content means that no file is made at all, which is what the "no file" row stands for.
    if (!content.isEmpty()) writeAll(path, content);
    const QString value = IniFile(path).readString(
        QStringLiteral("Options"), QStringLiteral("Browser"), QStringLiteral("ERROR"));
    QCOMPARE(value, expected);
    // QString treats null and empty as equal, so the empty-value row passes with either kind of
    // result.
    QCOMPARE(value.isNull() || value.isEmpty(), expected.isEmpty());
}

void PlatformTest::iniWriteKeepsOtherLines_data()
{
    // Each row writes Browser=b into Options and compares the whole file byte for byte. An empty
    // "before" means the file does not exist yet; it is then created with CR LF line ends, as
    // there are no lines to copy them from.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << QByteArray("[Options]\r\nBrowser=b\r\n");
    // Section and key are matched without regard to case. The key line is rewritten with the
    // caller's spelling, so BROWSER becomes Browser, while the header keeps its own [options].
    QTest::newRow("replace key, keep the rest")
        << QByteArray("; note\r\n[Other]\r\nA=1\r\n[options]\r\nX=2\r\nBROWSER=old\r\nY=3\r\n")
        << QByteArray("; note\r\n[Other]\r\nA=1\r\n[options]\r\nX=2\r\nBrowser=b\r\nY=3\r\n");
    // The new key goes after the last line of the section that is not blank, so the blank line
    // still separates it from [Z].
    QTest::newRow("add key to section") << QByteArray("[Options]\nX=2\n\n[Z]\nQ=1\n")
                                        << QByteArray("[Options]\nX=2\nBrowser=b\n\n[Z]\nQ=1\n");
    QTest::newRow("add section") << QByteArray("[Z]\r\nQ=1\r\n")
                                 << QByteArray("[Z]\r\nQ=1\r\n\r\n[Options]\r\nBrowser=b\r\n");
    // Each line keeps its own line end; a new line takes the one most lines have.
    QTest::newRow("mixed line ends kept")
        << QByteArray("a\nb\r\nc\n") << QByteArray("a\nb\r\nc\n\n[Options]\nBrowser=b\n");
    // Two of the three lines end in CR LF, yet the replaced line keeps its LF: the most common
    // line end counts for added lines only.
    QTest::newRow("replaced key keeps its line end")
        << QByteArray("[Options]\r\nBrowser=a\nX=1\r\n")
        << QByteArray("[Options]\r\nBrowser=b\nX=1\r\n");
    // The last line keeps its CR, and the blank line put before the new section is a bare LF. The
    // two bytes now stand side by side, which is why the expected text shows CR LF there.
    QTest::newRow("final CR kept")
        << QByteArray("\nx\r") << QByteArray("\nx\r\n[Options]\nBrowser=b\n");
    QTest::newRow("unterminated key line stays so")
        << QByteArray("[Options]\nBrowser=a") << QByteArray("[Options]\nBrowser=b");
    // The last line has to be ended first, or the result would be "X=1Browser=b". The LF comes
    // from the only line that has an end.
    QTest::newRow("unterminated line before a new key")
        << QByteArray("[Options]\nX=1") << QByteArray("[Options]\nX=1\nBrowser=b\n");
    // The section behind the mark has to be found here too; otherwise a second [Options] would be
    // added at the end.
    QTest::newRow("byte-order mark kept, section found")
        << QByteArray("\xef\xbb\xbf[Options]\r\nX=1\r\n")
        << QByteArray("\xef\xbb\xbf[Options]\r\nX=1\r\nBrowser=b\r\n");
    QTest::newRow("lone CR line ends, section found")
        << QByteArray("[Options]\rBrowser=a\r[Z]\r") << QByteArray("[Options]\rBrowser=b\r[Z]\r");
    // The key is looked for in every section of that name before one is added. Stopping at the
    // first [Options] would leave two Browser keys in the file.
    QTest::newRow("key in a second section of the name")
        << QByteArray("[Options]\nX=1\n[Z]\n[Options]\nBrowser=a\n")
        << QByteArray("[Options]\nX=1\n[Z]\n[Options]\nBrowser=b\n");
}

void PlatformTest::iniWriteKeepsOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vek.ini"));
    if (!before.isEmpty()) writeAll(path, before);
    QVERIFY(IniFile(path).writeString(QStringLiteral("Options"), QStringLiteral("Browser"),
                                      QStringLiteral("b")));
    QCOMPARE(readAll(path), after);
}

void PlatformTest::unreadableFileNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // in the message
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("It is a folder");
    // The expected text comes from strerror, as the wording depends on the system and its locale.
    QTest::newRow("link to itself")
        << QStringLiteral("loop") << QString::fromLocal8Bit(std::strerror(ELOOP));
    QTest::newRow("link to nothing")
        << QStringLiteral("dangling") << QString::fromLocal8Bit(std::strerror(ENOENT));
    // Opening a named pipe for reading waits for a writer, and /dev/zero never ends. The kind of
    // file therefore has to be found out before any attempt to read it whole, or these two rows
    // would hang.
    QTest::newRow("named pipe") << QStringLiteral("pipe") << QStringLiteral("named pipe");
    QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("device");
}

void PlatformTest::unreadableFileNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vek.ini"));
    // These three kinds are made as symbolic links. The flag is compared again after the writes,
    // because a write that renames a new file into place would turn the link into a plain file.
    const bool link = kind == QLatin1String("loop") || kind == QLatin1String("dangling") ||
                      kind == QLatin1String("device");
    // Puts the chosen obstacle exactly where the settings file belongs. The loop is a link whose
    // target is its own path; the dangling link points to "none", which is never created.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("vek.ini")));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QFile::link(
            kind == QLatin1String("loop") ? path : dir.filePath(QStringLiteral("none")), path));
    const IniFile ini(path);
    QString error;
    QVERIFY(!ini.readable(&error));
    QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!ini.writeString(QStringLiteral("Options"), QStringLiteral("Browser"),
                             QStringLiteral("b")));
    QCOMPARE(QFileInfo(path).isSymLink(), link);
    // A write through the dangling link would have created its target.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none"))));

    // Through the settings: start-up goes on with the defaults, nothing is written, and the
    // user is told once.
    qputenv("VEK_CONFIG_DIR", dir.path().toLocal8Bit());
    QStringList told;
    const auto old = seam::setMessageHandler(
        [&](const QString&, const QString& text, seam::BoxIcon) { told << text; });
    // Both writers meet the same obstacle, but only the first may show a message, hence the count
    // of one below.
    BrowserPath() = QStringLiteral("x");
    writeSettings();
    writeHighlightSetting();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)) && told.first().contains(reason),
             qPrintable(told.first()));
    // Start-up: the defaults, and the reason for start-up to say.
    HighlightMarkup() = false;
    // HighlightMarkup was set to false just before, so finding it true shows that the default was
    // really put in place and not merely left over. BrowserPath likewise goes from "x" to its
    // default, "ERROR".
    readSettings();
    QCOMPARE(BrowserPath(), QStringLiteral("ERROR"));
    QVERIFY(HighlightMarkup());
    QVERIFY2(settingsReadError().contains(QDir::toNativeSeparators(path)) &&
                 settingsReadError().contains(reason) &&
                 settingsReadError().contains(QStringLiteral("default settings")),
             qPrintable(settingsReadError()));
    // With the variable gone, settings are read from another place. The error describes the latest
    // read only, so this one has to clear it.
    qunsetenv("VEK_CONFIG_DIR");
    readSettings();
    QVERIFY(settingsReadError().isEmpty());
    seam::setMessageHandler(old);
    // After all the reads and writes the obstacle is still what it was, neither replaced nor
    // removed.
    QCOMPARE(QFileInfo(path).isSymLink(), link);
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
}

void PlatformTest::settingsFileFoundWithoutCase()
{
    QTemporaryDir dir;
    qputenv("VEK_CONFIG_DIR", dir.path().toLocal8Bit());
    // The value is read once before it is changed, which proves that this very file was found.
    writeAll(dir.filePath(QStringLiteral("vek.ini")), "[Options]\nBrowser=xdg-open\n");
    readSettings();
    QCOMPARE(BrowserPath(), QStringLiteral("xdg-open"));
    BrowserPath() = QStringLiteral("other browser");
    writeSettings();
    // The file found without regard to case is the one written; no second file appears.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vek.ini")});
    // Reads the value back from disk: had the write gone nowhere, this would bring back "xdg-open"
    // in place of the value in memory.
    readSettings();
    QCOMPARE(BrowserPath(), QStringLiteral("other browser"));
    qunsetenv("VEK_CONFIG_DIR");
}

// A settings file that cannot be written is said once a run, with the file and the reason.
void PlatformTest::settingsWriteFailureIsTold()
{
    QTemporaryDir dir;
    // A file where the configuration folder's parent would be: nothing can be made inside.
    writeAll(dir.filePath(QStringLiteral("config")), "x");
    // "config" is a plain file, so any path below it fails with ENOTDIR. Unlike missing
    // permissions, this also stops a test that runs as root.
    qputenv("VEK_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config/vek"))));
    // Taken while the variable is still set, as the checks that use the path come after it is
    // removed.
    const QString path = settingsFilePath();
    // Three different writers fail one after another, and together they may produce a single
    // message.
    const QStringList told = messagesOf([&] {
        BrowserPath() = QStringLiteral("x");
        writeSettings();
        writeHighlightSetting();
        noteRecentFile(dir.filePath(QStringLiteral("page.htm")));
    });
    qunsetenv("VEK_CONFIG_DIR");
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)) &&
                 told.first().contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))) &&
                 told.first().endsWith(QStringLiteral("Settings are not saved.")),
             qPrintable(told.first()));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("config"))), QByteArray("x"));
}

void PlatformTest::decode_data()
{
    // The encoding column holds the number of the enum value: 0 for the rows read as UTF-8, 1 for
    // those read as Windows-1252. CR LF, LF and a lone CR all become "\n" in the text, and plain
    // ASCII counts as UTF-8.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::newRow("ascii crlf") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << 0;
    QTest::newRow("lf and lone cr") << QByteArray("a\nb\rc") << QStringLiteral("a\nb\nc") << 0;
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9") << 0;
    QTest::newRow("utf-8 bom kept")
        << QByteArray("\xef\xbb\xbfx") << QStringLiteral("\ufeffx") << 0;
    // An 0xE9 followed by a space is not valid UTF-8, so the whole text is read as Windows-1252.
    // There 0x80 is the euro sign, and 0x93 and 0x94 are the curly quotes.
    QTest::newRow("1252") << QByteArray("caf\xe9 \x80 \x93q\x94")
                          << QStringLiteral("caf\u00e9 \u20ac \u201cq\u201d") << 1;
    // Windows-1252 assigns no character to the first five bytes. Each becomes the code point of
    // the same number, 0x81 giving U+0081, so that saving can restore it.
    QTest::newRow("1252 undefined bytes kept")
        << QByteArray("\x81\x8d\x8f\x90\x9d\xff")
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d\u00ff") << 1;
}

void PlatformTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, encoding);
    TextEncoding enc;
    // enc has no value until this call fills it, so the text is compared first and the encoding
    // after it.
    QCOMPARE(decodeText(bytes, &enc), text);
    QCOMPARE(int(enc), encoding);
}

void PlatformTest::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    // encodeText ends each line with CR LF and adds the final break if it is missing. Text without
    // any character has no lines and gets none, while a single "\n" is one empty line and gives
    // one CR LF.
    QTest::newRow("empty text, no lines") << QString() << 0 << QByteArray();
    QTest::newRow("final break added") << QStringLiteral("a\nb") << 0 << QByteArray("a\r\nb\r\n");
    QTest::newRow("final break kept once") << QStringLiteral("a\n") << 0 << QByteArray("a\r\n");
    QTest::newRow("one empty line") << QStringLiteral("\n") << 0 << QByteArray("\r\n");
    QTest::newRow("utf-8") << QStringLiteral("\u00e9\u20ac") << 0
                           << QByteArray("\xc3\xa9\xe2\x82\xac\r\n");
    // U+0081 goes back to the byte 0x81, the counterpart of the undefined bytes kept in decoding.
    QTest::newRow("1252") << QStringLiteral("\u00e9\u20ac\u0081") << 1
                          << QByteArray("\xe9\x80\x81\r\n");
    // Characters outside the set are written as decimal character references: U+2192 is 8594 and
    // U+1F600 is 128512. The second takes two UTF-16 units in a QString, yet must give one
    // reference, not two.
    QTest::newRow("1252 cannot hold it")
        << QStringLiteral("a\u2192b\U0001F600") << 1 << QByteArray("a&#8594;b&#128512;\r\n");
}

void PlatformTest::encode()
{
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeText(text, TextEncoding(encoding)), bytes);
}

void PlatformTest::crlfRoundTripIsExact()
{
    // Long lines, 1252 bytes, empty lines: loading and saving gives back the same bytes.
    QByteArray bytes;
    // The text ends in CR LF throughout because encodeText writes nothing else. The single 0xE9
    // before a CR is invalid UTF-8, so it decides the encoding for all of it, including the long
    // ASCII line; saving with the returned encoding gives one byte again.
    bytes += QByteArray(70000, 'x') + "\r\n\r\n";
    bytes += "caf\xe9\r\n";
    bytes += QByteArray(300, '<') + "\r\n";
    TextEncoding enc;
    const QString text = decodeText(bytes, &enc);
    QCOMPARE(encodeText(text, enc), bytes);
}

// Windows-1252 and Latin-1 are read and written in runs of ASCII eight bytes at a time: a byte
// above 0x7F at every place in and around those runs, and runs that end a line.
void PlatformTest::singleByteTextAtEveryOffset()
{
    // The first loop moves 0xE9 through offsets 0 to 19, more than two blocks of eight. The second
    // puts 0, 3, 6 or 9 letters before the next high byte. With 3 and 3, 0xE9 is at offset 3 and
    // 0x80 at offset 7, the last place of the first block.
    for (int before = 0; before < 20; ++before) {
        for (int between = 0; between < 10; between += 3) {
            const QByteArray a(before, 'a');
            const QByteArray b(between, 'b');
            const QByteArray bytes = a + "\xe9" + b + "\x80xyz\r\n" + b + "\xff\r\n";
            const QString text = QString::fromLatin1(a) + u'\u00e9' + QString::fromLatin1(b) +
                                 QStringLiteral("\u20acxyz\n") + QString::fromLatin1(b) +
                                 QStringLiteral("\u00ff\n");
            const DecodedFile read = decodeFile(bytes, TextEncoding::Windows1252);
            QCOMPARE(QString::fromUtf8(read.utf8), text);
            // The line ends found while reading are handed back to the writer; the UTF-8 text
            // holds only "\n", so the CR LF could not be restored without them.
            QCOMPARE(encodeFile(read.utf8, TextEncoding::Windows1252, read.ends, false, false),
                     bytes);
            // Latin-1 has no euro: the same bytes read as U+0080.
            const DecodedFile latin = decodeFile(bytes, TextEncoding::Latin1);
            // The replacement works on a copy, as replace() changes the string it is called on.
            QCOMPARE(QString::fromUtf8(latin.utf8),
                     QString(text).replace(QChar(0x20AC), QChar(0x80)));
            QCOMPARE(encodeFile(latin.utf8, TextEncoding::Latin1, latin.ends, false, false), bytes);
        }
    }
}

void PlatformTest::unencodableInScript_data()
{
    // The offset is that of the first character the encoding cannot hold, in bytes of the UTF-8
    // text, where a character reference would not be understood: in a script, a style or a
    // comment. It is -1 if there is none; in ordinary markup such a character does not count.
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("inComment");
    const int w1252 = int(TextEncoding::Windows1252);
    const int latin1 = int(TextEncoding::Latin1);
    // U+2192 (three bytes) no single-byte set holds; the euro 1252 holds and Latin-1 does not.
    QTest::newRow("outside any script")
        << QByteArray("<p>\xe2\x86\x92</p>") << w1252 << -1 << false;
    // <script> takes 8 bytes and a=" takes 3, so the arrow starts at 11.
    QTest::newRow("in a script") << QByteArray("<script>a=\"\xe2\x86\x92\"</script>") << w1252 << 11
                                 << false;
    // Offsets count bytes, not characters: 3 for <p>, 2 for the accented letter and 15 for the tag
    // make 20. A tab ends the element's name just as a space would.
    QTest::newRow("upper case, after a tab")
        << QByteArray("<p>\xc3\xa9<SCRIPT\ttype=x>\xe2\x86\x92") << w1252 << 20 << false;
    QTest::newRow("a style the set holds")
        << QByteArray("<style>\xe2\x82\xac</style>") << w1252 << -1 << false;
    QTest::newRow("a style Latin-1 cannot hold")
        << QByteArray("<style>\xe2\x82\xac</style>") << latin1 << 7 << false;
    // One letter, the four bytes that open the comment and a space put the arrow at 6. Here the
    // flag has to say that it is in a comment.
    QTest::newRow("in a comment") << QByteArray("x<!-- \xe2\x86\x92 -->") << w1252 << 6 << true;
    QTest::newRow("after the end tag, any case")
        << QByteArray("<script>x</ScRiPt>\xe2\x86\x92") << w1252 << -1 << false;
    // The whole element name has to match; beginning with "script" is not enough.
    QTest::newRow("not a script element")
        << QByteArray("<scripts>\xe2\x86\x92</scripts>") << w1252 << -1 << false;
    // The finished comment takes 10 bytes and the tag 8, hence 18. The flag is false because the
    // comment was closed before the script began.
    QTest::newRow("after a comment, in a script")
        << QByteArray("<!-- a --><script>\xf0\x9f\x98\x80</script>") << w1252 << 18 << false;
    QTest::newRow("UTF-8 holds everything")
        << QByteArray("<script>\xe2\x86\x92</script>") << int(TextEncoding::Utf8) << -1 << false;
}

void PlatformTest::unencodableInScript()
{
    QFETCH(QByteArray, utf8);
    QFETCH(int, encoding);
    QFETCH(int, offset);
    QFETCH(bool, inComment);
    // Starts as the opposite of what is expected, so a function that never sets it fails the test.
    // Without a hit the flag is not looked at.
    bool comment = !inComment;
    // The namespace is needed: inside the class the plain name would find the test slot of the
    // same name.
    QCOMPARE(vek::unencodableInScript(utf8, TextEncoding(encoding), &comment), qsizetype(offset));
    if (offset >= 0) QCOMPARE(comment, inComment);
}

void PlatformTest::breaksWrittenAlike_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lineEnd");
    // Breaks at every place in and around sixteen-byte blocks, runs of them, and texts longer
    // than one piece written (256 KB), with a break across its end.
    QByteArray everyFew;
    // Lines of 0 to 40 letters are repeated until the text passes 300000 bytes, which is more than
    // the 262144 of one piece. The changing lengths move the breaks through all places of a block.
    for (int i = 0; everyFew.size() < 300000; ++i)
        everyFew += QByteArray(i % 41, char('a' + i % 26)) + '\n';
    // The rows with 15, 16 and 17 letters put the break on the last byte of the first block, the
    // first of the second and the one after it.
    const struct {
        const char* name;
        QByteArray text;
    } texts[] = {
        {"empty", QByteArray()},
        {"one break", "\n"},
        {"breaks only", QByteArray(40, '\n')},
        {"no final break", "abc\ndef"},
        {"15 then break", QByteArray(15, 'x') + "\nend"},
        {"16 then break", QByteArray(16, 'x') + "\nend"},
        {"17 then break", QByteArray(17, 'x') + "\n"},
        {"two breaks in a block", "ab\ncd\nef\ngh\nijklmnopqrstuvw\n"},
        {"utf-8", "caf\xc3\xa9 \xe2\x82\xac\n\xf0\x9f\x98\x80 and more text\n"},
        {"lines of every length", everyFew},
        {"a line longer than a piece", QByteArray(300000, 'y') + "\nz\n"},
    };
    // Each text is tried with both line ends because CR LF makes the output longer than the input,
    // while CR keeps its length.
    for (const auto& t : texts) {
        QTest::addRow("%s, CR LF", t.name) << t.text << int(LineEnd::CrLf);
        QTest::addRow("%s, CR", t.name) << t.text << int(LineEnd::Cr);
    }
}

void PlatformTest::breaksWrittenAlike()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lineEnd);
    LineEnds ends;
    ends.dominant = LineEnd(lineEnd);
    QByteArray expected = text;
    // The expected bytes come from a plain search and replace, which knows nothing of blocks or
    // pieces.
    expected.replace('\n', lineEndBytes(ends.dominant).toByteArray());
    // Unlike encodeText, this call adds no final break: "abc\ndef" becomes "abc\r\ndef" and stops
    // there.
    QCOMPARE(encodeFile(text, TextEncoding::Utf8, ends, false, false), expected);
    // The first flag puts the byte-order mark in front. For the empty text the mark is then the
    // whole output.
    QCOMPARE(encodeFile(text, TextEncoding::Utf8, ends, true, false), "\xEF\xBB\xBF" + expected);
}

void PlatformTest::readRefusesNulBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bin.htm"));
    // The length is given because the array would otherwise end at the NUL byte and hold only
    // "ab".
    writeAll(path, QByteArray("ab\0cd", 5));
    QString text, error;
    TextEncoding enc;
    QVERIFY(!readTextFile(path, text, enc, &error));
    QVERIFY2(error.contains(QStringLiteral("not a text file")), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("ab\0cd", 5));
}

void PlatformTest::readMissingFileFails()
{
    QString text, error;
    TextEncoding enc;
    QVERIFY(!readTextFile(QStringLiteral("/nonexistent/x.htm"), text, enc, &error));
    QVERIFY(error.contains(QStringLiteral("/nonexistent/x.htm")));
    // A folder exists but is not a file to read, so it needs a message of its own instead of empty
    // text.
    QVERIFY(!readTextFile(QDir::tempPath(), text, enc, &error));
    QVERIFY(error.contains(QStringLiteral("folder")));
}

void PlatformTest::shellWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    // Blanks at either end and double blanks between words give no empty words.
    QTest::newRow("plain") << QStringLiteral("  firefox  -new-tab ")
                           << QStringList{QStringLiteral("firefox"), QStringLiteral("-new-tab")};
    QTest::newRow("double quotes")
        << QStringLiteral("\"/opt/my browser/run\" -x")
        << QStringList{QStringLiteral("/opt/my browser/run"), QStringLiteral("-x")};
    // Between single quotes a backslash and a double quote are ordinary characters. In the next
    // row the backslash has its effect: outside quotes it keeps a blank in the word, and in double
    // quotes it gives a literal quote.
    QTest::newRow("single quotes keep everything")
        << QStringLiteral("'a \\ \"b\"' c")
        << QStringList{QStringLiteral("a \\ \"b\""), QStringLiteral("c")};
    QTest::newRow("backslash") << QStringLiteral("my\\ browser \"q\\\"\"")
                               << QStringList{QStringLiteral("my browser"), QStringLiteral("q\"")};
    // A pair of quotes with nothing inside still makes a word, so an empty argument can be passed
    // on.
    QTest::newRow("empty quotes are a word")
        << QStringLiteral("b '' x")
        << QStringList{QStringLiteral("b"), QString(), QStringLiteral("x")};
    // The dollar sign, semicolon and star stay as they are: the line is only split, so no variable
    // is replaced, no second command begins and no file names are filled in.
    QTest::newRow("no expansion") << QStringLiteral("echo $HOME;rm *")
                                  << QStringList{QStringLiteral("echo"), QStringLiteral("$HOME;rm"),
                                                 QStringLiteral("*")};
}

void PlatformTest::shellWords()
{
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QCOMPARE(splitShellWords(line), words);
}

void PlatformTest::programFilesBesideOrInShare()
{
    // An installed prefix: bin/ holds the program, share/vek/ its files.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/vek")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString shared = prefix.filePath(QStringLiteral("share/vek/vek.gif"));
    // None there: the name beside the program, where an error message should point.
    QCOMPARE(programFileIn(bin, QStringLiteral("vek.gif")), bin + QStringLiteral("/vek.gif"));
    QVERIFY(test::writeAll(shared, "GIF89a"));
    // The folder passed in is bin, so the file is found in share/vek beside it. The shared file is
    // made before the one in bin, so that each lookup differs from the last by one file.
    QCOMPARE(programFileIn(bin, QStringLiteral("vek.gif")), shared);
    // Beside the program comes first.
    QVERIFY(test::writeAll(bin + QStringLiteral("/vek.gif"), "GIF89a"));
    QCOMPARE(programFileIn(bin, QStringLiteral("vek.gif")), bin + QStringLiteral("/vek.gif"));
}

void PlatformTest::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QStringList>("chosen"); // the name chosen at each showing ("": Cancel)
    QTest::addColumn<QList<int>>("replies"); // the answers to the questions, in order
    QTest::addColumn<QString>("expected");   // the name execute() gives; "": it gave false
    // Turns plain strings into a table row. An empty string in the list of names later acts as
    // Cancel in the dialog.
    const auto row = [](const char* name, bool save, bool prompt,
                        std::initializer_list<const char*> chosen, QList<int> replies,
                        const char* expected) {
        QStringList names;
        for (const char* c : chosen)
            names << QString::fromLatin1(c);
        QTest::newRow(name) << save << prompt << names << replies << QString::fromLatin1(expected);
    };
    row("a new name: no question", true, true, {"new.htm"}, {}, "new.htm");
    row("an existing file, OK replaces", true, true, {"old.htm"}, {mrOk}, "old.htm");
    // The first showing gives old.htm, and the question is answered with Cancel; the second gives
    // new.htm, which needs no question. That makes two showings and one question.
    row("an existing file, Cancel shows the dialog again", true, true, {"old.htm", "new.htm"},
        {mrCancel}, "new.htm");
    row("Cancel, then the dialog cancelled", true, true, {"old.htm", ""}, {mrCancel}, "");
    row("Cancel twice, then OK", true, true, {"old.htm", "old.htm", "old.htm"},
        {mrCancel, mrCancel, mrOk}, "old.htm");
    row("a folder is no file to replace", true, true, {"sub"}, {}, "sub");
    row("without the prompt", true, false, {"old.htm"}, {}, "old.htm");
    row("open asks nothing", false, true, {"old.htm"}, {}, "old.htm");
}

void PlatformTest::saveAsksBeforeReplacing()
{
    QFETCH(bool, save);
    QFETCH(bool, prompt);
    QFETCH(QStringList, chosen);
    QFETCH(QList<int>, replies);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("old.htm")), "x");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    FileDialog dlg(save ? FileDialog::Save : FileDialog::Open);
    dlg.Title = QStringLiteral("Salvando...");
    dlg.OverwritePrompt = prompt;
    int showings = 0;
    // Stands in for the dialog and takes the next name at each showing. Past the end of the list
    // value() gives an empty name, which cancels, so a dialog shown too often ends instead of
    // looping for ever.
    seam::setFileHandler([&](FileDialog& d) {
        const QString name = chosen.value(showings++);
        if (name.isEmpty()) return false;
        d.FileName = dir.filePath(name);
        return true;
    });
    QStringList questions;
    // The question is stored first, so its index is the size less one. An unplanned question is
    // answered with Cancel and shows up in the count below.
    seam::setOkCancelHandler([&](const QString& caption, const QString& text, seam::BoxIcon, int) {
        questions << caption + QLatin1Char('|') + text;
        return replies.value(questions.size() - 1, mrCancel);
    });
    const bool accepted = dlg.execute();
    // Both handlers refer to local variables, so they are removed before the first check that
    // could leave the function.
    seam::resetAll();
    QCOMPARE(accepted, !expected.isEmpty());
    if (accepted) QCOMPARE(dlg.FileName, dir.filePath(expected));
    // Exact counts catch a question asked needlessly as well as one left out.
    QCOMPARE(showings, chosen.size());
    QCOMPARE(questions.size(), replies.size());
    // The caption is the dialog's own title, and the text names the file without its folder.
    for (const QString& q : questions)
        QCOMPARE(q,
                 QStringLiteral("Salvando...|old.htm already exists.\nDo you want to replace it?"));
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
