// Recovery files: their format, damaged ones set aside, when a window writes and removes its
// file, the offer's answers, and the texts of a killed vek brought back byte for byte.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "common/Fixtures.h"
#include "common/SeamScript.h"
#include "editor/EditForm.h"
#include "editor/RecoveryDialog.h"
#include "editor/RecoveryStore.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Settings.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace vek;

namespace
{

using test::readAll;
using test::writeAll;

const QByteArray kTyped = QByteArrayLiteral("typed ");
const QByteArray kFresh = QByteArrayLiteral("fresh");
const QByteArray kInitialSaved =
    QByteArrayLiteral("<html>\r\n<title></title>\r\n<body>\r\n\r\n\r\n\r\n</body>\r\n</html>\r\n");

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
        if (parseRecovery(readAll(path), &doc, &why)) out << doc.text;
    }
    return out;
}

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
    out.reserve((16 << 20) + 64);
    for (int n = 0; out.size() < (16 << 20); ++n)
        out += "<p>Line " + QByteArray::number(n) + " of the page, na\xc3\xafve text.</p>\r\n";
    return out;
}

struct Page {
    const char* name;
    QByteArray bytes;
};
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
    return page.startsWith(bom) ? bom + kTyped + page.mid(3) : kTyped + page;
}

// The stand-in for a vek that gets killed: opens the pages, types into each and into a new
// window, then runs until it is killed.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    readSettings();
    RecoveryStore store(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/recovery"));
    createForms(forms());
    TVekForm* frame = forms().VekForm;
    frame->setRecoveryStore(&store);
    frame->show();
    for (int i = 3; i < argc; ++i) {
        TEditForm* form = frame->OpenChildParam(QString::fromLocal8Bit(argv[i]));
        QTest::keyClicks(form->Memo1->editorWidget(), QString::fromLatin1(kTyped));
    }
    frame->NewChild();
    QTest::keyClicks(frame->activeDocument()->Memo1->editorWidget(), QString::fromLatin1(kFresh));
    return QApplication::exec();
}

struct StoreHost : test::FakeHost {
    RecoveryStore* store = nullptr;
    RecoveryStore* recoveryStore() override { return store; }
};

} // namespace

class RecoveryTest : public QObject
{
    Q_OBJECT
    QTemporaryDir config;
    TVekForm* frame = nullptr;
    std::unique_ptr<QTemporaryDir> state;
    std::unique_ptr<RecoveryStore> store;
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
    void offerAnswers_data();
    void offerAnswers();
    void killedVekIsRecovered();
};

void RecoveryTest::initTestCase()
{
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
    state = std::make_unique<QTemporaryDir>();
    dir = state->filePath(QStringLiteral("recovery"));
    store = std::make_unique<RecoveryStore>(dir);
    QVERIFY(store->isActive());
    frame->setRecoveryStore(store.get());
}

void RecoveryTest::cleanup()
{
    for (TEditForm* d : frame->documents()) {
        d->Memo1->setModified(false);
        d->Close1Click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    const int utf8 = int(TextEncoding::Utf8);
    const int latin = int(TextEncoding::Windows1252);
    QTest::newRow("untitled") << QString() << utf8 << QByteArray("<html>\n</html>\n");
    QTest::newRow("name with blanks, newline, non-ASCII")
        << QStringLiteral("/tmp/my site/p\u00e1gina\nzwei %41.htm") << utf8
        << QByteArray("caf\xc3\xa9\n\xf0\x9f\x98\x80\n");
    QTest::newRow("windows-1252") << QStringLiteral("/a/b.htm") << latin
                                  << QByteArray("na\xc3\xafve");
    QTest::newRow("empty text") << QStringLiteral("/a/c.htm") << utf8 << QByteArray();
    QTest::newRow("header-like lines, NUL, CR")
        << QStringLiteral("/a/d.htm") << utf8 << QByteArray("\nsize 3\nVEK-RECOVERY 1\n\0\r\n", 27);
}

void RecoveryTest::formatRoundTrip()
{
    QFETCH(QString, fileName);
    QFETCH(int, encoding);
    QFETCH(QByteArray, text);
    RecoveryInfo info;
    info.fileName = fileName;
    info.encoding = TextEncoding(encoding);
    info.changed = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    RecoveredDocument doc;
    QString why;
    QVERIFY2(parseRecovery(formatRecovery(info, text) + text, &doc, &why), qPrintable(why));
    QCOMPARE(doc.info.fileName, fileName);
    QCOMPARE(int(doc.info.encoding), encoding);
    QCOMPARE(doc.info.changed, info.changed);
    QCOMPARE(doc.text, text);
}

void RecoveryTest::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    RecoveryInfo info;
    info.fileName = QStringLiteral("/a/page.htm");
    info.changed = QDateTime::currentDateTimeUtc();
    const QByteArray text = "<p>some text</p>\n";
    const QByteArray good = formatRecovery(info, text) + text;
    QByteArray flipped = good;
    flipped[flipped.size() - 3] = 'X';
    QByteArray newer = good;
    newer.replace("VEK-RECOVERY 1", "VEK-RECOVERY 2");
    QByteArray noSize = good;
    noSize.replace("size ", "sise ");
    QTest::newRow("cut short") << good.chopped(1);
    QTest::newRow("a byte too many") << good + 'x';
    QTest::newRow("text changed") << flipped;
    QTest::newRow("header cut short") << good.left(good.indexOf("size"));
    QTest::newRow("newer version") << newer;
    QTest::newRow("field missing") << noSize;
    QTest::newRow("not a recovery file") << QByteArray("<html>\n");
    QTest::newRow("empty") << QByteArray();
}

void RecoveryTest::damagedFileSetAside()
{
    QFETCH(QByteArray, bytes);
    const QString path = dir + QStringLiteral("/123_dead-1.recovery");
    QVERIFY(writeAll(path, bytes));
    test::SeamScript script;
    script.install();
    frame->offerRecovery();
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages.front().contains(path), qPrintable(script.messages.front()));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(readAll(path + QStringLiteral(".damaged")), bytes);
    // Nothing else is offered, and the next start finds nothing to report.
    QVERIFY(frame->documents().isEmpty());
    script.messages.clear();
    frame->offerRecovery();
    QVERIFY(script.messages.isEmpty());
}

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
        script.answers = {mrYes};
        form->FormActivate();
        QCOMPARE(script.questions.size(), 1);
        QVERIFY(!form->modified());
    } else if (how == QStringLiteral("undo")) {
        while (form->Memo1->canUndo())
            form->Memo1->undo();
        QVERIFY(!form->modified());
    } else {
        script.answers = {how == QStringLiteral("no") ? mrNo : mrCancel};
        QCOMPARE(form->close(), !kept);
        QCOMPARE(script.questions.size(), 1);
    }
    store->waitForWrites();
    QCOMPARE(recoveryFiles(dir).size(), kept ? 1 : 0);
    if (how != QStringLiteral("no")) {
        form->Memo1->setModified(false);
        delete form;
    }
}

void RecoveryTest::offerAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("filesKept");
    QTest::newRow("Recover") << int(TRecoveryDlg::Recover) << 2 << true;
    QTest::newRow("Discard") << int(TRecoveryDlg::Discard) << 0 << false;
    QTest::newRow("Later") << int(TRecoveryDlg::Later) << 0 << true;
}

void RecoveryTest::offerAnswers()
{
    QFETCH(int, answer);
    QFETCH(int, windows);
    QFETCH(bool, filesKept);
    // Two texts of a vek that has ended.
    {
        RecoveryStore gone(dir);
        RecoveryInfo info;
        info.changed = QDateTime::currentDateTimeUtc();
        gone.write(gone.newPath(), info, "one");
        info.fileName = state->filePath(QStringLiteral("two.htm"));
        gone.write(gone.newPath(), info, "two");
    }
    test::SeamScript script;
    script.install();
    QStringList listed;
    script.dialogs.push_back([&](QDialog& d) {
        auto* dlg = qobject_cast<TRecoveryDlg*>(&d);
        if (!dlg) return int(mrCancel);
        for (int i = 0; i < dlg->RecoveryList->topLevelItemCount(); ++i)
            listed << dlg->RecoveryList->topLevelItem(i)->text(0);
        // The default answer is Recover; each answer by its plain letter, as by its button.
        if (!dlg->RecoverBtn->isDefault()) return int(mrNone);
        const char letter = answer == TRecoveryDlg::Recover   ? 'r'
                            : answer == TRecoveryDlg::Discard ? 'd'
                                                              : 'l';
        QTest::keyClick(dlg->RecoveryList, letter);
        return dlg->result();
    });
    frame->offerRecovery();
    QCOMPARE(listed,
             (QStringList{QStringLiteral("(untitled)"),
                          QDir::toNativeSeparators(state->filePath(QStringLiteral("two.htm")))}));
    QCOMPARE(frame->documents().size(), windows);
    store->waitForWrites();
    QCOMPARE(recoveryFiles(dir).size(), filesKept ? 2 : 0);
    // Offered again at the next start only when neither taken nor thrown away.
    int offered = 0;
    script.dialogs.push_back([&](QDialog&) { return ++offered, int(TRecoveryDlg::Later); });
    frame->offerRecovery();
    QCOMPARE(offered, answer == TRecoveryDlg::Later ? 1 : 0);
}

void RecoveryTest::killedVekIsRecovered()
{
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
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), args);
    QVERIFY(child.waitForStarted());
    // Every window's file holds what was typed in it.
    const int windows = int(pages().size()) + 1;
    QTRY_VERIFY_WITH_TIMEOUT(child.state() != QProcess::Running ||
                                 allStartWith(recoveredTexts(dir), windows, {kTyped, kFresh}),
                             60000);
    QCOMPARE(child.state(), QProcess::Running);
    // Owned by a running vek: not offered.
    int offered = 0;
    seam::setModalHandler([&](QDialog&) { return ++offered, int(TRecoveryDlg::Later); });
    frame->offerRecovery();
    QCOMPARE(offered, 0);

    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    test::SeamScript script;
    script.install();
    QStringList listed;
    script.dialogs.push_back([&](QDialog& d) {
        auto* dlg = qobject_cast<TRecoveryDlg*>(&d);
        for (int i = 0; dlg && i < dlg->RecoveryList->topLevelItemCount(); ++i)
            listed << dlg->RecoveryList->topLevelItem(i)->text(0);
        if (!dlg) return int(mrCancel);
        dlg->RecoverBtn->click();
        return dlg->result();
    });
    frame->offerRecovery();
    QCOMPARE(listed.size(), windows);
    const QList<TEditForm*> docs = frame->documents();
    QCOMPARE(docs.size(), windows);
    for (int i = 0; i < windows - 1; ++i)
        QCOMPARE(readAll(args.at(2 + i)), originals.at(i)); // untouched until saved
    for (TEditForm* form : docs) {
        QVERIFY(form->modified());
        const int page = int(args.indexOf(form->FileName)) - 2;
        if (page < 0) {
            QCOMPARE(form->caption(), QStringLiteral("NONAME"));
            const QString name = state->filePath(QStringLiteral("fresh.htm"));
            script.fileNames = {name};
            QVERIFY(form->Save1Click());
            QCOMPARE(readAll(name), kFresh + kInitialSaved);
        } else {
            QCOMPARE(form->caption(), QFileInfo(form->FileName).fileName());
            QVERIFY(form->Save1Click());
            // Byte for byte: the breaks of every line, the byte-order mark, the encoding; an
            // edited page ends with a break.
            QByteArray expected = typedInto(originals.at(page));
            if (!expected.endsWith('\n') && !expected.endsWith('\r')) expected += '\n';
            QVERIFY2(readAll(form->FileName) == expected, qPrintable(form->FileName));
        }
    }
    store->waitForWrites();
    QCOMPARE(recoveryFiles(dir), QStringList());
}

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--recovery-child") == 0) return runChild(argc, argv);
    QApplication app(argc, argv);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recovery.moc"
