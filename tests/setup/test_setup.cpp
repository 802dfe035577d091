// Tests of the installer: LZ expansion, the target folder rules, complete and failed
// installations through the real window.

#include "LzExpand.h"
#include "SetupFiles.h"
#include "SetupMessage.h"
#include "TVekSetupForm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace vek;

namespace
{

// A file that cannot be opened gives the same empty result as an empty file, so a test that has to
// tell them apart must check for existence separately.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write may still sit in QFile's buffer when write() returns, so flush() is what brings an
// error from the disk to light.
bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() &&
           f.flush();
}

// Pseudo-random bytes, the same every run.
QByteArray noise(int size, quint32 seed)
{
    // The sequence depends on the seed alone. Tests rely on this when they call noise() twice with
    // the same arguments to get an input and the output expected from it.
    QRandomGenerator gen(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (char& c : data)
        c = static_cast<char>(gen.bounded(256));
    return data;
}

// Text with repeats near and far, so the compressor uses back references.
QByteArray markup(int lines)
{
    // The text repeats after 37 lines: 10 of 40 bytes and 27 of 41, together 1507. That is well
    // within the 4096 bytes a back reference can reach.
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "<p align=CENTER>Line " + QByteArray::number(i % 37) + " of the page</p>\r\n";
    return text;
}

// Runs mscompress on the named files in `dir`; each NAME gets a NAME_ beside it.
void runMscompress(const QString& dir, const QStringList& names)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("mscompress"));
    QVERIFY2(!tool.isEmpty(), "mscompress is not installed");
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(tool, names);
    QVERIFY(p.waitForFinished(30000));
    // The exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

// Gives the compressed form of the data, or an empty array if the tool left no file.
QByteArray compressed(const QByteArray& data)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("data");
    if (!writeAll(dir.filePath(name), data)) return {};
    runMscompress(dir.path(), {name});
    return readAll(dir.filePath(QStringLiteral("data_")));
}

// Hand-made SZDD files whose data are literals only (a flag byte 0xFF, then eight bytes), so they
// do not depend on mscompress.
QByteArray literalSzdd(const QByteArray& eight, quint32 length)
{
    QByteArray file("SZDD\x88\xF0\x27\x33", 8);
    file += 'A';
    file += 't';
    // The length is stored low byte first: 8 becomes 08 00 00 00.
    for (int i = 0; i < 4; ++i)
        file += static_cast<char>((length >> (8 * i)) & 0xFF);
    return file + '\xFF' + eight;
}

// This header is 12 bytes long: the length follows the signature directly, with no format byte or
// letter between them.
QByteArray literalQBasic(const QByteArray& eight, quint32 length)
{
    QByteArray file("SZ \x88\xF0\x27\x33\xD1", 8);
    for (int i = 0; i < 4; ++i)
        file += static_cast<char>((length >> (8 * i)) & 0xFF);
    return file + '\xFF' + eight;
}

// ok starts out false, so an Expansion returned early, before lzExpand() ran, counts as a failure.
struct Expansion {
    bool ok = false;
    QByteArray output;
};

// Runs lzExpand() from one file to another. With a destination given, such as a device that
// refuses writes, the output is not read back and only ok has a meaning.
Expansion expand(const QByteArray& input, const QString& destination = QString())
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString out = destination.isEmpty() ? dir.filePath(QStringLiteral("out")) : destination;
    writeAll(in, input);
    QFile source(in);
    QFile target(out);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) return {};
    Expansion e;
    // ok is fixed before target is closed, so lzExpand() itself has to push its output out and
    // notice a failed write. An error that showed up only at close() would be missed.
    e.ok = lzExpand(source, target);
    target.close();
    if (destination.isEmpty()) e.output = readAll(out);
    return e;
}

const QByteArray settingsText("[Options]\r\nBrowser=xdg-open\r\n");

struct Message {
    QString text;
    QString caption;
    QString copyLabel; // what the window showed when the box came up
};

// A temporary world for one installation: the compressed set in <root>/set (the current
// folder while the fixture lives), HOME at <root>/home, the configuration folder at
// <root>/config, and the message box answered by a recorder.
class Installation
{
public:
    // Changes the current folder, HOME, VEK_CONFIG_DIR and the message handler, which belong to
    // the whole process, so two fixtures must not live at the same time. It has to be created
    // before the form, which takes its default target from HOME.
    Installation()
    {
        m_previousDir = QDir::currentPath();
        QDir(m_root.path()).mkdir(QStringLiteral("set"));
        QDir(m_root.path()).mkdir(QStringLiteral("home"));
        originals[QStringLiteral("readme.txt")] = "Vek HTML Editor\nRun vek to start it.\n";
        originals[QStringLiteral("vek.gif")] = "GIF89a" + noise(700, 7);
        // The literal is split because E and F are hex digits: in one piece, "\x7FELF" would be
        // read with the E as part of the escape.
        originals[QStringLiteral("vek")] = "\x7F"
                                           "ELF" +
                                           noise(3000, 3) + markup(400);
        originals[QStringLiteral("vek.ini")] = settingsText;
        QStringList names;
        for (auto it = originals.cbegin(); it != originals.cend(); ++it) {
            writeAll(setPath(it.key()), it.value());
            names << it.key();
        }
        runMscompress(setDir(), names);
        for (const QString& name : names) {
            // mscompress adds an underscore to the name, while the installer looks for one in
            // place of the last letter: vek_ becomes ve_, and vek.gif_ becomes vek.gi_.
            QFile::rename(setPath(name + u'_'), setPath(compressedName(name)));
            QFile::remove(setPath(name)); // only the compressed set stays
        }
        // The installer looks for its compressed files in the current folder.
        QDir::setCurrent(setDir());
        qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
        qputenv("VEK_CONFIG_DIR", configDir().toLocal8Bit());
        // Takes the place of a modal box, which would wait for a click. The label is read at this
        // moment because it tells how far the installation had come. If the parent is not the
        // form, the cast gives null and the label text stays empty.
        setSetupMessageHandler(
            [this](QWidget* parent, const QString& text, const QString& caption) {
                auto* form = qobject_cast<TVekSetupForm*>(parent);
                messages.append({text, caption, form ? form->CopyLabel->text() : QString()});
            });
    }

    ~Installation()
    {
        // The handler holds a pointer to this object, so it has to go first. The current folder is
        // moved back while the temporary tree still exists: m_root deletes it only after this body
        // has run.
        setSetupMessageHandler({});
        QDir::setCurrent(m_previousDir);
    }

    QString root() const { return m_root.path(); }
    QString path(const QString& rel) const { return m_root.path() + u'/' + rel; }
    QString setDir() const { return path(QStringLiteral("set")); }
    QString setPath(const QString& name) const { return setDir() + u'/' + name; }
    QString configDir() const { return path(QStringLiteral("config")); }

    // Every file and folder under the root outside `skip`, with a digest of each file's bytes.
    QMap<QString, QByteArray> snapshot(const QStringList& skip) const
    {
        QMap<QString, QByteArray> entries;
        // System is needed to list broken links and devices, and Hidden for names that start with
        // a dot; otherwise such entries could appear or vanish unnoticed.
        QDirIterator it(m_root.path(),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const bool skipped = std::any_of(skip.cbegin(), skip.cend(), [&](const QString& s) {
                // The slash keeps a skipped folder from hiding its neighbours: skipping VEK leaves
                // VEK2 in the result.
                return p == s || p.startsWith(s + u'/');
            });
            if (!skipped)
                entries[p] = it.fileInfo().isFile()
                                 ? QCryptographicHash::hash(readAll(p), QCryptographicHash::Sha1)
                                 : QByteArray("folder");
        }
        return entries;
    }

    QMap<QString, QByteArray> originals; // installed name -> bytes
    QList<Message> messages;

private:
    QTemporaryDir m_root;
    QString m_previousDir;
};

// Tells where a file must land: the settings go to the configuration folder, whatever target was
// typed, and the rest into the target.
QString installedPath(const Installation& inst, const QString& target, const SetupFile& file)
{
    return file.destination == SetupDestination::ConfigFolder
               ? inst.configDir() + u'/' + file.installedName
               : target + u'/' + file.installedName;
}

} // namespace

// The first three tests call lzExpand() directly and targetFolder calls makeTargetFolder(). The
// others drive the real form, each with an Installation of its own.
class SetupTest : public QObject
{
    Q_OBJECT

private slots:
    void expansion_data();
    void expansion();
    void damagedCompressedFile_data();
    void damagedCompressedFile();
    void writeFailure_data();
    void writeFailure();

    void initialWindow();
    void targetFolder_data();
    void targetFolder();
    void completeInstallation_data();
    void completeInstallation();
    void failedInstallation_data();
    void failedInstallation();
    void keyboardInstallation();
    void closeWithoutInstalling_data();
    void closeWithoutInstalling();
};

void SetupTest::expansion_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray text = markup(120);
    const QByteArray random = noise(100000, 1);
    const QByteArray run(50000, 'a');
    QByteArray far; // repeats 5000 bytes apart, farther than the 4096-byte window
    // The same seed makes the same 5000 bytes each time round, random within themselves. The
    // expander has to go round its window several times to get through them.
    for (int i = 0; i < 8; ++i)
        far += noise(5000, 2);
    // With no repeats to refer back to, the sixteen literals fill two groups of eight exactly, so
    // the data end where the next flag byte would stand.
    const QByteArray sixteen("0123456789abcdef");

    QTest::newRow("compressed markup") << compressed(text) << text;
    QTest::newRow("compressed random bytes") << compressed(random) << random;
    QTest::newRow("compressed long run") << compressed(run) << run;
    QTest::newRow("compressed repeats beyond window") << compressed(far) << far;
    QTest::newRow("compressed 16 bytes") << compressed(sixteen) << sixteen;
    // mscompress writes one stray byte for an empty file; the header's size 0 wins.
    QTest::newRow("compressed empty file") << compressed(QByteArray()) << QByteArray();
    // The two hand-made files reach each header form without the tool.
    QTest::newRow("hand-made SZDD") << literalSzdd("ABCDEFGH", 8) << QByteArray("ABCDEFGH");
    QTest::newRow("hand-made QBasic SZDD")
        << literalQBasic("ABCDEFGH", 8) << QByteArray("ABCDEFGH");
    QTest::newRow("plain text unchanged") << text << text;
    QTest::newRow("plain binary larger than a buffer") << noise(200000, 4) << noise(200000, 4);
    // Three bytes are fewer than the signature has, but these do not begin like one, so they are
    // copied as they are.
    QTest::newRow("plain short file unchanged") << QByteArray("hi\n") << QByteArray("hi\n");
    // Only the first four bytes match. The decision to expand must rest on all eight bytes of the
    // signature, or a text like this one would be taken for a damaged file.
    const QByteArray lookalike("SZDD is what COMPRESS.EXE writes\n");
    QTest::newRow("plain file starting with SZDD") << lookalike << lookalike;
}

void SetupTest::expansion()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Expansion e = expand(input);
    QVERIFY(e.ok);
    // The sizes come first, so that a failure reports both lengths. The content is then compared
    // with QVERIFY, which prints none of the bytes.
    QCOMPARE(e.output.size(), expected.size());
    QVERIFY(e.output == expected);
}

void SetupTest::damagedCompressedFile_data()
{
    QTest::addColumn<QByteArray>("input");

    const QByteArray good = compressed(markup(80));
    // Stops here if the tool gave nothing, because the lines below write into the bytes at offsets
    // 8 to 13.
    QVERIFY(good.size() > 100);
    QByteArray wrongFormat = good;
    // Offset 8 is the format byte, directly after the signature; 'A' is the value that can be
    // expanded.
    wrongFormat[8] = 'B';
    QByteArray longer = good; // header claims one byte more than the data holds
    const quint32 size = markup(80).size() + 1;
    // Offsets 10 to 13 hold the expanded length, low byte first. The data are left alone, so they
    // run out one byte before the length claimed.
    for (int i = 0; i < 4; ++i)
        longer[10 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);

    // An empty source is an error, not an empty result. An empty file in compressed form still has
    // a header with length 0, as in expansion_data().
    QTest::newRow("empty file") << QByteArray();
    // These three bytes are "SZD", the beginning of a signature. That makes the file a damaged
    // one, while "hi\n", just as short, counts as plain text.
    QTest::newRow("cut inside the signature") << good.left(3);
    QTest::newRow("signature only") << good.left(8);
    // 12 of the 14 header bytes: the length field has lost its upper half.
    QTest::newRow("cut inside the header") << good.left(12);
    QTest::newRow("header without data") << good.left(14);
    QTest::newRow("last byte missing") << good.chopped(1);
    QTest::newRow("cut in half") << good.left(good.size() / 2);
    QTest::newRow("unknown format byte") << wrongFormat;
    QTest::newRow("size beyond the data") << longer;
    // The flag byte and the length both promise eight literals, and five are left.
    QTest::newRow("QBasic cut short") << literalQBasic("ABCDEFGH", 8).chopped(3);
}

void SetupTest::damagedCompressedFile()
{
    QFETCH(QByteArray, input);
    // Only the result counts here. Some output may have been written before the damage was met,
    // and clearing it away is the installer's part, which failedInstallation() checks.
    QVERIFY(!expand(input).ok);
}

void SetupTest::writeFailure_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("compressed") << compressed(markup(50));
    QTest::newRow("plain") << markup(50);
    // So few bytes fit in the file's buffer, and write() alone can seem to succeed. The error
    // appears only when the buffer is flushed.
    QTest::newRow("plain, few bytes") << QByteArray("hi\n");
}

void SetupTest::writeFailure()
{
    QFETCH(QByteArray, input);
    // /dev/full can be opened for writing, but each write fails as on a full disk. It is a Linux
    // device, so the test is skipped where it does not exist.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full");
    QVERIFY(!expand(input, QStringLiteral("/dev/full")).ok);
}

void SetupTest::initialWindow()
{
    Installation inst;
    TVekSetupForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("VekSetupForm"));
    QCOMPARE(form.size(), QSize(610, 428));
    QCOMPARE(form.InstallLabel->text(), QStringLiteral("Installation procedure"));
    QCOMPARE(form.DirLabel->text(), QStringLiteral("Vek Directory"));
    QCOMPARE(form.DirEdit->text(), inst.path(QStringLiteral("home/VEK")));
    QCOMPARE(form.CopyLabel->text(), QString());
    QCOMPARE(form.OkBtn->text(), QStringLiteral("Install"));
    QCOMPARE(form.CancelBtn->text(), QStringLiteral("Cancel"));
    QVERIFY(form.OkBtn->isDefault());
    // The form's own focusWidget() works even if the window is not the active one.
    // QApplication::focusWidget(), used in keyboardInstallation(), needs an active window.
    QCOMPARE(form.focusWidget(), form.DirEdit);
    QVERIFY(!form.Image1->pixmap().isNull());
    // The picture fills the whole inside of the window, behind the other controls.
    QCOMPARE(form.Image1->geometry(), form.rect());
    // findChild() goes by the object name, so this checks that each control has its name set, not
    // just that the member exists.
    for (const char* name :
         {"Image1", "InstallLabel", "DirLabel", "DirEdit", "CopyLabel", "OkBtn", "CancelBtn"})
        QVERIFY2(form.findChild<QWidget*>(QLatin1String(name)), name);
    // Nothing happens before Install.
    QVERIFY(!QFileInfo::exists(inst.configDir()));
    QVERIFY(!QFileInfo::exists(inst.path(QStringLiteral("home/VEK"))));
}

// "%1" in a text stands for a fresh temporary folder.
void SetupTest::targetFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("existsBefore");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("created"); // a folder that must exist afterwards
    QTest::addColumn<QString>("absent");  // a folder that must not

    // An empty string in one of the last two columns means that the test checks no such folder.
    const QString none;
    QTest::newRow("plain") << QStringLiteral("%1/VEK") << false << QStringLiteral("%1/VEK/")
                           << QStringLiteral("%1/VEK") << none;
    QTest::newRow("trailing slash removed")
        << QStringLiteral("%1/VEK/") << false << QStringLiteral("%1/VEK/")
        << QStringLiteral("%1/VEK") << none;
    // "VEK//" loses one slash and becomes "VEK/"; since it still ends in a slash, none is added.
    // "VEK/" becomes "VEK" and gets its slash back, so both end up the same.
    QTest::newRow("only one slash removed")
        << QStringLiteral("%1/VEK//") << false << QStringLiteral("%1/VEK/")
        << QStringLiteral("%1/VEK") << none;
    // A folder that is already there is no obstacle; the same path comes back.
    QTest::newRow("existing folder")
        << QStringLiteral("%1/VEK") << true << QStringLiteral("%1/VEK/") << QStringLiteral("%1/VEK")
        << none;
    // Only the last folder of the path is created. With "new" missing that can't work, yet the
    // path is returned as usual: the result does not tell whether the folder exists.
    QTest::newRow("one level only")
        << QStringLiteral("%1/new/VEK") << false << QStringLiteral("%1/new/VEK/") << none
        << QStringLiteral("%1/new");
    QTest::newRow("root loses its slash, then gets it back")
        << QStringLiteral("/") << false << QStringLiteral("/") << none << none;
    // Empty text has no slash to lose and gets one added, so it ends up as "/", the same as the
    // row above.
    QTest::newRow("empty target is the root")
        << QString() << false << QStringLiteral("/") << none << none;
}

void SetupTest::targetFolder()
{
    QFETCH(QString, text);
    QFETCH(bool, existsBefore);
    QFETCH(QString, expected);
    QFETCH(QString, created);
    QFETCH(QString, absent);

    QTemporaryDir dir;
    // arg() prints a warning when the string has no place to fill, so texts without "%" are passed
    // through as they are.
    const auto at = [&](const QString& s) { return s.contains(u'%') ? s.arg(dir.path()) : s; };
    if (existsBefore) QVERIFY(QDir().mkdir(at(created)));

    QCOMPARE(makeTargetFolder(at(text)), at(expected));
    if (!created.isEmpty()) QVERIFY(QFileInfo(at(created)).isDir());
    if (!absent.isEmpty()) QVERIFY(!QFileInfo::exists(at(absent)));
    // Counts what lies directly in the temporary folder: just VEK, or nothing when no folder could
    // be created there. This catches a stray file or folder the other checks do not name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             created.isEmpty() ? 0 : 1);
}

// "%1" stands for the fixture's root; a relative target is taken from the set's folder.
void SetupTest::completeInstallation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target"); // where the files must land
    QTest::addColumn<bool>("replaceOld");

    QTest::newRow("new folder") << QStringLiteral("%1/VEK") << QStringLiteral("%1/VEK") << false;
    QTest::newRow("trailing slash")
        << QStringLiteral("%1/VEK/") << QStringLiteral("%1/VEK") << false;
    QTest::newRow("over an older installation")
        << QStringLiteral("%1/VEK") << QStringLiteral("%1/VEK") << true;
    // Installation makes the set's folder the current one, so plain "VEK" ends up below it.
    QTest::newRow("relative to the set's folder")
        << QStringLiteral("VEK") << QStringLiteral("%1/set/VEK") << false;
}

void SetupTest::completeInstallation()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(bool, replaceOld);

    Installation inst;
    const auto at = [&](const QString& s) { return s.contains(u'%') ? s.arg(inst.root()) : s; };
    if (replaceOld) {
        QVERIFY(QDir().mkpath(at(target)));
        QVERIFY(QDir().mkpath(inst.configDir()));
        // 90000 bytes is more than the largest file of the set, which has about 19300. If the
        // installer did not cut the old file off, its tail would remain and the comparison would
        // fail.
        for (const SetupFile& file : setupFiles())
            QVERIFY(writeAll(installedPath(inst, at(target), file), noise(90000, 9)));
    }

    TVekSetupForm form;
    form.show();
    form.DirEdit->setText(at(text));
    // click() runs the connected code before it returns, so the installation is over by the next
    // line and nothing has to be waited for.
    form.OkBtn->click();

    QCOMPARE(inst.messages.size(), 0);
    // Goes by the installer's own list, so a file added there needs an entry in the fixture's
    // originals too.
    for (const SetupFile& file : setupFiles()) {
        const QString path = installedPath(inst, at(target), file);
        QVERIFY2(readAll(path) == inst.originals.value(file.installedName), qPrintable(path));
    }
    // An expanded file is an ordinary new file without the right to run; the installer has to set
    // it for the program.
    QVERIFY(QFile::permissions(at(target) + QStringLiteral("/vek")) & QFile::ExeOwner);
    QCOMPARE(form.CopyLabel->text(), QStringLiteral("Finished"));
    // With Install hidden, the only way on is the other button, which now reads Exit. The window
    // stays open so that "Finished" can be read.
    QVERIFY(form.OkBtn->isHidden());
    QCOMPARE(form.CancelBtn->text(), QStringLiteral("Exit"));
    QVERIFY(form.isVisible());
    QVERIFY(form.result() != TVekSetupForm::Failed);
}

// The things that can go wrong, each set up in failedInstallation() before Install is clicked.
enum class Fault {
    MissingSource,
    SourceIsFolder,
    CorruptSource,
    TruncatedSource,
    EmptySource,
    DamagedSettings,
    ParentMissing,
    TargetIsFile,
    DestinationIsFolder,
    DiskFull,
    ConfigIsFile,
};
// The macro has to stand outside any namespace and before the first use of Fault as a test column;
// that is why the enum is not in the unnamed namespace above.
Q_DECLARE_METATYPE(Fault)

void SetupTest::failedInstallation_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("installed"); // files in place after the failure
    // The label shows how far the installer got, because it takes a file's name only once that
    // file's source and destination are open. A missing ve_ leaves "vek.gi_" from the file before,
    // while a corrupt one is opened first and so shows "ve_".
    QTest::addColumn<QString>("copyLabel");     // shown when "Erro" came up

    // The files are installed in the order readme.txt, vek.gif, vek, vek.ini. A fault in the third
    // therefore leaves the first two in place, since finished files are not taken back.
    const QStringList firstTwo{QStringLiteral("readme.txt"), QStringLiteral("vek.gif")};
    const QStringList firstThree = firstTwo + QStringList{QStringLiteral("vek")};
    QTest::newRow("missing source")
        << Fault::MissingSource << firstTwo << QStringLiteral("vek.gi_");
    QTest::newRow("source is a folder")
        << Fault::SourceIsFolder << firstTwo << QStringLiteral("vek.gi_");
    QTest::newRow("corrupt source") << Fault::CorruptSource << firstTwo << QStringLiteral("ve_");
    QTest::newRow("truncated source")
        << Fault::TruncatedSource << firstTwo << QStringLiteral("ve_");
    QTest::newRow("empty source") << Fault::EmptySource << firstTwo << QStringLiteral("ve_");
    QTest::newRow("damaged settings file")
        << Fault::DamagedSettings << firstThree << QStringLiteral("vek.in_");
    // The target folder fails before the first file, so nothing is installed and the label is
    // still empty.
    QTest::newRow("parent of target missing") << Fault::ParentMissing << QStringList() << QString();
    QTest::newRow("target is a file") << Fault::TargetIsFile << QStringList() << QString();
    QTest::newRow("destination name is a folder")
        << Fault::DestinationIsFolder << firstTwo << QStringLiteral("vek.gi_");
    QTest::newRow("disk full") << Fault::DiskFull << firstTwo << QStringLiteral("ve_");
    // The three files in the target are complete, but the folder for the settings cannot be made.
    // The label still names the last file opened, ve_.
    QTest::newRow("configuration folder is a file")
        << Fault::ConfigIsFile << firstThree << QStringLiteral("ve_");
}

void SetupTest::failedInstallation()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, installed);
    QFETCH(QString, copyLabel);

    Installation inst;
    QString target = inst.path(QStringLiteral("VEK"));
    const QString ve = inst.setPath(QStringLiteral("ve_"));
    switch (fault) {
    case Fault::MissingSource:
        QVERIFY(QFile::remove(ve));
        break;
    case Fault::SourceIsFolder:
        QVERIFY(QFile::remove(ve));
        QVERIFY(QDir().mkdir(ve));
        break;
    case Fault::CorruptSource: {
        QByteArray bytes = readAll(ve);
        // Spoils the format byte, which follows the eight bytes of the signature.
        bytes[8] = 'X';
        QVERIFY(writeAll(ve, bytes));
        break;
    }
    case Fault::TruncatedSource:
        // The header stays whole, so expansion starts and fails on the way. By then the
        // destination exists and has to be removed again.
        QVERIFY(writeAll(ve, readAll(ve).chopped(40)));
        break;
    case Fault::EmptySource:
        QVERIFY(writeAll(ve, QByteArray()));
        break;
    case Fault::DamagedSettings: {
        const QString ini = inst.setPath(QStringLiteral("vek.in_"));
        QVERIFY(writeAll(ini, readAll(ini).chopped(2)));
        break;
    }
    case Fault::ParentMissing:
        target = inst.path(QStringLiteral("missing/VEK"));
        break;
    case Fault::TargetIsFile:
        QVERIFY(writeAll(target, "not a folder"));
        break;
    case Fault::DestinationIsFolder:
        // mkpath() makes the target as well. A folder called vek now stands where the program
        // should go, so the destination can't be opened as a file.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/vek")));
        break;
    case Fault::DiskFull:
        if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full");
        QVERIFY(QDir().mkdir(target));
        // The installer opens the link without trouble, and every write through it then fails.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), target + QStringLiteral("/vek")));
        break;
    case Fault::ConfigIsFile:
        QVERIFY(writeAll(inst.configDir(), "not a folder"));
        break;
    }
    // The target and the configuration folder may change in a failed run, so they are left out
    // here and checked file by file below. For the missing parent only missing/VEK is left out; a
    // folder "missing" created by mistake would still show.
    const QStringList skip{target, inst.configDir()};
    // Taken after the fault is in place, so that the fault itself does not count as a change.
    const QMap<QString, QByteArray> before = inst.snapshot(skip);

    TVekSetupForm form;
    form.show();
    form.DirEdit->setText(target);
    form.OkBtn->click();

    // One message, not one for each file: the installer stops at the first error.
    QCOMPARE(inst.messages.size(), 1);
    QCOMPARE(inst.messages[0].text, QStringLiteral("Erro"));
    QCOMPARE(inst.messages[0].caption, QStringLiteral("Erro"));
    QCOMPARE(inst.messages[0].copyLabel, copyLabel);
    // The program ends at once: the window is closed with the failure result.
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(TVekSetupForm::Failed));
    QVERIFY(form.CopyLabel->text() != QStringLiteral("Finished"));

    for (const SetupFile& file : setupFiles()) {
        const QString path = installedPath(inst, target, file);
        if (installed.contains(file.installedName)) {
            QVERIFY2(readAll(path) == inst.originals.value(file.installedName),
                     qPrintable(file.installedName));
        } else {
            // Not copied, or removed again after a failed expansion: never a partial file.
            const QFileInfo info(path);
            // A folder or link that the fault put there may stay; an ordinary file may not,
            // whatever its size.
            QVERIFY2(!info.isFile() || info.isSymLink(), qPrintable(path));
        }
    }
    // The compressed set, the home folder and everything else under the root must be as they were.
    QCOMPARE(inst.snapshot(skip), before);
    if (fault == Fault::TargetIsFile) QCOMPARE(readAll(target), QByteArray("not a folder"));
    if (fault == Fault::ConfigIsFile)
        QCOMPARE(readAll(inst.configDir()), QByteArray("not a folder"));
    // After a failure the installer may remove what it created, but the link was there before and
    // must still point to the same place.
    if (fault == Fault::DiskFull)
        QCOMPARE(QFileInfo(target + QStringLiteral("/vek")).symLinkTarget(),
                 QStringLiteral("/dev/full"));
}

// A person types the folder and presses Enter; Enter again, with only Exit left, closes.
void SetupTest::keyboardInstallation()
{
    Installation inst;
    const QString target = inst.path(QStringLiteral("typed"));
    TVekSetupForm form;
    form.show();
    // Key focus as QApplication reports it exists only in an active window, so it is not enough
    // for the window to be visible.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.DirEdit);

    // Selects the suggested folder, so that the typed path replaces it instead of being added to
    // it.
    QTest::keyClick(form.DirEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.DirEdit, target);
    QCOMPARE(form.DirEdit->text(), target);
    // Enter in the edit field presses the default button of the dialog, which is Install at this
    // point.
    QTest::keyClick(form.DirEdit, Qt::Key_Return);

    QCOMPARE(inst.messages.size(), 0);
    QCOMPARE(form.CopyLabel->text(), QStringLiteral("Finished"));
    QCOMPARE(readAll(target + QStringLiteral("/vek")), inst.originals.value(QStringLiteral("vek")));

    // A second Enter must not install again.
    QVERIFY(QFile::remove(target + QStringLiteral("/vek")));
    // Install had the part of default button and is now hidden, so the key goes to whichever
    // control has the focus, as it would for a person.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/vek")));
    QVERIFY(form.result() != TVekSetupForm::Failed);
    QCOMPARE(inst.messages.size(), 0);
}

// Both ways out must have the same outcome, and neither may count as a failed installation.
void SetupTest::closeWithoutInstalling_data()
{
    QTest::addColumn<bool>("escapeKey");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void SetupTest::closeWithoutInstalling()
{
    QFETCH(bool, escapeKey);
    Installation inst;
    TVekSetupForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (escapeKey)
        QTest::keyClick(form.DirEdit, Qt::Key_Escape);
    else
        form.CancelBtn->click();
    QVERIFY(!form.isVisible());
    QVERIFY(form.result() != TVekSetupForm::Failed);
    // The edit field still holds the suggested target, and the form object outlives its window, so
    // the text can be read after closing. Neither folder may have been created.
    QVERIFY(!QFileInfo::exists(form.DirEdit->text()));
    QVERIFY(!QFileInfo::exists(inst.configDir()));
    QCOMPARE(inst.messages.size(), 0);
}

// This main creates a QApplication, which the widgets of the form need.
QTEST_MAIN(SetupTest)
#include "test_setup.moc"
