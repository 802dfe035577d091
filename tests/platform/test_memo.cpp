// The memo as an author uses it: the keys of a plain multi-line edit box, and nothing else.

#include "common/IdleWork.h"
#include "common/MarkedText.h"
#include "platform/MarkupLexer.h"
#include "platform/Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <Qsci/qsciscintillabase.h>

#include <random>

using namespace vek;

// Sends key events and direct calls to a memo and compares the text, selection, clipboard, line
// ends, styles and marks that result. The tests from keys to accessibleCountsNoCharacters share
// one shown memo, made before the first of them; the later ones build their own, because they need
// another constructor argument, another size or a fresh state. A test that reads text from the
// shared memo loads its own first, and one that changes the alignment sets it back to left, so the
// order of the tests does not matter. Functions ending in _data fill the rows that their namesakes
// then fetch one at a time.
class MemoTest : public QObject
{
    Q_OBJECT
    TMemo* memo = nullptr;

private Q_SLOTS:
    // Qt Test calls this once before the first test. The window must be exposed before keys are
    // sent, and its height decides how far the page keys go in pageKeysMoveByScreenfuls.
    void initTestCase()
    {
        memo = new TMemo;
        memo->resize(400, 300);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo));
    }
    // The memo was made without a parent, so nothing else would delete it.
    void cleanupTestCase() { delete memo; }

    void keys_data();
    void keys();
    void redo_data();
    void redo();
    void pageKeysMoveByScreenfuls();
    void utf8OffsetsBothWays();
    void lineEndsInBothViews_data();
    void lineEndsInBothViews();
    void textBeyondAsciiComingIntoAsciiText();
    void accessibleCountsNoCharacters();
    void idleWorkEnds_data();
    void idleWorkEnds();
    void highlightingMarksNoFolds();
    void stylesFollowEdits();
    void spellingMarksMoveWithText();
    void wrappedLinesRewrittenInView();
};

// In the marked text "|" is a caret without a selection; with one, "{" stands at the anchor and
// "}" at the caret. Shift+Left from "ab|c" therefore gives "a}b{c": the anchor stays at 2 while
// the caret goes to 1. The direction of a selection is thus checked along with its extent.
void MemoTest::keys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard"); // what the clipboard holds afterwards

    const QString was = QStringLiteral("was");
    // The clipboard column defaults to the text that keys() puts there beforehand, so a row that
    // names no clipboard text also checks that its key left the clipboard alone.
    const auto row = [&](const char* name, const char* before, QKeySequence key, const char* after,
                         const QString& clip = QStringLiteral("was")) {
        QTest::newRow(name) << QString::fromUtf8(before) << key << QString::fromUtf8(after) << clip;
    };
    // Caret movement and selection.
    row("Left", "ab|c", QKeySequence(Qt::Key_Left), "a|bc");
    row("Right", "ab|c", QKeySequence(Qt::Key_Right), "abc|");
    row("Shift+Left", "ab|c", QKeySequence(Qt::SHIFT | Qt::Key_Left), "a}b{c");
    row("Shift+Right", "a|bc", QKeySequence(Qt::SHIFT | Qt::Key_Right), "a{b}c");
    // Moving up or down keeps the column: the caret stands after one character in both lines.
    row("Up", "ab\nc|d", QKeySequence(Qt::Key_Up), "a|b\ncd");
    row("Down", "a|b\ncd", QKeySequence(Qt::Key_Down), "ab\nc|d");
    row("Shift+Down", "a|b\ncd", QKeySequence(Qt::SHIFT | Qt::Key_Down), "a{b\nc}d");
    row("Shift+Up", "ab\nc|d", QKeySequence(Qt::SHIFT | Qt::Key_Up), "a}b\nc{d");
    row("Home", "ab\ncd|e", QKeySequence(Qt::Key_Home), "ab\n|cde");
    row("End", "ab\n|cde\nf", QKeySequence(Qt::Key_End), "ab\ncde|\nf");
    row("Shift+Home", "ab\ncd|e", QKeySequence(Qt::SHIFT | Qt::Key_Home), "ab\n}cd{e");
    row("Shift+End", "ab\nc|de\nf", QKeySequence(Qt::SHIFT | Qt::Key_End), "ab\nc{de}\nf");
    row("Ctrl+Home", "ab\ncd|e", QKeySequence(Qt::CTRL | Qt::Key_Home), "|ab\ncde");
    row("Ctrl+End", "a|b\ncde", QKeySequence(Qt::CTRL | Qt::Key_End), "ab\ncde|");
    row("Ctrl+Shift+Home", "ab\nc|d", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home),
        "}ab\nc{d");
    row("Ctrl+Shift+End", "a|b\ncd", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End), "a{b\ncd}");
    // Word movement to the right stops at the start of the next word, past the blank, so the
    // selecting variant takes "one " with its blank.
    row("Ctrl+Right", "|one two", QKeySequence(Qt::CTRL | Qt::Key_Right), "one |two");
    row("Ctrl+Left", "one two|", QKeySequence(Qt::CTRL | Qt::Key_Left), "one |two");
    row("Ctrl+Shift+Right", "|one two", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right),
        "{one }two");
    row("Ctrl+Shift+Left", "one two|", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left),
        "one }two{");
    // Editing.
    row("Backspace", "ab|c", QKeySequence(Qt::Key_Backspace), "a|c");
    // A line break counts as one character, so a single Backspace at the start of a line removes
    // it.
    row("Backspace joins lines", "ab\n|c", QKeySequence(Qt::Key_Backspace), "ab|c");
    row("Backspace on a selection", "a{bc}d", QKeySequence(Qt::Key_Backspace), "a|d");
    row("Del", "a|bc", QKeySequence(Qt::Key_Delete), "a|c");
    // The caret stands before the anchor here, to show that a selection made backwards is deleted
    // like one made forwards.
    row("Del on a selection", "a}bc{d", QKeySequence(Qt::Key_Delete), "a|d");
    row("Ctrl+Backspace", "one two|", QKeySequence(Qt::CTRL | Qt::Key_Backspace), "one |");
    // Deleting forwards takes the blank after the word as well, while Ctrl+Backspace above leaves
    // the blank before it: each deletes the stretch that the matching word movement crosses.
    row("Ctrl+Del", "|one two", QKeySequence(Qt::CTRL | Qt::Key_Delete), "|two");
    row("Return", "ab|c", QKeySequence(Qt::Key_Return), "ab\n|c");
    row("Enter on the keypad", "ab|c", QKeySequence(Qt::Key_Enter), "ab\n|c");
    row("Return on a selection", "a{bc}d", QKeySequence(Qt::Key_Return), "a\n|d");
    row("Tab", "ab|c", QKeySequence(Qt::Key_Tab), "ab\t|c");
    // Scintilla by itself indents the lines of a selection that spans several; here the tab
    // replaces the selection, line break included.
    row("Tab over lines replaces them", "a{b\nc}d", QKeySequence(Qt::Key_Tab), "a\t|d");
    // Loading the text must leave no undo step, or Ctrl+Z would take the loaded text away.
    row("Ctrl+Z", "ab|c", QKeySequence(Qt::CTRL | Qt::Key_Z), "ab|c");
    // The clipboard.
    row("Ctrl+X", "a{bc}d", QKeySequence(Qt::CTRL | Qt::Key_X), "a|d", QStringLiteral("bc"));
    row("Shift+Del", "a{bc}d", QKeySequence(Qt::SHIFT | Qt::Key_Delete), "a|d",
        QStringLiteral("bc"));
    row("Ctrl+C", "a{bc}d", QKeySequence(Qt::CTRL | Qt::Key_C), "a{bc}d", QStringLiteral("bc"));
    row("Ctrl+Ins", "a{bc}d", QKeySequence(Qt::CTRL | Qt::Key_Insert), "a{bc}d",
        QStringLiteral("bc"));
    // The pasted text is the "was" that keys() put on the clipboard; it replaces "bc" and leaves
    // the caret behind it.
    row("Ctrl+V", "a{bc}d", QKeySequence(Qt::CTRL | Qt::Key_V), "awas|d");
    row("Shift+Ins", "a|d", QKeySequence(Qt::SHIFT | Qt::Key_Insert), "awas|d");
    // Scintilla's other bindings are gone: these keys change nothing.
    const struct {
        const char* name;
        QKeySequence key;
    } inert[] = {
        {"Ctrl+D (duplicate)", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"Ctrl+L (cut line)", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"Ctrl+T (transpose)", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"Ctrl+U (lower case)", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"Ctrl+Shift+U (upper case)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U)},
        {"Ctrl+Shift+L (delete line)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {"Ctrl+Shift+T (copy line)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {"Ctrl+[ (paragraph up)", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
        {"Ctrl+] (paragraph down)", QKeySequence(Qt::CTRL | Qt::Key_BracketRight)},
        {"Ctrl+/ (word part)", QKeySequence(Qt::CTRL | Qt::Key_Slash)},
        {"Ctrl+\\ (word part)", QKeySequence(Qt::CTRL | Qt::Key_Backslash)},
        {"Alt+Shift+Down (rectangle)", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down)},
        {"Alt+Shift+Right (rectangle)", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Right)},
        {"Ctrl++ (zoom)", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"Ctrl+- (zoom)", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"Shift+Tab (unindent)", QKeySequence(Qt::SHIFT | Qt::Key_Backtab)},
        {"Ctrl+A (select all)", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Ctrl+Y (redo)", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"Ins (overtype)", QKeySequence(Qt::Key_Insert)},
        {"Escape", QKeySequence(Qt::Key_Escape)},
        {"Alt+Home", QKeySequence(Qt::ALT | Qt::Key_Home)},
        {"Ctrl+Up (scroll)", QKeySequence(Qt::CTRL | Qt::Key_Up)},
    };
    // One text serves all these keys: it has a tab, lines above and below, and a selection within
    // a line, so that a command on lines, letters or the caret finds something to change. The
    // clipboard must keep its text too, which would give away a line that was cut.
    for (const auto& k : inert)
        QTest::newRow(k.name) << QStringLiteral("\tone\ntw{o}\nthree") << k.key
                              << QStringLiteral("\tone\ntw{o}\nthree") << was;
}

// Runs one row: load, press, compare, then type a letter to see what state the key left behind.
void MemoTest::keys()
{
    QFETCH(QString, before);
    QFETCH(QKeySequence, key);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);

    // Set anew for each row, since an earlier cut or copy has replaced it. It must precede the
    // key, which may paste it.
    QApplication::clipboard()->setText(QStringLiteral("was"));
    test::loadMarked(*memo, before);
    // Keys go to the inner editor widget, which handles them, not to the memo around it.
    QTest::keySequence(memo->editorWidget(), key);
    QCOMPARE(test::markedText(*memo), after);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);

    // A character typed next takes the place of the selection: the key left no mode behind
    // (overtype, a rectangular selection).
    const QString text = memo->text();
    // The expected text is worked out from the selection the key left. For "a}b{c" it runs from 1
    // to 2, so "q" takes the place of "b" and gives "aqc"; without a selection both ends are equal
    // and the letter is just inserted.
    const QString typed =
        text.left(memo->selectionStart()) + QLatin1Char('q') + text.mid(memo->selectionEnd());
    QTest::keyClick(memo->editorWidget(), Qt::Key_Q);
    QCOMPARE(memo->text(), typed);
}

void MemoTest::redo_data()
{
    QTest::addColumn<QKeySequence>("key"); // pressed after typing and Ctrl+Z
    QTest::addColumn<bool>("redone");
    QTest::newRow("Ctrl+Shift+Z redoes") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << true;
    QTest::newRow("Ctrl+Y does not (Scintilla's own key)")
        << QKeySequence(Qt::CTRL | Qt::Key_Y) << false;
    // An empty key sequence tells redo() to call the memo's method instead of pressing a key.
    QTest::newRow("redo() redoes") << QKeySequence() << true;
}

// Types two letters, takes them back and tries to redo them, comparing snapshots of the marked
// text so that the caret's place is checked with it.
void MemoTest::redo()
{
    QFETCH(QKeySequence, key);
    QFETCH(bool, redone);
    test::loadMarked(*memo, QStringLiteral("ab|"));
    QVERIFY(!memo->canRedo());
    QTest::keyClicks(memo->editorWidget(), QStringLiteral("cd"));
    const QString typed = test::markedText(*memo);
    QTest::keySequence(memo->editorWidget(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    const QString undone = test::markedText(*memo);
    // Without this check an undo that did nothing would make both snapshots equal, and the
    // comparison further down would pass whatever the key did.
    QVERIFY(undone != typed);
    QVERIFY(memo->canRedo());
    if (key.isEmpty())
        memo->redo();
    else
        QTest::keySequence(memo->editorWidget(), key);
    QCOMPARE(test::markedText(*memo), redone ? typed : undone);
    // One redo must use up the whole redo history, so the typing has to be a single undo step.
    QCOMPARE(memo->canRedo(), !redone);
    // For the row that does not redo, this also needs one Ctrl+Z to take back both letters: had it
    // removed just the "d", "abc" would still differ from the loaded "ab".
    QCOMPARE(memo->isModified(), redone); // undone back to the loaded text, it is unmodified
}

// The exact number of lines in a page depends on the font, so the first Page Down is only held
// within bounds, and the line it reaches becomes the measure for the keys after it.
void MemoTest::pageKeysMoveByScreenfuls()
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("line %1").arg(i);
    memo->setText(lines.join(QLatin1Char('\n')));
    memo->setCaret(0);
    QTest::keyClick(memo->editorWidget(), Qt::Key_PageDown);
    const int down = memo->lineAt(memo->caret());
    QVERIFY2(down > 5 && down < 100, qPrintable(QString::number(down)));
    QTest::keyClick(memo->editorWidget(), Qt::Key_PageDown, Qt::ShiftModifier);
    // The caret started in column 0 and stays in it, so the anchor of the new selection is the
    // very start of the line reached first.
    QCOMPARE(memo->anchor(), memo->lineStart(down));
    QVERIFY(memo->lineAt(memo->caret()) > down);
    // Without Shift, Page Up goes one page back from the caret's end of the selection and drops
    // the selection.
    QTest::keyClick(memo->editorWidget(), Qt::Key_PageUp);
    QCOMPARE(memo->lineAt(memo->caret()), down);
    QVERIFY(!memo->hasSelection());
}

// Checks that UTF-16 positions and UTF-8 offsets convert into each other in both views. The text
// has 7 code units and 12 bytes: position 4, after the three-byte character, is byte 7; position
// 6, after the surrogate pair, is byte 11; and the end, 7, is byte 12.
void MemoTest::utf8OffsetsBothWays()
{
    const QString text = QStringLiteral("a\u00E9\n\u4E2D\U0001F600b");
    for (bool centred : {false, true}) {
        memo->setAlignment(centred ? Qt::AlignRight : Qt::AlignLeft);
        memo->setText(text);
        const QByteArray utf8 = memo->utf8Text();
        QCOMPARE(utf8, text.toUtf8());
        for (int p = 0; p <= text.size(); ++p) {
            // Position 5 lies inside the surrogate pair, where no UTF-8 offset corresponds. The
            // size is tested first because the loop also visits the end of the text, where there
            // is no character to read.
            if (p < text.size() && text.at(p).isLowSurrogate()) continue;
            const qsizetype b = memo->utf8Offset(p);
            QCOMPARE(b, text.left(p).toUtf8().size());
            QCOMPARE(memo->positionFromUtf8(b), p);
        }
    }
    // The memo is shared, so the tests that follow must find it left-aligned again.
    memo->setAlignment(Qt::AlignLeft);
}

void MemoTest::lineEndsInBothViews_data()
{
    QTest::addColumn<int>("alignment"); // the view the work is done in
    QTest::newRow("Scintilla") << int(Qt::AlignLeft);
    QTest::newRow("plain view") << int(Qt::AlignHCenter);
}

void MemoTest::lineEndsInBothViews()
{
    // Lines that ended otherwise keep their break across a change of view, and a conversion is
    // one undo step in either view.
    QFETCH(int, alignment);
    // The marks are set in the left-aligned view in both rows; the second row then changes the
    // view before it converts, so that the marks have to be carried over first.
    memo->setAlignment(Qt::AlignLeft);
    memo->setText(QStringLiteral("a\nb\nc\nd\n"));
    LineEnds read;
    read.dominant = LineEnd::Lf;
    // Two lines depart from the dominant LF, each in its own way, so losing either mark or
    // swapping them shows.
    read.exceptions = {{1, LineEnd::CrLf}, {2, LineEnd::Cr}};
    memo->setLineEnds(read);
    QCOMPARE(memo->lineEnds(), read);
    memo->setAlignment(Qt::Alignment(alignment));
    QCOMPARE(memo->lineEnds(), read);
    memo->convertLineEnds(LineEnd::CrLf);
    // No exceptions are filled in: after a conversion every line has the dominant end.
    LineEnds converted;
    converted.dominant = LineEnd::CrLf;
    QCOMPARE(memo->lineEnds(), converted);
    QVERIFY(memo->isModified());
    memo->undo();
    // A single undo brings back the dominant end and both exceptions together. The text reads with
    // "\n" throughout, before and after, as the ends are kept apart from it.
    QCOMPARE(memo->lineEnds(), read);
    QCOMPARE(memo->text(), QStringLiteral("a\nb\nc\nd\n"));
    // Goes to the other view and back, so the restored marks must survive two changes.
    memo->setAlignment(Qt::AlignRight);
    memo->setAlignment(Qt::AlignLeft);
    QCOMPARE(memo->lineEnds(), read);
    // A new text starts with CR LF and no marks.
    memo->setText(QStringLiteral("x\ny\n"));
    QCOMPARE(memo->lineEnds(), LineEnds{});
}

void MemoTest::textBeyondAsciiComingIntoAsciiText()
{
    // An ASCII text keeps no position index; typed, pasted, inserted and undone text beyond
    // ASCII must still give the right positions.
    memo->setText(QStringLiteral("ab\ncd\nef"));
    // Position 4 lies between "c" and "d".
    memo->setCaret(4);
    // Typed as the keyboard delivers it: a key event with its text.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00E9"));
    QApplication::sendEvent(memo->editorWidget(), &typed);
    QCOMPARE(test::markedText(*memo), QStringLiteral("ab\nc\u00E9|d\nef"));
    // The accented letter takes two bytes but one position: the line starts at 7, where a count of
    // bytes would give 8.
    QCOMPARE(memo->lineStart(2), 7);
    QApplication::clipboard()->setText(QStringLiteral("\U0001F600\n\u4E2D"));
    memo->setCaret(8);
    QTest::keyClick(memo->editorWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(test::markedText(*memo), QStringLiteral("ab\nc\u00E9d\ne\U0001F600\n\u4E2D|f"));
    QCOMPARE(memo->lineAt(memo->caret()), 3);
    memo->insert(0, QStringLiteral("\u00FC"));
    QCOMPARE(memo->textRange(1, 3), QStringLiteral("ab"));
    QCOMPARE(memo->length(), int(memo->text().size()));
    // Three undos for three changes: the insertion at the start, the paste and the typed letter.
    // Each must be one step for the ASCII text to come back exactly.
    memo->undo();
    memo->undo();
    memo->undo();
    QCOMPARE(memo->text(), QStringLiteral("ab\ncd\nef"));
    // Positions are checked once more on the text that is ASCII again, in case the undo left the
    // old mapping in use.
    memo->setSelection(3, 5);
    QCOMPARE(memo->selectedText(), QStringLiteral("cd"));
}

void MemoTest::accessibleCountsNoCharacters()
{
    // The binding's accessible text interface counts the characters from the start of the text
    // at every caret move; the memo's editor has a plain accessible without one.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(memo->editorWidget());
    // Qt keeps the interface in its own cache, so the test does not delete it.
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::EditableText);
    QVERIFY(!a->textInterface());
}

void MemoTest::idleWorkEnds_data()
{
    // The first column goes to the constructor, the second to setHighlighting afterwards; where
    // they differ, highlighting is switched while the memo is in use.
    QTest::addColumn<bool>("madeHighlighted");
    QTest::addColumn<bool>("highlighting");
    QTest::newRow("without highlighting") << false << false;
    QTest::newRow("with highlighting") << true << true;
    QTest::newRow("highlighting turned off") << true << false;
    QTest::newRow("highlighting turned on") << false << true;
}

// The colours come in idle time, which must end: an idle memo costs no CPU, with or without
// highlighting.
void MemoTest::idleWorkEnds()
{
    QFETCH(bool, madeHighlighted);
    QFETCH(bool, highlighting);
    TMemo m(nullptr, madeHighlighted);
    m.resize(400, 300);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    test::IdleWork idle;
    // The line has 31 characters, so this makes 1.24 million, plenty of work for idle time.
    m.setText(QStringLiteral("<p>some <b>markup</b> here</p>\n").repeated(40000));
    // Comes before the event loop has run again, so the switch meets a text whose idle work is
    // still to be done.
    m.setHighlighting(highlighting);
    QVERIFY(idle.ends());
    // An edit at the very start can change the styling of what follows and sets off new idle work,
    // which has to end as well.
    m.insert(0, QStringLiteral("<i>"));
    QVERIFY(idle.ends());
}

// No margin shows folds, so the lexer that colours the markup computes no fold levels.
void MemoTest::highlightingMarksNoFolds()
{
    TMemo m(nullptr, true);
    m.setText(QStringLiteral("<html>\n<body>\n<p>\nsome text\n</p>\n</body>\n</html>\n"));
    auto* view = m.findChild<QsciScintillaBase*>();
    QVERIFY(view);
    // Styles the whole text at once, from 0 to the end (-1), so the test need not show the window
    // or wait for idle time.
    view->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    // The markup is coloured: the first tag has a style of its own.
    QVERIFY(view->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL) != 0);
    const long lines = view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    // The nested elements would raise the levels of the inner lines if folds were computed; each
    // line must stay at the base level.
    for (long line = 0; line < lines; ++line)
        QCOMPARE(view->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line),
                 long(QsciScintillaBase::SC_FOLDLEVELBASE));
}

// Texts made of the pieces markup is made of, the ones that once aborted the styling among
// them, are styled as they are edited: styling again from an edit on, with the states kept at
// the line ends, gives the styles of the whole text styled at once.
void MemoTest::stylesFollowEdits()
{
    static const char* const pieces[] = {
        "<",         "</",         ">",   "/>",       "&",        "&amp;",    "&#x4E;",
        ";",         "<!--",       "-->", "<!",       "<?",       "?>",       "]]>",
        "<![CDATA[", "=",          "\"",  "'",        " ",        "\n",       "\r\n",
        "\r",        "AT&T",       "<p>", "<a href=", "<script>", "</script", "<title>",
        "</title>",  "<textarea>", "x",   "é",        "€",        "\t",       "nbsp",
        "<b",        "<!-- c -->"};
    // The seed is fixed so that a failing round comes up again on the next run.
    std::mt19937 random(20270104);
    const auto piece = [&] { return QString::fromUtf8(pieces[random() % std::size(pieces)]); };
    TMemo m(nullptr, true);
    auto* view = m.findChild<QsciScintillaBase*>();
    QVERIFY(view);
    // Reads one style for each byte of the document, to be compared with the array styleMarkup
    // fills.
    const auto styles = [view] {
        const long n = view->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        QByteArray s(n, 0);
        for (long i = 0; i < n; ++i)
            s[qsizetype(i)] = char(view->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i));
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        QString text;
        for (int k = int(random() % 40); k > 0; --k)
            text += piece();
        m.setText(text);
        // Styling the whole text first leaves states at the line ends for the edits below to start
        // from.
        view->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        for (int edit = 0; edit < 8; ++edit) {
            const int length = m.length();
            const int from = length ? int(random() % (length + 1)) : 0;
            const int to = std::min(length, from + int(random() % 4));
            // One edit in three may replace up to three characters, the others only insert; one in
            // four puts in nothing, which makes it a deletion or no change at all.
            m.replace(from, random() % 3 ? from : to, random() % 4 ? piece() : QString());
            // Scintilla moves this mark back when text before it changes, so styling resumes near
            // the edit and not at the start.
            const long styled = view->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
            view->SendScintilla(QsciScintillaBase::SCI_COLOURISE, styled, -1L);
            const QByteArray utf8 = m.utf8Text();
            QByteArray whole(utf8.size(), 0);
            styleMarkup(utf8.constData(), utf8.size(), utf8.size(), true, 0, whole.data(),
                        [](long, int) {});
            // The arrays must agree in length and in each byte; the text is printed because the
            // pieces that make it up are random.
            if (styles() != whole) QFAIL(qPrintable(QStringLiteral("styled apart: ") + m.text()));
        }
    }
}

// Marks set on words move as text is put in before them, go with the text they were on, and
// the lines an edit touched are told once the edit is made.
void MemoTest::spellingMarksMoveWithText()
{
    TMemo m;
    m.setText(QStringLiteral("ação teh wrod\nline two\nthree"));
    m.markSpelling(5, 8, true);  // "teh"
    m.markSpelling(9, 13, true); // "wrod"
    QCOMPARE(m.nextSpellingMark(0), (std::pair{5, 8}));
    // A position inside a mark finds that whole mark, while 8, the end of the first, already finds
    // the next: the end is exclusive.
    QCOMPARE(m.nextSpellingMark(6), (std::pair{5, 8}));
    QCOMPARE(m.nextSpellingMark(8), (std::pair{9, 13}));
    QCOMPARE(m.nextSpellingMark(13), (std::pair{-1, -1}));
    // The signal arrives through the event loop, so what setText caused is delivered before the
    // test starts listening.
    QCoreApplication::processEvents(); // what setText told
    QList<std::pair<int, int>> told;
    connect(&m, &TMemo::linesChanged, &m, [&](int first, int last) {
        told << std::pair{first, last};
    });
    m.insert(0, QStringLiteral("é\n"));
    // The two characters put in front move the mark from 5..8 to 7..10. They take three bytes, so
    // a shift counted in bytes would fail here.
    QCOMPARE(m.nextSpellingMark(0), (std::pair{7, 10}));
    QTRY_COMPARE(told, (QList<std::pair<int, int>>{{0, 1}}));
    m.replace(7, 10, QStringLiteral("the"));
    // The replaced word took its mark with it, so the search now finds "wrod", at 9 plus 2.
    QCOMPARE(m.nextSpellingMark(0), (std::pair{11, 15}));
    m.markSpelling(11, 15, false);
    QCOMPARE(m.nextSpellingMark(0), (std::pair{-1, -1}));
    QCoreApplication::processEvents();
    told.clear();
    m.insert(m.length(), QStringLiteral("\nfour\nfive"));
    QTRY_COMPARE(told, (QList<std::pair<int, int>>{{3, 5}}));
}

// Thousands of wrapped lines rewritten in one replacement, as a list command does: the caret
// stays in view, and the lines out of sight are wrapped too once the idle work ends.
void MemoTest::wrappedLinesRewrittenInView()
{
    TMemo m;
    m.resize(300, 200);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.setWordWrap(true);
    const QString line = QStringLiteral("some words that wrap in a narrow window, and more\n");
    m.setText(line.repeated(3000));
    const int from = m.lineStart(500);
    const int to = m.lineStart(2500);
    m.setCaret(to);
    m.ensureCaretVisible();
    QCoreApplication::processEvents();
    QString block = m.textRange(from, to);
    block.replace(QStringLiteral("\n"), QStringLiteral("\n<li>"));
    test::IdleWork idle;
    m.replace(from, to, QStringLiteral("<li>") + block.chopped(4));
    m.setCaret(to + 2000 * 4);
    m.ensureCaretVisible();
    QVERIFY(m.caretInView());
    QVERIFY(idle.ends());
    // Wrapping the lines above changes how many rows they take, so the caret is checked again once
    // that work is done.
    QVERIFY(m.caretInView());
    for (const int l : {0, 600, 2499, 2999})
        QVERIFY2(m.displayLineStarts(l).size() > 1, qPrintable(QString::number(l)));
}

// Supplies the application object that widgets and the clipboard need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MemoTest)
#include "test_memo.moc"
