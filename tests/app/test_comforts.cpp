// The editor's comforts on the real frame: line numbers, Go to Line, closing tags and completion,
// recent files, the memo font, the Windows menu's document list and dropped files.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "common/Fixtures.h"
#include "common/MarkedText.h"
#include "common/SeamScript.h"
#include "editor/EditForm.h"
#include "imaging/GifFiles.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "platform/Settings.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace vek;

namespace
{

using test::readAll;

// n lines "line 1" .. "line n".
QString numberedLines(int n)
{
    QStringList lines;
    lines.reserve(n);
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// Splits at every single blank, so an entry that itself holds a blank has to be given as a
// QStringList instead. An empty text would give one empty word and not an empty list, which is why
// rows that expect nothing use QStringList().
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}

} // namespace

// Drives one real frame, made in initTestCase and shared by all the tests. Qt Test runs cleanup
// after every data row, so each row starts without document windows, but the options and the
// settings file live on from one row to the next. A test that depends on the defaults therefore
// removes the file and reads the settings again first, and one that changes an option puts it back
// at its end. The temporary folder is a member, so it outlasts cleanupTestCase.
class ComfortsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir config;
    // Null until initTestCase has made the forms; taken from forms() and not deleted here.
    TVekForm* frame = nullptr;

    // Returns the frame's active document, so it relies on NewChild making the new window the
    // active one. The text is set straight into the memo, so the document stays untitled.
    TEditForm* newDocument(const QString& text)
    {
        frame->NewChild();
        TEditForm* doc = frame->activeDocument();
        doc->Memo1->setText(text);
        return doc;
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void lineNumberMargin_data();
    void lineNumberMargin();
    void lineNumbersForEveryWindow();
    void goToLine_data();
    void goToLine();
    void tagOptions_data();
    void tagOptions();
    void accessKeys_data();
    void accessKeys();
    void recentFiles_data();
    void recentFiles();
    void reopenMissingAndPresent();
    void memoFont_data();
    void memoFont();
    void windowsMenu_data();
    void windowsMenu();
    void dropOnDocument_data();
    void dropOnDocument();
    void dropOnFrame();
};

void ComfortsTest::initTestCase()
{
    // The variable has to be set before the first readSettings, so that the settings are looked
    // for in the temporary folder and not among the user's own.
    qputenv("VEK_CONFIG_DIR", config.path().toLocal8Bit());
    readSettings();
    createForms(forms());
    frame = forms().VekForm;
    frame->show();
}

void ComfortsTest::cleanupTestCase()
{
    destroyForms(forms());
}

// Runs after each data row, also after one that failed half-way. Windows are closed before the
// seams are reset, and reopenMissingAndPresent calls it by hand to get rid of its windows in
// mid-test.
void ComfortsTest::cleanup()
{
    for (TEditForm* d : frame->documents()) {
        // Marked as unmodified first, so that closing finds no unsaved text to ask about.
        d->Memo1->setModified(false);
        d->Close1Click();
    }
    // Objects given to deleteLater would otherwise wait for an event loop to delete them. Sending
    // those events now keeps closed windows out of the next row's counts and searches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Handlers set by a test capture its local variables by reference, so none may stay installed
    // once the test has returned.
    seam::resetAll();
}

void ComfortsTest::lineNumberMargin_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("added");      // lines typed in after loading
    QTest::addColumn<QString>("widest"); // the number the margin must have room for
    QTest::addColumn<double>("points");  // the memo's font size (0: as it comes)
    QTest::newRow("one line") << 1 << 0 << QStringLiteral("1") << 0.0;
    QTest::newRow("nine lines") << 9 << 0 << QStringLiteral("9") << 0.0;
    QTest::newRow("ten lines") << 10 << 0 << QStringLiteral("10") << 0.0;
    QTest::newRow("ten thousand lines") << 10000 << 0 << QStringLiteral("10000") << 0.0;
    // 99 lines and one more break make 100, so the number grows from two digits to three while the
    // margin is already shown.
    QTest::newRow("typing the hundredth line widens it") << 99 << 1 << QStringLiteral("100") << 0.0;
    QTest::newRow("a 16-point font: the digits as large")
        << 500 << 0 << QStringLiteral("500") << 16.0;
    QTest::newRow("a 6-point font: as small") << 500 << 0 << QStringLiteral("500") << 6.0;
}

// Works on a memo of its own, without the frame, so the option that the frame's menu switches
// plays no part. The margin's width is measured against the memo's own font, which makes the rows
// with 16 and 6 points check that the digits follow the font size.
void ComfortsTest::lineNumberMargin()
{
    QFETCH(int, lines);
    QFETCH(int, added);
    QFETCH(QString, widest);
    QFETCH(double, points);
    TMemo memo;
    memo.resize(400, 300);
    memo.show();
    if (points > 0) memo.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), int(points)));
    memo.setText(numberedLines(lines));
    QCOMPARE(memo.lineNumberWidth(), 0); // off unless asked for
    memo.setLineNumbers(true);
    // Each break put in at the end adds one line. This comes after the margin is switched on, so
    // the margin has to widen by itself and not just be right when first shown.
    if (added) memo.insert(memo.length(), QString(added, QLatin1Char('\n')));
    QCOMPARE(memo.lineCount(), lines + added);

    // Room for the widest number, and no more than two digits to spare.
    const QFontMetrics fm(memo.font());
    // The width of a number with that many digits, taken as a row of nines in the memo's font.
    const auto room = [&](int digits) { return fm.horizontalAdvance(QString(digits, u'9')); };
    // Tried repeatedly, since the margin may get its new width only once events have been handled.
    // For "10000" the width must be more than five nines and, by the next check, less than eight.
    QTRY_VERIFY2(memo.lineNumberWidth() > room(int(widest.size())),
                 qPrintable(QString::number(memo.lineNumberWidth())));
    QVERIFY(memo.lineNumberWidth() < room(int(widest.size()) + 3));

    memo.setLineNumbers(false);
    QCOMPARE(memo.lineNumberWidth(), 0);
}

void ComfortsTest::lineNumbersForEveryWindow()
{
    QVERIFY(!ShowLineNumbers());
    // Opened before the option changes, to show that a window already there follows it and not
    // just those made later.
    TEditForm* open = newDocument(QStringLiteral("a\nb"));
    QVERIFY(!open->Memo1->lineNumbers());
    QAction* item = frame->action(QStringLiteral("LineNumbers1"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Line &numbers"));
    QVERIFY(item->isCheckable() && !item->isChecked());
    QVERIFY(frame->Options1->actions().contains(item));

    // Triggering a checkable action flips its check mark and runs its command, as a click in the
    // menu does.
    item->trigger(); // on: the open window and every new one
    QVERIFY(open->Memo1->lineNumbers());
    QVERIFY(open->Memo1->lineNumberWidth() > 0);
    QVERIFY(newDocument(QString())->Memo1->lineNumbers());
    QVERIFY2(readAll(settingsFilePath()).contains("LineNumbers=1\r\n"),
             readAll(settingsFilePath()).constData());
    // Cleared in memory first, so that the value found after readSettings can only have come from
    // the file. The item's own check mark stays on, and so the next trigger switches the option
    // off.
    ShowLineNumbers() = false;
    readSettings(); // the next start reads it back
    QVERIFY(ShowLineNumbers());

    item->trigger(); // off again
    QVERIFY(!open->Memo1->lineNumbers());
    QCOMPARE(open->Memo1->lineNumberWidth(), 0);
    QVERIFY(readAll(settingsFilePath()).contains("LineNumbers=0\r\n"));
    // Reading the stored 0 back also leaves the option off for the tests that follow.
    readSettings();
    QVERIFY(!ShowLineNumbers());
}

void ComfortsTest::goToLine_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("caretLine");  // where the caret is before
    QTest::addColumn<QString>("answer"); // empty: Cancel
    QTest::addColumn<int>("expectedLine");
    // Set only where the target lies far from both ends of a long text. The last line has no text
    // below it that could be scrolled up, and so it can't be brought to the middle.
    QTest::addColumn<bool>("middle"); // shown in the middle of the view
    QTest::newRow("5000 of 10,000") << 10000 << 0 << QStringLiteral("5000") << 4999 << true;
    QTest::newRow("the last line") << 10000 << 0 << QStringLiteral("10000") << 9999 << false;
    QTest::newRow("back up to the 300th") << 10000 << 9000 << QStringLiteral("300") << 299 << true;
    QTest::newRow("back to the first") << 20 << 15 << QStringLiteral("1") << 0 << false;
    QTest::newRow("beyond the end: the last") << 20 << 0 << QStringLiteral("99") << 19 << false;
    QTest::newRow("zero: the first") << 20 << 7 << QStringLiteral("0") << 0 << false;
    QTest::newRow("blanks around the number") << 20 << 0 << QStringLiteral(" 12 ") << 11 << false;
    QTest::newRow("not a number: caret stays") << 20 << 7 << QStringLiteral("x3") << 7 << false;
    // A null string, not merely an empty one: the input handler tells Cancel by isNull.
    QTest::newRow("Cancel: caret stays") << 20 << 7 << QString() << 7 << false;
}

void ComfortsTest::goToLine()
{
    QFETCH(int, lines);
    QFETCH(int, caretLine);
    QFETCH(QString, answer);
    QFETCH(int, expectedLine);
    QFETCH(bool, middle);
    TEditForm* doc = newDocument(numberedLines(lines));
    doc->Memo1->setLineNumbers(true);
    TMemo* memo = doc->Memo1;
    // Two characters into the line, so that a caret left alone can be told from one sent to the
    // start of the same line.
    memo->setCaret(memo->lineStart(caretLine) + 2);
    const int caretBefore = memo->caret();

    QAction* item = doc->action(QStringLiteral("GoToLine1"));
    QCOMPARE(item->text(), QStringLiteral("&Go to Line..."));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    QStringList asked;
    // Stands in for the input dialog: it notes what the user would be shown and answers at once.
    // It must be set before the action is triggered, and the answer's first member says whether
    // the dialog was accepted.
    seam::setInputHandler([&](const QString& caption, const QString& prompt, const QString& value) {
        asked << caption << prompt << value;
        return seam::InputAnswer{!answer.isNull(), answer};
    });
    item->trigger();

    QCOMPARE(asked, (QStringList{QStringLiteral("Go to Line"),
                                 QStringLiteral("Line number (1-%1):").arg(lines),
                                 QString::number(caretLine + 1)}));
    QCOMPARE(memo->lineAt(memo->caret()), expectedLine);
    if (expectedLine == caretLine && answer.toInt() != caretLine + 1) {
        QCOMPARE(memo->caret(), caretBefore); // nothing moved
    } else {
        QCOMPARE(memo->caret(), memo->lineStart(expectedLine));
        QVERIFY(!memo->hasSelection());
    }
    QVERIFY(memo->caretInView());
    if (middle) {
        // Within a line of the view's middle, as other editors show it.
        auto* view = qobject_cast<QAbstractScrollArea*>(memo->editorWidget());
        QVERIFY(view);
        const QRect caret = view->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(caret.height() > 0);
        const int half = view->viewport()->height() / 2;
        // The caret may be off the middle by its own height at most. In a view 300 pixels high
        // with a caret of 16, its centre has to lie between 134 and 166.
        QVERIFY2(
            qAbs(caret.center().y() - half) <= caret.height(),
            qPrintable(QStringLiteral("caret at %1 of %2").arg(caret.center().y()).arg(2 * half)));
    }
    // The status bar names the caret's new place at once, not at the next key.
    const auto* status = frame->findChild<QLabel*>(QStringLiteral("StatusLabel"));
    QVERIFY(status);
    QVERIFY2(status->text().startsWith(QStringLiteral("Ln %1, ").arg(expectedLine + 1)),
             qPrintable(status->text()));
}

void ComfortsTest::tagOptions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("key"); // in vek.ini
    QTest::addColumn<QString>("text");   // "|" marks the caret
    QTest::addColumn<QString>("typed");  // then Enter
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("whenOn");
    QTest::addColumn<QString>("whenOff");
    // The innermost open element is the one offered: after "</" inside table, tr and td that is
    // "td>", and Enter puts in the rest of the tag. With the option off, Enter is an ordinary line
    // break after the two typed characters.
    QTest::newRow("closing tags") << "CloseTags1"
                                  << "Close &tags" << QByteArray("CloseTags") << "<table><tr><td>x|"
                                  << "</"
                                  << "td>"
                                  << "<table><tr><td>x</td>|"
                                  << "<table><tr><td>x</\n|";
    // Taking the offered word completes the letters already typed and doesn't add to them: "<blo"
    // becomes "<blockquote", with the caret right after the name.
    QTest::newRow("completion") << "CompleteTags1"
                                << "Com&plete tags" << QByteArray("CompleteTags") << "<p>|"
                                << "<blo"
                                << "blockquote"
                                << "<p><blockquote|"
                                << "<p><blo\n|";
}

// Goes through three states of one option: on by default, off, and on again. In each it types the
// same text and presses Enter, which either takes the offered word or breaks the line. The window
// opened first goes through all three, and a second one is made while the option is off.
void ComfortsTest::tagOptions()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QByteArray, key);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    QFETCH(QString, whenOn);
    QFETCH(QString, whenOff);
    // With the file gone, readSettings falls back to the defaults, which the check for "on by
    // default" below depends on.
    QFile::remove(settingsFilePath());
    readSettings();
    // A widget has the keyboard focus only while its window is the active one, so typing waits for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(frame));
    // Types into a document window; Enter then gives the text with its caret marked.
    const auto typeIn = [&](TEditForm* doc) {
        test::loadMarked(*doc->Memo1, text);
        QTest::keyClicks(doc->Memo1->editorWidget(), typed);
        return doc->Memo1;
    };
    const auto enter = [](TMemo* memo) {
        QTest::keyClick(memo->editorWidget(), Qt::Key_Return);
        return test::markedText(*memo);
    };

    QAction* action = frame->action(item);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QVERIFY(frame->Options1->actions().contains(action));
    QVERIFY(action->isCheckable() && action->isChecked()); // on by default
    TEditForm* open = newDocument(QString());
    TMemo* memo = typeIn(open);
    // The list may come up a little after the last key, hence the repeated try. value(0) gives an
    // empty string while nothing is offered, where at(0) would fail an assertion. Enter must come
    // after this, or it would find no list and break the line.
    QTRY_COMPARE(memo->offeredWords().value(0), offered);
    QCOMPARE(enter(memo), whenOn);

    action->trigger(); // off: the open window and every new one
    for (TEditForm* doc : {open, newDocument(QString())}) {
        memo = typeIn(doc);
        QCOMPARE(memo->offeredWords(), QStringList());
        QCOMPARE(enter(memo), whenOff);
    }
    // The file was removed at the start, so the changed option is expected right below its
    // section's heading.
    QVERIFY2(readAll(settingsFilePath()).contains("[Options]\r\n" + key + "=0\r\n"),
             readAll(settingsFilePath()).constData());
    readSettings(); // the next start reads it back
    QVERIFY(!(item == QLatin1String("CloseTags1") ? CloseTags() : CompleteTags()));

    action->trigger(); // on again
    memo = typeIn(open);
    QTRY_COMPARE(memo->offeredWords().value(0), offered);
    QCOMPARE(enter(memo), whenOn);
    QVERIFY(readAll(settingsFilePath()).contains(key + "=1\r\n"));
    readSettings();
    QVERIFY(item == QLatin1String("CloseTags1") ? CloseTags() : CompleteTags());
}

void ComfortsTest::accessKeys_data()
{
    // The menu, as "frame:NAME" or "document:NAME", and its items' access letters in menu order.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("letters");
    // The letters follow the items' order, so moving an item changes this string as well as
    // renaming one does. For example, "ntp" in it comes from "Line &numbers", "Close &tags" and
    // "Com&plete tags".
    QTest::newRow("Options") << QStringLiteral("frame:Options1")
                             << QStringLiteral("bgmcsrhntpekfl");
    QTest::newRow("the frame's File") << QStringLiteral("frame:File1") << QStringLiteral("norx");
    QTest::newRow("a document's File")
        << QStringLiteral("document:File1") << QStringLiteral("norciesawlpux");
}

// Collects the letter after the access mark of every item in a menu and compares the whole string,
// so that an item added, moved or renamed shows up at once. Separators are passed over, and an
// item without an access letter fails the test.
void ComfortsTest::accessKeys()
{
    QFETCH(QString, menu);
    QFETCH(QString, letters);
    const QStringList where = menu.split(QLatin1Char(':'));
    QWidget* owner = frame;
    // The menu hangs on a document window here, so one has to be open before it can be looked up.
    if (where.at(0) == QLatin1String("document")) owner = newDocument(QString());
    auto* m = owner->findChild<QMenu*>(where.at(1));
    QVERIFY(m);
    // Emitted by hand so that the menu brings its items up to date without being popped up on the
    // screen.
    Q_EMIT m->aboutToShow();
    QString found;
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        // Whatever follows a tab is shortcut text and could hold an ampersand of its own.
        const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
        // A doubled ampersand shows as a plain one and marks no letter, so both are skipped. In "A
        // && &B" the first is found at 2 with another behind it; the search goes on from 4, finds
        // the one at 5 and takes B.
        qsizetype amp = text.indexOf(QLatin1Char('&'));
        while (amp >= 0 && text.mid(amp + 1, 1) == QLatin1String("&"))
            amp = text.indexOf(QLatin1Char('&'), amp + 2);
        QVERIFY2(amp >= 0, qPrintable(text));
        found += text.at(amp + 1).toLower();
    }
    QCOMPARE(found, letters);
    // Each letter chooses one item.
    QCOMPARE(QSet<QChar>(found.begin(), found.end()).size(), found.size());
}

// The paths a Reopen submenu lists, after its File menu opened.
static QStringList reopenList(QMenu* fileMenu)
{
    Q_EMIT fileMenu->aboutToShow();
    auto* reopen = fileMenu->findChild<QMenu*>(QStringLiteral("Reopen1"));
    // A submenu that is missing from the File menu gives this marker, so that it can't be mistaken
    // for a submenu that is there with an empty list.
    if (!reopen || !fileMenu->actions().contains(reopen->menuAction()))
        return {QStringLiteral("no menu")};
    QStringList out;
    for (QAction* a : reopen->actions())
        out << a->data().toString();
    return out;
}

// The lines of vek.ini's section "Recent".
static QStringList recentSection()
{
    QStringList lines =
        QString::fromUtf8(readAll(settingsFilePath())).split(QStringLiteral("\r\n"));
    const qsizetype from = lines.indexOf(QStringLiteral("[Recent]"));
    if (from < 0) return {};
    lines = lines.mid(from + 1);
    // The section ends at the next heading or at the first empty line. A file that ends with a
    // line break leaves an empty last part after the split, so the section is also cut correctly
    // when it is the last one.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(QLatin1Char('[')) || lines.at(i).isEmpty())
            return lines.mid(0, i);
    return lines;
}

void ComfortsTest::recentFiles_data()
{
    // "o:a" opens a.htm, "s:a" saves the active document as a.htm, "x:a" deletes a.htm and
    // chooses it from the Reopen menu (which takes it off the list).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // newest first
    QTest::newRow("newest first") << words("o:a o:b") << words("b a");
    QTest::newRow("a saved document counts") << words("o:a s:c") << words("c a");
    QTest::newRow("opened again: moves to the top, once")
        << words("o:a o:b o:c o:a") << words("a c b");
    // Ten files are opened and eight are kept: f10 down to f3 remain, and f2 and f1, the oldest,
    // drop out.
    QStringList ten, lastEight;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("o:f%1").arg(i);
    for (int i = 10; i >= 3; --i)
        lastEight << QStringLiteral("f%1").arg(i);
    QTest::newRow("eight kept") << ten << lastEight;
    // The list is c, b, a before b goes. Then a has to move up from File3 to File2, and File3 must
    // disappear from the file.
    QTest::newRow("a missing one taken off: no empty key left")
        << words("o:a o:b o:c x:b") << words("c a");
    QTest::newRow("every one taken off") << words("o:a x:a") << QStringList();
}

// Plays the steps against real files in a temporary folder, then compares the resulting list in
// four places: in memory, in vek.ini, in the frame's menu and in a document window's menu.
void ComfortsTest::recentFiles()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFile::remove(settingsFilePath());
    QTemporaryDir dir;
    const auto path = [&](const QString& n) { return dir.filePath(n + QStringLiteral(".htm")); };
    test::SeamScript script;
    script.install();
    // No readSettings follows the removal of the file, and the menu must be empty all the same.
    QCOMPARE(reopenList(frame->File1), QStringList());
    for (const QString& step : steps) {
        const QString name = step.mid(2);
        if (step.startsWith(QLatin1String("o:"))) {
            QVERIFY(test::writeAll(path(name), "<p>" + name.toUtf8() + "</p>\r\n"));
            frame->OpenChildParam(path(name));
        } else if (step.startsWith(QLatin1String("x:"))) {
            QVERIFY(QFile::remove(path(name)));
            // reopenList fills the menu afresh, so the position found here is also that of the
            // action triggered next. Looking it up by path is what lets a step delete a file from
            // the middle of the list.
            const qsizetype at = reopenList(frame->File1).indexOf(path(name));
            QVERIFY(at >= 0);
            frame->File1->findChild<QMenu*>(QStringLiteral("Reopen1"))->actions().at(at)->trigger();
            QCOMPARE(script.messages.size(), 1);
            // Cleared after the one message expected here, so that the check at the end catches a
            // message from any other step.
            script.messages.clear();
        } else {
            // The name that answers the save dialog has to be waiting before SaveAs1Click asks for
            // it.
            script.fileNames.push_back(path(name));
            QVERIFY(frame->activeDocument()->SaveAs1Click());
        }
    }
    QStringList paths;
    for (const QString& n : expected)
        paths << path(n);
    QCOMPARE(vek::recentFiles(), paths);
    // In vek.ini, so the next start lists them too, from File1 on and with no empty key.
    QStringList keys;
    // Numbered from 1 without gaps: for "c a" the section must be exactly File1 with the path of
    // c.htm and File2 with that of a.htm.
    for (qsizetype i = 0; i < paths.size(); ++i)
        keys << QStringLiteral("File%1=%2").arg(i + 1).arg(paths.at(i));
    QCOMPARE(recentSection(), keys);
    // The frame's and each window's menu, with R as its access key.
    QCOMPARE(reopenList(frame->File1), paths);
    if (!frame->activeDocument()) newDocument(QString());
    QCOMPARE(reopenList(frame->activeDocument()->File1), paths);
    for (QMenu* file : {frame->File1, frame->activeDocument()->File1})
        QCOMPARE(file->findChild<QMenu*>(QStringLiteral("Reopen1"))->title(),
                 QStringLiteral("&Reopen"));
    QVERIFY(script.messages.isEmpty());
}

void ComfortsTest::reopenMissingAndPresent()
{
    QFile::remove(settingsFilePath());
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.htm"));
    const QString gone = dir.filePath(QStringLiteral("gone.htm"));
    QVERIFY(test::writeAll(kept, "<p>kept</p>"));
    QVERIFY(test::writeAll(gone, "<p>gone</p>"));
    frame->OpenChildParam(kept);
    frame->OpenChildParam(gone);
    // Closes both windows, while their paths stay on the list. It has to come before the script is
    // installed, since it ends by resetting the seams.
    cleanup();
    QVERIFY(QFile::remove(gone));
    test::SeamScript script;
    script.install();

    // Chosen from a document window's menu: the missing one is said so and dropped.
    TEditForm* doc = newDocument(QString());
    // The file opened last comes first, so the first entry is the one that has been deleted.
    QCOMPARE(reopenList(doc->File1), (QStringList{gone, kept}));
    auto* reopen = doc->File1->findChild<QMenu*>(QStringLiteral("Reopen1"));
    reopen->actions().at(0)->trigger();
    QCOMPARE(
        script.messages,
        QStringList{
            QStringLiteral("Reopen|%1 no longer exists; it is taken off the list.").arg(gone)});
    // Still just the untitled window: a missing file must not leave an empty window behind.
    QCOMPARE(frame->documents().size(), 1);
    QCOMPARE(vek::recentFiles(), QStringList{kept});

    // The present one opens in a window of its own, as Open does.
    Q_EMIT doc->File1->aboutToShow();
    // The missing file is off the list and the menu has been filled again, so the first entry is
    // now the file that exists.
    reopen->actions().at(0)->trigger();
    QCOMPARE(frame->documents().size(), 2);
    QCOMPARE(frame->activeDocument()->FileName, kept);
    QCOMPARE(frame->activeDocument()->Memo1->text(), QStringLiteral("<p>kept</p>"));
}

void ComfortsTest::memoFont_data()
{
    QTest::addColumn<bool>("choose"); // false: Cancel
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    // Empty: the family alone is set; "typed": the family is typed into the font dialog's list,
    // which chooses the family's first style; else the style chosen from the list.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("styleName"); // as stored and read back
    QTest::newRow("a serif at 16 points")
        << true << QStringLiteral("DejaVu Serif") << 16.0 << QString() << QStringLiteral("Book");
    // A size that would be lost if it were kept as a whole number anywhere on its way to the file
    // and back.
    QTest::newRow("a half point size") << true << QStringLiteral("DejaVu Sans Mono") << 10.5
                                       << QString() << QStringLiteral("Book");
    QTest::newRow("Cancel changes nothing")
        << false << QStringLiteral("DejaVu Serif") << 20.0 << QString() << QString();
    QTest::newRow("a family typed in the dialog: its first style")
        << true << QStringLiteral("DejaVu Sans") << 16.0 << QStringLiteral("typed")
        << QStringLiteral("Oblique");
    QTest::newRow("a bold italic style")
        << true << QStringLiteral("DejaVu Serif") << 12.0 << QStringLiteral("Bold Italic")
        << QStringLiteral("Bold Italic");
}

// Chooses a font through the menu with the dialog's part played by a handler, then checks it in an
// open window, in a new one, in vek.ini and after reading the settings again. The Cancel row ends
// early, after checking that neither the memo nor the file has changed.
void ComfortsTest::memoFont()
{
    QFETCH(bool, choose);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, style);
    QFETCH(QString, styleName);
    QFile::remove(settingsFilePath());
    readSettings();
    // The default: 13-pixel sans serif.
    TEditForm* open = newDocument(QStringLiteral("<p>x</p>"));
    QCOMPARE(open->Memo1->font().pixelSize(), 13);
    QCOMPARE(open->Memo1->font().styleHint(), QFont::SansSerif);
    const QFont before = open->Memo1->font();

    QAction* item = frame->action(QStringLiteral("Font1"));
    QCOMPARE(item->text(), QStringLiteral("&Font..."));
    QVERIFY(frame->Options1->actions().contains(item));
    QFont offered;
    // The font is passed by reference: it comes in as the one the dialog starts with and goes out
    // as the choice. The Cancel row changes it too and returns false, so the caller must not use
    // the font when the answer is false.
    seam::setFontHandler([&](QFont& f) {
        offered = f;
        if (style == QLatin1String("typed")) {
            // The real dialog, the family typed into its list as a user does.
            QFontDialog dialog(f);
            dialog.show();
            auto* list = dialog.findChild<QAbstractItemView*>();
            // Ends like a Cancel when the dialog doesn't come up, and the comparisons with the
            // chosen font then fail.
            if (!list || !QTest::qWaitForWindowExposed(&dialog)) return false;
            list->setFocus();
            // An item view selects the entry that begins with the typed letters, so the dialog
            // itself chooses the family and its style.
            QTest::keyClicks(list, family);
            f = dialog.currentFont();
        } else if (!style.isEmpty()) {
            // The 12 is only a placeholder: the row's size replaces it below.
            f = QFontDatabase::font(family, style, 12);
        } else {
            f.setFamily(family);
        }
        f.setPointSizeF(points);
        return choose;
    });
    item->trigger();
    QCOMPARE(offered, before); // the dialog starts at the font in use

    if (!choose) {
        QCOMPARE(open->Memo1->font(), before);
        // One search for "Font" covers the name, size and style keys together.
        QVERIFY(!readAll(settingsFilePath()).contains("Font"));
        return;
    }
    for (TEditForm* doc : {open, newDocument(QString())}) {
        QCOMPARE(doc->Memo1->font().family(), family);
        QCOMPARE(doc->Memo1->font().pointSizeF(), points);
        // The widget that shows the text is a different one from the memo, so the font has to
        // reach it as well.
        QCOMPARE(doc->Memo1->editorWidget()->font().family(), family);
    }
    const QFont chosen = open->Memo1->font();
    const QByteArray ini = readAll(settingsFilePath());
    // The size is written in its shortest form: 16.0 gives "16" and 10.5 gives "10.5".
    QVERIFY2(ini.contains("FontName=" + family.toUtf8() + "\r\n") &&
                 ini.contains("FontSize=" + QByteArray::number(points) + "\r\n") &&
                 ini.contains("FontStyle=" + styleName.toUtf8() + "\r\n"),
             ini.constData());
    // Put back to the default first, so that the font found after readSettings must come from the
    // file.
    MemoFont() = defaultMemoFont();
    readSettings(); // the next start reads it back
    QCOMPARE(MemoFont().family(), family);
    QCOMPARE(MemoFont().pointSizeF(), points);
    // In the style it was chosen in: the same face, drawn with the same weight and slant.
    QCOMPARE(MemoFont().styleName(), styleName);
    QCOMPARE(QFontInfo(MemoFont()).styleName(), QFontInfo(chosen).styleName());
    QCOMPARE(MemoFont().weight(), chosen.weight());
    QCOMPARE(MemoFont().italic(), chosen.italic());
    const TEditForm* next = newDocument(QString());
    QCOMPARE(next->Memo1->font().italic(), chosen.italic());
    // The memo font is shared by all windows, so the defaults are restored for the tests that
    // follow.
    QFile::remove(settingsFilePath());
    readSettings();
}

// The Windows menu's items as "name" for fixed ones, "[x] text" / "[ ] text" for documents.
static QStringList windowsItems(TVekForm* frame)
{
    // The menu's document items are brought up to date when it is about to open, so the signal
    // comes before the actions are read. Documents are told from the fixed items by being
    // checkable.
    Q_EMIT frame->Windows1->aboutToShow();
    QStringList out;
    for (QAction* a : frame->Windows1->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->isCheckable())
            out << (a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + a->text();
        else
            out << a->objectName();
    }
    return out;
}

void ComfortsTest::windowsMenu_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("activate"); // index in window order; -1: the last made
    QTest::addColumn<bool>("modify");  // the active one is edited
    QTest::addColumn<QStringList>("expected");
    const QStringList fixed = words("Tile1 Cascade1 ArrangeIcons1 NextWindowItem");
    QTest::newRow("no window: the fixed items") << 0 << -1 << false << fixed;
    QTest::newRow("one window, checked")
        << 1 << -1 << false
        << fixed + QStringList{QStringLiteral("-"), QStringLiteral("[x] &1 NONAME")};
    // The access numbers count from 1, so index 0 is the item "&1". The star marks the window
    // whose text was changed, and only the active window is checked.
    QTest::newRow("three, the first active, modified")
        << 3 << 0 << true
        << fixed + QStringList{QStringLiteral("-"), QStringLiteral("[x] &1 NONAME*"),
                               QStringLiteral("[ ] &2 NONAME"), QStringLiteral("[ ] &3 NONAME")};
}

void ComfortsTest::windowsMenu()
{
    QFETCH(int, windows);
    QFETCH(int, activate);
    QFETCH(bool, modify);
    QFETCH(QStringList, expected);
    for (int i = 0; i < windows; ++i)
        newDocument(QString());
    if (activate >= 0) {
        // Chosen from the menu itself: the item of that window.
        windowsItems(frame);
        // The call above is made for its effect on the menu: only after it do the menu's actions
        // include the windows just opened. The fixed items aren't checkable and are left out, so
        // an index here is one in window order.
        QList<QAction*> docs;
        for (QAction* a : frame->Windows1->actions())
            if (a->isCheckable()) docs << a;
        docs.at(activate)->trigger();
        QCOMPARE(frame->mdiArea->activeSubWindow(), frame->mdiArea->subWindowList().at(activate));
    }
    if (modify) frame->activeDocument()->Memo1->insert(0, QStringLiteral("x"));
    QCOMPARE(windowsItems(frame), expected);
    QCOMPARE(windowsItems(frame), expected); // listed again, not added twice
}

// Drops local files on a widget at a point, as a drag from a file manager ends.
static bool dropOn(QWidget* target, const QPoint& at, const QStringList& paths)
{
    // May live on the stack, because both events are delivered and handled before sendEvent
    // returns.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drag that is refused on entering never becomes a drop, so the second event isn't sent.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void ComfortsTest::dropOnDocument_data()
{
    QTest::addColumn<QString>("document");    // its name in the folder; empty: untitled
    QTest::addColumn<QStringList>("dropped"); // "name:WxH" for pictures, "name" for others
    QTest::addColumn<bool>("atEnd");          // dropped right of the line, else at its start
    QTest::addColumn<QString>("expected");    // "$" stands for the folder's file:/// address
    QTest::addColumn<int>("windows");         // windows open afterwards
    QTest::newRow("GIF beside a saved document")
        << QStringLiteral("page.htm") << words("pic.gif:48x32") << true
        << QStringLiteral("<p>x</p><img src=\"pic.gif\" width=48 height=32 alt=\"\">") << 1;
    QTest::newRow("PNG in a subfolder, at the start")
        << QStringLiteral("page.htm") << words("img/b.png:10x20") << false
        << QStringLiteral("<img src=\"img/b.png\" width=10 height=20 alt=\"\"><p>x</p>") << 1;
    QTest::newRow("JPEG beside a document in a subfolder")
        << QStringLiteral("sub/page.htm") << words("c.jpeg:7x5") << true
        << QStringLiteral("<p>x</p><img src=\"../c.jpeg\" width=7 height=5 alt=\"\">") << 1;
    QTest::newRow("SVG beside a saved document")
        << QStringLiteral("page.htm") << words("d.svg:30x40") << true
        << QStringLiteral("<p>x</p><img src=\"d.svg\" width=30 height=40 alt=\"\">") << 1;
    QTest::newRow("untitled: an absolute address")
        << QString() << words("pic.gif:3x2") << true
        << QStringLiteral("<p>x</p><img src=\"$/pic.gif\" width=3 height=2 alt=\"\">") << 1;
    QTest::newRow("two pictures, one after the other")
        << QStringLiteral("page.htm") << words("a.gif:1x1 b.gif:2x4") << true
        << QStringLiteral("<p>x</p><img src=\"a.gif\" width=1 height=1 alt=\"\">"
                          "<img src=\"b.gif\" width=2 height=4 alt=\"\">")
        << 1;
    QTest::newRow("a blank in the name: written as a URL")
        << QStringLiteral("page.htm") << QStringList{QStringLiteral("img/my logo.gif:4x4")} << true
        << QStringLiteral("<p>x</p><img src=\"img/my%20logo.gif\" width=4 height=4 alt=\"\">") << 1;
    // Each reserved character is written as its percent code: "%" as %25, the blank as %20 and "#"
    // as %23. The é becomes %C3%A9, its two bytes in UTF-8.
    QTest::newRow("%, # and a letter beyond ASCII")
        << QStringLiteral("sub/page.htm")
        << QStringList{QStringLiteral("100% #1 caf\u00e9.png:2x2")} << true
        << QStringLiteral(
               "<p>x</p><img src=\"../100%25%20%231%20caf%C3%A9.png\" width=2 height=2 alt=\"\">")
        << 1;
    // Up to its first colon "a:b.png" would read as the scheme "a"; the leading "./" makes it a
    // relative path.
    QTest::newRow("a colon in the name: not read as a scheme")
        << QStringLiteral("page.htm") << QStringList{QStringLiteral("a:b.png:3x3")} << true
        << QStringLiteral("<p>x</p><img src=\"./a:b.png\" width=3 height=3 alt=\"\">") << 1;
    QTest::newRow("untitled, a blank in the name")
        << QString() << QStringList{QStringLiteral("my pic.gif:3x2")} << true
        << QStringLiteral("<p>x</p><img src=\"$/my%20pic.gif\" width=3 height=2 alt=\"\">") << 1;
    QTest::newRow("a page opens in its window, the text stays")
        << QStringLiteral("page.htm") << words("other.htm") << true << QStringLiteral("<p>x</p>")
        << 2;
}

// Makes the dropped files with the sizes the row names, opens or creates the document, drops the
// files on its view and compares the text. Sizes in the expected tags must therefore come from the
// files themselves.
void ComfortsTest::dropOnDocument()
{
    QFETCH(QString, document);
    QFETCH(QStringList, dropped);
    QFETCH(bool, atEnd);
    QFETCH(QString, expected);
    QFETCH(int, windows);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("img")) &&
            QDir(dir.path()).mkpath(QStringLiteral("sub")));
    QStringList paths;
    for (const QString& d : dropped) {
        // The size follows the last colon.
        const qsizetype colon = d.lastIndexOf(QLatin1Char(':'));
        // "a:b.png:3x3" is cut at index 7 into the name "a:b.png" and the size 3 by 3. An entry
        // without a colon is a page and keeps its whole name.
        const QString path = dir.filePath(colon < 0 ? d : d.left(colon));
        if (colon >= 0) {
            const QStringList size = d.mid(colon + 1).split(QLatin1Char('x'));
            test::GifShape shape;
            shape.width = size.at(0).toInt();
            shape.height = size.at(1).toInt();
            // The suffix decides the format. Qt writes neither GIF nor SVG through QImage, so
            // those two are written separately below. The pixels are left unset, since only the
            // size matters.
            QImage(shape.width, shape.height, QImage::Format_RGB32).save(path);
            if (path.endsWith(QLatin1String(".gif")))
                QVERIFY(test::writeAll(path, test::makeGif(shape)));
            if (path.endsWith(QLatin1String(".svg")))
                QVERIFY(test::writeAll(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                                 QByteArray::number(shape.width) + "\" height=\"" +
                                                 QByteArray::number(shape.height) + "\"/>"));
        } else {
            QVERIFY(test::writeAll(path, "<p>other</p>"));
        }
        // The result of save isn't looked at above, so this is where a PNG or JPEG that couldn't
        // be written shows up.
        QVERIFY(QFile::exists(path));
        paths << path;
    }
    TEditForm* doc = nullptr;
    if (document.isEmpty()) {
        doc = newDocument(QStringLiteral("<p>x</p>"));
    } else {
        QVERIFY(test::writeAll(dir.filePath(document), "<p>x</p>"));
        // Opened from disk so that the document has a file name, which relative picture addresses
        // are worked out from.
        doc = frame->OpenChildParam(dir.filePath(document));
    }
    // The view's width is used for the drop point, so the memo has to be on screen first.
    QTRY_VERIFY(doc->Memo1->isVisible());
    auto* view = qobject_cast<QAbstractScrollArea*>(doc->Memo1->editorWidget());
    QVERIFY(view);
    // Five pixels down is in the first line. Far right of its text the drop falls at the line's
    // end, and at x = 0 before its first character.
    const QPoint at = atEnd ? QPoint(view->viewport()->width() - 5, 5) : QPoint(0, 5);
    // A scroll area gets its drag and drop events through the viewport, so that is the widget they
    // are sent to.
    QVERIFY(dropOn(view->viewport(), at, paths));

    expected.replace(QLatin1Char('$'), QUrl::fromLocalFile(dir.path()).toString());
    QCOMPARE(doc->Memo1->text(), expected);
    QCOMPARE(frame->documents().size(), windows);
    if (windows == 1) {
        // With two pictures dropped, a single undo has to remove both tags.
        doc->Memo1->undo(); // one undo step
        QCOMPARE(doc->Memo1->text(), QStringLiteral("<p>x</p>"));
    } else {
        QCOMPARE(frame->activeDocument()->FileName, paths.first());
    }
}

void ComfortsTest::dropOnFrame()
{
    QTemporaryDir dir;
    const QStringList files = {dir.filePath(QStringLiteral("a.htm")),
                               dir.filePath(QStringLiteral("b.htm"))};
    for (const QString& f : files)
        QVERIFY(test::writeAll(f, "<p>" + f.toUtf8() + "</p>"));
    QVERIFY(dropOn(frame, QPoint(20, 20), files));
    QCOMPARE(frame->documents().size(), 2);
    QStringList opened;
    for (TEditForm* d : frame->documents())
        opened << d->FileName;
    // The order in which the windows are listed doesn't matter here: the names are sorted, and the
    // expected list is already in that order.
    opened.sort();
    QCOMPARE(opened, files);
}

QTEST_MAIN(ComfortsTest)
#include "test_comforts.moc"
