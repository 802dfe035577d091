// Start-up, the frame window and the browser commands, on the real frame with its forms.

#include "app/AboutDlg.h"
#include "app/FormsFactory.h"
#include "app/Pictures.h"
#include "app/SplashForm.h"
#include "app/StartupStyle.h"
#include "app/VekForm.h"
#include "common/Dialogs.h"
#include "common/Fixtures.h"
#include "common/FrameFixture.h"
#include "common/SeamScript.h"
#include "editor/EditForm.h"
#include "pickers/MessageDialog.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Settings.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace vek;

namespace
{

using test::readAll;

// A browser that writes each argument it gets on a line of its own into out.
QString recordingBrowser(const QTemporaryDir& dir, const QString& out)
{
    // The space in the script's name is deliberate: a browser command built from this path has to
    // put it in quotes, so the tests also cover how the command line is split into program and
    // arguments.
    const QString script = dir.filePath(QStringLiteral("browser rec.sh"));
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    // The script writes to a ".tmp" file and renames it at the end, so `out` appears with its full
    // content in one step. Tests can wait for the file to exist and read it at once. The path goes
    // between double quotes in the shell text, so it must not hold characters the shell expands
    // there.
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + out.toLocal8Bit() +
            ".tmp\"\nmv \"" + out.toLocal8Bit() + ".tmp\" \"" + out.toLocal8Bit() + "\"\n");
    f.close();
    // The script is started as a program of its own, so the owner's execute right is needed; a
    // freshly written file does not have it.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

// Gives the object names of the menu bar's entries from left to right, not the captions a user
// sees. A document's File menu and the frame's own both come out as "File1", so telling them apart
// takes a comparison of the actions themselves.
QStringList menuBarTitles(TVekForm* frame)
{
    QStringList out;
    for (QAction* a : frame->menuBar()->actions())
        out << a->objectName();
    return out;
}

} // namespace

// All tests share one frame, opened once before the first and closed after the last. Qt Test runs
// the slots in the order declared and calls cleanup() after each test and each data row. Settings
// such as BrowserPath() are not put back by cleanup(), so a test that depends on one sets it
// first. A test that closes the frame has to show it again for those that follow.
class AppTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    // Borrowed from the fixture, which opens and closes it; set in initTestCase() and used by the
    // tests until cleanupTestCase().
    TVekForm* frame = nullptr;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void formsInStartUpOrder();
    void frameCaptionsAndDialogs();
    void buttonStates();
    void newAndOpenChildren();
    void commandLineFile();
    void menusMergeWhileDocumentActive();
    void browserCommandWritesSettings_data();
    void browserCommandWritesSettings();
    void browserWithoutDocument();
    void highlightSettingForEveryWindow();
    void browserPreview_data();
    void browserPreview();
    void browserPreviewOfNewDocument();
    void closingAsksEveryDocument();
    void closingShowsTheWindowAsked();
    void splashAndAbout();
    void programPictureInEverySize_data();
    void programPictureInEverySize();
    void styleDrawsItsBasesPictures_data();
    void styleDrawsItsBasesPictures();
};

// The order counts: the fixture's configuration is put in place, the settings are read, and the
// frame opens last. "ERROR" is what BrowserPath() holds here with no browser set, and later tests
// use the same word for that state.
void AppTest::initTestCase()
{
    fixture.useConfig();
    readSettings();
    QCOMPARE(BrowserPath(), QStringLiteral("ERROR"));
    fixture.openFrame();
    frame = fixture.frame;
}

void AppTest::cleanupTestCase()
{
    fixture.close();
}

// Runs even after a failed test, so one failure does not leave windows behind for the next. The
// seam handlers are reset because those set by the tests capture local variables by reference and
// must not be called once the test has returned.
void AppTest::cleanup()
{
    fixture.closeDocuments();
    seam::resetAll();
}

void AppTest::formsInStartUpOrder()
{
    // The forms the program has, in the order of the start-up table.
    const QStringList table = {QStringLiteral("TVekForm"),
                               QStringLiteral("TAboutDlg"),
                               QStringLiteral("TMessageDialog"),
                               QStringLiteral("TURLDlg"),
                               QStringLiteral("TBodyDlg"),
                               QStringLiteral("TDivDlg"),
                               QStringLiteral("TDocTypeDlg"),
                               QStringLiteral("TIsIndexDlg"),
                               QStringLiteral("TMetaDlg"),
                               QStringLiteral("TRangeDlg"),
                               QStringLiteral("TP_Dlg"),
                               QStringLiteral("THeadersDlg"),
                               QStringLiteral("TOrdListDlg"),
                               QStringLiteral("TUnOrdListDlg"),
                               QStringLiteral("TGenListDlg"),
                               QStringLiteral("THRDlg"),
                               QStringLiteral("TLinksDlg"),
                               QStringLiteral("TFormDlg"),
                               QStringLiteral("TInputDlg"),
                               QStringLiteral("TOptionDlg"),
                               QStringLiteral("TSelectDlg"),
                               QStringLiteral("TTextAreaDlg"),
                               QStringLiteral("TTableDlg"),
                               QStringLiteral("TTableHeaderDlg"),
                               QStringLiteral("TImgDlg"),
                               QStringLiteral("TGifViewerDlg"),
                               QStringLiteral("TForm2"),
                               QStringLiteral("TMapEditDlg"),
                               QStringLiteral("TMapDefDlg"),
                               QStringLiteral("TSplashForm"),
                               QStringLiteral("TBaseDlg"),
                               QStringLiteral("TFontDialog"),
                               QStringLiteral("TCharDlg"),
                               QStringLiteral("TFrameDialog"),
                               QStringLiteral("TColorTableDialog"),
                               QStringLiteral("TJavaDialog"),
                               QStringLiteral("TAreaDialog"),
                               QStringLiteral("TMarqueeDialog"),
                               QStringLiteral("TSoundDialog"),
                               QStringLiteral("TTableCaptionDialog"),
                               QStringLiteral("TBRDialog")};
    // A second set of forms, built and destroyed at once, so the forms the other tests work on
    // stay as they are. The list of names is a copy and outlives the forms.
    Forms other;
    const QStringList order = createForms(other);
    destroyForms(other);
    QCOMPARE(order.first(), QStringLiteral("TVekForm"));
    QVERIFY(order.contains(QStringLiteral("TSplashForm")));
    // Starting at -1 lets the table's first entry, index 0, pass. Each name must then stand
    // further down the table than the one before. Gaps are allowed: TVekForm (0) followed by
    // TMessageDialog (2) is fine, but TAboutDlg (1) after that fails. A name missing from the
    // table gives -1 and fails too, as does a repeated one.
    qsizetype last = -1;
    for (const QString& name : order) {
        const qsizetype at = table.indexOf(name);
        QVERIFY2(at > last, qPrintable(name + QStringLiteral(" out of order")));
        last = at;
    }
    QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), order.size());
}

void AppTest::frameCaptionsAndDialogs()
{
    // The captions are compared literally, in the mix of languages the program shows them in.
    // Changing a text in the frame means changing it here as well.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Vek HTML Editor"));
    QCOMPARE(frame->Hints1->title(), QStringLiteral("&About..."));
    QCOMPARE(frame->action(QStringLiteral("Exit1"))->shortcut(),
             QKeySequence(QStringLiteral("Alt+F4")));
    QCOMPARE(frame->OpenFileDialog.Title, QStringLiteral("Abrindo..."));
    QCOMPARE(frame->SaveFileDialog.Title, QStringLiteral("Salvando..."));
    QCOMPARE(frame->OpenFileDialog.FileName, QStringLiteral("*.htm"));
    QCOMPARE(frame->SaveFileDialog.FileName, QStringLiteral("*.html"));
    QCOMPARE(
        frame->OpenFileDialog.nameFilters(),
        (QStringList{QStringLiteral("HTML files (*.htm *.html)"),
                     QStringLiteral("HTML files (*.htm)"), QStringLiteral("Text files (*.txt)"),
                     QStringLiteral("VRML files (*.wrl)"), QStringLiteral("All (*)")}));
    QCOMPARE(frame->SaveFileDialog.nameFilters(), frame->OpenFileDialog.nameFilters());
    QCOMPARE(frame->OpenFileDialog.FilterIndex, 1);
    // Save As and Export ask before replacing a file; Open and Import have nothing to replace.
    QVERIFY(frame->SaveFileDialog.OverwritePrompt);
    // One row for each button: object name, x position within its parent in pixels, and tool tip.
    // The uneven steps (22 from open to save, 36 from save to print) are part of what is checked.
    const struct {
        const char* name;
        int left;
        const char* hint;
    } buttons[] = {{"FileNewBtn", 4, "New file"},
                   {"FileOpenBtn", 28, "Open a document"},
                   {"FileSaveBtn", 50, "Save active document"},
                   {"PrtBtn", 86, "Print active document"},
                   {"CutBtn", 120, "Cut"},
                   {"CopyBtn", 144, "Copy"},
                   {"PasteBtn", 168, "Paste"},
                   {"DelBtn", 192, "Delete"},
                   {"BrowserCallBtn", 234, "Run browser clear"},
                   {"GifViewerBtn", 260, "Image Viewer"},
                   {"MapEditBtn", 286, "Map edit"}};
    for (const auto& b : buttons) {
        QToolButton* btn = frame->button(QLatin1String(b.name));
        // QVERIFY leaves the test function on failure, so a missing button is reported here
        // instead of being dereferenced below.
        QVERIFY(btn);
        QCOMPARE(btn->x(), b.left);
        QCOMPARE(btn->toolTip(), QLatin1String(b.hint));
        QVERIFY(!btn->icon().isNull());
    }
    QCOMPARE(frame->button(QStringLiteral("HelpBtn"))->toolTip(), QStringLiteral("Help!"));
}

// Follows the five editing and printing buttons through a cycle: enabled by a new document, still
// enabled after the last one closes, disabled by the first click without a document, and enabled
// again by the next document. FileSaveBtn stays enabled throughout, which is why it is not in the
// list.
void AppTest::buttonStates()
{
    const QStringList five = {QStringLiteral("CutBtn"), QStringLiteral("CopyBtn"),
                              QStringLiteral("PasteBtn"), QStringLiteral("DelBtn"),
                              QStringLiteral("PrtBtn")};
    auto enabled = [&](const QString& n) { return frame->button(n)->isEnabled(); };
    frame->NewChild();
    for (const QString& n : five)
        QVERIFY(enabled(n));
    QVERIFY(enabled(QStringLiteral("FileSaveBtn")));
    // Called by hand to close the documents in the middle of the test; it also resets the seam
    // handlers, so a script installed before this point would no longer answer.
    cleanup();
    // Closing the last document leaves them enabled until one is clicked.
    QCOMPARE(frame->documents().size(), 0);
    QVERIFY(enabled(QStringLiteral("CutBtn")));
    // The click handler is called directly. With no document to cut from, its visible effect is to
    // disable all five buttons, not just its own.
    frame->CutBtnClick();
    for (const QString& n : five)
        QVERIFY(!enabled(n));
    QVERIFY(enabled(QStringLiteral("FileSaveBtn")));
    frame->FileSaveBtnClick(); // does nothing but the same
    QVERIFY(enabled(QStringLiteral("FileSaveBtn")));
    frame->NewChild();
    for (const QString& n : five)
        QVERIFY(enabled(n));
}

void AppTest::newAndOpenChildren()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("open me.htm"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write("text\r\n");
    f.close();
    // The script stands in for the user: file dialogs take their answer from `fileNames`, and the
    // titles they were opened with are recorded in `fileDialogTitles`.
    test::SeamScript script;
    script.install();
    // An empty name is a cancelled dialog, so the first OpenChild() must leave no window behind.
    script.fileNames.push_back(QString());
    frame->OpenChild();
    QCOMPARE(frame->documents().size(), 0);
    script.fileNames.push_back(name);
    frame->OpenChild();
    // Two titles for two calls: the cancelled attempt did reach the dialog, and both used the Open
    // dialog.
    QCOMPARE(script.fileDialogTitles,
             (QStringList{QStringLiteral("Abrindo..."), QStringLiteral("Abrindo...")}));
    QCOMPARE(frame->documents().size(), 1);
    TEditForm* doc = frame->activeDocument();
    QCOMPARE(doc->caption(), QStringLiteral("open me.htm"));
    // The form sits inside an MDI sub-window, which is its parent widget; being maximised is a
    // state of that window, not of the form.
    QVERIFY(doc->parentWidget()->isMaximized());
    frame->NewChild();
    QCOMPARE(frame->activeDocument()->caption(), QStringLiteral("NONAME"));
    // A restored document window is at least 486 by 273.
    QMdiSubWindow* sub = frame->mdiArea->currentSubWindow();
    sub->showNormal();
    // The size is measured on the form inside the sub-window, without the window's frame. The
    // actual width goes into the message, since QVERIFY2 alone would not show it.
    QVERIFY2(sub->widget()->width() >= 486, qPrintable(QString::number(sub->widget()->width())));
    QVERIFY(sub->widget()->height() >= 273);
}

void AppTest::commandLineFile()
{
    QTemporaryDir dir;
    // Names that cannot be opened are said so, each with its reason, and make no window.
    QStringList said;
    seam::setMessageHandler(
        [&](const QString&, const QString& text, seam::BoxIcon) { said << text; });
    // A link that points to itself: following it never reaches a file, so the system refuses with
    // its "too many levels of symbolic links" error. This gives a failure different from a missing
    // file or a folder, and it does not depend on the rights of the user running the tests.
    const QString loop = dir.filePath(QStringLiteral("loop.htm"));
    QVERIFY(QFile::link(loop, loop));
    const struct {
        QString name;
        QString reason;
    } refused[] = {{dir.filePath(QStringLiteral("missing.htm")), QStringLiteral("No such file")},
                   {dir.path(), QStringLiteral("folder")},
                   {loop, QStringLiteral("symbolic links")}};
    for (const auto& r : refused) {
        // Cleared for each name, so the count of 1 means one message for this name and not a
        // running total.
        said.clear();
        frame->openCommandLineFile({r.name});
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(r.name) && said.first().contains(r.reason),
                 qPrintable(said.first()));
    }
    // Taken out before the valid calls below; from here on a message box would no longer be added
    // to `said`.
    seam::setMessageHandler(nullptr);
    frame->openCommandLineFile({});
    // Covers the empty argument list and the three refused names together, since no document has
    // been closed in between.
    QCOMPARE(frame->documents().size(), 0);
    const QString name = dir.filePath(QStringLiteral("cmd.htm"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write("<b>x</b>\r\n");
    f.close();
    // Only the first argument is opened; the second names no existing file, and the count of one
    // document shows it was not tried as a window of its own.
    frame->openCommandLineFile({name, QStringLiteral("ignored")});
    QCOMPARE(frame->documents().size(), 1);
    QCOMPARE(frame->activeDocument()->caption(), QStringLiteral("cmd.htm"));
    // The file's "\r\n" is one "\n" in the memo, which counts a line break as a single character.
    QCOMPARE(frame->activeDocument()->Memo1->text(), QStringLiteral("<b>x</b>\n"));
}

// While a document is active its menus join the frame's: Edit1, Tag1 and Text1 come in between
// File1 and Options1, and the document's File1 takes the place of the frame's. Closing the
// document must bring the four original menus back.
void AppTest::menusMergeWhileDocumentActive()
{
    QCOMPARE(menuBarTitles(frame),
             (QStringList{QStringLiteral("File1"), QStringLiteral("Options1"),
                          QStringLiteral("Windows1"), QStringLiteral("Hints1")}));
    frame->NewChild();
    QCOMPARE(menuBarTitles(frame),
             (QStringList{QStringLiteral("File1"), QStringLiteral("Edit1"), QStringLiteral("Tag1"),
                          QStringLiteral("Text1"), QStringLiteral("Options1"),
                          QStringLiteral("Windows1"), QStringLiteral("Hints1")}));
    // Both File menus have the same object name, so the list above would pass with either one;
    // comparing the action shows whose menu it is.
    QCOMPARE(frame->menuBar()->actions().first(), frame->activeDocument()->File1->menuAction());
    cleanup();
    // Polled through the event loop instead of read once, so a menu bar that is restored by a
    // later event still passes.
    QTRY_COMPARE(menuBarTitles(frame).size(), 4);
    QCOMPARE(frame->menuBar()->actions().first(), frame->File1->menuAction());
}

// `typed` is what the input box returns and `stored` is what must be in BrowserPath() and in the
// file afterwards. The Cancel row has a typed text as well, to show that it is dropped.
void AppTest::browserCommandWritesSettings_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OK") << true << QStringLiteral("firefox --new-window")
                        << QStringLiteral("firefox --new-window");
    QTest::newRow("Cancel writes the old value")
        << false << QStringLiteral("ignored") << QStringLiteral("ERROR");
}

void AppTest::browserCommandWritesSettings()
{
    QFETCH(bool, ok);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Without the old file, everything compared at the end was written by this one command. That
    // makes the Cancel row meaningful: the file must be created again, holding "Browser=ERROR".
    QFile::remove(settingsFilePath());
    BrowserPath() = QStringLiteral("ERROR");
    QString caption, prompt, shown;
    // Takes the place of the input box: it keeps the caption, prompt and initial value for the
    // checks below and answers with the row's button and text.
    seam::setInputHandler([&](const QString& c, const QString& p, const QString& v) {
        caption = c;
        prompt = p;
        shown = v;
        return seam::InputAnswer{ok, typed};
    });
    frame->Browser1Click();
    QCOMPARE(caption, QStringLiteral("Standard browser"));
    QCOMPARE(prompt, QStringLiteral("New browser"));
    QCOMPARE(shown, QStringLiteral("ERROR"));
    QCOMPARE(BrowserPath(), stored);
    QCOMPARE(readAll(settingsFilePath()),
             QByteArray("[Options]\r\nBrowser=") + stored.toUtf8() + "\r\n");
}

void AppTest::highlightSettingForEveryWindow()
{
    // The test relies on highlighting being on at the start, and it switches it back on at the end
    // for the tests after it.
    QVERIFY(HighlightMarkup());
    frame->NewChild();
    TEditForm* open = frame->activeDocument();
    QVERIFY(open->Memo1->highlighting());
    QAction* item = frame->action(QStringLiteral("Highlight1"));
    QCOMPARE(item->text(), QStringLiteral("&Highlight markup"));
    QVERIFY(item->isCheckable() && item->isChecked());

    // Triggering a checkable action flips its check mark first, so this one call stands for a
    // user's click that turns the option off.
    item->trigger(); // off: the open window and every new one
    QVERIFY(!open->Memo1->highlighting());
    frame->NewChild();
    QVERIFY(!frame->activeDocument()->Memo1->highlighting());
    const QByteArray ini = readAll(settingsFilePath());
    QVERIFY2(ini.contains("[Options]") && ini.contains("Highlight=0\r\n"), ini.constData());

    // The next start reads it back.
    HighlightMarkup() = true;
    // The value in memory was just set to the opposite of the one in the file, so only a real read
    // of "Highlight=0" can make the next check pass. The default for new memos has to follow the
    // setting too.
    readSettings();
    QVERIFY(!HighlightMarkup());
    QVERIFY(!TMemo::highlightingDefault());

    item->trigger(); // on again
    QVERIFY(open->Memo1->highlighting());
    QVERIFY(readAll(settingsFilePath()).contains("Highlight=1\r\n"));
    readSettings();
    QVERIFY(HighlightMarkup());
}

void AppTest::browserWithoutDocument()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    test::SeamScript script;
    script.install();
    // "ERROR" is no program that can be started, so the click ends in one message and nothing
    // runs.
    BrowserPath() = QStringLiteral("ERROR");
    frame->BrowserCallBtnClick();
    QCOMPARE(script.questions, QStringList{QStringLiteral("Browser not found or running!")});
    // The path holds a space, so it is quoted; what follows the closing quote is passed on as
    // arguments. browserPreview() does the same with single quotes, so both kinds are covered.
    BrowserPath() = QLatin1Char('"') + recordingBrowser(dir, out) + QStringLiteral("\" --flag");
    frame->BrowserCallBtnClick();
    // The browser runs as a process of its own and the click does not wait for it, so the file is
    // polled for.
    QTRY_VERIFY(QFile::exists(out));
    // Exactly one line: without a document the browser gets the command's own argument and no
    // empty one after it.
    QCOMPARE(readAll(out), QByteArray("--flag\n"));
    QCOMPARE(script.questions.size(), 1);
}

// `modify` decides whether the document has unsaved text, `answer` is the button chosen in the
// question, and the last two columns say whether the browser starts and whether the file on disk
// changes. In the first row no question comes up, so its answer of 0 is not used.
void AppTest::browserPreview_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("saved");
    QTest::newRow("unmodified: no question") << false << 0 << true << false;
    QTest::newRow("Yes saves first") << true << int(mrYes) << true << true;
    QTest::newRow("No shows the file on disk") << true << int(mrNo) << true << false;
    QTest::newRow("Cancel starts nothing") << true << int(mrCancel) << false << false;
}

void AppTest::browserPreview()
{
    QFETCH(bool, modify);
    QFETCH(int, answer);
    QFETCH(bool, started);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    // Spaces, quotes and a ";" in the name cannot change what runs.
    const QString name = dir.filePath(QStringLiteral("my page; rm -rf x 'q'.htm"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write("on disk\r\n");
    f.close();
    // No arguments follow the quoted path, so the document's name is the one argument the script
    // should record.
    BrowserPath() = QLatin1Char('\'') + recordingBrowser(dir, out) + QLatin1Char('\'');
    test::SeamScript script;
    script.install();
    TEditForm* doc = frame->OpenChildParam(name);
    // The caret of a freshly opened document is at the start, so the text goes in front of "on
    // disk" and marks the document as modified.
    if (modify) doc->Memo1->replaceSelection(QStringLiteral("typed "));
    script.answers.push_back(answer);
    doc->BrowserBtnClick();
    QCOMPARE(script.questions.size(), modify ? 1 : 0);
    if (modify) QCOMPARE(script.questions.value(0), QStringLiteral("Save before ???"));
    if (started) {
        QTRY_VERIFY(QFile::exists(out));
        // The script writes each argument on its own line, so a name split at its spaces would
        // give several lines. One line equal to the name shows that it arrived whole, with the
        // quotes and the semicolon still in it.
        QCOMPARE(readAll(out), name.toUtf8() + '\n');
    } else {
        // That something does not start can only be checked by giving it time to; the wait also
        // lets pending events run.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(out));
    }
    // After Yes the typed text is on disk, and the memo's line break is written as "\r\n" again.
    // After No or Cancel the file keeps its old bytes.
    QCOMPARE(readAll(name), saved ? QByteArray("typed on disk\r\n") : QByteArray("on disk\r\n"));
    // The modified flag goes away only by saving: showing the old file after No must not make the
    // unsaved text look saved.
    QCOMPARE(doc->modified(), modify && !saved);
}

void AppTest::browserPreviewOfNewDocument()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    BrowserPath() = QLatin1Char('\'') + recordingBrowser(dir, out) + QStringLiteral("' --new");
    test::SeamScript script;
    script.install();
    frame->NewChild();
    TEditForm* doc = frame->activeDocument();
    doc->Memo1->replaceSelection(QStringLiteral("x"));
    // Yes, then Save As cancelled: the browser still starts, with no document.
    script.answers.push_back(mrYes);
    // Cancels the Save As dialog that follows the Yes, because the new document has no file name
    // yet.
    script.fileNames.push_back(QString());
    doc->BrowserBtnClick();
    QTRY_VERIFY(QFile::exists(out));
    QCOMPARE(readAll(out), QByteArray("--new\n"));
    // Removed so that the next wait ends with the second run's file, not with the one left by the
    // first.
    QFile::remove(out);
    // Yes, then a name: the file is written first and the browser gets it.
    const QString name = dir.filePath(QStringLiteral("new page.htm"));
    // The cancelled save left the document modified, so the same question comes again and needs
    // its own answer.
    script.answers.push_back(mrYes);
    script.fileNames.push_back(name);
    doc->BrowserBtnClick();
    QTRY_VERIFY(QFile::exists(out));
    // The document's name comes after the arguments of the browser command.
    QCOMPARE(readAll(out), "--new\n" + name.toUtf8() + '\n');
    // A new document starts out with markup of its own, and the "x" was typed in front of it.
    QVERIFY(readAll(name).startsWith("x<html>\r\n"));
}

void AppTest::closingAsksEveryDocument()
{
    test::SeamScript script;
    script.install();
    frame->NewChild();
    frame->activeDocument()->Memo1->replaceSelection(QStringLiteral("a"));
    frame->NewChild();
    frame->activeDocument()->Memo1->replaceSelection(QStringLiteral("b"));
    // No for the first, Cancel for the second: the exit stops, both windows stay.
    script.answers = {mrNo, mrCancel};
    QVERIFY(!frame->close());
    QCOMPARE(script.questions.size(), 2);
    // The first document answered No, yet it is still open: no window may be closed until every
    // one has agreed.
    QCOMPARE(frame->documents().size(), 2);
    QVERIFY(frame->isVisible());
    // Asked again, the windows ask again.
    script.answers = {mrNo, mrNo};
    // Cleared so that the count below belongs to the second attempt alone; an answer from the
    // first attempt must not be remembered.
    script.questions.clear();
    QVERIFY(frame->close());
    QCOMPARE(script.questions.size(), 2);
    // A closed frame is hidden, and the following tests use the same one.
    frame->show();
}

void AppTest::closingShowsTheWindowAsked()
{
    // Three untitled windows, all "NONAME": each question comes with its window in front.
    for (const char* text : {"a", "b", "c"}) {
        // Each window gets its own letter at the start of its text, since the captions are all
        // alike.
        frame->NewChild();
        frame->activeDocument()->Memo1->replaceSelection(QLatin1String(text));
    }
    frame->activeDocument()->showMinimized(); // a minimised one is shown too
    QStringList inFront;
    QStringList asked;
    // Called in place of each modal dialog, at the moment it would be shown, so the state of the
    // windows is the one the user would see behind the question. The int casts give both returns
    // the same type, which the lambda needs.
    seam::setModalHandler([&](QDialog& d) {
        auto* box = qobject_cast<TMessageDialog*>(&d);
        if (!box) return int(mrCancel);
        asked << box->MsgLabel->text();
        TEditForm* front = frame->activeDocument();
        const auto* sub = front ? qobject_cast<QMdiSubWindow*>(front->parentWidget()) : nullptr;
        // The first letter tells which window is in front. With no window, or a minimised one, an
        // empty string is recorded instead, and the comparison below fails.
        inFront << (front && !sub->isMinimized() ? front->Memo1->text().left(1) : QString());
        return int(mrNo);
    });
    QVERIFY(frame->close());
    // The handler refers to this function's local lists, so it is taken out as soon as the close
    // is over.
    seam::resetAll();
    QCOMPARE(asked.size(), 3);
    // Sorted because the order of the questions is not what is tested: each window has to be in
    // front exactly once.
    inFront.sort();
    QCOMPARE(inFront, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    frame->show();
}

void AppTest::splashAndAbout()
{
    TSplashForm* splash = forms().SplashForm;
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(splash->Timer1->interval(), 3500);
    QCOMPARE(splash->size(), QSize(549, 277));
    // Calls the timer's handler directly instead of waiting the 3.5 seconds; it must both hide the
    // form and stop the timer, or it would fire again.
    splash->Timer1Timer();
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->Timer1->isActive());

    TAboutDlg* about = test::dialog<TAboutDlg>();
    QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(about->VersionLabel1->text(), QStringLiteral("Version 3.00\u00DF"));
    QCOMPARE(about->VersionLabel2->text(), QStringLiteral("Version 3.00\u00DF"));
    bool shown = false;
    QPoint centre;
    // Shows the dialog without blocking, so its position can be read while it is placed on the
    // screen, and then ends it with 1 as its result. Comparing addresses makes sure the command
    // opened the program's one About box and not a new one.
    seam::setModalHandler([&](QDialog& d) {
        shown = &d == about;
        d.show();
        centre = d.frameGeometry().center();
        d.hide();
        return 1;
    });
    frame->About1Click();
    QVERIFY(shown);
    // Centred on the screen, not on the frame (which leaves 28 pixels free below it).
    QCOMPARE(centre, about->screen()->geometry().center());
}

// Three sizes have a use in the program; the fourth has none and checks the scaling.
void AppTest::programPictureInEverySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << QSize(320, 200);
    QTest::newRow("About box") << QSize(160, 100);
    QTest::newRow("window icon") << QSize(64, 64);
    QTest::newRow("another size, scaled") << QSize(48, 30);
}

void AppTest::programPictureInEverySize()
{
    QFETCH(QSize, size);
    const QImage picture = programPicture(size).toImage();
    QCOMPARE(picture.size(), size);
    // The sky at the top left, the sheet of paper in the middle.
    QVERIFY(picture.pixel(1, 1) != picture.pixel(size.width() * 2 / 5, size.height() / 2));
}

// The pictures are passed as int, a type the data table handles without registration, and turned
// back into the style's enum in the test.
void AppTest::styleDrawsItsBasesPictures_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("size");
    // The two read when first painted, and one the style leaves to its base.
    QTest::newRow("horizontal extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16;
    QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton) << 8;
    QTest::newRow("ok button") << int(QStyle::SP_DialogOkButton) << 16;
}

void AppTest::styleDrawsItsBasesPictures()
{
    QFETCH(int, picture);
    QFETCH(int, size);
    const auto sp = QStyle::StandardPixmap(picture);
    StartupStyle style;
    const QIcon deferred = style.standardIcon(sp);
    const QIcon base = style.baseStyle()->standardIcon(sp);
    QVERIFY(!deferred.isNull());
    // Asked before anything is painted: an icon that loads its picture late must still report the
    // sizes of the base style's icon.
    QCOMPARE(deferred.availableSizes(), base.availableSizes());
    const QImage expected = base.pixmap(QSize(size, size)).toImage();
    // Two null images compare equal, so without this check the last comparison could pass with
    // nothing drawn.
    QVERIFY(!expected.isNull());
    // Icons have no comparison of their own, so both are drawn at the same size and compared pixel
    // by pixel.
    QCOMPARE(deferred.pixmap(QSize(size, size)).toImage(), expected);
}

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is defined
// in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(AppTest)
#include "test_app.moc"
