// Paragraphs, headings, breaks, rules, fonts and special characters: the markup each dialog state
// writes, Reset, what the dialogs keep between uses and documents, Cancel (which the Font command
// does not honour) and the keyboard.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "common/ValuesTables.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/text/BRDialog.h"
#include "dialogs/text/CharDlg.h"
#include "dialogs/text/FontDialog.h"
#include "dialogs/text/HRDlg.h"
#include "dialogs/text/HeadersDlg.h"
#include "dialogs/text/P_Dlg.h"
#include "dialogs/text/TextCommands.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

using namespace vek;
using namespace Qt::StringLiterals;
using vek::test::KeyOutcome;
using vek::test::MemoFixture;
using vek::test::pressInShownDialog;
using vek::test::scriptDialog;
using vek::test::showActive;
using vek::test::tabChain;

namespace
{

using Command = void (*)(TagWriter&);

// The level must be 1 to 6: it is used less one as the index, with no check, so level 3 takes
// entry 2, ItemH3Click.
Command headerCommand(int level)
{
    static const Command commands[] = {ItemH1Click, ItemH2Click, ItemH3Click,
                                       ItemH4Click, ItemH5Click, ItemH6Click};
    return commands[level - 1];
}

// Chooses an item as the author would (a click), or takes the choice away (-1), which only a
// Reset or the program can do.
void choose(RadioGroup* group, int index)
{
    // A click can choose a radio button but not empty the group, hence the separate path for -1.
    // Clicking the button, rather than setting the index, also runs whatever the dialog has
    // connected to it.
    if (index < 0)
        group->setItemIndex(-1);
    else
        group->button(index)->click();
}

// Clears first because the dialogs keep their text between uses, then sends real key presses, so
// the box's own input rules apply. An empty text just leaves the box empty.
void type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

// One instance of each dialog serves the whole run, so what one test chooses is still there in the
// next. Each test therefore sets the controls its result depends on, or starts with Reset. Qt Test
// runs the slots in the order declared here, which is what makes the note about the last ones
// hold.
class TestText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void paragraph_data();
    void paragraph();
    void paragraphResetKeepsBlock();
    void header_data();
    void header();
    void headerURLButtonFillsSrc();
    void lineBreak_data();
    void lineBreak();
    void lineBreakStartsEmptyEachTime();
    void rule_data();
    void rule();
    void font_data();
    void font();
    void fontColourKeptAndUncheckingAsksNothing();
    void specialCharacter_data();
    void specialCharacter();
    void specialCharactersShowTheirEntities();
    void cancelLeavesDocument_data();
    void cancelLeavesDocument();
    void stateKeptAcrossUsesAndDocuments();
    void keyboardClosesDialogs_data();
    void keyboardClosesDialogs();
    void tabVisitsEveryControl_data();
    void tabVisitsEveryControl();
    void enterPressesTheFocusedResetButton();
    // Last: they leave the dialogs in their empty state.
    void attributesFromValues_data();
    void attributesFromValues();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
};

void TestText::initTestCase()
{
    // The slots are filled once, before the first test. The commands take no dialog as an
    // argument, and the tests that check kept choices need the same instance from one use to the
    // next.
    formSlot<TColorTableDialog>() = new TColorTableDialog;
    formSlot<TURLDlg>() = new TURLDlg;
    formSlot<TP_Dlg>() = new TP_Dlg;
    formSlot<THeadersDlg>() = new THeadersDlg;
    formSlot<TBRDialog>() = new TBRDialog;
    formSlot<THRDlg>() = new THRDlg;
    formSlot<TFontDialog>() = new TFontDialog;
    formSlot<TCharDlg>() = new TCharDlg;
}

void TestText::cleanupTestCase()
{
    delete formSlot<TP_Dlg>();
    delete formSlot<THeadersDlg>();
    delete formSlot<TBRDialog>();
    delete formSlot<THRDlg>();
    delete formSlot<TFontDialog>();
    delete formSlot<TCharDlg>();
    delete formSlot<TURLDlg>();
    delete formSlot<TColorTableDialog>();
    // The slots are global and would otherwise go on pointing at the deleted dialogs.
    formSlot<TP_Dlg>() = nullptr;
    formSlot<THeadersDlg>() = nullptr;
    formSlot<TBRDialog>() = nullptr;
    formSlot<THRDlg>() = nullptr;
    formSlot<TFontDialog>() = nullptr;
    formSlot<TCharDlg>() = nullptr;
    formSlot<TURLDlg>() = nullptr;
    formSlot<TColorTableDialog>() = nullptr;
}

void TestText::cleanup()
{
    // Runs after each data row as well as each function. The scripted handlers hold references to
    // the row's fetched values, which are gone by then.
    seam::resetAll();
}

// ---- Paragraph

void TestText::paragraph_data()
{
    // align and clear are radio item indexes, with -1 for none: align 0 to 3 is Center, Justify,
    // Left, Right, and clear 0 to 2 is All, Left, Right. In the texts, braces enclose the
    // selection and a bar marks the caret.
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("clear");
    QTest::addColumn<bool>("noWrap");
    QTest::addColumn<bool>("block");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Without Block only the opening tag is written, before the selection. The caret ends up after
    // the selected word and nothing stays selected.
    QTest::newRow("nothing chosen") << -1 << -1 << false << false << "a{word}b"
                                    << "a<p>word|b";
    QTest::newRow("block wraps the selection") << -1 << -1 << false << true << "a{word}b"
                                               << "a<p>word|</p>b";
    QTest::newRow("justify, clear all") << 1 << 0 << false << false << "|"
                                        << "<p align=JUSTIFY clear=ALL>|";
    // The attributes come in a fixed order, align, clear, nowrap, whatever the order of the
    // choices.
    QTest::newRow("center, clear right, nowrap, block")
        << 0 << 2 << true << true << "{x}"
        << "<p align=CENTER clear=RIGHT nowrap>x|</p>";
    QTest::newRow("right") << 3 << -1 << false << false << "|"
                           << "<p align=RIGHT>|";
    QTest::newRow("left, clear left") << 2 << 1 << false << false << "|"
                                      << "<p align=LEFT clear=LEFT>|";
    // The end tag goes right after the last selected character, so the newline outside the
    // selection stays behind it.
    QTest::newRow("nowrap alone, block around lines") << -1 << -1 << true << true << "{a\nb}\n"
                                                      << "<p nowrap>a\nb|</p>\n";
}

void TestText::paragraph()
{
    QFETCH(int, align);
    QFETCH(int, clear);
    QFETCH(bool, noWrap);
    QFETCH(bool, block);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    scriptDialog<TP_Dlg>([&](TP_Dlg& d) {
        // Every control is set in each row, even to its empty state, because the previous row's
        // choices are still in the dialog.
        choose(d.AlignRadioGroup, align);
        choose(d.ClearRadioGroup, clear);
        d.NoWrapCheckBox->setChecked(noWrap);
        d.BlockCheckBox->setChecked(block);
        return mrOk;
    });
    ItemPClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void TestText::paragraphResetKeepsBlock()
{
    MemoFixture doc;
    doc.load(QStringLiteral("{x}"));
    scriptDialog<TP_Dlg>([](TP_Dlg& d) {
        choose(d.AlignRadioGroup, 0);
        choose(d.ClearRadioGroup, 0);
        d.NoWrapCheckBox->setChecked(true);
        d.BlockCheckBox->setChecked(true);
        // Clicked after all four controls have been set, so whatever is left in the markup is what
        // Reset does not touch.
        d.ResetBtn->click();
        return mrOk;
    });
    ItemPClick(doc.writer);
    // The end tag proves that Block stayed checked, while align, clear and nowrap are gone.
    QCOMPARE(doc.marked(), QStringLiteral("<p>x|</p>"));
}

// ---- Headings

void TestText::header_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("clear");
    QTest::addColumn<QStringList>("boxes"); // Src, Message, Dingbat, Skip, Seq
    QTest::addColumn<bool>("noWrap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Five entries even when nothing is typed: header() reads indexes 0 to 4 with at(), which
    // requires them to exist.
    const QStringList none{QString(), QString(), QString(), QString(), QString()};
    QTest::newRow("h3 after reset") << 3 << -1 << -1 << none << false << "{Title}"
                                    << "<h3>Title|</h3>";
    // Empty boxes leave no attribute behind. The message is quoted though it has no blanks, while
    // the sequence number 2 is not.
    QTest::newRow("h1 seq and message")
        << 1 << -1 << -1 << QStringList{{}, QStringLiteral("hi"), {}, {}, QStringLiteral("2")}
        << false << "{x}"
        << "<h1 md=\"hi\" seqnum=2>x|</h1>";
    QTest::newRow("h2 centred") << 2 << 0 << -1 << none << false << "{Title}"
                                << "<h2 align=CENTER>Title|</h2>";
    QTest::newRow("h6 every piece in order")
        << 6 << 1 << 1
        << QStringList{QStringLiteral("a.gif"), QStringLiteral("m"), QStringLiteral("d.gif"),
                       QStringLiteral("1"), QStringLiteral("4")}
        << true << "{T}"
        << "<h6 align=JUSTIFY clear=LEFT src=a.gif md=\"m\" dingbat=d.gif skip=1 seqnum=4 "
           "nowrap>T|</h6>";
    // With nothing selected both tags go in at the caret, which ends up between them, ready for
    // typing the heading.
    QTest::newRow("h4 empty selection") << 4 << 3 << 2 << none << false << "a|b"
                                        << "a<h4 align=RIGHT clear=RIGHT>|</h4>b";
    // Two reasons for quotes meet here: md always has them, and skip gets them because its value
    // holds blanks. The blanks are kept, and a quote inside the message turns into &quot; so that
    // it cannot end the attribute early.
    QTest::newRow("h5 quotes escaped, blanks quoted")
        << 5 << -1 << 0
        << QStringList{{}, QStringLiteral("say \"x\""), {}, QStringLiteral(" 3 "), {}} << false
        << "|"
        << "<h5 clear=ALL md=\"say &quot;x&quot;\" skip=\" 3 \">|</h5>";
    // 304 characters, to show that neither the box nor the writer cuts an address of that length.
    const QString longSrc = QStringLiteral("img/") + QString(300, QLatin1Char('a'));
    QTest::newRow("long address written whole")
        << 2 << -1 << -1 << QStringList{longSrc, {}, {}, {}, {}} << false << "|"
        << QStringLiteral("<h2 src=") + longSrc + QStringLiteral(">|</h2>");
}

void TestText::header()
{
    QFETCH(int, level);
    QFETCH(int, align);
    QFETCH(int, clear);
    QFETCH(QStringList, boxes);
    QFETCH(bool, noWrap);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    scriptDialog<THeadersDlg>([&](THeadersDlg& d) {
        // Reset empties the groups and boxes, so a -1 needs no action below and the typed keys are
        // not added to the previous row's text.
        d.ResetBtn->click();
        if (align >= 0) d.AlignRadioGroup->button(align)->click();
        if (clear >= 0) d.ClearRadioGroup->button(clear)->click();
        // The order must match the boxes column, since the two are paired by index.
        QLineEdit* edits[] = {d.SrcEdit, d.MDEdit, d.DingEdit, d.SkipEdit, d.SeqEdit};
        for (int i = 0; i < 5; ++i)
            QTest::keyClicks(edits[i], boxes.at(i));
        d.NoWrapCheckBox->setChecked(noWrap);
        return mrOk;
    });
    headerCommand(level)(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void TestText::headerURLButtonFillsSrc()
{
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    // Serves two dialogs, one nested in the other. Clicking the URL button opens the address
    // dialog, which comes back into this same handler while the heading dialog is still being
    // scripted; the cast tells the two apart.
    seam::setModalHandler([](QDialog& d) {
        if (auto* composer = qobject_cast<TURLDlg*>(&d)) {
            composer->URLEdit->setText(QStringLiteral("http://host/pic.gif"));
            return int(mrOk);
        }
        auto& h = static_cast<THeadersDlg&>(d);
        h.ResetBtn->click();
        // Text already in the box, so the result shows that the chosen address replaces it and is
        // not added to it.
        h.SrcEdit->setText(QStringLiteral("old.gif"));
        // Returns only after the address dialog has been answered with OK, so Src is filled before
        // the heading dialog itself returns.
        h.URLBtn->click();
        return int(mrOk);
    });
    ItemH1Click(doc.writer);
    QCOMPARE(doc.marked(), QStringLiteral("<h1 src=http://host/pic.gif>|</h1>"));
}

// ---- Line break

void TestText::lineBreak_data()
{
    // These columns hold the combo items' text, not indexes. An empty string means that the combo
    // is left alone.
    QTest::addColumn<QString>("align");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("expected");

    // Kind 0: the tag goes before the selected "b", the caret after it.
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << "a<br>b|";
    QTest::newRow("left") << "left"
                          << ""
                          << "a<br align=left>b|";
    QTest::newRow("justify, all") << "justify"
                                  << "all"
                                  << "a<br align=justify clear=all>b|";
    QTest::newRow("clear right") << ""
                                 << "right"
                                 << "a<br clear=right>b|";
    QTest::newRow("center, left") << "center"
                                  << "left"
                                  << "a<br align=center clear=left>b|";
}

void TestText::lineBreak()
{
    QFETCH(QString, align);
    QFETCH(QString, clear);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(QStringLiteral("a{b}"));
    scriptDialog<TBRDialog>([&](TBRDialog& d) {
        // The items are found by their text, in lower case as the tag writes them. An empty value
        // can be skipped because the dialog opens with no choice each time, which the next test
        // checks.
        if (!align.isEmpty()) d.AlignComboBox->setCurrentIndex(d.AlignComboBox->findText(align));
        if (!clear.isEmpty()) d.ClearComboBox->setCurrentIndex(d.ClearComboBox->findText(clear));
        return mrOk;
    });
    ItemBrClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void TestText::lineBreakStartsEmptyEachTime()
{
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    scriptDialog<TBRDialog>([](TBRDialog& d) {
        // Both combos get a choice first, so that the second use has something to forget.
        d.AlignComboBox->setCurrentIndex(d.AlignComboBox->findText(QStringLiteral("left")));
        d.ClearComboBox->setCurrentIndex(d.ClearComboBox->findText(QStringLiteral("all")));
        return mrOk;
    });
    ItemBrClick(doc.writer);
    QCOMPARE(doc.marked(), QStringLiteral("<br align=left clear=all>|"));

    // Starts at 0 rather than -1, so the checks below cannot pass unless the handler has run and
    // read the combos.
    int alignShown = 0;
    int clearShown = 0;
    scriptDialog<TBRDialog>([&](TBRDialog& d) {
        alignShown = d.AlignComboBox->currentIndex();
        clearShown = d.ClearComboBox->currentIndex();
        return mrOk;
    });
    ItemBrClick(doc.writer);
    QCOMPARE(alignShown, -1);
    QCOMPARE(clearShown, -1);
    // The second tag is bare and stands at the caret the first one left, so neither choice reached
    // the second use.
    QCOMPARE(doc.marked(), QStringLiteral("<br align=left clear=all><br>|"));
}

// ---- Horizontal rule

void TestText::rule_data()
{
    // align is a radio item index: 0 Left, 1 Center, 2 Right, or -1 for none. The list differs
    // from the paragraph's, where 0 is Center.
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("width");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("noShade");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << ""
                             << "" << false << -1 << false << "<hr>|";
    // The percent sign is joined to the width, so 50 with the box checked gives width=50%, with no
    // quotes.
    QTest::newRow("size, width in percent, centre")
        << "2"
        << "50" << true << 1 << false << "<hr size=2 width=50% align=CENTER>|";
    QTest::newRow("width in pixels") << ""
                                     << "300" << false << -1 << false << "<hr width=300>|";
    QTest::newRow("percent without a width: no stray %")
        << "2"
        << "" << true << -1 << false << "<hr size=2>|";
    QTest::newRow("percent alone") << ""
                                   << "" << true << -1 << false << "<hr>|";
    // As in the headings, a value with blanks is neither trimmed nor refused but written between
    // quotes.
    QTest::newRow("blanks quoted") << " 3 "
                                   << "" << false << -1 << false << "<hr size=\" 3 \">|";
    QTest::newRow("left, noshade") << ""
                                   << "" << false << 0 << true << "<hr align=LEFT noshade>|";
    QTest::newRow("everything") << "4"
                                << "80" << true << 2 << true
                                << "<hr size=4 width=80% align=RIGHT noshade>|";
}

void TestText::rule()
{
    QFETCH(QString, size);
    QFETCH(QString, width);
    QFETCH(bool, percent);
    QFETCH(int, align);
    QFETCH(bool, noShade);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    scriptDialog<THRDlg>([&](THRDlg& d) {
        // This dialog has no Reset, so each row must overwrite all five controls itself.
        type(d.SizeEdit, size);
        type(d.WidthEdit, width);
        d.PercentCheckBox->setChecked(percent);
        choose(d.AlignRadioGroup, align);
        d.NoShadeCheckBox->setChecked(noShade);
        return mrOk;
    });
    ItemHrClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

// ---- Font

void TestText::font_data()
{
    // group is the radio item: 0 for the size in FSizeSpin, 1 for the base font size, -1 for
    // neither. pick is the colour the picker answers with, or -1 to cancel it. result is how the
    // Font dialog itself is closed.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("colorBox");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected");

    QTest::newRow("size +3") << 0 << 3 << false << 0 << int(mrOk) << "<font size=\"+3\">|</font>";
    QTest::newRow("size -2") << 0 << -2 << false << 0 << int(mrOk) << "<font size=\"-2\">|</font>";
    // Only sizes above zero get a plus. Zero falls in with the negative ones and is written with a
    // minus.
    QTest::newRow("size 0 is -0") << 0 << 0 << false << 0 << int(mrOk)
                                  << "<font size=\"-0\">|</font>";
    QTest::newRow("size +10") << 0 << 10 << false << 0 << int(mrOk)
                              << "<font size=\"+10\">|</font>";
    QTest::newRow("size -10") << 0 << -10 << false << 0 << int(mrOk)
                              << "<font size=\"-10\">|</font>";
    // The element is still written when no attribute is, here and when nothing is chosen, so OK
    // always leaves a pair of tags.
    QTest::newRow("base font size writes no size")
        << 1 << 5 << false << 0 << int(mrOk) << "<font>|</font>";
    QTest::newRow("nothing chosen") << -1 << 0 << false << 0 << int(mrOk) << "<font>|</font>";
    QTest::newRow("size and blue") << 0 << 1 << true << int(clBlue) << int(mrOk)
                                   << "<font size=\"+1\" color=\"#0000FF\">|</font>";
    // Cancel drops only the size: the tags go in, and so does the colour if its box is checked.
    QTest::newRow("cancelled with red: still written")
        << -1 << 0 << true << int(clRed) << int(mrCancel) << "<font color=\"#FF0000\">|</font>";
    QTest::newRow("cancelled with a size: no size")
        << 0 << 4 << false << 0 << int(mrCancel) << "<font>|</font>";
    // Cancelling the picker does not uncheck the box. It stays checked with the black set before
    // each row, so black is written.
    QTest::newRow("colour box checked, picker cancelled: black")
        << -1 << 0 << true << -1 << int(mrOk) << "<font color=\"#000000\">|</font>";
    // A TColor keeps blue in the high byte and red in the low one. 0x808000 is therefore blue 80,
    // green 80, red 00, and is written in red, green, blue order as #008080.
    QTest::newRow("teal by value")
        << -1 << 0 << true << 0x808000 << int(mrOk) << "<font color=\"#008080\">|</font>";
}

void TestText::font()
{
    QFETCH(int, group);
    QFETCH(int, size);
    QFETCH(bool, colorBox);
    QFETCH(int, pick);
    QFETCH(int, result);
    QFETCH(QString, expected);

    // The colour box starts black and unchecked in each row.
    setHolderColor(test::dialog<TFontDialog>()->FontColorCheckBox, clBlack);
    // With the box known to be unchecked, the one click in the handler is sure to check it.
    test::dialog<TFontDialog>()->FontColorCheckBox->setChecked(false);

    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    int pickerShown = 0;
    // Called for the Font dialog and, when the colour box is clicked, a second time for the picker
    // nested inside it.
    seam::setModalHandler([&](QDialog& dlg) {
        if (auto* picker = qobject_cast<TColorTableDialog*>(&dlg)) {
            ++pickerShown;
            if (pick < 0) return int(mrCancel);
            picker->CurrentColor = TColor(pick);
            return int(mrOk);
        }
        auto& d = static_cast<TFontDialog&>(dlg);
        choose(d.FontGroup, group);
        (group == 1 ? d.BaseFSizeSpin : d.FSizeSpin)->setValue(size);
        // A real click, since that is what opens the picker; it returns after the picker branch
        // above has answered.
        if (colorBox) d.FontColorCheckBox->click();
        return result;
    });
    ItemFontClick(doc.writer);
    // The picker opens once for a click on the box and never on its own.
    QCOMPARE(pickerShown, colorBox ? 1 : 0);
    QCOMPARE(doc.marked(), expected);
}

void TestText::fontColourKeptAndUncheckingAsksNothing()
{
    TFontDialog& font = *test::dialog<TFontDialog>();
    // The dialog is shared with the rows above, so the start is fixed here: no colour checked and
    // no size chosen.
    font.FontColorCheckBox->setChecked(false);
    choose(font.FontGroup, -1);

    MemoFixture first;
    MemoFixture second;
    first.load(QStringLiteral("{x}"));
    int pickerShown = 0;
    TColor offered = -1;
    seam::setModalHandler([&](QDialog& dlg) {
        if (auto* picker = qobject_cast<TColorTableDialog*>(&dlg)) {
            ++pickerShown;
            offered = picker->CurrentColor;
            picker->CurrentColor = clRed;
            return int(mrOk);
        }
        // Checks the box, so the picker opens inside this call and answers red before the Font
        // dialog returns OK.
        static_cast<TFontDialog&>(dlg).FontColorCheckBox->click();
        return int(mrOk);
    });
    ItemFontClick(first.writer);
    QCOMPARE(first.marked(), QStringLiteral("<font color=\"#FF0000\">x|</font>"));

    // The box keeps red into the other document; unchecking it shows no picker and keeps red,
    // checking it again offers red.
    second.load(QStringLiteral("{y}"));
    // Changes nothing, so the markup in the second document comes wholly from what the dialog
    // kept.
    scriptDialog<TFontDialog>([](TFontDialog&) { return mrOk; });
    ItemFontClick(second.writer);
    QCOMPARE(second.marked(), QStringLiteral("<font color=\"#FF0000\">y|</font>"));

    pickerShown = 0;
    font.FontColorCheckBox->click(); // unchecks
    QCOMPARE(pickerShown, 0);
    QCOMPARE(holderColor(font.FontColorCheckBox), clRed);
    // The cast needs no test of the type here: the Font dialog is not running, so the picker is
    // the one dialog that the click can open.
    seam::setModalHandler([&](QDialog& dlg) {
        ++pickerShown;
        offered = static_cast<TColorTableDialog&>(dlg).CurrentColor;
        return int(mrCancel);
    });
    font.FontColorCheckBox->click(); // checks: the picker opens on red, and is cancelled
    QCOMPARE(pickerShown, 1);
    QCOMPARE(offered, clRed);
    // Cancelling the picker leaves the box checked and the earlier colour in place. It undoes
    // neither the click nor the choice.
    QVERIFY(font.FontColorCheckBox->isChecked());
    QCOMPARE(holderColor(font.FontColorCheckBox), clRed);
}

// ---- Special characters

void TestText::specialCharacter_data()
{
    QTest::addColumn<QString>("entity"); // empty: nothing chosen
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The entity goes before the selected text and does not replace it; the caret ends up after
    // that text.
    QTest::newRow("copy before the selection") << "copy"
                                               << "{x}"
                                               << "&copy;x|";
    QTest::newRow("the last one, amp") << "amp"
                                       << "|"
                                       << "&amp;|";
    QTest::newRow("the first one, AElig") << "AElig"
                                          << "a|b"
                                          << "a&AElig;|b";
    QTest::newRow("trade") << "trade"
                           << "|"
                           << "&trade;|";
    QTest::newRow("brvbar") << "brvbar"
                            << "|"
                            << "&brvbar;|";
    // The selection is still marked in the expected text, so the command must leave the caret
    // alone as well as the characters.
    QTest::newRow("nothing chosen writes nothing") << ""
                                                   << "{x}"
                                                   << "{x}";
}

void TestText::specialCharacter()
{
    QFETCH(QString, entity);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    scriptDialog<TCharDlg>([&](TCharDlg& d) {
        // The list of entity names and the radio group share their row numbers, so a row found by
        // name is also the button to click. No row has an empty name, so the empty entity ends in
        // -1, which clears a choice kept from the row before.
        const QList<QListWidgetItem*> rows = d.CharListBox->findItems(entity, Qt::MatchExactly);
        choose(d.CharRadioGroup, rows.isEmpty() ? -1 : d.CharListBox->row(rows.first()));
        return mrOk;
    });
    ItemSpecialCClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void TestText::specialCharactersShowTheirEntities()
{
    const TCharDlg& d = *test::dialog<TCharDlg>();
    // The two lists must have the same length, since an entity is found in one by its index in the
    // other.
    QCOMPARE(d.CharRadioGroup->count(), 88);
    QCOMPARE(d.CharListBox->count(), 88);
    // The list only stores the entity names and is not meant to be seen; the author chooses among
    // the characters in the radio group.
    QVERIFY(d.CharListBox->isHidden());
    QCOMPARE(d.CharListBox->item(0)->text(), QStringLiteral("AElig"));
    QCOMPARE(d.CharListBox->item(87)->text(), QStringLiteral("amp"));
    for (int i = 0; i < 88; ++i) {
        const QString name = d.CharListBox->item(i)->text();
        const QString shown = d.CharRadioGroup->itemText(i);
        // The HTML reader's own idea of the entity; "brvbar" shows a plain bar.
        const QString meant =
            name == QLatin1String("brvbar")
                ? QStringLiteral("|")
                : QTextDocumentFragment::fromHtml(QLatin1Char('&') + name + QLatin1Char(';'))
                      .toPlainText();
        // The comparison covers every row, so a name and a character that slipped out of step
        // would show up. The message gives the name of the entity that failed.
        QVERIFY2(shown == meant, qPrintable(name));
    }
    // "&" is shown as itself, not taken as an access-key marker.
    QCOMPARE(d.CharRadioGroup->button(87)->text(), QStringLiteral("&&"));
}

// ---- Cancel

void TestText::cancelLeavesDocument_data()
{
    QTest::addColumn<QString>("command");
    // Font is not listed because cancelling it still writes its tags, as the font rows show.
    for (const char* c : {"p", "h1", "h6", "br", "hr", "special"})
        QTest::newRow(c) << c;
}

void TestText::cancelLeavesDocument()
{
    QFETCH(QString, command);
    // The keys must match the row names above: value() returns a null function pointer for an
    // unknown one, and it is called without a check.
    const QMap<QString, Command> commands{
        {QStringLiteral("p"), ItemPClick},   {QStringLiteral("h1"), ItemH1Click},
        {QStringLiteral("h6"), ItemH6Click}, {QStringLiteral("br"), ItemBrClick},
        {QStringLiteral("hr"), ItemHrClick}, {QStringLiteral("special"), ItemSpecialCClick}};
    // Choices that would write something after OK.
    choose(test::dialog<TP_Dlg>()->AlignRadioGroup, 0);
    // Set directly on the shared dialog before the command runs, which works because this dialog
    // keeps its contents until it is shown.
    test::dialog<THeadersDlg>()->SeqEdit->setText(QStringLiteral("1"));
    test::dialog<THRDlg>()->SizeEdit->setText(QStringLiteral("2"));
    choose(test::dialog<TCharDlg>()->CharRadioGroup, 3);

    MemoFixture doc;
    const QString text = QStringLiteral("a\n{b}\nc");
    // The selection is a whole line between two others, so a tag, a lost selection or a moved
    // caret would each change the marked text.
    doc.load(text);
    int shown = 0;
    seam::setModalHandler([&](QDialog&) {
        ++shown;
        return int(mrCancel);
    });
    commands.value(command)(doc.writer);
    // Proves that the command did open its dialog, once. Without this, a command that did nothing
    // would pass too.
    QCOMPARE(shown, 1);
    QCOMPARE(doc.marked(), text);
    // Stricter than comparing the text: an edit that was made and then taken back could still
    // leave the document marked as modified.
    QVERIFY(!doc.modified());
}

// ---- State

void TestText::stateKeptAcrossUsesAndDocuments()
{
    // Two documents with separate writers, so anything carried from one to the other can only have
    // come through the shared dialogs.
    MemoFixture first;
    MemoFixture second;

    // Headings: the six levels share one dialog; a cancelled use keeps its choices too.
    first.load(QStringLiteral("{a}"));
    scriptDialog<THeadersDlg>([](THeadersDlg& d) {
        d.ResetBtn->click();
        d.AlignRadioGroup->button(0)->click();
        QTest::keyClicks(d.DingEdit, QStringLiteral("dot.gif"));
        // The choices are made and then cancelled: this document must stay as it was, yet the
        // dialog must still hold them for the next use.
        return mrCancel;
    });
    ItemH2Click(first.writer);
    QCOMPARE(first.marked(), QStringLiteral("{a}"));
    second.load(QStringLiteral("{b}"));
    scriptDialog<THeadersDlg>([](THeadersDlg&) { return mrOk; });
    ItemH5Click(second.writer);
    // Level 5 writes the choices made under level 2, so the level belongs to the command and not
    // to what the dialog keeps.
    QCOMPARE(second.marked(), QStringLiteral("<h5 align=CENTER dingbat=dot.gif>b|</h5>"));

    // Rule: no reset, everything stays.
    first.load(QStringLiteral("|"));
    scriptDialog<THRDlg>([](THRDlg& d) {
        type(d.SizeEdit, QStringLiteral("5"));
        type(d.WidthEdit, QStringLiteral("90"));
        d.PercentCheckBox->setChecked(true);
        d.AlignRadioGroup->button(2)->click();
        // Unchecked explicitly, because an earlier row may have left it checked and there is no
        // Reset here to clear it.
        d.NoShadeCheckBox->setChecked(false);
        return mrOk;
    });
    ItemHrClick(first.writer);
    second.load(QStringLiteral("|"));
    scriptDialog<THRDlg>([](THRDlg&) { return mrOk; });
    ItemHrClick(second.writer);
    QCOMPARE(second.marked(), QStringLiteral("<hr size=5 width=90% align=RIGHT>|"));

    // Paragraph and special character keep their choices.
    scriptDialog<TP_Dlg>([](TP_Dlg& d) {
        // Clears any alignment left by earlier tests. Block needs its own line below because Reset
        // does not change it.
        d.ResetBtn->click();
        d.ClearRadioGroup->button(1)->click();
        d.BlockCheckBox->setChecked(true);
        return mrOk;
    });
    first.load(QStringLiteral("{t}"));
    ItemPClick(first.writer);
    scriptDialog<TP_Dlg>([](TP_Dlg&) { return mrOk; });
    second.load(QStringLiteral("{u}"));
    ItemPClick(second.writer);
    QCOMPARE(second.marked(), QStringLiteral("<p clear=LEFT>u|</p>"));

    scriptDialog<TCharDlg>([](TCharDlg& d) {
        // Row 40 of 88, counted from 0.
        d.CharRadioGroup->button(40)->click(); // copy
        return mrOk;
    });
    first.load(QStringLiteral("|"));
    ItemSpecialCClick(first.writer);
    scriptDialog<TCharDlg>([](TCharDlg&) { return mrOk; });
    second.load(QStringLiteral("|"));
    ItemSpecialCClick(second.writer);
    // Compared only after the second use, which also shows that it left the first document alone.
    QCOMPARE(first.marked(), QStringLiteral("&copy;|"));
    QCOMPARE(second.marked(), QStringLiteral("&copy;|"));
}

// ---- Keyboard

void TestText::keyboardClosesDialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    for (const char* name : {"p", "headers", "br", "hr", "font", "char"}) {
        // Two rows for each of the six dialogs, twelve in all, with the dialog's name in the row's
        // name to tell failures apart.
        QTest::addRow("%s Enter", name) << name << int(Qt::Key_Return) << int(mrOk);
        QTest::addRow("%s Escape", name) << name << int(Qt::Key_Escape) << int(mrCancel);
    }
}

void TestText::keyboardClosesDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(int, result);

    // The common base class lets one test body drive all six. A name missing from this map would
    // give a null pointer, which is used below without a check.
    const QMap<QString, TElementDlg*> dialogs{
        {QStringLiteral("p"), test::dialog<TP_Dlg>()},
        {QStringLiteral("headers"), test::dialog<THeadersDlg>()},
        {QStringLiteral("br"), test::dialog<TBRDialog>()},
        {QStringLiteral("hr"), test::dialog<THRDlg>()},
        {QStringLiteral("font"), test::dialog<TFontDialog>()},
        {QStringLiteral("char"), test::dialog<TCharDlg>()}};
    TElementDlg* dlg = dialogs.value(dialog);
    const KeyOutcome out = pressInShownDialog(*dlg, key);
    QCOMPARE(out.closedWith, result);
    // Typing starts in the dialog's first control, not on its buttons.
    QVERIFY(out.focus);
    // On failure the message names the class of the widget that had the focus.
    QVERIFY2(!qobject_cast<QPushButton*>(out.focus), out.focus->metaObject()->className());
}

void TestText::tabVisitsEveryControl_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("chain"); // object names, in Tab order

    // From the first control through the buttons in the order of their row, then round again.
    // A radio group is one stop (the arrow keys move inside it).
    QTest::newRow("p") << "p"
                       << "AlignRadioGroup ClearRadioGroup NoWrapCheckBox BlockCheckBox OKBtn "
                          "CancelBtn ResetBtn HelpBtn";
    QTest::newRow("headers") << "headers"
                             << "AlignRadioGroup ClearRadioGroup SrcEdit URLBtn MDEdit DingEdit "
                                "SkipEdit SeqEdit NoWrapCheckBox OKBtn CancelBtn ResetBtn HelpBtn";
    // This dialog, like those for the rule, the font and the characters, has no Reset button, so
    // its chain goes from Cancel straight to Help.
    QTest::newRow("br") << "br"
                        << "AlignComboBox ClearComboBox OKBtn CancelBtn HelpBtn";
    QTest::newRow("hr") << "hr"
                        << "SizeEdit WidthEdit PercentCheckBox AlignRadioGroup NoShadeCheckBox "
                           "OKBtn CancelBtn HelpBtn";
    QTest::newRow("font")
        << "font"
        << "FontGroup FSizeSpin BaseFSizeSpin FontColorCheckBox OKBtn CancelBtn HelpBtn";
    QTest::newRow("char") << "char"
                          << "CharRadioGroup OKBtn CancelBtn HelpBtn";
}

void TestText::tabVisitsEveryControl()
{
    QFETCH(QString, dialog);
    QFETCH(QString, chain);

    const QMap<QString, TElementDlg*> dialogs{
        {QStringLiteral("p"), test::dialog<TP_Dlg>()},
        {QStringLiteral("headers"), test::dialog<THeadersDlg>()},
        {QStringLiteral("br"), test::dialog<TBRDialog>()},
        {QStringLiteral("hr"), test::dialog<THRDlg>()},
        {QStringLiteral("font"), test::dialog<TFontDialog>()},
        {QStringLiteral("char"), test::dialog<TCharDlg>()}};
    // The first font size chosen; the second radio item is then reached with the arrow keys.
    choose(test::dialog<TFontDialog>()->FontGroup, 0);
    QStringList visited;
    // The chain is read from inside the handler, while the dialog is being executed, so that
    // whatever execute() prepares first has already been done.
    seam::setModalHandler([&visited](QDialog& d) {
        visited = tabChain(d);
        return int(mrCancel);
    });
    dialogs.value(dialog)->execute();
    // One comparison of the whole chain catches a control that is missing, extra or out of order.
    QCOMPARE(visited.join(QLatin1Char(' ')), chain);
}

void TestText::enterPressesTheFocusedResetButton()
{
    // Enter presses the button that has the focus, as with Cancel: on Reset it resets and the
    // dialog stays open.
    TP_Dlg& p = *test::dialog<TP_Dlg>();
    // Gives Reset something to clear, so that the -1 at the end means that the button was really
    // pressed.
    choose(p.AlignRadioGroup, 0);
    bool open = false;
    seam::setModalHandler([&open](QDialog& d) {
        auto& dlg = static_cast<TP_Dlg&>(d);
        // If the dialog cannot be shown as the active window, the keys would prove nothing. open
        // then stays false and the test fails rather than passing by accident.
        if (!showActive(d)) return int(mrCancel);
        dlg.ResetBtn->setFocus();
        // OK is the button that Enter presses from the other controls, so this shows that the
        // focused button comes first.
        QTest::keyClick(dlg.ResetBtn, Qt::Key_Return);
        // Read straight after the key and before the hide() below, which would otherwise make it
        // false in every case.
        open = d.isVisible();
        d.hide();
        return int(mrCancel);
    });
    p.execute();
    QVERIFY(open);
    QCOMPARE(p.AlignRadioGroup->itemIndex(), -1);
}

// ---- Values without widgets

void TestText::attributesFromValues_data()
{
    // The column holds a function and not its result, so the attributes are built in the test
    // itself and any failure there is reported under its row.
    QTest::addColumn<Built>("built");
    QTest::addColumn<QString>("expected");
    // Takes the expected text before the function, so that the longer lambdas can come last in the
    // calls below.
    const auto row = [](const char* name, const QString& expected, Built built) {
        QTest::newRow(name) << built << expected;
    };

    row("paragraph: nothing chosen", QString(), [] { return PAttributes({}); });
    // The values hold the items as the dialog lists them, "Justify" and "All"; it is the attribute
    // writer that puts them in capitals.
    row("paragraph: items in capitals, then nowrap", u" align=JUSTIFY clear=ALL nowrap"_s,
        [] { return PAttributes({.align = u"Justify"_s, .clear = u"All"_s, .noWrap = true}); });
    // Block only decides whether an end tag is written, which is not the business of the attribute
    // text.
    row("paragraph: Block writes no attribute", QString(),
        [] { return PAttributes({.block = true}); });

    row("heading: nothing", QString(), [] { return HeaderAttributes({}); });
    row("heading: all eight in order, md alone quoted",
        u" align=JUSTIFY clear=LEFT src=a.gif md=\"m\" dingbat=d.gif skip=1 seqnum=4 nowrap"_s, [] {
            return HeaderAttributes({.align = u"Justify"_s,
                                     .clear = u"Left"_s,
                                     .src = u"a.gif"_s,
                                     .md = u"m"_s,
                                     .dingbat = u"d.gif"_s,
                                     .skip = u"1"_s,
                                     .seq = u"4"_s,
                                     .noWrap = true});
        });
    // src is quoted because of its blank, md in any case. The same src without a blank, a.gif in
    // the row above, stays bare.
    row("heading: blanks get quotes, a quote inside &quot;",
        u" src=\"a b\" md=\"say &quot;x&quot;\""_s,
        [] { return HeaderAttributes({.src = u"a b"_s, .md = u"say \"x\""_s}); });

    row("break: nothing", QString(), [] { return BRAttributes({}); });
    // Unlike the paragraph and heading, the break writes its items without changing their case.
    row("break: items in lower case as listed", u" align=center clear=all"_s,
        [] { return BRAttributes({.align = u"center"_s, .clear = u"all"_s}); });

    row("rule: nothing", QString(), [] { return HRAttributes({}); });
    row("rule: every piece, % after the width", u" size=2 width=50% align=CENTER noshade"_s, [] {
        return HRAttributes({.size = u"2"_s,
                             .width = u"50"_s,
                             .percent = true,
                             .align = u"Center"_s,
                             .noShade = true});
    });
    row("rule: no % without a width", u" size=2"_s,
        [] { return HRAttributes({.size = u"2"_s, .percent = true}); });
    row("rule: width without percent", u" width=50"_s,
        [] { return HRAttributes({.width = u"50"_s}); });

    row("font: size above zero gets +", u" size=\"+3\""_s,
        [] { return FontAttributes({.sizeItem = 0, .fontSize = 3}, mrOk); });
    // fontSize is left out, so the row also relies on its default being zero.
    row("font: size zero is -0", u" size=\"-0\""_s,
        [] { return FontAttributes({.sizeItem = 0}, mrOk); });
    row("font: size below zero", u" size=\"-2\""_s,
        [] { return FontAttributes({.sizeItem = 0, .fontSize = -2}, mrOk); });
    row("font: base font size writes no size", QString(),
        [] { return FontAttributes({.sizeItem = 1, .fontSize = 3}, mrOk); });
    row("font: colour always #RRGGBB, after the size", u" size=\"+1\" color=\"#FF0000\""_s, [] {
        return FontAttributes({.sizeItem = 0, .fontSize = 1, .colorChecked = true, .color = clRed},
                              mrOk);
    });
    // The same rule as in the dialog rows, without a dialog: the result is passed in, and mrCancel
    // drops the size of 1 but keeps navy, written as #000080.
    row("font: cancelled keeps the colour, drops the size", u" color=\"#000080\""_s, [] {
        return FontAttributes({.sizeItem = 0, .fontSize = 1, .colorChecked = true, .color = clNavy},
                              mrCancel);
    });
    // The colour is written only if its box is checked; having a value is not enough.
    row("font: a colour unchecked", QString(),
        [] { return FontAttributes({.color = clRed}, mrOk); });

    row("character: none chosen", QString(), [] { return CharEntity({}); });
    row("character: the first row", u"&AElig;"_s, [] { return CharEntity({0}); });
    row("character: the bar row", u"&brvbar;"_s, [] { return CharEntity({37}); });
    row("character: copyright", u"&copy;"_s, [] { return CharEntity({40}); });
    row("character: the last row", u"&amp;"_s, [] { return CharEntity({87}); });
    // The last index is 87, so 88 is the first one outside. It must give an empty text and not
    // read past the end of the table.
    row("character: past the table", QString(), [] { return CharEntity({88}); });
}

void TestText::attributesFromValues()
{
    QFETCH(Built, built);
    QFETCH(QString, expected);
    QCOMPARE(built(), expected);
}

void TestText::valuesRoundTrip_data()
{
    QTest::addColumn<RoundTrip>("check");
    // Align and clear get different items and both flags are on, so a field that is dropped or
    // swapped with its neighbour cannot come back equal.
    QTest::newRow("paragraph") << test::roundTrip<TP_Dlg>(
        PValues{.align = u"Right"_s, .clear = u"Left"_s, .noWrap = true, .block = true});
    // Each text box gets its own letter, so two boxes wired the wrong way round would be noticed.
    QTest::newRow("heading") << test::roundTrip<THeadersDlg>(HeaderValues{.align = u"Left"_s,
                                                                          .clear = u"Right"_s,
                                                                          .src = u"s"_s,
                                                                          .md = u"m"_s,
                                                                          .dingbat = u"d"_s,
                                                                          .skip = u"k"_s,
                                                                          .seq = u"q"_s,
                                                                          .noWrap = true});
    QTest::newRow("break") << test::roundTrip<TBRDialog>(
        BRValues{.align = u"justify"_s, .clear = u"right"_s});
    QTest::newRow("rule") << test::roundTrip<THRDlg>(HRValues{
        .size = u"s"_s, .width = u"w"_s, .percent = true, .align = u"Right"_s, .noShade = true});
    // The size differs from zero although the base font size writes none: the dialog must keep the
    // number even where the markup ignores it.
    QTest::newRow("font") << test::roundTrip<TFontDialog>(
        FontValues{.sizeItem = 1, .fontSize = -7, .colorChecked = true, .color = clTeal});
    QTest::newRow("character") << test::roundTrip<TCharDlg>(CharValues{40});
}

void TestText::valuesRoundTrip()
{
    QFETCH(RoundTrip, check);
    // Nothing is compared here, since the stored function makes its own checks.
    check();
}

// Supplies main() with a QApplication, which has to exist before initTestCase() creates the first
// dialog.
QTEST_MAIN(TestText)
#include "test_text.moc"
