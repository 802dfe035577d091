// The list commands: the markup each dialog state writes around the selected lines, the Start box
// of the ordered list, the item tags with and without a selection, and what the dialogs keep
// between uses and documents.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/lists/GenListDlg.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/OrdListDlg.h"
#include "dialogs/lists/UnOrdListDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QRegularExpression>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vek;
using vek::test::KeyOutcome;
using vek::test::MemoFixture;
using vek::test::pressInShownDialog;
using vek::test::scriptDialog;
using vek::test::showActive;
using vek::test::tabChain;

namespace
{

using Command = void (*)(TagWriter&);

// Names are matched with their case, as the tests also use them as the tag name expected in the
// markup. An unknown name gives nullptr: runNamed relies on that to pass over its other commands,
// while the direct callers must pass a name listed here.
Command listCommand(const QString& name)
{
    if (name == QLatin1String("Menu")) return ItemMenuClick;
    if (name == QLatin1String("Dir")) return ItemDirClick;
    if (name == QLatin1String("dl")) return ItemDlClick;
    if (name == QLatin1String("li")) return ItemLiClick;
    if (name == QLatin1String("dt")) return ItemDtClick;
    if (name == QLatin1String("dd")) return ItemDdClick;
    return nullptr;
}

// Sets the ordered-list dialog as an author would: picks the type, types into the Start box
// (which takes no keys while it is disabled) and sets Compact.
void setOrdList(TOrdListDlg& d, int type, const QString& start, bool compact)
{
    // The type comes first because it decides whether the Start box takes keys. With type 0 and
    // start "7" the box is emptied and disabled by this click, and the typing below leaves it
    // empty.
    d.ListRadioBox->button(type)->click();
    // The dialog outlives a single use, so text from an earlier row may still be in the box and
    // has to go before the new text is typed.
    d.StartEdit->selectAll();
    QTest::keyClick(d.StartEdit, Qt::Key_Delete);
    QTest::keyClicks(d.StartEdit, start);
    d.CompactCheckBox->setChecked(compact);
}

} // namespace

// The three dialogs live in form slots for the whole run, so a choice made in one test is still
// there in the next, and a test sets the controls its result depends on. Texts use markers: braces
// for the two ends of the selection, a bar for the caret when nothing is selected. The scripted
// handlers act in place of the user while a command has its dialog open.
class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void orderedList_data();
    void orderedList();
    void startBoxFollowsType();
    void unorderedList_data();
    void unorderedList();
    void generalList_data();
    void generalList();
    void cancelLeavesDocument_data();
    void cancelLeavesDocument();
    void itemTags_data();
    void itemTags();
    void clipboardHoldsFinishedBlock();
    void stateKeptAcrossUsesAndDocuments();
    void keyboardClosesDialogs_data();
    void keyboardClosesDialogs();
    void tabVisitsEveryControl_data();
    void tabVisitsEveryControl();
    void beyondAsciiAsAscii_data();
    void beyondAsciiAsAscii();
    void longSelectionsInAShownMemo_data();
    void longSelectionsInAShownMemo();
};

void TestLists::initTestCase()
{
    // QTest calls this once before the first test. formSlot returns a reference, so the assignment
    // itself puts the dialog where later lookups find it.
    formSlot<TOrdListDlg>() = new TOrdListDlg;
    formSlot<TUnOrdListDlg>() = new TUnOrdListDlg;
    formSlot<TGenListDlg>() = new TGenListDlg;
}

void TestLists::cleanupTestCase()
{
    // The dialogs are widgets and must be destroyed while the application object still exists,
    // which holds here but not after main returns. The slots are then set to null so that they
    // keep no dangling pointers.
    delete formSlot<TOrdListDlg>();
    delete formSlot<TUnOrdListDlg>();
    delete formSlot<TGenListDlg>();
    formSlot<TOrdListDlg>() = nullptr;
    formSlot<TUnOrdListDlg>() = nullptr;
    formSlot<TGenListDlg>() = nullptr;
}

void TestLists::cleanup()
{
    // QTest calls this after every data row. Many handlers capture locals of the test function by
    // reference, so none may stay in use once that function has returned.
    seam::resetAll();
}

void TestLists::orderedList_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("capital letters, compact, start 3")
        << 1 << "3" << true << "{one\ntwo\nthree}"
        << "<ol compact type=A start=3><li>one\n<li>two\n<li>three</ol>|";
    // An item is opened after every line break in the selection, even the last. "three\n"
    // therefore leaves an empty item just before the end tag, and "after" stays outside the list.
    QTest::newRow("selection ending in a line break")
        << 1 << "3" << true << "{one\ntwo\nthree\n}after"
        << "<ol compact type=A start=3><li>one\n<li>two\n<li>three\n<li></ol>|after";
    // Without a selection the list is written at the caret with one empty item, and the caret ends
    // up behind the end tag.
    QTest::newRow("nothing selected") << 0 << "" << false << "ab|"
                                      << "ab<ol><li></ol>|";
    QTest::newRow("Default takes no start number") << 0 << "7" << false << "{x}"
                                                   << "<ol><li>x</ol>|";
    QTest::newRow("small letters") << 2 << "" << false << "{x}"
                                   << "<ol type=a><li>x</ol>|";
    QTest::newRow("large roman numerals, start 10") << 3 << "10" << false << "{x\ny}"
                                                    << "<ol type=I start=10><li>x\n<li>y</ol>|";
    QTest::newRow("small roman numerals") << 4 << "" << true << "{x}"
                                          << "<ol compact type=i><li>x</ol>|";
    QTest::newRow("selection inside a line") << 0 << "" << false << "a{bc}d\ne"
                                             << "a<ol><li>bc</ol>|d\ne";
    // The opening brace marks where the selection began and the closing one where the caret is.
    // The direction must make no difference to the markup or to the caret afterwards.
    QTest::newRow("selection made backwards") << 0 << "" << false << "}one\ntwo{\nrest"
                                              << "<ol><li>one\n<li>two</ol>|\nrest";
    // The blanks around the 2 are kept, not trimmed, and their presence is what brings the quotes.
    QTest::newRow("start box text with blanks quoted") << 1 << " 2 " << false << "{x}"
                                                       << "<ol type=A start=\" 2 \"><li>x</ol>|";
    // 300 digits show that neither the box nor the tag writer cuts a long value short.
    QTest::newRow("long start value written whole")
        << 1 << QString(300, QLatin1Char('9')) << false << "{x}"
        << QStringLiteral("<ol type=A start=") + QString(300, QLatin1Char('9')) +
               QStringLiteral("><li>x</ol>|");
    QTest::newRow("lines after the list untouched") << 0 << "" << false << "<body>\n{a\nb\n}c\nd"
                                                    << "<body>\n<ol><li>a\n<li>b\n<li></ol>|c\nd";
}

void TestLists::orderedList()
{
    QFETCH(int, type);
    QFETCH(QString, start);
    QFETCH(bool, compact);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    // The function runs inside ItemOlClick, at the moment the dialog would be shown, and its
    // return value is the dialog's result. Capturing by reference works because the command
    // finishes before this test returns.
    scriptDialog<TOrdListDlg>([&](TOrdListDlg& d) {
        setOrdList(d, type, start, compact);
        return mrOk;
    });
    ItemOlClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
    QVERIFY(doc.modified());
    // The whole list is one undo step.
    doc.memo.undo();
    // Removing the markers from the input gives the plain text as loaded, and a single undo has to
    // bring back exactly that. If the tags were inserted as separate edits, some would still be
    // there.
    QCOMPARE(doc.memo.text(), QString(text).remove(QRegularExpression(QStringLiteral("[|{}]"))));
}

void TestLists::startBoxFollowsType()
{
    // This works on the dialog directly, without a document or a command. The first click on
    // Default sets a known state, whatever earlier tests left behind.
    TOrdListDlg& d = *test::dialog<TOrdListDlg>();
    d.ListRadioBox->button(0)->click();
    QVERIFY(!d.StartEdit->isEnabled());
    QVERIFY(!d.StartLabel->isEnabled());

    d.ListRadioBox->button(2)->click();
    QVERIFY(d.StartEdit->isEnabled());
    QVERIFY(d.StartLabel->isEnabled());
    // The typed 5 gives the switch back to Default something to empty. Without it, the later
    // checks for an empty text would prove nothing.
    QTest::keyClicks(d.StartEdit, QStringLiteral("5"));
    QCOMPARE(d.StartEdit->text(), QStringLiteral("5"));

    // Default empties and disables the box; another type brings it back, empty.
    d.ListRadioBox->button(0)->click();
    QCOMPARE(d.StartEdit->text(), QString());
    QVERIFY(!d.StartEdit->isEnabled());
    QVERIFY(!d.StartLabel->isEnabled());
    d.ListRadioBox->button(1)->click();
    QVERIFY(d.StartEdit->isEnabled());
    QCOMPARE(d.StartEdit->text(), QString());

    // The keyboard chooses as the mouse does (arrow keys work in a shown dialog only).
    d.show();
    // Focus and arrow keys depend on the window being active, and activation arrives
    // asynchronously from the window system, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.ListRadioBox->button(1)->setFocus();
    QTest::keyClick(d.ListRadioBox->button(1), Qt::Key_Down);
    QCOMPARE(d.ListRadioBox->itemIndex(), 2);
    QVERIFY(d.StartEdit->isEnabled());
    // Each key goes to the button that holds the choice at that moment: Down moved it from 1 to 2,
    // and these two move it back to 1 and then to 0, which must disable the box just as a click
    // does.
    QTest::keyClick(d.ListRadioBox->button(2), Qt::Key_Up);
    QTest::keyClick(d.ListRadioBox->button(1), Qt::Key_Up);
    // The dialog is hidden before the last checks, because a failing check returns from the
    // function at once and would leave it on screen.
    d.hide();
    QCOMPARE(d.ListRadioBox->itemIndex(), 0);
    QVERIFY(!d.StartEdit->isEnabled());
}

void TestLists::unorderedList_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Index 0 writes no type, and 1 to 3 write DISC, CIRCLE and SQUARE. Items follow the same rule
    // as in the ordered list, including the empty one after a final line break.
    QTest::newRow("default") << 0 << false << "{a\nb}"
                             << "<ul><li>a\n<li>b</ul>|";
    QTest::newRow("disc") << 1 << false << "{a}"
                          << "<ul type=DISC><li>a</ul>|";
    QTest::newRow("circle, compact") << 2 << true << "{a}"
                                     << "<ul compact type=CIRCLE><li>a</ul>|";
    QTest::newRow("square") << 3 << false << "{a\nb\n}"
                            << "<ul type=SQUARE><li>a\n<li>b\n<li></ul>|";
    QTest::newRow("nothing selected") << 0 << true << "|"
                                      << "<ul compact><li></ul>|";
}

void TestLists::unorderedList()
{
    QFETCH(int, type);
    QFETCH(bool, compact);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    scriptDialog<TUnOrdListDlg>([&](TUnOrdListDlg& d) {
        d.ListRadioBox->button(type)->click();
        d.CompactCheckBox->setChecked(compact);
        return mrOk;
    });
    ItemUlClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void TestLists::generalList_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");

    // The command name is also the tag name, written with its case as it stands: "Menu" gives
    // <Menu and </Menu>. The caption is a text of its own, such as "Directory" for "Dir".
    QTest::newRow("menu, compact") << "Menu" << true << "{a\nb}"
                                   << "Menu"
                                   << "<Menu compact><li>a\n<li>b</Menu>|";
    QTest::newRow("directory") << "Dir" << false << "{a\nb}"
                               << "Directory"
                               << "<Dir><li>a\n<li>b</Dir>|";
    QTest::newRow("definition list gets li items") << "dl" << false << "{a\nb}"
                                                   << "Definition list"
                                                   << "<dl><li>a\n<li>b</dl>|";
    QTest::newRow("definition list, compact, nothing selected") << "dl" << true << "x|y"
                                                                << "Definition list"
                                                                << "x<dl compact><li></dl>|y";
    QTest::newRow("menu, selection ending in a line break") << "Menu" << false << "{a\n}b"
                                                            << "Menu"
                                                            << "<Menu><li>a\n<li></Menu>|b";
}

void TestLists::generalList()
{
    QFETCH(QString, command);
    QFETCH(bool, compact);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    // The caption is read while the dialog is up, as the three commands share one dialog and each
    // must title it before showing it. If no dialog came up, the string would stay empty and the
    // comparison would fail.
    QString shownCaption;
    scriptDialog<TGenListDlg>([&](TGenListDlg& d) {
        shownCaption = d.windowTitle();
        d.CompactCheckBox->setChecked(compact);
        return mrOk;
    });
    listCommand(command)(doc.writer);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(doc.marked(), expected);
}

void TestLists::cancelLeavesDocument_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("ol") << "ol";
    QTest::newRow("ul") << "ul";
    QTest::newRow("Menu") << "Menu";
    QTest::newRow("Dir") << "Dir";
    QTest::newRow("dl") << "dl";
}

void TestLists::cancelLeavesDocument()
{
    QFETCH(QString, command);
    // listCommand does not know "ol" and "ul", so these two are chosen here first.
    Command run = command == QLatin1String("ol")   ? ItemOlClick
                  : command == QLatin1String("ul") ? ItemUlClick
                                                   : listCommand(command);
    MemoFixture doc;
    const QString text = QStringLiteral("x\n{one\ntwo}\ny");
    doc.load(text);
    // The count proves that the dialog was really asked for. A command that did nothing at all
    // would also leave the text unchanged.
    int shown = 0;
    // This handler takes a plain QDialog, so one function serves all three dialog classes.
    seam::setModalHandler([&](QDialog&) {
        ++shown;
        return mrCancel;
    });
    run(doc.writer);
    QCOMPARE(shown, 1);
    // The comparison includes the markers, so the selection must survive a cancel as well as the
    // text.
    QCOMPARE(doc.marked(), text);
    QVERIFY(!doc.modified());
}

void TestLists::itemTags_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Without a selection the tag goes in at the caret. With one, the block worked on reaches 13
    // characters past the selection. Each line that is complete within the block gets the tag, the
    // last piece does not, and the caret ends behind the block.
    QTest::newRow("li, nothing selected") << "li"
                                          << "a|b"
                                          << "a<li>|b";
    QTest::newRow("dt, nothing selected") << "dt"
                                          << "a|b"
                                          << "a<dt>|b";
    QTest::newRow("dd, nothing selected") << "dd"
                                          << "|"
                                          << "<dd>|";
    // The 13 characters are "this is a lon". They are the unfinished last piece of the block, so
    // only a and b are tagged and the caret lands before the g.
    QTest::newRow("whole lines before a long line") << "li"
                                                    << "{a\nb\n}this is a long line"
                                                    << "<li>a\n<li>b\nthis is a lon|g line";
    // "</ul>", its line break (two characters) and "</body": the end tag gets an item too.
    QTest::newRow("whole lines before short lines") << "li"
                                                    << "{a\nb\n}</ul>\n</body>\n</html>"
                                                    << "<li>a\n<li>b\n<li></ul>\n</body|>\n</html>";
    // Each "12" line takes four of the 13 characters: three whole lines and one character.
    QTest::newRow("line breaks count two") << "li"
                                           << "{a\n}12\n12\n12\n12\n12"
                                           << "<li>a\n<li>12\n<li>12\n<li>12\n1|2\n12";
    // The 13th character falls inside a line break: the block takes the break whole.
    QTest::newRow("line break across the 13th character") << "dd"
                                                          << "{a\n}1234567890\n\nxyz"
                                                          << "<dd>a\n<dd>1234567890\n\n|xyz";
    // No text follows, so the selection itself is the whole block and its last line, b, is the
    // piece left without a tag.
    QTest::newRow("selection at the end of the text") << "li"
                                                      << "x\n{a\nb}"
                                                      << "x\n<li>a\nb|";
    QTest::newRow("fewer than 13 characters follow") << "dt"
                                                     << "{a\nb\n}c"
                                                     << "<dt>a\n<dt>b\nc|";
    QTest::newRow("dt on whole lines") << "dt"
                                       << "{x\ny\n}0123456789abc\n"
                                       << "<dt>x\n<dt>y\n0123456789abc|\n";
    // "ef" and its line break make four characters, leaving nine for the digits 0 to 8. The tag
    // goes where the selection starts, not at the start of the line.
    QTest::newRow("dd inside a line") << "dd"
                                      << "ab{cd}ef\n0123456789\nz"
                                      << "ab<dd>cdef\n012345678|9\nz";
    QTest::newRow("selection made backwards") << "li"
                                              << "}a\nb\n{this is a long line"
                                              << "<li>a\n<li>b\nthis is a lon|g line";
}

void TestLists::itemTags()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    // qFail only records the failure and does not leave the command, so the handler still has to
    // return a result.
    seam::setModalHandler([](QDialog&) {
        QTest::qFail("the item commands show no dialog", __FILE__, __LINE__);
        return mrCancel;
    });
    listCommand(command)(doc.writer);
    QCOMPARE(doc.marked(), expected);
    QVERIFY(doc.modified());
}

void TestLists::clipboardHoldsFinishedBlock()
{
    MemoFixture doc;
    doc.load(QStringLiteral("{a\nb}\nc"));
    // Type, start and Compact are all set back here, as the dialog may still hold the choices of
    // an earlier test and these would show in the tag.
    scriptDialog<TOrdListDlg>([](TOrdListDlg& d) {
        setOrdList(d, 0, QString(), false);
        return mrOk;
    });
    ItemOlClick(doc.writer);
    // The command leaves its finished block on the clipboard, tags included, and not the text that
    // was selected.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<ol><li>a\n<li>b</ol>"));

    // Pasting puts the finished block in again.
    doc.memo.paste();
    QCOMPARE(doc.marked(), QStringLiteral("<ol><li>a\n<li>b</ol><ol><li>a\n<li>b</ol>|\nc"));

    // For an item command the clipboard also holds the 13 characters taken after the selection.
    // They end with "</body", so the closing bracket stays in the document only.
    doc.load(QStringLiteral("{a\nb\n}</ul>\n</body>"));
    ItemLiClick(doc.writer);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("<li>a\n<li>b\n<li></ul>\n</body"));
}

void TestLists::stateKeptAcrossUsesAndDocuments()
{
    // Two documents are open at once and share the dialogs, so whatever carries over from one to
    // the other must be held by the dialogs.
    MemoFixture first;
    MemoFixture second;

    // Ordered list: set in one document, confirmed untouched in the other.
    first.load(QStringLiteral("{x}"));
    scriptDialog<TOrdListDlg>([](TOrdListDlg& d) {
        setOrdList(d, 3, QStringLiteral("4"), true);
        return mrOk;
    });
    ItemOlClick(first.writer);
    QCOMPARE(first.marked(), QStringLiteral("<ol compact type=I start=4><li>x</ol>|"));

    second.load(QStringLiteral("{y}"));
    // The answer doubles as a check: were the box disabled, the dialog would be cancelled, the
    // second document would keep its "{y}", and the comparison below would fail.
    scriptDialog<TOrdListDlg>([](TOrdListDlg& d) {
        // The Start box is usable because the kept type is not "Default".
        return d.StartEdit->isEnabled() ? mrOk : mrCancel;
    });
    ItemOlClick(second.writer);
    QCOMPARE(second.marked(), QStringLiteral("<ol compact type=I start=4><li>y</ol>|"));

    // Unordered list: a cancelled use still leaves its choices for the next one.
    first.load(QStringLiteral("{a}"));
    scriptDialog<TUnOrdListDlg>([](TUnOrdListDlg& d) {
        d.ListRadioBox->button(3)->click();
        d.CompactCheckBox->setChecked(true);
        return mrCancel;
    });
    ItemUlClick(first.writer);
    QCOMPARE(first.marked(), QStringLiteral("{a}"));

    second.load(QStringLiteral("{b}"));
    // This handler confirms without touching a control, so Square and Compact in the result can
    // only come from the cancelled use above.
    scriptDialog<TUnOrdListDlg>([](TUnOrdListDlg&) { return mrOk; });
    ItemUlClick(second.writer);
    QCOMPARE(second.marked(), QStringLiteral("<ul compact type=SQUARE><li>b</ul>|"));

    // The menu, directory and definition lists share one dialog and its Compact box.
    first.load(QStringLiteral("{a}"));
    scriptDialog<TGenListDlg>([](TGenListDlg& d) {
        d.CompactCheckBox->setChecked(true);
        return mrOk;
    });
    ItemMenuClick(first.writer);
    second.load(QStringLiteral("{b}"));
    scriptDialog<TGenListDlg>([](TGenListDlg&) { return mrOk; });
    // Compact was ticked for the menu list and is not set again here, yet the directory list must
    // write it too.
    ItemDirClick(second.writer);
    QCOMPARE(first.marked(), QStringLiteral("<Menu compact><li>a</Menu>|"));
    QCOMPARE(second.marked(), QStringLiteral("<Dir compact><li>b</Dir>|"));
}

void TestLists::keyboardClosesDialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Three dialogs with two keys each give six rows. The casts match the int columns, since QTest
    // checks the type of a streamed value against its column.
    for (const char* name : {"ol", "ul", "gen"}) {
        QTest::addRow("%s Enter", name) << name << int(Qt::Key_Return) << int(mrOk);
        QTest::addRow("%s Escape", name) << name << int(Qt::Key_Escape) << int(mrCancel);
    }
}

void TestLists::keyboardClosesDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(int, result);

    // The general dialog is the default choice, and the two names tested below replace it. The
    // base class pointer is enough, as the rest of the test is the same for each.
    TElementDlg* dlg = test::dialog<TGenListDlg>();
    if (dialog == QLatin1String("ol"))
        dlg = test::dialog<TOrdListDlg>();
    else if (dialog == QLatin1String("ul"))
        dlg = test::dialog<TUnOrdListDlg>();
    // Shown for real: the key goes to the control that has the focus when the dialog opens.
    const KeyOutcome out = pressInShownDialog(*dlg, key);
    QCOMPARE(out.closedWith, result);
    // Typing starts in the dialog's first control, not on its buttons.
    QVERIFY(out.focus);
    // A null focus would pass this line, because the cast gives null for it too, which is why the
    // pointer is checked first.
    QVERIFY2(!qobject_cast<QPushButton*>(out.focus), out.focus->metaObject()->className());
}

void TestLists::tabVisitsEveryControl_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("type");      // the list type chosen before showing
    QTest::addColumn<QString>("chain"); // object names, in Tab order

    // The disabled Help buttons and, under "Default", the Start box take no stop.
    QTest::newRow("ol, default") << "ol" << 0 << "ListRadioBox CompactCheckBox OKBtn CancelBtn";
    // Any type but Default enables the Start box, which then takes its stop between the type group
    // and Compact. A radio group counts as one stop however many buttons it has.
    QTest::newRow("ol, numbered") << "ol" << 3
                                  << "ListRadioBox StartEdit CompactCheckBox OKBtn CancelBtn";
    QTest::newRow("ul") << "ul" << 2 << "ListRadioBox CompactCheckBox OKBtn CancelBtn";
    // This dialog has no type group, so -1 is never used as a button index. Its Help button does
    // take a stop, unlike those of the other two.
    QTest::newRow("gen") << "gen" << -1 << "CompactCheckBox OKBtn CancelBtn HelpBtn";
}

void TestLists::tabVisitsEveryControl()
{
    QFETCH(QString, dialog);
    QFETCH(int, type);
    QFETCH(QString, chain);

    TElementDlg* dlg = test::dialog<TGenListDlg>();
    if (dialog == QLatin1String("ol")) {
        // The type is clicked before the dialog is executed, because it decides whether the Start
        // box is part of the chain.
        test::dialog<TOrdListDlg>()->ListRadioBox->button(type)->click();
        dlg = test::dialog<TOrdListDlg>();
    } else if (dialog == QLatin1String("ul")) {
        test::dialog<TUnOrdListDlg>()->ListRadioBox->button(type)->click();
        dlg = test::dialog<TUnOrdListDlg>();
    }
    QStringList visited;
    // The chain is walked inside the handler, while the dialog is being executed, and the list of
    // names is kept for the check afterwards. The cast gives the handler a plain int result.
    seam::setModalHandler([&visited](QDialog& d) {
        visited = tabChain(d);
        return int(mrCancel);
    });
    dlg->execute();
    QCOMPARE(visited.join(QLatin1Char(' ')), chain);
}

namespace
{
// Every primitive and list command by name, run on the document's selection; dialogs say OK.
void runNamed(const QString& name, TagWriter& w)
{
    // Every dialog is confirmed with the choices it already holds, so the attributes written
    // depend on what ran before. Callers must compare two runs or allow for attributes.
    seam::setModalHandler([](QDialog&) { return int(mrOk); });
    // The number in the name is the last argument passed to InsertTag. The names exclude one
    // another, so at most one of these lines acts.
    if (name == QLatin1String("InsertTag 0")) w.InsertTag(QStringLiteral("br"), QString(), 0);
    if (name == QLatin1String("InsertTag 1"))
        w.InsertTag(QStringLiteral("b"), QStringLiteral(" class=k"), 1);
    if (name == QLatin1String("InsertTag 3")) w.InsertTag(QStringLiteral("&copy;"), QString(), 3);
    if (name == QLatin1String("InsertLink")) w.InsertLink(QStringLiteral("a href=\"n.htm\""));
    // InsertItem is given its range by the caller. Here that is just the selection, without the
    // further characters that the item commands take.
    if (name == QLatin1String("InsertItem"))
        w.InsertItem(QStringLiteral("<li>"), w.selectionStart(), w.selectionLength(), 1);
    if (name == QLatin1String("ol")) ItemOlClick(w);
    if (name == QLatin1String("ul")) ItemUlClick(w);
    // listCommand gives nullptr for every name handled above, so none of those runs a second
    // command here.
    if (Command c = listCommand(name)) c(w);
}
} // namespace

void TestLists::beyondAsciiAsAscii_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("character");
    const QStringList commands = {
        QStringLiteral("InsertTag 0"), QStringLiteral("InsertTag 1"), QStringLiteral("InsertTag 3"),
        QStringLiteral("InsertLink"),  QStringLiteral("InsertItem"),  QStringLiteral("ol"),
        QStringLiteral("ul"),          QStringLiteral("Menu"),        QStringLiteral("Dir"),
        QStringLiteral("dl"),          QStringLiteral("li"),          QStringLiteral("dt"),
        QStringLiteral("dd")};
    // The three differ in size: the first two take one UTF-16 unit each and the last takes two, a
    // surrogate pair. In UTF-8 they take two, three and four bytes. Code that counts units or
    // bytes as characters goes wrong on at least one of them.
    const QStringList characters = {QStringLiteral("\u00E9"), QStringLiteral("\u4E2D"),
                                    QStringLiteral("\U0001F600")};
    for (const QString& c : commands)
        for (const QString& ch : characters)
            QTest::newRow(qPrintable(c + QLatin1Char(' ') + ch)) << c << ch;
}

void TestLists::beyondAsciiAsAscii()
{
    QFETCH(QString, command);
    QFETCH(QString, character);
    // X stands for the character: before, inside and after the selection, and among the 13
    // characters the item commands take after it.
    const QString pattern = QStringLiteral("pX{X one\nXtwo X}\nXhXree X and more words X\nlast");
    // The same command runs on a fresh document for each character, so the two outcomes can differ
    // only through the character itself.
    const auto outcome = [&](const QString& ch) {
        MemoFixture doc;
        doc.load(QString(pattern).replace(QLatin1Char('X'), ch));
        // A known text is put on the clipboard first. A command that leaves the clipboard alone
        // then reports "before" in both runs instead of something left by an earlier row.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        runNamed(command, doc.writer);
        return std::pair(doc.marked(), QGuiApplication::clipboard()->text());
    };
    const auto [asciiText, asciiClip] = outcome(QStringLiteral("x"));
    // This makes sure the command changed something, if only the caret. Otherwise two untouched
    // documents would agree and the row would pass without testing anything.
    QVERIFY(asciiText != QString(pattern).replace(QLatin1Char('X'), QLatin1Char('x')));
    const auto [text, clip] = outcome(character);
    // Replacing each x in the plain result gives the expected one, so neither the pattern nor the
    // markup written may contain a small x of its own. For the item commands the 13 characters are
    // the line break and "xhxree x an". Counting a surrogate pair as two would end the block three
    // characters too soon.
    QCOMPARE(text, QString(asciiText).replace(QLatin1Char('x'), character));
    QCOMPARE(clip, QString(asciiClip).replace(QLatin1Char('x'), character));
}

void TestLists::longSelectionsInAShownMemo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("centred");
    // Five commands, two lengths and two alignments give 20 rows. 80 lines already overflow the
    // small window, and 100000 make any work that grows badly with the length show.
    for (const char* c : {"ol", "ul", "Menu", "Dir", "dl"})
        for (int lines : {80, 100000})
            for (bool centred : {false, true})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2 lines%3")
                                   .arg(QLatin1String(c))
                                   .arg(lines)
                                   .arg(centred ? QStringLiteral(", centred") : QString())))
                    << QString::fromLatin1(c) << lines << centred;
}

void TestLists::longSelectionsInAShownMemo()
{
    // A selection far longer than the window shows, its end out of view, as Ctrl+A leaves it.
    QFETCH(QString, command);
    QFETCH(int, lines);
    QFETCH(bool, centred);
    MemoFixture doc;
    doc.memo.resize(400, 300);
    doc.memo.show();
    // Whether the caret is in view depends on a real layout, so the memo has to be on screen
    // before the text goes in.
    QVERIFY(QTest::qWaitForWindowExposed(&doc.memo));
    if (centred) doc.memo.setAlignment(Qt::AlignHCenter);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    // The final line break adds an empty line, so the text has one line more than the count asked
    // for.
    doc.memo.setText(text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    doc.memo.selectAll();
    runNamed(command, doc.writer);
    // Layout and scrolling still waiting in the event queue are completed before the view is
    // checked.
    QCoreApplication::processEvents();

    const QString result = doc.memo.text();
    // Only "<" and the name are compared, because attributes may follow from choices the dialog
    // kept from earlier tests.
    QVERIFY(result.startsWith(QLatin1Char('<') + command));
    QVERIFY(result.endsWith(QStringLiteral("</") + command + QStringLiteral(">")));
    // The tags must add no line breaks: 80 lines and the empty one stay 81, with the end tag on
    // the last of them.
    QCOMPARE(doc.memo.lineCount(), lines + 1);
    // The last line got its item tag too.
    QVERIFY(result.contains(
        QRegularExpression(QStringLiteral("\\n<[a-z]+>line %1\\n<").arg(lines - 1))));
    // Behind the end tag is the end of the document, so the caret belongs there, and the memo must
    // have scrolled to show it.
    QCOMPARE(doc.memo.caret(), doc.memo.length());
    QVERIFY(doc.memo.caretInView());
}

QTEST_MAIN(TestLists)
#include "test_lists.moc"
