/*
 * Drives the commands that write structural HTML elements through their dialogs and compares the
 * resulting document with literal markup. A table row holds the answers for the dialogs in the
 * order they open; run hands them to the showings, calls the command on a document's writer and
 * checks that nothing unexpected was shown. The dialogs keep their state between uses, so init
 * builds new ones for each row, together with two documents and the showings. Later tests use that
 * kept state on purpose. The last two tables leave the commands out and work on plain value
 * structs.
 */
#include "common/Dialogs.h"
#include "common/Showings.h"
#include "common/ValuesTables.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/structure/BaseDlg.h"
#include "dialogs/structure/BodyDlg.h"
#include "dialogs/structure/DivDlg.h"
#include "dialogs/structure/DocTypeDlg.h"
#include "dialogs/structure/IsIndexDlg.h"
#include "dialogs/structure/MetaDlg.h"
#include "dialogs/structure/RangeDlg.h"
#include "dialogs/structure/StructureCommands.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

using vek::test::Answer;
using vek::test::Answers;
// Qt Test stores table columns as QVariant, so Answer has to be known to the meta-type system
// before a column can hold one. The macro specialises a template in Qt's own namespace, which is
// why it stands at global scope, ahead of vek.
Q_DECLARE_METATYPE(Answer)
using Command = void (*)(vek::TagWriter&);
// The commands share one signature, so a function pointer in a column lets one test body run
// several of them.
Q_DECLARE_METATYPE(Command)
// One control of the dialog shown.
using Control = std::function<QWidget*(QDialog&)>;
// Resolved from the open dialog rather than stored as a pointer: Qt Test fills a table before init
// runs, when the dialogs of the row do not exist yet.
Q_DECLARE_METATYPE(Control)

namespace vek
{
namespace
{

using test::answer;
using test::cancel;
using test::ok;

// The colour picker's answers.
Answer pickName(int index, int result = mrOk)
{
    // The index is a row of the colour list. The tables below rely on 0 Black, 1 Maroon, 4 Navy, 5
    // Purple, 9 Red, 10 Lime, 11 Yellow, 12 Blue, 13 Fuchsia, 14 Aqua and 15 White. With mrCancel
    // the colour is picked first and the dialog then left without accepting it.
    return answer<TColorTableDialog>(
        [index](TColorTableDialog& p) {
            p.ColorComboBox->setCurrentIndex(index);
            // Qt emits activated for a choice by the user but not for setCurrentIndex, so the
            // signal is raised by hand to let the dialog react as to a user's choice.
            emit p.ColorComboBox->activated(index);
        },
        result);
}
Answer pickBars(int red, int green, int blue)
{
    // Choosing by the bars instead of by name also changes how the body command writes colours:
    // pickBars(255, 0, 0) ends as #FF0000, pickName(9) as Red.
    return ok<TColorTableDialog>([=](TColorTableDialog& p) {
        // QScrollBar emits valueChanged only when the value changes, so a component equal to the
        // bar's present value raises no signal.
        p.RedScrollBar->setValue(red);
        p.GreenScrollBar->setValue(green);
        p.BlueScrollBar->setValue(blue);
    });
}

// The writer is built with the address of memo, so a Document must stay where it was made. The
// tests hold it by unique_ptr and pass it by reference.
struct Document {
    // Declared before writer, so it is constructed first and destroyed last.
    TMemo memo;
    TagWriter writer{&memo};

    // "x" selected, or an empty document.
    void load(bool selected)
    {
        // A null QString compares equal to an empty one, so the tables can give QString() as the
        // expected text of an empty document.
        memo.setText(selected ? u"x"_s : QString());
        // The selection covers the whole text: one character, or an empty range that is just the
        // caret. A paired element such as spot encloses the selected x, while one with no end tag,
        // such as nextid, goes in front of it.
        memo.setSelection(0, selected ? 1 : 0);
    }
    QString text() const { return memo.text(); }
};

} // namespace

// Qt Test runs the private slots in the order declared, takes the rows of a test from the slot of
// the same name plus _data, and wraps each row in init and cleanup. run and markupTable are plain
// private members, so they are not taken for tests.
class StructureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void base_data();
    void base();
    void baseTargetBoxSwitchesBoxes();
    void body_data();
    void body();
    void division_data();
    void division();
    void oneLine_data();
    void oneLine();
    void oneLineBoxSharedByTheFiveCommands();
    void isIndex_data();
    void isIndex();
    void meta_data();
    void meta();
    void range_data();
    void range();

    void cancelLeavesDocumentUnchanged_data();
    void cancelLeavesDocumentUnchanged();
    void stateKeptAcrossUsesAndDocuments_data();
    void stateKeptAcrossUsesAndDocuments();
    void resetRunsOnlyOnTheResetButton();
    void firstControlFocusedAtEachOpening_data();
    void firstControlFocusedAtEachOpening();

    void attributesFromValues_data();
    void attributesFromValues();
    void valuesRoundTrip_data();
    void valuesRoundTrip();

private:
    // Runs the command on the document with the expected showings answered in order.
    void run(Command command, Document& doc, const Answers& answers);
    // Shared body of the tests that need only a command and a table. The table must be laid out by
    // markupColumns, as its three columns are fetched by name.
    void markupTable(Command command);

    // Two documents let a test use a dialog on one and then look at what it shows and writes on
    // the other.
    std::unique_ptr<Document> m_doc1;
    std::unique_ptr<Document> m_doc2;
    // Every showing of a test answered; one not expected is a problem.
    std::optional<test::Showings> m_showings;
};

void StructureTest::init()
{
    // A command receives nothing but a writer, so the dialogs must be in their slots before it
    // runs. They are made anew for each row because a dialog goes on showing what was last
    // entered; otherwise an address typed in one row could be written by the next.
    formSlot<TURLDlg>() = new TURLDlg;
    formSlot<TColorTableDialog>() = new TColorTableDialog;
    formSlot<TBaseDlg>() = new TBaseDlg;
    formSlot<TBodyDlg>() = new TBodyDlg;
    formSlot<TDivDlg>() = new TDivDlg;
    formSlot<TDocTypeDlg>() = new TDocTypeDlg;
    formSlot<TIsIndexDlg>() = new TIsIndexDlg;
    formSlot<TMetaDlg>() = new TMetaDlg;
    formSlot<TRangeDlg>() = new TRangeDlg;
    m_doc1 = std::make_unique<Document>();
    m_doc2 = std::make_unique<Document>();
    // Made last here and reset first in cleanup, so the answering begins when the dialogs exist
    // and ends before they are deleted.
    m_showings.emplace();
}

void StructureTest::cleanup()
{
    m_showings.reset();
    seam::resetAll();
    // Each form made with new in init needs its delete here, so a dialog added to one list has to
    // be added to the other.
    delete formSlot<TURLDlg>();
    delete formSlot<TColorTableDialog>();
    delete formSlot<TBaseDlg>();
    delete formSlot<TBodyDlg>();
    delete formSlot<TDivDlg>();
    delete formSlot<TDocTypeDlg>();
    delete formSlot<TIsIndexDlg>();
    delete formSlot<TMetaDlg>();
    delete formSlot<TRangeDlg>();
    m_doc1.reset();
    m_doc2.reset();
}

void StructureTest::run(Command command, Document& doc, const Answers& answers)
{
    // The answers are handed over before the command starts, since the dialogs are shown and
    // answered inside the call. They are listed in opening order: a click made by one answer can
    // open a second dialog, which takes the next answer while the first is still open.
    m_showings->expect(answers);
    command(doc.writer);
    // A failed QVERIFY2 returns from run alone, not from the test that called it, so the caller
    // still goes on to its own comparisons.
    QVERIFY2(m_showings->problems().isEmpty(), qPrintable(m_showings->problems()));
}

void StructureTest::markupTable(Command command)
{
    // QFETCH looks a column up by name and needs the same type, so these three must agree with
    // markupColumns.
    QFETCH(Answers, answers);
    QFETCH(bool, selected);
    QFETCH(QString, expected);
    m_doc1->load(selected);
    run(command, *m_doc1, answers);
    QCOMPARE(m_doc1->text(), expected);
}

static void markupColumns()
{
    // Qt Test calls a _data slot before init, so rows can only describe what to do with a dialog;
    // the lambdas reach the widgets later, during run. Row values are streamed in this column
    // order: answers, selected, expected.
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("expected");
}

// --- Base -------------------------------------------------------------------------------------

void StructureTest::base_data()
{
    markupColumns();
    using D = TBaseDlg;
    // 309 characters, 9 plus 300, to show that a long address is neither cut nor broken. The
    // lambda that types it takes a copy, because it runs after this function has returned.
    const QString longURL = u"http://h/"_s + QString(300, u'p');
    QTest::newRow("address around the selection")
        << Answers{{ok<D>([](D& d) { d.URLEdit->setText(u"docs/"_s); })}} << true
        << u"<base URL=\"docs/\">x</base>"_s;
    QTest::newRow("address at the caret")
        << Answers{{ok<D>([](D& d) { d.URLEdit->setText(u"docs/"_s); })}} << false
        << u"<base URL=\"docs/\"></base>"_s;
    // A checked target replaces the address: docs/ is in its box, yet only Target is written.
    QTest::newRow("target typed") << Answers{{ok<D>([](D& d) {
        d.URLEdit->setText(u"docs/"_s);
        d.TargetCheckBox->setChecked(true);
        d.TargetEdit->setText(u"main"_s);
    })}} << false << u"<base Target=\"main\"></base>"_s;
    // The list starts on _blank, so one Down key leads to _self. The key press counts as a user's
    // choice and emits activated, which setCurrentIndex would not do.
    QTest::newRow("target chosen from the list") << Answers{{ok<D>([](D& d) {
        d.TargetCheckBox->setChecked(true);
        d.TargetComboBox->setFocus();
        QTest::keyClick(d.TargetComboBox, Qt::Key_Down);
    })}} << false << u"<base Target=\"_self\"></base>"_s;
    // The filled address does not step in for the missing target. The whole element is left out,
    // and the selected x stays as it was.
    QTest::newRow("target checked with an empty box writes nothing") << Answers{{ok<D>([](D& d) {
        d.URLEdit->setText(u"docs/"_s);
        d.TargetCheckBox->setChecked(true);
    })}} << true << u"x"_s;
    // Unchecking makes the address count again, and that box is empty, so nothing is written
    // although a target was typed.
    QTest::newRow("target text ignored while unchecked") << Answers{{ok<D>([](D& d) {
        d.TargetCheckBox->setChecked(true);
        d.TargetEdit->setText(u"main"_s);
        d.TargetCheckBox->setChecked(false);
    })}} << false << QString();
    QTest::newRow("both boxes empty writes nothing") << Answers{{ok<D>({})}} << true << u"x"_s;
    // The click runs inside the first answer and opens the composer, which takes the second
    // answer; the outer dialog is then accepted with the address it received. The server name
    // alone is enough, and comes back with the http scheme in front.
    QTest::newRow("address from the URL composer")
        << Answers{{ok<D>([](D& d) { d.URLBtn->click(); }),
                    ok<TURLDlg>([](TURLDlg& u) { u.ServerEdit->setText(u"www.x.org"_s); })}}
        << false << u"<base URL=\"http://www.x.org\"></base>"_s;
    // The composer is changed before it is cancelled, so the row shows that its text does not
    // reach the box and that old/ is still there.
    QTest::newRow("URL composer cancelled keeps the box")
        << Answers{{ok<D>([](D& d) {
                        d.URLEdit->setText(u"old/"_s);
                        d.URLBtn->click();
                    }),
                    cancel<TURLDlg>([](TURLDlg& u) { u.ServerEdit->setText(u"new"_s); })}}
        << false << u"<base URL=\"old/\"></base>"_s;
    // Outer blanks are kept in a quoted value. The inner quote becomes an entity, since as a plain
    // character it would end the value early.
    QTest::newRow("a quote inside quotes written &quot;")
        << Answers{{ok<D>([](D& d) { d.URLEdit->setText(u" a\"b "_s); })}} << false
        << u"<base URL=\" a&quot;b \"></base>"_s;
    QTest::newRow("long address written whole")
        << Answers{{ok<D>([longURL](D& d) { d.URLEdit->setText(longURL); })}} << false
        << u"<base URL=\""_s + longURL + u"\"></base>"_s;
}

void StructureTest::base()
{
    markupTable(&ItemBaseClick);
}

void StructureTest::baseTargetBoxSwitchesBoxes()
{
    // Takes the dialog straight from init, with no command and no showing, so the first checks
    // read the state it was built with.
    TBaseDlg& d = *test::dialog<TBaseDlg>();
    QCOMPARE(d.OKBtn->text(), u"&Ok"_s);
    QCOMPARE(d.CancelBtn->text(), u"Cancel"_s);
    QCOMPARE(d.HelpBtn->text(), u"HelpBtn"_s);
    // "_blank" is shown but not copied.
    QCOMPARE(d.TargetComboBox->currentText(), u"_blank"_s);
    QVERIFY(d.TargetEdit->text().isEmpty());

    // Reads a box's background from its palette. The box that is out of use is greyed as well as
    // disabled, so both properties are checked.
    const auto base = [](const QLineEdit* e) { return e->palette().color(QPalette::Base); };
    QVERIFY(d.URLEdit->isEnabled());
    QVERIFY(!d.TargetEdit->isEnabled());
    QCOMPARE(base(d.TargetEdit), toQColor(clBtnFace));
    QCOMPARE(base(d.URLEdit), toQColor(clWindow));
    // click toggles the check box and emits its signals as a mouse click would. The two boxes swap
    // state, so one of them is enabled at a time.
    d.TargetCheckBox->click();
    QVERIFY(!d.URLEdit->isEnabled());
    QVERIFY(d.TargetEdit->isEnabled());
    QCOMPARE(base(d.TargetEdit), toQColor(clWindow));
    QCOMPARE(base(d.URLEdit), toQColor(clBtnFace));
    d.TargetCheckBox->click();
    QVERIFY(d.URLEdit->isEnabled());
    QVERIFY(!d.TargetEdit->isEnabled());
}

// --- Body -------------------------------------------------------------------------------------

namespace
{
using B = TBodyDlg;
// Clicks the radio item of one of the five colours, which shows the colour picker.
void chooseColor(B& d, int item)
{
    // Items 0 to 4 stand for bgcolor, text, link, vlink and alink. The picker opens inside this
    // click, so the call returns after the picker has taken its answer. The group starts on item
    // 1, and clicking that item opens the picker as well.
    d.ColorsRadioGroup->button(item)->click();
}
} // namespace

void StructureTest::body_data()
{
    markupColumns();
    // Unlike base, body is written even when nothing has been set.
    QTest::newRow("nothing set: bare element")
        << Answers{{ok<B>({})}} << false << u"<body></body>"_s;
    QTest::newRow("bare element around the selection")
        << Answers{{ok<B>({})}} << true << u"<body>x</body>"_s;
    QTest::newRow("background typed")
        << Answers{{ok<B>([](B& d) { QTest::keyClicks(d.BgEdit, u"bg.gif"_s); })}} << false
        << u"<body background=\"bg.gif\"></body>"_s;
    // What counts is that the box was edited, not what it holds: typing b and deleting it leaves
    // the background marked as changed, which gives an empty attribute instead of none.
    QTest::newRow("background typed and emptied again") << Answers{{ok<B>([](B& d) {
        QTest::keyClicks(d.BgEdit, u"b"_s);
        QTest::keyClick(d.BgEdit, Qt::Key_Backspace);
    })}} << false << u"<body background=\"\"></body>"_s;
    QTest::newRow("background from the URL composer")
        << Answers{{ok<B>([](B& d) { d.URLBtn->click(); }), ok<TURLDlg>([](TURLDlg& u) {
                        u.ServerEdit->setText(u"h"_s);
                        u.FileEdit->setText(u"b.gif"_s);
                    })}}
        << false << u"<body background=\"http://h/b.gif\"></body>"_s;
    // A cancelled composer must not mark the background as changed, or an empty attribute would
    // appear here.
    QTest::newRow("URL composer cancelled sets nothing")
        << Answers{{ok<B>([](B& d) { d.URLBtn->click(); }), cancel<TURLDlg>()}} << false
        << u"<body></body>"_s;
    QTest::newRow("text Red by name")
        << Answers{{ok<B>([](B& d) { chooseColor(d, 1); }), pickName(9)}} << false
        << u"<body text=\"Red\"></body>"_s;
    QTest::newRow("text red by the bars")
        << Answers{{ok<B>([](B& d) { chooseColor(d, 1); }), pickBars(255, 0, 0)}} << false
        << u"<body text=\"#FF0000\"></body>"_s;
    // The way colours are written is one setting for the whole dialog, decided by the last use of
    // the picker. Red was chosen by name, but the later use of the bars turns it into #FF0000 too.
    QTest::newRow("link by bars after text by name: both hexadecimal")
        << Answers{{ok<B>([](B& d) {
                        chooseColor(d, 1);
                        chooseColor(d, 2);
                    }),
                    pickName(9), pickBars(0, 0, 255)}}
        << false << u"<body text=\"#FF0000\" link=\"#0000FF\"></body>"_s;
    // The other way round: 0, 255, 0 was set by the bars, but the later choice by name makes it
    // come out as Lime, the name of that value.
    QTest::newRow("background by bars then text by name: both by name")
        << Answers{{ok<B>([](B& d) {
                        chooseColor(d, 0);
                        chooseColor(d, 1);
                    }),
                    pickBars(0, 255, 0), pickName(12)}}
        << false << u"<body bgcolor=\"Lime\" text=\"Blue\"></body>"_s;
    // 1, 2, 3 has no name. Choosing Black by name afterwards makes names the form for both
    // colours, so vlink gets an empty value and does not fall back to hexadecimal.
    QTest::newRow("a colour with no name written by name is empty")
        << Answers{{ok<B>([](B& d) {
                        chooseColor(d, 3);
                        chooseColor(d, 4);
                    }),
                    pickBars(1, 2, 3), pickName(0)}}
        << false << u"<body vlink=\"\" alink=\"Black\"></body>"_s;
    // Red is picked before the cancel, so the row shows that neither the colour nor its changed
    // mark gets through.
    QTest::newRow("picker cancelled changes nothing")
        << Answers{{ok<B>([](B& d) { chooseColor(d, 1); }), pickName(9, mrCancel)}} << false
        << u"<body></body>"_s;
    // The item chosen in the group decides which colour is edited, whichever label is clicked. The
    // group starts on Text, so this click on the link label sets text to Navy.
    QTest::newRow("click on the link label while the group shows Text edits the text")
        << Answers{{ok<B>([](B& d) { QTest::mouseClick(d.LinkColorLabel, Qt::LeftButton); }),
                    pickName(4)}}
        << false << u"<body text=\"Navy\"></body>"_s;
    QTest::newRow("click on the panel while the group shows Visited Link")
        << Answers{{ok<B>([](B& d) {
                        // setItemIndex moves the choice without opening the picker, so the single
                        // picker answer is left for the click on the panel.
                        d.ColorsRadioGroup->setItemIndex(3);
                        QTest::mouseClick(d.ColorPanel, Qt::LeftButton, {}, QPoint(2, 2));
                    }),
                    pickName(5)}}
        << false << u"<body vlink=\"Purple\"></body>"_s;
    // The sign goes in front of the text as typed and nothing is trimmed: a 5 with a blank on each
    // side keeps both blanks behind the sign.
    QTest::newRow("margins get a number sign") << Answers{{ok<B>([](B& d) {
        d.LMarginEdit->setText(u"10"_s);
        d.TMarginEdit->setText(u" 5 "_s);
    })}} << false << u"<body leftmargin=\"#10\" topmargin=\"# 5 \"></body>"_s;
    QTest::newRow("fixed background")
        << Answers{{ok<B>([](B& d) { d.BgPropCheckBox->setChecked(true); })}} << false
        << u"<body bgproperties=fixed></body>"_s;
    // The controls are filled in the reverse of the written order, so the order in the result
    // cannot come from the order of entry.
    QTest::newRow("all nine pieces in order")
        << Answers{{ok<B>([](B& d) {
                        d.BgPropCheckBox->setChecked(true);
                        d.TMarginEdit->setText(u"2"_s);
                        d.LMarginEdit->setText(u"1"_s);
                        // Counts down from 4, so the picker answers below belong to alink (15,
                        // White), vlink (14, Aqua), link (13, Fuchsia), text (11, Yellow) and
                        // bgcolor (10, Lime), in that order.
                        for (int item = 4; item >= 0; --item)
                            chooseColor(d, item);
                        d.BgEdit->setText(u"b.gif"_s);
                    }),
                    pickName(15), pickName(14), pickName(13), pickName(11), pickName(10)}}
        << false
        << u"<body background=\"b.gif\" bgcolor=\"Lime\" text=\"Yellow\" link=\"Fuchsia\" "
           "vlink=\"Aqua\" alink=\"White\" leftmargin=\"#1\" topmargin=\"#2\" "
           "bgproperties=fixed></body>"_s;
    QTest::newRow("Reset clears colours and background, keeps margins and the box")
        << Answers{{ok<B>([](B& d) {
                        d.BgEdit->setText(u"b.gif"_s);
                        chooseColor(d, 0);
                        d.LMarginEdit->setText(u"3"_s);
                        d.BgPropCheckBox->setChecked(true);
                        // Reset has to take back the changed marks along with the contents: with a
                        // mark left, the emptied background would still be written as an empty
                        // attribute.
                        d.ResetBtn->click();
                        QVERIFY(d.BgEdit->text().isEmpty());
                        QCOMPARE(holderColor(d.ColorPanel), clBtnFace);
                    }),
                    pickName(9)}}
        << false << u"<body leftmargin=\"#3\" bgproperties=fixed></body>"_s;
}

void StructureTest::body()
{
    markupTable(&ItemBodyClick);
}

// --- Division ---------------------------------------------------------------------------------

void StructureTest::division_data()
{
    markupColumns();
    using D = TDivDlg;
    // The written words belong to the radio items: class item 2 is Chapter, align item 0 is Center
    // and clear item 0 is All. Of these only align is quoted.
    QTest::newRow("class, align, clear and no-wrap") << Answers{{ok<D>([](D& d) {
        d.ClassRadioGroup->button(2)->click();
        d.AlignRadioGroup->button(0)->click();
        d.ClearRadioGroup->button(0)->click();
        d.NoWrapCheckBox->click();
    })}} << false << u"<div class=Chapter align=\"Center\" clear=All nowrap></div>"_s;
    // A group with no item chosen gives no attribute, and the element is written all the same.
    QTest::newRow("nothing chosen: bare element")
        << Answers{{ok<D>({})}} << false << u"<div></div>"_s;
    QTest::newRow("class around the selection")
        << Answers{{ok<D>([](D& d) { d.ClassRadioGroup->button(3)->click(); })}} << true
        << u"<div class=Section>x</div>"_s;
    QTest::newRow("align alone, quoted")
        << Answers{{ok<D>([](D& d) { d.AlignRadioGroup->button(1)->click(); })}} << false
        << u"<div align=\"Justify\"></div>"_s;
    QTest::newRow("clear and no-wrap") << Answers{{ok<D>([](D& d) {
        d.ClearRadioGroup->button(2)->click();
        d.NoWrapCheckBox->setChecked(true);
    })}} << false << u"<div clear=Right nowrap></div>"_s;
    // Each of the four settings is made first, so one that Reset missed would show up in the
    // result.
    QTest::newRow("Reset inside the dialog") << Answers{{ok<D>([](D& d) {
        d.ClassRadioGroup->button(0)->click();
        d.AlignRadioGroup->button(3)->click();
        d.ClearRadioGroup->button(1)->click();
        d.NoWrapCheckBox->setChecked(true);
        d.ResetBtn->click();
    })}} << false << u"<div></div>"_s;
}

void StructureTest::division()
{
    markupTable(&ItemDivisionClick);
}

// --- The one-line dialog ----------------------------------------------------------------------

void StructureTest::oneLine_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    // This text has quotes of its own and goes into the declaration unchanged, unlike a quoted
    // attribute value, where an inner quote is written as an entity.
    const QString docType = u"HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\""_s;
    QTest::newRow("document type")
        << Command(&ItemDocumentClick) << docType << false << u"Document Type"_s
        << u"Document Type"_s << u"<!DOCTYPE="_s + docType + u">"_s;
    QTest::newRow("next id") << Command(&ItemNextIdClick) << u"z27"_s << false << u"Next Id"_s
                             << u"Next Id"_s << u"<nextid N=z27>"_s;
    // nextid has no end tag, so the selected x stays behind it. The spot rows show the contrast,
    // with x between the two tags.
    QTest::newRow("next id before the selection")
        << Command(&ItemNextIdClick) << u"z27"_s << true << u"Next Id"_s << u"Next Id"_s
        << u"<nextid N=z27>x"_s;
    QTest::newRow("spot") << Command(&ItemSpotClick) << u"a1"_s << false << u"Spot Id"_s
                          << u"Spot Id"_s << u"<spot ID=a1></spot>"_s;
    QTest::newRow("spot around the selection")
        << Command(&ItemSpotClick) << u"a1"_s << true << u"Spot Id"_s << u"Spot Id"_s
        << u"<spot ID=a1>x</spot>"_s;
    QTest::newRow("style") << Command(&ItemStyleClick) << u"x"_s << false << u"Style Notation"_s
                           << u"Style Notation"_s << u"<style notation=x>"_s;
    // Caption and label have separate columns because a command can set them to different texts,
    // as it does here.
    QTest::newRow("comment") << Command(&ItemCommentClick) << u"note"_s << false << u"Coments"_s
                             << u"Comentário"_s << u"<!--note-->"_s;
    QTest::newRow("comment keeps blanks") << Command(&ItemCommentClick) << u" a b "_s << false
                                          << u"Coments"_s << u"Comentário"_s << u"<!-- a b -->"_s;
    // An empty box suppresses the element even after OK, and the selected text survives.
    QTest::newRow("empty box: document type writes nothing")
        << Command(&ItemDocumentClick) << QString() << true << u"Document Type"_s
        << u"Document Type"_s << u"x"_s;
    QTest::newRow("empty box: spot writes nothing")
        << Command(&ItemSpotClick) << QString() << true << u"Spot Id"_s << u"Spot Id"_s << u"x"_s;
    QTest::newRow("empty box: comment writes nothing")
        << Command(&ItemCommentClick) << QString() << false << u"Coments"_s << u"Comentário"_s
        << QString();
}

void StructureTest::oneLine()
{
    QFETCH(Command, command);
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(QString, expected);

    // The dialog is built with an ampersand in this label, while the document type rows expect the
    // label without it. So even that command has to set the label itself and cannot rely on the
    // built-in text.
    QCOMPARE(test::dialog<TDocTypeDlg>()->DocTypeLabel->text(), u"&Document Type"_s);
    QString shownCaption;
    QString shownLabel;
    m_doc1->load(selected);
    // Title and label are read while the dialog is open, as they belong to this one showing. The
    // locals captured by reference outlive the answer, which is given before run returns.
    run(command, *m_doc1, Answers{{ok<TDocTypeDlg>([&](TDocTypeDlg& d) {
            shownCaption = d.windowTitle();
            shownLabel = d.DocTypeLabel->text();
            d.DocTypeEdit->setText(text);
        })}});
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownLabel, label);
    QCOMPARE(m_doc1->text(), expected);
}

void StructureTest::oneLineBoxSharedByTheFiveCommands()
{
    using D = TDocTypeDlg;
    QStringList seen;
    // Builds an answer that records what the box shows before typing the next text, so seen lists
    // what the previous command left behind. next is copied into the answer, which therefore does
    // not depend on the argument's lifetime.
    const auto look = [&seen](const QString& next) {
        return ok<D>([&seen, next](D& d) {
            seen << d.DocTypeEdit->text();
            d.DocTypeEdit->setText(next);
        });
    };
    // m_doc2 needs no load, because init has just built it empty.
    m_doc1->load(false);
    run(&ItemNextIdClick, *m_doc1, Answers{{look(u"z27"_s)}});
    run(&ItemSpotClick, *m_doc1, Answers{{look(u"z27"_s)}});
    // The cancelled style command writes nothing, but css stays in the shared box and is what the
    // comment command finds next.
    run(&ItemStyleClick, *m_doc2, Answers{{cancel<D>([&seen](D& d) {
        seen << d.DocTypeEdit->text();
        d.DocTypeEdit->setText(u"css"_s);
    })}});
    run(&ItemCommentClick, *m_doc2, Answers{{look(u"css"_s)}});
    run(&ItemDocumentClick, *m_doc2, Answers{{look(u"html"_s)}});
    // The box starts empty and next id leaves z27. Spot sees z27 and leaves it, style sees z27 and
    // leaves css, comment sees css and writes it, and document type sees css before typing html.
    QCOMPARE(seen, (QStringList{QString(), u"z27"_s, u"z27"_s, u"css"_s, u"css"_s}));
    // The caret ends up behind what was written, so the second command on the same document
    // appends its element.
    QCOMPARE(m_doc1->text(), u"<nextid N=z27><spot ID=z27></spot>"_s);
    QCOMPARE(m_doc2->text(), u"<!--css--><!DOCTYPE=html>"_s);
}

// --- Is Index ---------------------------------------------------------------------------------

void StructureTest::isIndex_data()
{
    markupColumns();
    using D = TIsIndexDlg;
    QTest::newRow("nothing: bare element") << Answers{{ok<D>({})}} << true << u"<isindex>x"_s;
    // An address without blanks is written bare, while prompt is quoted even when its text has
    // none.
    QTest::newRow("address bare") << Answers{{ok<D>([](D& d) {
        d.HREFEdit->setText(u"/cgi-bin/find"_s);
    })}} << false << u"<isindex href=/cgi-bin/find>"_s;
    QTest::newRow("prompt quoted")
        << Answers{{ok<D>([](D& d) { d.PromptEdit->setText(u"Find:"_s); })}} << false
        << u"<isindex prompt=\"Find:\">"_s;
    // Prompt is filled first, yet href comes first in the element: the command fixes the order,
    // not the entry.
    QTest::newRow("both") << Answers{{ok<D>([](D& d) {
        d.PromptEdit->setText(u"Look for"_s);
        d.HREFEdit->setText(u"s.cgi"_s);
    })}} << false << u"<isindex href=s.cgi prompt=\"Look for\">"_s;
    QTest::newRow("address from the URL composer")
        << Answers{{ok<D>([](D& d) { d.URLBtn->click(); }), ok<TURLDlg>([](TURLDlg& u) {
                        // The row of this list decides the scheme, and row 4 gives ftp in place of
                        // the http seen in the other tables.
                        u.RTypeListBox->setCurrentRow(4);
                        u.ServerEdit->setText(u"f.org"_s);
                    })}}
        << false << u"<isindex href=ftp://f.org>"_s;
}

void StructureTest::isIndex()
{
    markupTable(&ItemIndexClick);
}

// --- Meta -------------------------------------------------------------------------------------

void StructureTest::meta_data()
{
    markupColumns();
    using D = TMetaDlg;
    // The http-equiv list starts on its first item, refresh, so an untouched dialog already yields
    // an attribute.
    QTest::newRow("only the default choice refresh")
        << Answers{{ok<D>({})}} << false << u"<meta http-equiv=\"refresh\">"_s;
    QTest::newRow("all four, in order")
        << Answers{{ok<D>([](D& d) {
               d.URLEdit->setText(u"http://x/"_s);
               d.ContentEdit->setText(u"5"_s);
               d.HTTPComboBox->setCurrentIndex(1);
               d.NameEdit->setText(u"author"_s);
           })}}
        << false
        << u"<meta name=\"author\" http-equiv=\"expires\" content=\"5\" URL=\"http://x/\">"_s;
    // http-equiv is written only while the box shows the text of its current item. Typing
    // Content-Type over refresh breaks that match, so the attribute is dropped and a bare element
    // remains.
    QTest::newRow("typed text is never written")
        << Answers{{ok<D>([](D& d) { d.HTTPComboBox->setEditText(u"Content-Type"_s); })}} << false
        << u"<meta>"_s;
    // Emptying the box breaks the match as well, which is how to write a name without the default
    // refresh.
    QTest::newRow("emptied box writes no http-equiv") << Answers{{ok<D>([](D& d) {
        d.HTTPComboBox->setEditText(QString());
        d.NameEdit->setText(u"n"_s);
    })}} << false << u"<meta name=\"n\">"_s;
    // Two Down keys lead from item 0, refresh, past expires to item 2, keywords. A choice made
    // this way matches its item, so it is written.
    QTest::newRow("keywords picked with the keyboard, before the selection")
        << Answers{{ok<D>([](D& d) {
               d.HTTPComboBox->setFocus();
               QTest::keyClick(d.HTTPComboBox, Qt::Key_Down);
               QTest::keyClick(d.HTTPComboBox, Qt::Key_Down);
               d.ContentEdit->setText(u"html, 3.0"_s);
           })}}
        << true << u"<meta http-equiv=\"keywords\" content=\"html, 3.0\">x"_s;
    QTest::newRow("address from the URL composer")
        << Answers{{ok<D>([](D& d) {
                        d.HTTPComboBox->setEditText(QString());
                        d.URLBtn->click();
                    }),
                    ok<TURLDlg>([](TURLDlg& u) { u.ServerEdit->setText(u"s"_s); })}}
        << false << u"<meta URL=\"http://s\">"_s;
}

void StructureTest::meta()
{
    markupTable(&ItemMetaClick);
}

// --- Range ------------------------------------------------------------------------------------

void StructureTest::range_data()
{
    markupColumns();
    using D = TRangeDlg;
    QTest::newRow("from and until, bare") << Answers{{ok<D>([](D& d) {
        d.UntilEdit->setText(u"b2"_s);
        d.FromEdit->setText(u"a1"_s);
    })}} << false << u"<range from=a1 until=b2>"_s;
    QTest::newRow("until alone") << Answers{{ok<D>([](D& d) { d.UntilEdit->setText(u"b"_s); })}}
                                 << true << u"<range until=b>x"_s;
    QTest::newRow("nothing: bare element") << Answers{{ok<D>({})}} << false << u"<range>"_s;
    // Range differs from the other commands: after Cancel it still writes its element, but without
    // what was typed, so a1 must not appear.
    QTest::newRow("cancelled: bare element at the caret")
        << Answers{{cancel<D>([](D& d) { d.FromEdit->setText(u"a1"_s); })}} << false
        << u"<range>"_s;
    QTest::newRow("cancelled with a selection: written before it")
        << Answers{{cancel<D>([](D& d) { d.UntilEdit->setText(u"z"_s); })}} << true
        << u"<range>x"_s;
}

void StructureTest::range()
{
    markupTable(&ItemRangeClick);
}

// --- Across commands --------------------------------------------------------------------------

void StructureTest::cancelLeavesDocumentUnchanged_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Answer>("cancelled");

    // Except for meta, the rows enter something that OK would have written, so an unchanged
    // document shows that Cancel was heeded. Range has no row here, since it writes after a
    // cancel.
    QTest::newRow("base") << Command(&ItemBaseClick)
                          << cancel<TBaseDlg>([](TBaseDlg& d) { d.URLEdit->setText(u"u"_s); });
    QTest::newRow("body") << Command(&ItemBodyClick)
                          << cancel<TBodyDlg>([](TBodyDlg& d) { d.BgEdit->setText(u"b"_s); });
    QTest::newRow("division") << Command(&ItemDivisionClick) << cancel<TDivDlg>([](TDivDlg& d) {
        d.NoWrapCheckBox->setChecked(true);
    });
    // These five commands show the same dialog, so one kind of cancelled answer serves them all.
    for (auto [name, command] :
         {std::pair{"document type", &ItemDocumentClick}, std::pair{"next id", &ItemNextIdClick},
          std::pair{"spot", &ItemSpotClick}, std::pair{"style", &ItemStyleClick},
          std::pair{"comment", &ItemCommentClick}})
        QTest::newRow(name) << Command(command) << cancel<TDocTypeDlg>([](TDocTypeDlg& d) {
            d.DocTypeEdit->setText(u"t"_s);
        });
    QTest::newRow("is index") << Command(&ItemIndexClick)
                              << cancel<TIsIndexDlg>(
                                     [](TIsIndexDlg& d) { d.PromptEdit->setText(u"p"_s); });
    // Nothing has to be entered: OK on the untouched dialog would already write http-equiv with
    // refresh.
    QTest::newRow("meta") << Command(&ItemMetaClick) << cancel<TMetaDlg>({});
}

void StructureTest::cancelLeavesDocumentUnchanged()
{
    QFETCH(Command, command);
    QFETCH(Answer, cancelled);
    m_doc1->load(true);
    run(command, *m_doc1, Answers{{cancelled}});
    QCOMPARE(m_doc1->text(), u"x"_s);
    // The text alone would not reveal a command that replaced x by the same x; the modified flag
    // does.
    QVERIFY(!m_doc1->memo.isModified());
}

void StructureTest::stateKeptAcrossUsesAndDocuments_data()
{
    // First use in one document: the author sets the dialog and cancels. Second use in the
    // other document: the dialog shows the same state, and OK writes it.
    QTest::addColumn<Command>("command");
    QTest::addColumn<Answers>("first");
    QTest::addColumn<Answers>("second");
    QTest::addColumn<QString>("expected");

    // An answer can be a plain function that gets the open dialog and returns the result to close
    // it with. When the state is lost this returns -1 instead of mrOk and leaves a warning to
    // explain the failure.
    const auto expect = [](bool condition) {
        if (!condition) qWarning("the dialog did not keep its state");
        return condition ? int(mrOk) : -1;
    };
    QTest::newRow("base") << Command(&ItemBaseClick) << Answers{{cancel<TBaseDlg>([](TBaseDlg& d) {
        d.TargetCheckBox->setChecked(true);
        d.TargetEdit->setText(u"_top"_s);
    })}} << Answers{{[expect](QDialog& q) {
        // The cast is unchecked, so the command of the row must be one that shows this dialog.
        auto& d = static_cast<TBaseDlg&>(q);
        return expect(d.TargetCheckBox->isChecked() && !d.URLEdit->isEnabled());
    }}} << u"<base Target=\"_top\"></base>"_s;
    // The picker is accepted and the body dialog cancelled, and the colour stays in the dialog.
    // The second use opens no picker and still writes Maroon, so the choice to write names is kept
    // along with the colour.
    QTest::newRow("body, colour chosen in the first document")
        << Command(&ItemBodyClick)
        << Answers{{cancel<TBodyDlg>([](TBodyDlg& d) {
                        d.LMarginEdit->setText(u"4"_s);
                        chooseColor(d, 2);
                    }),
                    pickName(1)}}
        << Answers{{[expect](QDialog& q) {
               auto& d = static_cast<TBodyDlg&>(q);
               return expect(d.LinkColorChanged && holderColor(d.LinkColorLabel) == clMaroon);
           }}}
        << u"<body link=\"Maroon\" leftmargin=\"#4\"></body>"_s;
    QTest::newRow("division")
        << Command(&ItemDivisionClick)
        << Answers{{cancel<TDivDlg>([](TDivDlg& d) { d.AlignRadioGroup->button(2)->click(); })}}
        << Answers{{[expect](QDialog& q) {
               return expect(static_cast<TDivDlg&>(q).AlignRadioGroup->itemIndex() == 2);
           }}}
        << u"<div align=\"Left\"></div>"_s;
    QTest::newRow("is index")
        << Command(&ItemIndexClick)
        << Answers{{cancel<TIsIndexDlg>([](TIsIndexDlg& d) { d.HREFEdit->setText(u"q"_s); })}}
        << Answers{{[expect](QDialog& q) {
               return expect(static_cast<TIsIndexDlg&>(q).HREFEdit->text() == u"q"_s);
           }}}
        << u"<isindex href=q>"_s;
    QTest::newRow("meta") << Command(&ItemMetaClick) << Answers{{cancel<TMetaDlg>([](TMetaDlg& d) {
        d.NameEdit->setText(u"n"_s);
        d.HTTPComboBox->setCurrentIndex(2);
    })}} << Answers{{[expect](QDialog& q) {
        return expect(static_cast<TMetaDlg&>(q).NameEdit->text() == u"n"_s);
    }}} << u"<meta name=\"n\" http-equiv=\"keywords\">"_s;
    // The first use writes a bare element into its own document. The typed f stays in the dialog
    // all the same and is written by the second use.
    QTest::newRow("range, written after the cancel too")
        << Command(&ItemRangeClick)
        << Answers{{cancel<TRangeDlg>([](TRangeDlg& d) { d.FromEdit->setText(u"f"_s); })}}
        << Answers{{[expect](QDialog& q) {
               return expect(static_cast<TRangeDlg&>(q).FromEdit->text() == u"f"_s);
           }}}
        << u"<range from=f>"_s;
}

void StructureTest::stateKeptAcrossUsesAndDocuments()
{
    QFETCH(Command, command);
    QFETCH(Answers, first);
    QFETCH(Answers, second);
    QFETCH(QString, expected);
    m_doc1->load(false);
    m_doc2->load(false);
    // Both runs use the one dialog that init made for this row; only the document changes between
    // them.
    run(command, *m_doc1, first);
    run(command, *m_doc2, second);
    QCOMPARE(m_doc2->text(), expected);
    // Only Range writes after a cancel.
    QCOMPARE(m_doc1->text(), command == Command(&ItemRangeClick) ? u"<range>"_s : QString());
}

void StructureTest::resetRunsOnlyOnTheResetButton()
{
    // Runs the command twice, each time on an emptied document. The second answer names no
    // particular dialog and touches nothing, so its text can match only if neither closing nor
    // opening the dialog has reset what the first use set.
    const auto twice = [this](Command command, const Answer& first, const QString& expected) {
        for (const Answer& a : {first, answer<QDialog>({})}) {
            m_doc1->load(false);
            run(command, *m_doc1, Answers{{a}});
            QCOMPARE(m_doc1->text(), expected);
        }
    };
    // The second use, OK at once, writes what the first one set.
    twice(&ItemDivisionClick,
          ok<TDivDlg>([](TDivDlg& d) { d.ClearRadioGroup->button(0)->click(); }),
          u"<div clear=All></div>"_s);
    twice(&ItemBodyClick, ok<TBodyDlg>([](TBodyDlg& d) { d.BgEdit->setText(u"a.gif"_s); }),
          u"<body background=\"a.gif\"></body>"_s);
}

void StructureTest::firstControlFocusedAtEachOpening_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Control>("first");

    QTest::newRow("base") << Command(&ItemBaseClick)
                          << Control([](QDialog& d) { return static_cast<TBaseDlg&>(d).URLEdit; });
    QTest::newRow("body") << Command(&ItemBodyClick)
                          << Control([](QDialog& d) { return static_cast<TBodyDlg&>(d).BgEdit; });
    QTest::newRow("division") << Command(&ItemDivisionClick) << Control([](QDialog& d) -> QWidget* {
        // The first item is compared instead of the group, because the focus lies on a button
        // inside it.
        return static_cast<TDivDlg&>(d).ClassRadioGroup->button(0);
    });
    QTest::newRow("one-line dialog")
        << Command(&ItemStyleClick)
        << Control([](QDialog& d) { return static_cast<TDocTypeDlg&>(d).DocTypeEdit; });
    QTest::newRow("is index") << Command(&ItemIndexClick) << Control([](QDialog& d) {
        return static_cast<TIsIndexDlg&>(d).HREFEdit;
    });
    QTest::newRow("meta") << Command(&ItemMetaClick)
                          << Control([](QDialog& d) { return static_cast<TMetaDlg&>(d).NameEdit; });
    QTest::newRow("range") << Command(&ItemRangeClick) << Control([](QDialog& d) {
        return static_cast<TRangeDlg&>(d).FromEdit;
    });
}

void StructureTest::firstControlFocusedAtEachOpening()
{
    QFETCH(Command, command);
    QFETCH(Control, first);
    // Each showing notes whether its first control has the focus, then leaves it on Cancel.
    QList<bool> atFirst;
    const Answer look = [&](QDialog& d) {
        // focusWidget gives the child that holds the focus within this dialog, even if its window
        // is not the active one. The comparison has to come before the next line moves the focus
        // away.
        atFirst << (d.focusWidget() == first(d));
        // With the focus left on Cancel, the second showing can pass only if opening the dialog
        // sets the focus again. The button is found by object name because this answer serves
        // every dialog in the table.
        d.findChild<QPushButton*>(u"CancelBtn"_s)->setFocus();
        return int(mrCancel);
    };
    m_doc1->load(false);
    run(command, *m_doc1, Answers{{look}});
    run(command, *m_doc1, Answers{{look}});
    QCOMPARE(atFirst, (QList<bool>{true, true}));
}

// --- Values without widgets -------------------------------------------------------------------

void StructureTest::attributesFromValues_data()
{
    QTest::addColumn<Built>("built");
    QTest::addColumn<QString>("expected");
    // built is a function, so the string is made when the row runs and not while the table is
    // filled. The strings for attributes begin with a blank, since they follow the element name
    // directly.
    const auto row = [](const char* name, const QString& expected, Built built) {
        QTest::newRow(name) << built << expected;
    };

    row("base: address quoted", u" URL=\"docs/\""_s,
        [] { return BaseAttributes({.url = u"docs/"_s}); });
    row("base: nothing set", QString(), [] { return BaseAttributes({}); });
    row("base: target while checked, the address left out", u" Target=\"main\""_s, [] {
        return BaseAttributes({.url = u"docs/"_s, .targetChecked = true, .target = u"main"_s});
    });
    // The check mark alone decides which of the two fields counts, so the address is no fallback
    // for an empty target.
    row("base: checked with no target writes nothing, address or not", QString(),
        [] { return BaseAttributes({.url = u"docs/"_s, .targetChecked = true}); });
    row("base: target left out while unchecked", QString(),
        [] { return BaseAttributes({.target = u"main"_s}); });
    row("base: a quote inside written &quot;, blanks kept", u" URL=\" a&quot;b \""_s,
        [] { return BaseAttributes({.url = u" a\"b "_s}); });

    row("body: nothing set", QString(), [] { return BodyAttributes({}); });
    row("body: background flag with an empty box", u" background=\"\""_s,
        [] { return BodyAttributes({.bgChanged = true}); });
    // Text and flag are separate values, and the flag rules: without it there is no attribute,
    // even with text present. The row before shows the reverse, an attribute with an empty value.
    row("body: background text without its flag", QString(),
        [] { return BodyAttributes({.background = u"b.gif"_s}); });
    row("body: a colour without its flag", QString(),
        [] { return BodyAttributes({.textColor = clRed, .linkColor = clBlue}); });
    // colorsByName is left at its default, which gives hexadecimal. The next row sets it, and the
    // same two colours come out as Red and Blue.
    row("body: colours as #RRGGBB", u" bgcolor=\"#FF0000\" link=\"#0000FF\""_s, [] {
        return BodyAttributes({.bgColor = clRed,
                               .bgColorChanged = true,
                               .linkColor = clBlue,
                               .linkColorChanged = true});
    });
    row("body: colours by name", u" bgcolor=\"Red\" link=\"Blue\""_s, [] {
        return BodyAttributes({.bgColor = clRed,
                               .bgColorChanged = true,
                               .linkColor = clBlue,
                               .linkColorChanged = true,
                               .colorsByName = true});
    });
    // The value matches no named colour, so the name is empty; the attribute is still written
    // because its flag is set.
    row("body: a colour with no name, by name", u" vlink=\"\""_s, [] {
        return BodyAttributes(
            {.vLinkColor = 0x030201, .vLinkColorChanged = true, .colorsByName = true});
    });
    row("body: margins get a number sign, typed blanks kept",
        u" leftmargin=\"#10\" topmargin=\"# 5 \""_s,
        [] { return BodyAttributes({.leftMargin = u"10"_s, .topMargin = u" 5 "_s}); });
    row("body: all nine pieces in order",
        u" background=\"b.gif\" bgcolor=\"Lime\" text=\"Yellow\" link=\"Fuchsia\" vlink=\"Aqua\" "
        "alink=\"White\" leftmargin=\"#1\" topmargin=\"#2\" bgproperties=fixed"_s,
        [] {
            // Designated initialisers must follow the order in which the struct declares its
            // members, so this row cannot shuffle the fields as the dialog row does.
            return BodyAttributes({.background = u"b.gif"_s,
                                   .bgChanged = true,
                                   .bgColor = clLime,
                                   .bgColorChanged = true,
                                   .textColor = clYellow,
                                   .textColorChanged = true,
                                   .linkColor = clFuchsia,
                                   .linkColorChanged = true,
                                   .vLinkColor = clAqua,
                                   .vLinkColorChanged = true,
                                   .aLinkColor = clWhite,
                                   .aLinkColorChanged = true,
                                   .leftMargin = u"1"_s,
                                   .topMargin = u"2"_s,
                                   .bgPropFixed = true,
                                   .colorsByName = true});
        });

    row("division: nothing chosen", QString(), [] { return DivAttributes({}); });
    // The choices arrive as the words of the radio items, not as indexes, and are written as they
    // stand.
    row("division: items as listed, only align quoted",
        u" class=Chapter align=\"Center\" clear=All nowrap"_s, [] {
            return DivAttributes({.classItem = u"Chapter"_s,
                                  .align = u"Center"_s,
                                  .clear = u"All"_s,
                                  .noWrap = true});
        });
    row("division: align alone", u" align=\"Justify\""_s,
        [] { return DivAttributes({.align = u"Justify"_s}); });

    // There is neither a leading blank nor an attribute name, because the command puts this text
    // directly behind the equals sign of the declaration.
    row("document type: the text right after the name", u"HTML PUBLIC"_s,
        [] { return DocumentAttributes({u"HTML PUBLIC"_s}); });

    row("next id: N bare", u" N=z27"_s, [] { return NextIdAttributes({u"z27"_s}); });

    // An ID such as a1 stays bare. A blank would end a bare value after the a, so this one needs
    // quotes.
    row("spot: ID, quoted once it holds a blank", u" ID=\"a 1\""_s,
        [] { return SpotAttributes({u"a 1"_s}); });

    row("style: notation bare", u" notation=x"_s, [] { return StyleAttributes({u"x"_s}); });

    // The string ends with the two closing dashes but has no opening ones; those and the final
    // bracket are added outside this function.
    row("comment: the text then two dashes, blanks kept", u" a b --"_s,
        [] { return CommentAttributes({u" a b "_s}); });

    row("is index: nothing", QString(), [] { return IsIndexAttributes({}); });
    row("is index: address bare, prompt quoted", u" href=s.cgi prompt=\"Look for\""_s,
        [] { return IsIndexAttributes({.href = u"s.cgi"_s, .prompt = u"Look for"_s}); });
    row("is index: an address with a blank quoted", u" href=\"a b\""_s,
        [] { return IsIndexAttributes({.href = u"a b"_s}); });

    row("meta: nothing", QString(), [] { return MetaAttributes({}); });
    row("meta: the item shown is written", u" http-equiv=\"refresh\""_s,
        [] { return MetaAttributes({.httpEquivIndex = 0, .httpEquivText = u"refresh"_s}); });
    // Index and text must belong together. Item 1 is expires, so refresh under index 1 counts as
    // typed and is dropped, while the same text under index 0 is written.
    row("meta: typed text never written, not even another item's", QString(),
        [] { return MetaAttributes({.httpEquivIndex = 1, .httpEquivText = u"refresh"_s}); });
    row("meta: typed text with no item current", QString(),
        [] { return MetaAttributes({.httpEquivText = u"Content-Type"_s}); });
    row("meta: all four quoted, in order",
        u" name=\"author\" http-equiv=\"keywords\" content=\"5\" URL=\"http://x/\""_s, [] {
            return MetaAttributes({.name = u"author"_s,
                                   .httpEquivIndex = 2,
                                   .httpEquivText = u"keywords"_s,
                                   .content = u"5"_s,
                                   .url = u"http://x/"_s});
        });

    row("range: nothing", QString(), [] { return RangeAttributes({}); });
    row("range: both bare", u" from=a1 until=b2"_s,
        [] { return RangeAttributes({.from = u"a1"_s, .until = u"b2"_s}); });
    row("range: until alone", u" until=b"_s, [] { return RangeAttributes({.until = u"b"_s}); });
}

void StructureTest::attributesFromValues()
{
    QFETCH(Built, built);
    QFETCH(QString, expected);
    // The call happens here and not in the table, so a failure is reported under the name of its
    // row.
    QCOMPARE(built(), expected);
}

void StructureTest::valuesRoundTrip_data()
{
    QTest::addColumn<RoundTrip>("check");
    // roundTrip packs the values into a check that runs later, once init has built the dialogs.
    QTest::newRow("base") << test::roundTrip<TBaseDlg>(
        BaseValues{.url = u"u/"_s, .targetChecked = true, .target = u"_top"_s});
    // The five colours differ from one another and so do the two margins, so a mix-up between two
    // of these fields would not go unnoticed.
    QTest::newRow("body") << test::roundTrip<TBodyDlg>(BodyValues{.background = u"b.gif"_s,
                                                                  .bgChanged = true,
                                                                  .bgColor = clRed,
                                                                  .bgColorChanged = true,
                                                                  .textColor = clGreen,
                                                                  .textColorChanged = true,
                                                                  .linkColor = clBlue,
                                                                  .linkColorChanged = true,
                                                                  .vLinkColor = clPurple,
                                                                  .vLinkColorChanged = true,
                                                                  .aLinkColor = clTeal,
                                                                  .aLinkColorChanged = true,
                                                                  .leftMargin = u"3"_s,
                                                                  .topMargin = u"4"_s,
                                                                  .bgPropFixed = true,
                                                                  .colorsByName = true});
    // Editing the background box marks it as changed, but filling it from values must not: the
    // text has to come back with its flag still off.
    QTest::newRow("body, background text without its flag")
        << test::roundTrip<TBodyDlg>(BodyValues{.background = u"b.gif"_s});
    QTest::newRow("division") << test::roundTrip<TDivDlg>(DivValues{
        .classItem = u"Section"_s, .align = u"Right"_s, .clear = u"Left"_s, .noWrap = true});
    // The outer blanks have to come back too, since the comment command writes them into the
    // document.
    QTest::newRow("one-line dialog") << test::roundTrip<TDocTypeDlg>(DocTypeValues{u" t "_s});
    QTest::newRow("is index") << test::roundTrip<TIsIndexDlg>(
        IsIndexValues{.href = u"h"_s, .prompt = u"p"_s});
    // An item current under typed text: both parts come back as they were.
    QTest::newRow("meta") << test::roundTrip<TMetaDlg>(
        MetaValues{.name = u"n"_s,
                   .httpEquivIndex = 2,
                   .httpEquivText = u"Content-Type"_s,
                   .content = u"c"_s,
                   .url = u"u"_s});
    QTest::newRow("range") << test::roundTrip<TRangeDlg>(
        RangeValues{.from = u"f"_s, .until = u"u"_s});
}

void StructureTest::valuesRoundTrip()
{
    QFETCH(RoundTrip, check);
    check();
}

} // namespace vek

// The macro creates the application object that widgets need and then runs the tests. Q_OBJECT
// stands in a source file here, so the moc output must be included after the class, or its
// meta-object and slots would be undefined.
QTEST_MAIN(vek::StructureTest)
#include "test_structure.moc"
