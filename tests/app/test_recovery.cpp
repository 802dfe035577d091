// Recovery files: their format, damaged ones set aside, when a window writes and removes its
// file, the offer's answers, and the texts of a killed vek brought back byte for byte.

#include "app/FormsFactory.h"
#include "app/SplashForm.h"
#include "app/VekForm.h"
#include "common/Fixtures.h"
#include "common/SeamScript.h"
#include "editor/DocumentRecovery.h"
#include "editor/EditForm.h"
#include "editor/RecoveryDialog.h"
#include "editor/RecoveryStore.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Settings.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace vek;

namespace
{

using test::readAll;
using test::writeAll;

// Typed at the start of the pages by the child process. allStartWith looks for it at the front of
// the recovered texts, and typedInto puts it where the saved file should have it, so the three
// uses must share this one value.
const QByteArray kTyped = QByteArrayLiteral("typed ");
const QByteArray kFresh = QByteArrayLiteral("fresh");
// What a new, untitled window saves after the text typed into it: the file saved for that window
// must equal kFresh followed by these bytes, with CR LF breaks.
const QByteArray kInitialSaved =
    QByteArrayLiteral("<html>\r\n<title></title>\r\n<body>\r\n\r\n\r\n\r\n</body>\r\n</html>\r\n");

// The pattern has to match a whole name, so "x.recovery.tmp" and "x.recovery.damaged" are left
// out. A folder that is missing or empty gives an empty list. The paths have dir in front, so
// callers can read them directly.
QStringList recoveryFiles(const QString& dir)
{
    QStringList out;
    for (const QString& n : QDir(dir).entryList({QStringLiteral("*.recovery")}, QDir::Files))
        out << dir + QLatin1Char('/') + n;
    return out;
}

// The texts the recovery files in dir hold (damaged ones left out).
QList<QByteArray> recoveredTexts(const QString& dir)
{
    QList<QByteArray> out;
    for (const QString& path : recoveryFiles(dir)) {
        RecoveredDocument doc;
        QString why;
        // A file that does not parse just makes the list shorter. Tests that poll this function
        // therefore go on waiting, instead of failing on a file that is not ready.
        if (parseRecovery(readAll(path), &doc, &why)) out << doc.text;
    }
    return out;
}

// True when there are exactly count texts and each of them begins with at least one of starts. It
// does not ask that every start is used: six texts that all began with kTyped would pass for
// {kTyped, kFresh}.
bool allStartWith(const QList<QByteArray>& texts, int count, const QList<QByteArray>& starts)
{
    if (texts.size() != count) return false;
    for (const QByteArray& t : texts) {
        bool any = false;
        for (const QByteArray& s : starts)
            any = any || t.startsWith(s);
        if (!any) return false;
    }
    return true;
}

// A 16 MB page of CR LF lines, one non-ASCII character in each.
QByteArray largePage()
{
    QByteArray out;
    // The loop ends with the first line that reaches 16 << 20 = 16777216 bytes, so the text can
    // run over by part of a line. A line is 40 bytes and its number; with six digits that is 46,
    // within the 64 spare bytes.
    out.reserve((16 << 20) + 64);
    for (int n = 0; out.size() < (16 << 20); ++n)
        out += "<p>Line " + QByteArray::number(n) + " of the page, na\xc3\xafve text.</p>\r\n";
    return out;
}

// A page the child opens: the name it gets in the state folder and its exact bytes on disk.
struct Page {
    const char* name;
    QByteArray bytes;
};
// Each page puts a different demand on the save. The bytes of latin.htm are not valid UTF-8,
// lf-bom.htm has a byte-order mark and LF breaks, mixed.htm has LF, CR LF and a lone CR and no
// break at its end, and large.htm makes the recovery file big.
QList<Page> pages()
{
    return {{"utf8.htm", QByteArrayLiteral("<p>caf\xc3\xa9 \xe2\x82\xac</p>\r\n<b>two</b>\r\n")},
            {"latin.htm", QByteArrayLiteral("<p>caf\xe9 \x80 na\xefve</p>\r\n")},
            {"lf-bom.htm", QByteArrayLiteral("\xef\xbb\xbf<p>one</p>\n<p>\xc3\xa9</p>\n")},
            {"mixed.htm", QByteArrayLiteral("<p>a</p>\n<p>b</p>\r\n<p>c</p>\r<p>d</p>\n<p>e</p>")},
            {"large.htm", largePage()}};
}

// What a page holds once kTyped is typed at its start: after a byte-order mark, if any.
QByteArray typedInto(const QByteArray& page)
{
    const QByteArray bom("\xef\xbb\xbf");
    // mid(3) skips the three bytes of the mark, so a page of mark + "<p>one</p>" becomes mark +
    // "typed <p>one</p>".
    return page.startsWith(bom) ? bom + kTyped + page.mid(3) : kTyped + page;
}

// Gives a store to an edit window that a test makes without a frame. The host does not own the
// store, so the store has to outlive the windows made with this host.
struct StoreHost : test::FakeHost {
    RecoveryStore* store = nullptr;
    RecoveryStore* recoveryStore() override { return store; }
};

// The stand-in for a vek that gets killed: opens the pages, types into each and into a new
// window, then runs until it is killed.
int runChild(int argc, char** argv)
{
    // argv[2] is the state folder and the pages start at argv[3], the order in which
    // killedVekIsRecovered builds its arguments. The settings folder comes through VEK_CONFIG_DIR
    // in the environment inherited from the test.
    QApplication app(argc, argv);
    readSettings();
    int rc = 0;
    {
        // The store is the first object in this block and the forms are destroyed at its end, so
        // the windows are gone before the store they write to. The folder is the one the parent
        // test watches as dir.
        RecoveryStore store(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/recovery"));
        createForms(forms());
        TVekForm* frame = forms().VekForm;
        frame->setRecoveryStore(&store);
        exitOnTerminationSignals(frame, [frame] { frame->flushRecovery(); });
        frame->show();
        for (int i = 3; i < argc; ++i) {
            TEditForm* form = frame->OpenChildParam(QString::fromLocal8Bit(argv[i]));
            // Real key events, so the text is changed the way a user changes it. The parent
            // expects the typed text at the very start of the page, which relies on the caret
            // being there after opening.
            QTest::keyClicks(form->Memo1->editorWidget(), QString::fromLatin1(kTyped));
        }
        frame->NewChild();
        QTest::keyClicks(frame->activeDocument()->Memo1->editorWidget(),
                         QString::fromLatin1(kFresh));
        // With SIGKILL nothing from here on runs; the code below is for an end the process has a
        // say in.
        rc = QApplication::exec();
        destroyForms(forms());
    }
    // Comes after the block, when the forms and the store are gone. The parent expects the process
    // to have died of SIGTERM, not to have returned an exit code, so the return below is only for
    // a call that comes back.
    endByTerminationSignal();
    return rc;
}

// Gives bare names, not paths, as the callers only count them. The System and Hidden flags widen
// the list to entries a plain file listing leaves out, such as names starting with a dot.
QStringList filesEnding(const QString& dir, const char* suffix)
{
    return QDir(dir).entryList({QStringLiteral("*") + QLatin1String(suffix)},
                               QDir::Files | QDir::System | QDir::Hidden);
}

// lstat looks at a link itself, not at what it points to. The mask drops the file type and keeps
// the permission bits, so a folder's 040700 gives 0700. A failed call gives -1, which equals no
// mode.
int modeOf(const QString& path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A window's recovery file as a vek that has ended left it: typed into, then gone without
// closing.
void leaveTypedWindow(const QString& dir, const QString& page, const QString& typed)
{
    // A store of its own, not the fixture's: it ends with this function, so the file left behind
    // belongs to no running store and can be offered afterwards.
    RecoveryStore gone(dir);
    StoreHost host;
    host.store = &gone;
    auto* form = new TEditForm(&host);
    QVERIFY(form->Open(page));
    form->show();
    QTest::keyClicks(form->Memo1->editorWidget(), typed);
    QTRY_VERIFY_WITH_TIMEOUT(!recoveredTexts(dir).isEmpty(), 30000);
    // The wait above ends with the first readable file, which may hold an earlier state of the
    // typing. This lets writes under way finish before the window goes.
    gone.waitForWrites();
    // Deleted and not closed: closing would ask about the unsaved text, and answering No would
    // remove the file this function is there to leave. The window also has to go before host and
    // gone, which end at the return.
    delete form;
}

} // namespace

// One frame serves the whole run, while the folder and the store are new for every row. Qt Test
// runs init and cleanup around each row, and takes the rows of a test from the slot of the same
// name with _data added.
class RecoveryTest : public QObject
{
    Q_OBJECT
    QTemporaryDir config;
    // Not owned here: createForms makes it and destroyForms ends it.
    TVekForm* frame = nullptr;
    std::unique_ptr<QTemporaryDir> state;
    // Keeps its files inside state, so it has to be let go before that folder is deleted.
    std::unique_ptr<RecoveryStore> store;
    // The "recovery" folder in state. The child process derives the same path from its argument.
    QString dir;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void formatRoundTrip_data();
    void formatRoundTrip();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void windowFileGoes_data();
    void windowFileGoes();
    void leftAloneAtStart_data();
    void leftAloneAtStart();
    void windowFileWritten_data();
    void windowFileWritten();
    void frameCaptionFollowsFront();
    void notKeptIsSaid_data();
    void notKeptIsSaid();
    void foldersArePrivate();
    void offerAnswers_data();
    void offerAnswers();
    void changedOnDiskSince_data();
    void changedOnDiskSince();
    void splashMakesWay_data();
    void splashMakesWay();
    void killedVekIsRecovered_data();
    void killedVekIsRecovered();
};

void RecoveryTest::initTestCase()
{
    // Set before readSettings so that the run works with an empty folder of its own and not with
    // the user's settings. Child processes started later inherit it.
    qputenv("VEK_CONFIG_DIR", config.path().toLocal8Bit());
    readSettings();
    createForms(forms());
    frame = forms().VekForm;
    frame->show();
}

void RecoveryTest::cleanupTestCase()
{
    destroyForms(forms());
}

void RecoveryTest::init()
{
    // A new folder for each row, so that files left by one row are not offered in the next.
    state = std::make_unique<QTemporaryDir>();
    dir = state->filePath(QStringLiteral("recovery"));
    store = std::make_unique<RecoveryStore>(dir);
    // If this fails, Qt Test skips the row's test function, so the tests can count on a working
    // store.
    QVERIFY(store->isActive());
    frame->setRecoveryStore(store.get());
}

// The order matters: first the windows, then the frame's pointer to the store, then the store, and
// last the folder its files are in.
void RecoveryTest::cleanup()
{
    for (TEditForm* d : frame->documents()) {
        // A modified window asks before it closes, and nobody is here to answer. Marked as
        // unmodified, it can close without a question.
        d->Memo1->setModified(false);
        d->Close1Click();
    }
    // No event loop runs between tests, so windows waiting for a deferred delete are deleted now,
    // while their store still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Handlers set by a test refer to its local variables, which are gone by now, so they must not
    // be left in place for the next test.
    seam::resetAll();
    frame->setRecoveryStore(nullptr);
    store.reset();
    state.reset();
}

void RecoveryTest::formatRoundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("readSize"); // the file as read; -1 for none
    QTest::addColumn<QByteArray>("readSha1");
    const int utf8 = int(TextEncoding::Utf8);
    const int latin = int(TextEncoding::Windows1252);
    QTest::newRow("untitled") << QString() << utf8 << QByteArray("<html>\n</html>\n") << -1LL
                              << QByteArray();
    // The newline must not end the header's field early, and "%41" must come back as those three
    // characters and not as the letter A.
    QTest::newRow("name with blanks, newline, non-ASCII")
        << QStringLiteral("/tmp/my site/p\u00e1gina\nzwei %41.htm") << utf8
        << QByteArray("caf\xc3\xa9\n\xf0\x9f\x98\x80\n") << -1LL << QByteArray();
    // The text is UTF-8 here too, with c3 af for the one accented letter. The encoding is kept
    // beside the text and does not change its bytes.
    QTest::newRow("windows-1252") << QStringLiteral("/a/b.htm") << latin
                                  << QByteArray("na\xc3\xafve") << -1LL << QByteArray();
    QTest::newRow("empty text") << QStringLiteral("/a/c.htm") << utf8 << QByteArray() << -1LL
                                << QByteArray();
    // The text imitates header lines, so the parser must not look for fields past the header. The
    // length is given because the constructor would otherwise stop at the NUL. The literal has 26
    // bytes and its own closing NUL, so the text of 27 bytes ends in a NUL as well.
    QTest::newRow("header-like lines, NUL, CR")
        << QStringLiteral("/a/d.htm") << utf8 << QByteArray("\nsize 3\nVEK-RECOVERY 1\n\0\r\n", 27)
        << -1LL << QByteArray();
    // The size, 123456789012, does not fit in 32 bits, so a narrower type on the way would show.
    QTest::newRow("the file as read, with its hash")
        << QStringLiteral("/a/e.htm") << utf8 << QByteArray("<p>e</p>\n") << 123456789012LL
        << QByteArray("0123456789abcdef0123456789abcdef01234567");
    // A size of 0 is still a record of a file that was read. It must come back as one with an
    // empty hash, and not as no record at all, which is what -1 stands for in these rows.
    QTest::newRow("the file as read, its hash not known")
        << QStringLiteral("/a/f.htm") << utf8 << QByteArray("<p>f</p>\n") << 0LL << QByteArray();
}

void RecoveryTest::formatRoundTrip()
{
    QFETCH(QString, fileName);
    QFETCH(int, encoding);
    QFETCH(QByteArray, text);
    QFETCH(qint64, readSize);
    QFETCH(QByteArray, readSha1);
    RecoveryInfo info;
    info.fileName = fileName;
    info.encoding = TextEncoding(encoding);
    // The 890 milliseconds are there on purpose: a format that kept whole seconds would fail the
    // comparison of changed.
    info.changed = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    // With -1 the record stays unset. The second value is too long for a double to hold exactly,
    // so it has to travel as an integer to come back equal.
    if (readSize >= 0) info.read = ReadFile{readSize, 1766288400123456789LL, readSha1};
    RecoveredDocument doc;
    QString why;
    // formatRecovery returns the header only, though it is given the text as well. The text
    // follows it unchanged, and the two together make the whole file.
    QVERIFY2(parseRecovery(formatRecovery(info, text) + text, &doc, &why), qPrintable(why));
    QCOMPARE(doc.info.fileName, fileName);
    QCOMPARE(int(doc.info.encoding), encoding);
    QCOMPARE(doc.info.changed, info.changed);
    QCOMPARE(doc.text, text);
    QCOMPARE(doc.info.read, info.read);
}

// Each row but the last two takes one valid file and breaks it in a single way, so that it is that
// one check which has to catch it.
void RecoveryTest::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    RecoveryInfo info;
    info.fileName = QStringLiteral("/a/page.htm");
    info.changed = QDateTime::currentDateTimeUtc();
    const QByteArray text = "<p>some text</p>\n";
    const QByteArray good = formatRecovery(info, text) + text;
    QByteArray flipped = good;
    // The text ends in "</p>" and a newline, so the third byte from the end is the "p". Replacing
    // it leaves the length as it was, so the size alone cannot reveal the damage.
    flipped[flipped.size() - 3] = 'X';
    QByteArray noVersion = good;
    noVersion.replace("VEK-RECOVERY 1", "VEK-RECOVERY x");
    RecoveryInfo withRead = info;
    // With an empty hash the header says "read 12 34 -", the dash standing for the hash. Dropping
    // the 34 below leaves the line one value short.
    withRead.read = ReadFile{12, 34, {}};
    QByteArray brokenRead = formatRecovery(withRead, text) + text;
    brokenRead.replace("read 12 34 -", "read 12 -");
    QByteArray noSize = good;
    // Same length, but no longer a field name the parser knows, so the size is missing from an
    // otherwise whole header.
    noSize.replace("size ", "sise ");
    QTest::newRow("cut short") << good.chopped(1);
    QTest::newRow("a byte too many") << good + 'x';
    QTest::newRow("text changed") << flipped;
    // Ends just before the size field, so both the rest of the header and the text are gone.
    QTest::newRow("header cut short") << good.left(good.indexOf("size"));
    QTest::newRow("no version number") << noVersion;
    QTest::newRow("record of the file on disk broken") << brokenRead;
    QTest::newRow("field missing") << noSize;
    QTest::newRow("not a recovery file") << QByteArray("<html>\n");
    QTest::newRow("empty") << QByteArray();
}

void RecoveryTest::damagedFileSetAside()
{
    QFETCH(QByteArray, bytes);
    // Named like a file of another session, with no lock file beside it, so no running vek counts
    // as its owner.
    const QString path = dir + QStringLiteral("/123_dead-1.recovery");
    QVERIFY(writeAll(path, bytes));
    test::SeamScript script;
    script.install();
    frame->offerRecovery();
    QCOMPARE(script.messages.size(), 1);
    // The message has to name the file, as that is how the user finds what was set aside.
    QVERIFY2(script.messages.front().contains(path), qPrintable(script.messages.front()));
    QVERIFY(!QFile::exists(path));
    // Set aside means renamed: the bytes are unchanged under the new name, and a name ending in
    // ".damaged" no longer counts as a recovery file.
    QCOMPARE(readAll(path + QStringLiteral(".damaged")), bytes);
    // Nothing else is offered, and the next start finds nothing to report.
    QVERIFY(frame->documents().isEmpty());
    script.messages.clear();
    frame->offerRecovery();
    QVERIFY(script.messages.isEmpty());
}

// The ways an unsaved change can end. The file goes in all of them but the cancelled close, after
// which the work is still unsaved.
void RecoveryTest::windowFileGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("saved") << QStringLiteral("save") << false;
    QTest::newRow("undone back to what was saved") << QStringLiteral("undo") << false;
    QTest::newRow("closed answering No") << QStringLiteral("no") << false;
    QTest::newRow("close cancelled") << QStringLiteral("cancel") << true;
    QTest::newRow("changed on disk, reloaded") << QStringLiteral("reload") << false;
}

void RecoveryTest::windowFileGoes()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    const QString page = state->filePath(QStringLiteral("page.htm"));
    QVERIFY(writeAll(page, "<p>one</p>\r\n"));
    StoreHost host;
    host.store = store.get();
    auto* form = new TEditForm(&host);
    QVERIFY(form->Open(page));
    form->show();
    QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("ab"));
    // The page has CR LF on disk, but the recovered text has a plain LF: breaks are held in one
    // form in the text, and the page's own kind is recorded in the header.
    QTRY_VERIFY_WITH_TIMEOUT(recoveredTexts(dir) == QList<QByteArray>{"ab<p>one</p>\n"}, 30000);
    // A later key, once the file is there, reaches it too.
    QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("c"));
    QTRY_VERIFY_WITH_TIMEOUT(recoveredTexts(dir) == QList<QByteArray>{"abc<p>one</p>\n"}, 30000);

    test::SeamScript script;
    script.install();
    if (how == QStringLiteral("save")) {
        QVERIFY(form->Save1Click());
    } else if (how == QStringLiteral("reload")) {
        // Another program's version, read in place of the typing by the author's Yes.
        QVERIFY(writeAll(page, "<p>theirs</p>\r\n"));
        // The answer is queued before the window is activated, because activating it is what
        // notices the changed file and asks.
        script.answers = {mrYes};
        form->FormActivate();
        QCOMPARE(script.questions.size(), 1);
        QVERIFY(!form->modified());
    } else if (how == QStringLiteral("undo")) {
        // Typing may be held as one undo step or as several, so this goes back until nothing is
        // left to undo.
        while (form->Memo1->canUndo())
            form->Memo1->undo();
        QVERIFY(!form->modified());
    } else {
        script.answers = {how == QStringLiteral("no") ? mrNo : mrCancel};
        // close returns whether the window did close: true after No, false after Cancel.
        QCOMPARE(form->close(), !kept);
        QCOMPARE(script.questions.size(), 1);
    }
    // Files are written and removed in the background, so the folder is looked at only when that
    // work is done.
    store->waitForWrites();
    QCOMPARE(recoveryFiles(dir).size(), kept ? 1 : 0);
    // After No the window has closed itself and must not be touched again. In the other cases it
    // is still open and has to go before host does.
    if (how != QStringLiteral("no")) {
        form->Memo1->setModified(false);
        delete form;
    }
}

void RecoveryTest::leftAloneAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("a newer format")
        << QStringLiteral("newer") << QStringLiteral("was written by a newer Vek");
    QTest::newRow("a symbolic link")
        << QStringLiteral("link") << QStringLiteral("is a symbolic link");
}

void RecoveryTest::leftAloneAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    RecoveryInfo info;
    info.changed = QDateTime::currentDateTimeUtc();
    // A complete, valid file. In the link row nothing but the link can keep it from being offered,
    // and in the other row nothing but the version number.
    QByteArray bytes = formatRecovery(info, "<p>x</p>") + "<p>x</p>";
    const QString path = dir + QStringLiteral("/123_dead-1.recovery");
    // A link to a file that looks like a recovery file: it is not read, nor renamed.
    const QString target = state->filePath(QStringLiteral("elsewhere"));
    if (kind == QStringLiteral("link")) {
        QVERIFY(writeAll(target, bytes));
        QVERIFY(QFile::link(target, path));
    } else {
        bytes.replace("VEK-RECOVERY 1", "VEK-RECOVERY 2");
        QVERIFY(writeAll(path, bytes));
    }
    test::SeamScript script;
    script.install();
    int offered = 0;
    // Queued only to count: offered stays 0 unless the dialog is shown.
    script.dialogs.push_back([&](QDialog&) { return ++offered, int(TRecoveryDlg::Later); });
    frame->offerRecovery();
    QCOMPARE(offered, 0);
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.front().contains(path) && script.messages.front().contains(said),
             qPrintable(script.messages.front()));
    QVERIFY(!QFile::exists(path + QStringLiteral(".damaged")));
    // Reading follows the link, so in that row this checks the target's bytes; the next line
    // checks that the link itself is still there.
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(QFileInfo(path).isSymLink(), kind == QStringLiteral("link"));
    // Said again at the next start, as it is still there.
    script.messages.clear();
    frame->offerRecovery();
    QCOMPARE(script.messages.size(), 1);
}

// Converting line ends changes no visible text, yet it is unsaved work. One row has no recovery
// file before the conversion, the other already has one that must be brought up to date.
void RecoveryTest::windowFileWritten_data()
{
    QTest::addColumn<bool>("typeFirst");
    QTest::addColumn<QByteArray>("breaks");
    QTest::newRow("convert line ends of an unedited page") << false << QByteArray("breaks crlf ");
    QTest::newRow("convert line ends after typing") << true << QByteArray("breaks crlf ");
}

void RecoveryTest::windowFileWritten()
{
    QFETCH(bool, typeFirst);
    QFETCH(QByteArray, breaks);
    const QString page = state->filePath(QStringLiteral("page.htm"));
    QVERIFY(writeAll(page, "<p>one</p>\n<p>two</p>\n"));
    StoreHost host;
    host.store = store.get();
    auto* form = new TEditForm(&host);
    QVERIFY(form->Open(page));
    form->show();
    // Looks at the raw bytes of the file, header included, as the line-end kind and the record of
    // the page are in the header. More than one file counts as a failure.
    auto fileHolds = [&](const QByteArray& part) {
        const QStringList files = recoveryFiles(dir);
        return files.size() == 1 && readAll(files.front()).contains(part);
    };
    if (typeFirst) {
        QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("ab"));
        // Waits for the file with the old line ends first, so that the later check proves the file
        // was written again and not made only once.
        QTRY_VERIFY_WITH_TIMEOUT(fileHolds("breaks lf "), 30000);
    }
    form->convertLineEnds(LineEnd::CrLf);
    QVERIFY(form->modified());
    QTRY_VERIFY_WITH_TIMEOUT(fileHolds(breaks), 30000);
    // The file records the page as it was read: its size and its bytes' hash.
    const QByteArray sha1 =
        QCryptographicHash::hash(readAll(page), QCryptographicHash::Sha1).toHex();
    // Two lines of 11 bytes each, "<p>one</p>" with its LF and "<p>two</p>" with its LF, make 22.
    QTRY_VERIFY_WITH_TIMEOUT(fileHolds("read 22 "), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(fileHolds(" " + sha1 + "\n"), 30000);
    form->Memo1->setModified(false);
    delete form;
}

void RecoveryTest::frameCaptionFollowsFront()
{
    const QString a = state->filePath(QStringLiteral("a.htm"));
    const QString b = state->filePath(QStringLiteral("b.htm"));
    QVERIFY(writeAll(a, "<p>a</p>\n"));
    QVERIFY(writeAll(b, "<p>b</p>\n"));
    // Qt shows the modified mark only where the title has "[*]", and only while the window is
    // flagged as modified, so both are needed for the user to see it.
    auto marked = [this] {
        return frame->windowTitle().contains(QLatin1String("[*]")) && frame->isWindowModified();
    };
    TEditForm* first = frame->OpenChildParam(a);
    TEditForm* second = frame->OpenChildParam(b);
    QCOMPARE(frame->activeDocument(), second);
    QTest::keyClicks(second->Memo1->editorWidget(), QStringLiteral("x"));
    QVERIFY(marked());
    first->bringToFront();
    QCOMPARE(frame->activeDocument(), first);
    QVERIFY(!marked());
    // Modifies the window without typing, so the frame has to follow changes of this kind too.
    first->convertLineEnds(LineEnd::CrLf);
    QVERIFY(marked());
    first->Memo1->undo();
    QVERIFY(!first->modified());
    QVERIFY(!marked());
    // The modified one comes forward when the other closes.
    first->Close1Click();
    // Waits, because the closed window may leave the list only once events have been handled.
    QTRY_COMPARE(frame->documents().size(), 1);
    QCOMPARE(frame->activeDocument(), second);
    QTRY_VERIFY(marked());
    QVERIFY(second->Save1Click());
    QVERIFY(!marked());
}

void RecoveryTest::notKeptIsSaid_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the state folder cannot be made") << QStringLiteral("file");
    QTest::newRow("the recovery folder is a link") << QStringLiteral("link");
    QTest::newRow("a write fails") << QStringLiteral("write");
}

void RecoveryTest::notKeptIsSaid()
{
    QFETCH(QString, how);
    const QString page = state->filePath(QStringLiteral("page.htm"));
    QVERIFY(writeAll(page, "<p>one</p>\n"));
    // Stays empty in the "write" row, which uses the fixture's working store and makes a later
    // write fail.
    std::unique_ptr<RecoveryStore> bad;
    const QString elsewhere = state->filePath(QStringLiteral("elsewhere"));
    if (how == QStringLiteral("file")) {
        // A file where the state folder would be.
        QVERIFY(writeAll(state->filePath(QStringLiteral("state")), "x"));
        bad = std::make_unique<RecoveryStore>(state->filePath(QStringLiteral("state/recovery")));
    } else if (how == QStringLiteral("link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        // Gives the mode 0705, which differs from the 0700 a recovery folder gets. If the store
        // changed the link's target, the check near the end would see it.
        QVERIFY(QFile::setPermissions(
            elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(QFile::link(elsewhere, state->filePath(QStringLiteral("linked"))));
        bad = std::make_unique<RecoveryStore>(state->filePath(QStringLiteral("linked")));
    }
    RecoveryStore* used = bad ? bad.get() : store.get();
    // The two bad places are known as soon as the store is made. In the "write" row the store is
    // active at first.
    QCOMPARE(used->isActive(), !bad);
    // A frame of its own: the message is said once while a frame lives.
    frame->setRecoveryStore(nullptr);
    // The locals end in reverse order: the windows first, then the frame own, then this guard,
    // which gives the shared frame its store back, and last the bad store.
    const auto restore = qScopeGuard([this] { frame->setRecoveryStore(store.get()); });
    TVekForm own;
    own.show();
    own.setRecoveryStore(used);
    // Its windows go before the store they write to.
    const auto closeWindows = qScopeGuard([&own] {
        for (TEditForm* d : own.documents()) {
            d->Memo1->setModified(false);
            // The form sits inside a parent widget in the frame; deleting the parent takes the
            // form with it.
            delete d->parentWidget();
        }
    });
    test::SeamScript script;
    script.install();
    TEditForm* form = own.OpenChildParam(page);
    const QString prefix = QStringLiteral("Unsaved work is not being kept: ");
    // The message has to be in both places: the status bar of the edit window and that of the
    // frame.
    auto said = [&] {
        return form->StatusBarPanel->text().startsWith(prefix) &&
               own.statusBar()->currentMessage().startsWith(prefix);
    };
    QString blocker;
    if (how == QStringLiteral("write")) {
        // One write must succeed first, since the name to block is made from the name of the
        // existing recovery file.
        QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("a"));
        QTRY_VERIFY_WITH_TIMEOUT(recoveryFiles(dir).size() == 1, 30000);
        // A folder where the next version's temporary file goes.
        blocker = recoveryFiles(dir).front() + QStringLiteral(".tmp");
        QVERIFY(QDir().mkdir(blocker));
    }
    // Nothing is said yet: either there is no unsaved work, or what there is has been kept.
    QVERIFY(!said());
    QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("bc"));
    QTRY_VERIFY_WITH_TIMEOUT(said(), 30000);
    QTRY_COMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.front().contains(prefix), qPrintable(script.messages.front()));
    // Said once while vek runs; the status bar says it as long as it lasts.
    QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("d"));
    // Tries again at once instead of waiting for the next write. The wait and the event handling
    // after it let the outcome reach the window, so the checks below see the state after a second
    // failure.
    form->recovery()->flush();
    used->waitForWrites();
    QCoreApplication::processEvents();
    QVERIFY(said());
    QCOMPARE(script.messages.size(), 1);
    if (how == QStringLiteral("link")) {
        // The folder behind the link kept its mode and got no files, so the store did not work
        // through the link.
        QCOMPARE(modeOf(elsewhere), 0705);
        QVERIFY(QDir(elsewhere).isEmpty());
    }
    // Two ways for the message to go: in the "write" row the obstacle is removed and the next
    // write succeeds, while in the others the page is saved and no unsaved work is left.
    if (how == QStringLiteral("write")) {
        QVERIFY(QDir().rmdir(blocker));
        QTest::keyClicks(form->Memo1->editorWidget(), QStringLiteral("e"));
    } else {
        QVERIFY(form->Save1Click());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!form->StatusBarPanel->text().startsWith(prefix) &&
                                 own.statusBar()->currentMessage().isEmpty(),
                             30000);
}

void RecoveryTest::foldersArePrivate()
{
    // With the usual mask of 022 some permission bits would be cleared anyway and hide a mode that
    // is too wide. With 0 the folders show just what the store asked for. The mask belongs to the
    // whole process, so it is put back before the checks, which can leave the function early.
    const mode_t before = ::umask(0);
    // Made now: each folder 0700. One that was there already (0777) is made 0700 too.
    RecoveryStore made(state->filePath(QStringLiteral("x/vek/recovery")));
    QVERIFY(QDir().mkpath(state->filePath(QStringLiteral("old"))));
    // Qt's flags have a hex digit each for owner, user, group and others; 7 in each of them gives
    // the 0777 that the store has to narrow.
    QVERIFY(QFile::setPermissions(state->filePath(QStringLiteral("old")),
                                  QFileDevice::Permissions(0x7777)));
    RecoveryStore existing(state->filePath(QStringLiteral("old")));
    ::umask(before);
    QVERIFY(made.isActive());
    QVERIFY(existing.isActive());
    // The parent folders made on the way to the recovery folder count as well, not just the last
    // one.
    for (const char* folder : {"x", "x/vek", "x/vek/recovery", "old"})
        QCOMPARE(modeOf(state->filePath(QLatin1String(folder))), 0700);
}

// Two files are offered in each row. After Recover both remain, as the recovered work is still
// unsaved and an unchecked file is left alone. Only files that were neither recovered nor
// discarded come up again: with row 1 unchecked that is 1 window, 2 files and 1 offered again.
void RecoveryTest::offerAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("unchecked"); // the row unchecked first; -1 for none
    QTest::addColumn<int>("confirm");   // the answer to Discard's question
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("filesKept");
    QTest::addColumn<int>("offeredAgain");
    const int r = TRecoveryDlg::Recover, d = TRecoveryDlg::Discard, l = TRecoveryDlg::Later;
    QTest::newRow("Recover") << r << -1 << 0 << 2 << 2 << 0;
    QTest::newRow("Recover, one unchecked") << r << 1 << 0 << 1 << 2 << 1;
    QTest::newRow("Discard, answered Yes") << d << -1 << int(mrYes) << 0 << 0 << 0;
    // No goes back to the dialog, which is then left with Later, so both files stay and both are
    // offered again.
    QTest::newRow("Discard, answered No, then Later") << d << -1 << int(mrNo) << 0 << 2 << 2;
    QTest::newRow("Discard, one unchecked") << d << 0 << int(mrYes) << 0 << 1 << 1;
    QTest::newRow("Later") << l << -1 << 0 << 0 << 2 << 2;
}

void RecoveryTest::offerAnswers()
{
    QFETCH(int, answer);
    QFETCH(int, unchecked);
    QFETCH(int, confirm);
    QFETCH(int, windows);
    QFETCH(int, filesKept);
    QFETCH(int, offeredAgain);
    // Two texts of a vek that has ended, one of a file deep in folders.
    const QString deep = state->filePath(
        QStringLiteral("a folder with a long name/and another one below it/two.htm"));
    {
        // The store ends with this block, before the offer, so its two files have no running
        // owner. It needs no window: write takes the text directly.
        RecoveryStore gone(dir);
        RecoveryInfo info;
        info.changed = QDateTime::currentDateTimeUtc();
        // The file name is still empty here, which is what the list shows as "(untitled)".
        gone.write(gone.newPath(), info, "one");
        info.fileName = deep;
        gone.write(gone.newPath(), info, "two");
    }
    test::SeamScript script;
    script.install();
    // Only Discard asks a question. In the other rows both answers stay unused, and the check on
    // script.questions makes sure of that.
    script.answers = {confirm, mrNo};
    QList<QStringList> listed;
    bool allChecked = true, noByDefault = false;
    // Called in place of running the dialog: it reads the list, presses the keys a user would
    // press, and returns the result. Where something is not as expected it returns early, and the
    // checks after offerRecovery then fail.
    script.dialogs.push_back([&](QDialog& dlgBox) {
        auto* dlg = qobject_cast<TRecoveryDlg*>(&dlgBox);
        if (!dlg) return int(mrCancel);
        QTreeWidget* list = dlg->RecoveryList;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            listed << QStringList{item->text(TRecoveryDlg::FileColumn),
                                  item->text(TRecoveryDlg::FolderColumn)};
            allChecked = allChecked && item->checkState(TRecoveryDlg::FileColumn) == Qt::Checked;
        }
        // A long folder loses its middle, never the file's name.
        if (list->textElideMode() != Qt::ElideMiddle) return int(mrNone);
        // Done after the rows have been read, so allChecked reflects the state in which the dialog
        // opened.
        if (unchecked >= 0)
            list->topLevelItem(unchecked)->setCheckState(TRecoveryDlg::FileColumn, Qt::Unchecked);
        // The default answer is Recover; each answer by its plain letter, as by its button.
        if (!dlg->RecoverBtn->isDefault()) return int(mrNone);
        const char letter = answer == TRecoveryDlg::Recover   ? 'r'
                            : answer == TRecoveryDlg::Discard ? 'd'
                                                              : 'l';
        // Discard's question, with No as its default.
        seam::ModalHandler inner = seam::setModalHandler([&](QDialog& q) {
            auto* box = qobject_cast<TMessageDialog*>(&q);
            if (!box) return int(mrCancel);
            script.questions << box->MsgLabel->text();
            noByDefault = box->NoBtn->isDefault() && !box->OKBtn->isDefault();
            const int a = script.answers.front();
            script.answers.pop_front();
            return a;
        });
        QTest::keyClick(list, letter);
        seam::setModalHandler(std::move(inner));
        // Discard answered No leaves the dialog open without a result; it is then ended with
        // Later.
        if (dlg->result() == mrNone) QTest::keyClick(list, 'l');
        return dlg->result();
    });
    frame->offerRecovery();
    // The rows come in the order the files were written. The name and the folder are in separate
    // columns, and an untitled text has no folder.
    QCOMPARE(listed, (QList<QStringList>{{QStringLiteral("(untitled)"), QString()},
                                         {QStringLiteral("two.htm"),
                                          QDir::toNativeSeparators(QFileInfo(deep).path())}}));
    QVERIFY(allChecked);
    if (answer == TRecoveryDlg::Discard) {
        QCOMPARE(script.questions,
                 QStringList{unchecked < 0
                                 ? QStringLiteral("Throw away the unsaved work of 2 documents?")
                                 : QStringLiteral("Throw away the unsaved work of 1 document?")});
        QVERIFY(noByDefault);
    } else {
        QVERIFY(script.questions.isEmpty());
    }
    QCOMPARE(frame->documents().size(), windows);
    store->waitForWrites();
    QCOMPARE(recoveryFiles(dir).size(), filesKept);
    // Offered again at the next start only when neither taken nor thrown away.
    int offered = -1;
    // This handler runs only if the dialog is shown. If nothing is left to offer, offered stays
    // -1, which std::max below turns into the expected 0.
    script.dialogs.push_back([&](QDialog& d) {
        offered = qobject_cast<TRecoveryDlg*>(&d)->RecoveryList->topLevelItemCount();
        return int(TRecoveryDlg::Later);
    });
    frame->offerRecovery();
    QCOMPARE(std::max(offered, 0), offeredAgain);
}

// Saying and asking are separate: the dialog's row says what happened to the page, and Save asks
// only where it would overwrite other contents. A page that was touched, or deleted, is saved
// without a question.
void RecoveryTest::changedOnDiskSince_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // to Save's question, if it asks
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("recoveredSaved");
    QTest::newRow("unchanged") << QString() << 0 << QString() << false << true;
    QTest::newRow("touched, the same bytes")
        << QStringLiteral("touch") << 0 << QString() << false << true;
    QTest::newRow("changed, answered No")
        << QStringLiteral("rewrite") << int(mrNo) << QStringLiteral("changed on disk since") << true
        << false;
    QTest::newRow("changed, answered Yes")
        << QStringLiteral("rewrite") << int(mrYes) << QStringLiteral("changed on disk since")
        << true << true;
    QTest::newRow("changed, same size and time, answered No")
        << QStringLiteral("same size") << int(mrNo) << QStringLiteral("changed on disk since")
        << true << false;
    QTest::newRow("deleted") << QStringLiteral("delete") << 0 << QStringLiteral("deleted since")
                             << false << true;
}

void RecoveryTest::changedOnDiskSince()
{
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(QString, said);
    QFETCH(bool, asked);
    QFETCH(bool, recoveredSaved);
    const QString page = state->filePath(QStringLiteral("page.htm"));
    const QByteArray original = "<p>one</p>\n";
    QVERIFY(writeAll(page, original));
    // The recovery file records the page as it is now, so the change on disk has to come after
    // this.
    leaveTypedWindow(dir, page, QStringLiteral("ab"));
    // Another program (a git pull) between the kill and the next start.
    const QByteArray other = change == QStringLiteral("same size") ? QByteArray("<p>two</p>\n")
                                                                   : QByteArray("<p>theirs</p>\n");
    struct stat before {
    };
    QCOMPARE(::stat(QFile::encodeName(page).constData(), &before), 0);
    if (change == QStringLiteral("touch")) {
        // Moves the modification time on by 60 seconds and leaves the bytes alone. A different
        // time by itself must not count as a change.
        const struct timespec times[2] = {before.st_atim,
                                          {before.st_mtim.tv_sec + 60, before.st_mtim.tv_nsec}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(page).constData(), times, 0), 0);
    } else if (change == QStringLiteral("rewrite") || change == QStringLiteral("same size")) {
        // Checks the test's own data: "<p>two</p>" has the 11 bytes of the original with its LF,
        // while "<p>theirs</p>" has 14.
        QCOMPARE(other.size() == original.size(), change == QStringLiteral("same size"));
        QVERIFY(writeAll(page, other));
        if (change == QStringLiteral("same size")) {
            // Puts the old times back after the rewrite. Size and time now match the record, so
            // only the contents can show the change.
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(page).constData(), times, 0), 0);
        }
    } else if (change == QStringLiteral("delete")) {
        QVERIFY(QFile::remove(page));
    }
    test::SeamScript script;
    script.install();
    QString row;
    script.dialogs.push_back([&](QDialog& d) {
        auto* dlg = qobject_cast<TRecoveryDlg*>(&d);
        if (!dlg || dlg->RecoveryList->topLevelItemCount() != 1) return int(mrCancel);
        row = dlg->RecoveryList->topLevelItem(0)->text(TRecoveryDlg::DiskColumn);
        return int(TRecoveryDlg::Recover);
    });
    frame->offerRecovery();
    QCOMPARE(row, said);
    QCOMPARE(frame->documents().size(), 1);
    TEditForm* form = frame->activeDocument();
    // Coming to the front asks nothing: the dialog said it.
    form->FormActivate();
    QVERIFY(script.questions.isEmpty());
    // Read before saving. If the save is refused, the page must still hold exactly these bytes,
    // the other program's version.
    const QByteArray onDisk = readAll(page);
    script.answers = {answer};
    QCOMPARE(form->Save1Click(), recoveredSaved);
    QCOMPARE(script.questions.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(script.questions.front().contains(QLatin1String("changed by another program")),
                 qPrintable(script.questions.front()));
    QCOMPARE(readAll(page), recoveredSaved ? QByteArray("ab<p>one</p>\n") : onDisk);
    // A refused save leaves the window modified, so its text still counts as unsaved work.
    QCOMPARE(form->modified(), !recoveredSaved);
}

void RecoveryTest::splashMakesWay_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("splashStays");
    QTest::newRow("the recovery dialog") << QStringLiteral("recovery") << false;
    QTest::newRow("a message box") << QStringLiteral("message") << false;
    QTest::newRow("a question") << QStringLiteral("question") << false;
    QTest::newRow("the frame window") << QStringLiteral("frame") << true;
}

void RecoveryTest::splashMakesWay()
{
    QFETCH(QString, shown);
    QFETCH(bool, splashStays);
    TSplashForm splash;
    QVERIFY(splash.isVisible());
    std::unique_ptr<QWidget> window;
    if (shown == QStringLiteral("recovery"))
        window = std::make_unique<TRecoveryDlg>(QList<RecoveredDocument>{RecoveredDocument{}});
    else if (shown == QStringLiteral("message"))
        window = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("vek"),
                                               QStringLiteral("Cannot open x."));
    else if (shown == QStringLiteral("question"))
        window = std::make_unique<TMessageDialog>();
    else
        window = std::make_unique<QMainWindow>();
    // Shown and not run as a modal dialog, so the test goes on at once and checks the splash right
    // after.
    window->show();
    QCOMPARE(splash.isVisible(), splashStays);
    // The timer has to stop along with the splash, and keep running where the splash stays.
    QCOMPARE(splash.Timer1->isActive(), splashStays);
}

void RecoveryTest::killedVekIsRecovered_data()
{
    QTest::addColumn<bool>("terminated");
    // SIGKILL cannot be caught, so what is recovered was written before it came. SIGTERM lets the
    // child tidy up first.
    QTest::newRow("kill -9") << false;
    QTest::newRow("SIGTERM") << true;
}

void RecoveryTest::killedVekIsRecovered()
{
    QFETCH(bool, terminated);
    // A lock file that no running vek holds, of a session that left nothing.
    QVERIFY(writeAll(dir + QStringLiteral("/999_dead.lock"), QByteArray()));
    // The pages follow at index 2, so args.at(2 + i) belongs to originals.at(i). The checks at the
    // end rely on that offset.
    QStringList args = {QStringLiteral("--recovery-child"), state->path()};
    QList<QByteArray> originals;
    for (const Page& p : pages()) {
        const QString path = state->filePath(QLatin1String(p.name));
        QVERIFY(writeAll(path, p.bytes));
        args << path;
        originals << p.bytes;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's platform may have been chosen on its command line, which the child does not get,
    // so it is passed on through the environment.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(env);
    // Starts this same test program again; main sees the first argument and goes to runChild.
    child.start(QCoreApplication::applicationFilePath(), args);
    QVERIFY(child.waitForStarted());
    // Every window's file holds what was typed in it.
    const int windows = int(pages().size()) + 1;
    // Also stops waiting when the child has ended, so a crash shows at once in the next check and
    // does not use up the 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(child.state() != QProcess::Running ||
                                 allStartWith(recoveredTexts(dir), windows, {kTyped, kFresh}),
                             60000);
    QCOMPARE(child.state(), QProcess::Running);
    // Owned by a running vek: not offered.
    int offered = 0;
    seam::setModalHandler([&](QDialog&) { return ++offered, int(TRecoveryDlg::Later); });
    frame->offerRecovery();
    QCOMPARE(offered, 0);
    // The running vek's lock stays beside this one's; the stale one went.
    QCOMPARE(filesEnding(dir, ".lock").size(), 2);

    if (terminated)
        child.terminate();
    else
        child.kill();
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // For a process ended by a signal, QProcess on Unix gives the signal's number as the exit
    // code.
    QCOMPARE(child.exitCode(), terminated ? SIGTERM : SIGKILL);
    // A vek that was asked to end takes its lock file with it; its unsaved work stays.
    QCOMPARE(filesEnding(dir, ".lock").size(), terminated ? 1 : 2);
    QCOMPARE(recoveryFiles(dir).size(), windows);

    test::SeamScript script;
    script.install();
    QStringList listed;
    script.dialogs.push_back([&](QDialog& d) {
        auto* dlg = qobject_cast<TRecoveryDlg*>(&d);
        for (int i = 0; dlg && i < dlg->RecoveryList->topLevelItemCount(); ++i)
            listed << dlg->RecoveryList->topLevelItem(i)->text(0);
        if (!dlg) return int(mrCancel);
        // The rows are left as they are, so the click recovers all the documents at once.
        dlg->RecoverBtn->click();
        return dlg->result();
    });
    frame->offerRecovery();
    QCOMPARE(listed.size(), windows);
    // Once its files have been taken over, a killed vek's lock file goes too, and only this
    // store's own is left.
    QCOMPARE(filesEnding(dir, ".lock").size(), 1);
    const QList<TEditForm*> docs = frame->documents();
    QCOMPARE(docs.size(), windows);
    for (int i = 0; i < windows - 1; ++i)
        QCOMPARE(readAll(args.at(2 + i)), originals.at(i)); // untouched until saved
    for (TEditForm* form : docs) {
        QVERIFY(form->modified());
        // An untitled window's name is not among the arguments, so indexOf gives -1 and page
        // becomes -3. The first page, at index 2, becomes 0.
        const int page = int(args.indexOf(form->FileName)) - 2;
        if (page < 0) {
            QCOMPARE(form->caption(), QStringLiteral("NONAME"));
            const QString name = state->filePath(QStringLiteral("fresh.htm"));
            // Answers the request for a file name that saving an untitled window makes, so it has
            // to be set before the save.
            script.fileNames = {name};
            QVERIFY(form->Save1Click());
            QCOMPARE(readAll(name), kFresh + kInitialSaved);
        } else {
            QCOMPARE(form->caption(), QFileInfo(form->FileName).fileName());
            QVERIFY(form->Save1Click());
            // Byte for byte: the breaks of every line, the byte-order mark, the encoding, and
            // the last line's break or its lack of one.
            const QByteArray expected = typedInto(originals.at(page));
            // Compared by hand so that a failure names the page, which says more here than the
            // bytes do.
            QVERIFY2(readAll(form->FileName) == expected, qPrintable(form->FileName));
        }
    }
    // Saving every window removes its recovery file, and the removals have to be finished before
    // the folder is checked.
    store->waitForWrites();
    QCOMPARE(recoveryFiles(dir), QStringList());
}

int main(int argc, char** argv)
{
    // Decided before an application object is made, as runChild creates its own and a process can
    // have only one. The count is checked because runChild reads argv[2].
    if (argc > 2 && qstrcmp(argv[1], "--recovery-child") == 0) return runChild(argc, argv);
    QApplication app(argc, argv);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recovery.moc"
