// The table commands: the attribute rules on the dialogs' values alone, each dialog loading and
// reading its values, the markup each dialog state writes, the colours taken from the picker and
// their marks, the cell dialog shared by header cells, data cells and rows, what the dialogs keep
// between uses, Cancel, captions and defaults, and the keyboard.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "common/Showings.h"
#include "common/TagTables.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/tables/TableCaptionDialog.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/tables/TableDlg.h"
#include "dialogs/tables/TableHeaderDlg.h"
#include "pickers/ColorTableDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;
using vek::test::Answer;
using vek::test::Answers;
using vek::test::cancel;
using vek::test::controlName;
using vek::test::KeyOutcome;
using vek::test::MemoFixture;
using vek::test::ok;
using vek::test::pressInShownDialog;
using vek::test::Showings;
using vek::test::tabChain;

using Command = void (*)(TagWriter&);
// QFETCH and addColumn carry the data through Qt's meta-type system, and valuesFromTag also packs
// the three value structs into a QVariant. The macro specialises a Qt template, so these lines
// stay at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(vek::TableValues)
Q_DECLARE_METATYPE(vek::TableCaptionValues)
Q_DECLARE_METATYPE(vek::TableCellValues)

namespace
{

using T = TTableDlg;
using H = TTableHeaderDlg;
using C = TTableCaptionDialog;

// Types into a box as a user would: each character goes in as a key event, so signals such as
// textEdited fire, which setText does not raise.
void type(QLineEdit* edit, const QString& text)
{
    // Without the clear, the new characters would be added to whatever an earlier step or an
    // earlier use of the dialog left in the box.
    edit->clear();
    QTest::keyClicks(edit, text);
}

// A pick from a drop-down list.
void pick(QComboBox* box, const QString& item)
{
    // The search is exact and minds case, so the item must be spelt as the list spells it. A
    // missing item gives -1. QVERIFY2 then records the failure but returns from this helper alone,
    // and the caller carries on.
    const int index = box->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    box->setCurrentIndex(index);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so it is raised by hand
    // to let slots connected to it run too.
    emit box->activated(index);
}

// Clicks an item of the table dialog's colour group, which shows the colour picker.
void chooseColor(T& d, const char* item)
{
    // The click does not return until the picker it opens has been answered. The picker's answer
    // must therefore stand after the table dialog's own in the list, and several picks need their
    // answers in the order of the clicks.
    for (int i = 0; i < d.ColorsRadioGroup->count(); ++i)
        if (d.ColorsRadioGroup->itemText(i) == QLatin1String(item))
            d.ColorsRadioGroup->button(i)->click();
}

// The colour picker's answers: a colour by its name, or from the three bars.
Answer pickName(const char* name, int result = mrOk)
{
    // With mrCancel as the result, the picker still has the name chosen in its list before it
    // closes, so a row can show that a choice made there is dropped on Cancel.
    return vek::test::answer<TColorTableDialog>(
        [name](TColorTableDialog& p) {
            // The name must be an item of the picker's list as spelt there; findText gives -1 for
            // one that is not, which would leave the list with nothing chosen.
            const int index = p.ColorComboBox->findText(QLatin1String(name));
            p.ColorComboBox->setCurrentIndex(index);
            emit p.ColorComboBox->activated(index);
        },
        result);
}
// Bar values are 0 to 255 per channel, given as red, green, blue. pickBars(0x12, 0x34, 0x56) ends
// up in the markup as #123456. Choosing this way also counts as a choice not made by name, which
// decides how the table's colours are written.
Answer pickBars(int red, int green, int blue)
{
    return ok<TColorTableDialog>([=](TColorTableDialog& p) {
        p.RedScrollBar->setValue(red);
        p.GreenScrollBar->setValue(green);
        p.BlueScrollBar->setValue(blue);
    });
}

// Gives the dialog for a name used in the data tables. Whatever is neither "table" nor "caption"
// gets the cell dialog, so "cells" arrives there by the last line, and a misspelt name would too.
TElementDlg* dialogNamed(const QString& name)
{
    if (name == "table"_L1) return test::dialog<TTableDlg>();
    if (name == "caption"_L1) return test::dialog<TTableCaptionDialog>();
    return test::dialog<TTableHeaderDlg>();
}

} // namespace

// Most tests are pairs: a _data function lists named rows and its partner runs once for each row,
// reading the columns by name with QFETCH. Three layers are covered: the value structs and the
// functions that write them, the dialogs' values() and setValues(), and whole commands run on a
// memo with scripted answers to their dialogs. A test that opens dialogs twice does so on purpose,
// to see what they keep; between rows nothing is carried over, since init and cleanup replace the
// dialogs.
class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableValuesMarkup_data();
    void tableValuesMarkup();
    void captionValuesMarkup_data();
    void captionValuesMarkup();
    void cellValuesMarkup_data();
    void cellValuesMarkup();
    void tableValuesRoundTrip_data();
    void tableValuesRoundTrip();
    void captionValuesRoundTrip_data();
    void captionValuesRoundTrip();
    void cellValuesRoundTrip_data();
    void cellValuesRoundTrip();
    void valuesFromTag_data();
    void valuesFromTag();

    void markup_data();
    void markup();
    void colourMarksClearedAtEachOpening();
    void colourChoiceFollowsTheRadioGroup_data();
    void colourChoiceFollowsTheRadioGroup();
    void rowDisablesTheCellControls();
    void choicesCarryAcrossCellsAndRows();
    void cancelLeavesDocument_data();
    void cancelLeavesDocument();
    void captionsAndDefaults();
    void keyboardClosesDialogs_data();
    void keyboardClosesDialogs();
    void arrowsChooseInAFreshDialog_data();
    void arrowsChooseInAFreshDialog();
    void tabVisitsEveryControl_data();
    void tabVisitsEveryControl();

private:
    // Runs the command on the document with the showings answered in order.
    void run(Command command, MemoFixture& doc, const Answers& answers);
};

// Qt Test calls this before every test function and before every data row. The dialogs keep their
// boxes and choices from one use to the next, so sharing them between rows would let one row's
// input show up in the next row's markup. The picker is made as well, because the table dialog
// opens it.
void TestTables::init()
{
    formSlot<TColorTableDialog>() = new TColorTableDialog;
    formSlot<TTableDlg>() = new TTableDlg;
    formSlot<TTableCaptionDialog>() = new TTableCaptionDialog;
    formSlot<TTableHeaderDlg>() = new TTableHeaderDlg;
}

// Called after every row, even a failed one, so the dialogs made in init are deleted once for each
// time they are made.
void TestTables::cleanup()
{
    // Two tests install modal handlers that capture their locals by reference. Those locals are
    // gone by the time cleanup runs, so the seams are reset before anything else happens here.
    seam::resetAll();
    delete formSlot<TColorTableDialog>();
    delete formSlot<TTableDlg>();
    delete formSlot<TTableCaptionDialog>();
    delete formSlot<TTableHeaderDlg>();
}

// The Showings object must exist before the command starts, because the command does not return
// until its dialogs have been answered. The answers cover nested dialogs too: the table dialog
// takes the first and each picker opened from it the next.
void TestTables::run(Command command, MemoFixture& doc, const Answers& answers)
{
    Showings showings(answers);
    command(doc.writer);
    // A failure here leaves run but not the test that called it, so the caller's own comparison
    // still follows and may report a second failure for the same cause.
    QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
}

// ---- Attribute rules on the values alone

void TestTables::tableValuesMarkup_data()
{
    // The structs are built with designated initialisers, which C++ wants in the order the fields
    // are declared. That order is not the one in which the attributes are written, so expected
    // must be worked out from the writing order and not copied from the row's fields.
    QTest::addColumn<TableValues>("values");
    QTest::addColumn<bool>("byName"); // the picker's last colour was taken by name
    QTest::addColumn<QString>("expected");

    // A default TableValues has the border on and no width, which gives the bare word border. It
    // matches a dialog nobody has touched.
    QTest::newRow("as created") << TableValues{} << false << u" border"_s;
    // The width 3 is dropped along with the border: with the flag off, neither border nor border=3
    // may appear, and the result is empty.
    QTest::newRow("Border cleared: its width is not written")
        << TableValues{.border = false, .borderWidth = u"3"_s} << false << QString();
    // A TColor holds red in its lowest byte, so clRed is 0x0000FF as a number and has to be turned
    // round to give #FF0000. The percent sign in 100% does not call for quotes, while a colour is
    // quoted in either form.
    QTest::newRow("the example") << TableValues{.borderWidth = u"2"_s,
                                                .cellPadding = u"4"_s,
                                                .width = u"100%"_s,
                                                .bgColor = clRed,
                                                .bgColorChosen = true}
                                 << false
                                 << u" border=2 cellpadding=4 width=100% bgcolor=\"#FF0000\""_s;
    // The numbers 1 to 4 follow the field order, and the expected text shows the writing order:
    // align, valign, cellpadding, cellspacing, width, height. Height is declared before width but
    // written after it.
    QTest::newRow("every box and list, in their order")
        << TableValues{.border = false,
                       .cellPadding = u"1"_s,
                       .cellSpacing = u"2"_s,
                       .height = u"3"_s,
                       .width = u"4"_s,
                       .align = u"middle"_s,
                       .vAlign = u"bottom"_s}
        << false << u" align=middle valign=bottom cellpadding=1 cellspacing=2 width=4 height=3"_s;
    // Other values stay bare. A quote inside the value also becomes &quot;, since a plain one
    // would end the attribute early.
    QTest::newRow("a blank or a quote in a bare value quotes it")
        << TableValues{.borderWidth = u"1 px"_s, .width = u"a\"b"_s} << false
        << u" border=\"1 px\" width=\"a&quot;b\""_s;
    // All four colours hold something here, but one mark is set, and so one attribute is written.
    // The marks decide, not whether a colour differs from its default.
    QTest::newRow("colours only where chosen")
        << TableValues{.bgColor = clRed,
                       .borderColor = clLime,
                       .borderColorLight = clBlue,
                       .borderColorDark = clYellow,
                       .borderColorLightChosen = true}
        << false << u" border bordercolorlight=\"#0000FF\""_s;
    // Four different colours, so that an exchange of two attributes would show. The order is
    // background, border, light, dark.
    QTest::newRow("four colours by name, in their order")
        << TableValues{.bgColor = clYellow,
                       .borderColor = clRed,
                       .borderColorLight = clWhite,
                       .borderColorDark = clGray,
                       .bgColorChosen = true,
                       .borderColorChosen = true,
                       .borderColorLightChosen = true,
                       .borderColorDarkChosen = true}
        << true
        << u" border bgcolor=\"Yellow\" bordercolor=\"Red\" bordercolorlight=\"White\" "
           "bordercolordark=\"Gray\""_s;
    // 0x563412 has red 0x12, green 0x34 and blue 0x56, hence #123456. The choice between name and
    // number is made per colour once names are allowed, so Lime and a number can stand in one tag.
    QTest::newRow("by name, a colour without one stays hexadecimal")
        << TableValues{.bgColor = clLime,
                       .borderColor = 0x563412,
                       .bgColorChosen = true,
                       .borderColorChosen = true}
        << true << u" border bgcolor=\"Lime\" bordercolor=\"#123456\""_s;
    // Both colours have names that could be written, but the flag is off, so green becomes #008000
    // and navy #000080.
    QTest::newRow("not by name: named colours in hexadecimal")
        << TableValues{.bgColor = clGreen,
                       .borderColorDark = clNavy,
                       .bgColorChosen = true,
                       .borderColorDarkChosen = true}
        << false << u" border bgcolor=\"#008000\" bordercolordark=\"#000080\""_s;
}

// The flag is an argument of its own because it says how the last colour was picked and is no part
// of the table's values. It holds for all four colours of the call together.
void TestTables::tableValuesMarkup()
{
    QFETCH(TableValues, values);
    QFETCH(bool, byName);
    QFETCH(QString, expected);
    QCOMPARE(TableAttributes(values, byName), expected);
}

// Captions write their items just as the list spells them, in small letters and without quotes.
// The last row gives both attributes, to fix align before valign.
void TestTables::captionValuesMarkup_data()
{
    QTest::addColumn<TableCaptionValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing chosen") << TableCaptionValues{} << QString();
    QTest::newRow("align as listed")
        << TableCaptionValues{.align = u"justify"_s} << u" align=justify"_s;
    QTest::newRow("valign alone") << TableCaptionValues{.vAlign = u"top"_s} << u" valign=top"_s;
    QTest::newRow("align before valign")
        << TableCaptionValues{.align = u"center"_s, .vAlign = u"bottom"_s}
        << u" align=center valign=bottom"_s;
}

void TestTables::captionValuesMarkup()
{
    QFETCH(TableCaptionValues, values);
    QFETCH(QString, expected);
    QCOMPARE(TableCaptionAttributes(values), expected);
}

// One set of values has two expected results, since header cells, data cells and rows share a
// dialog and a struct. The row column must stay free of nowrap and the spans even where the values
// hold them.
void TestTables::cellValuesMarkup_data()
{
    QTest::addColumn<TableCellValues>("values");
    QTest::addColumn<QString>("cell"); // header and data cells
    QTest::addColumn<QString>("row");

    QTest::newRow("nothing chosen") << TableCellValues{} << QString() << QString();
    // The values keep the spelling of the radio item, Center, and the capitals appear on writing.
    // The row keeps its alignment and loses the other two pieces.
    QTest::newRow("the example: capitals, colspan, nowrap")
        << TableCellValues{.align = u"Center"_s, .noWrap = true, .colSpan = u"2"_s}
        << u" align=CENTER colspan=2 nowrap"_s << u" align=CENTER"_s;
    // Colspan comes before rowspan in the markup, though the struct declares them the other way
    // round. The different numbers, 2 and 3, make an exchange visible.
    QTest::newRow("every piece in order")
        << TableCellValues{.align = u"Left"_s,
                           .vAlign = u"Baseline"_s,
                           .noWrap = true,
                           .rowSpan = u"3"_s,
                           .colSpan = u"2"_s}
        << u" align=LEFT valign=BASELINE colspan=2 rowspan=3 nowrap"_s
        << u" align=LEFT valign=BASELINE"_s;
    QTest::newRow("valign alone, in capitals")
        << TableCellValues{.vAlign = u"Middle"_s} << u" valign=MIDDLE"_s << u" valign=MIDDLE"_s;
    // The span " 1" keeps its leading blank: it is neither trimmed nor read as a number, and the
    // blank is what brings the quotes. The 4 beside it stays bare. With no alignment chosen, the
    // row has nothing at all to write.
    QTest::newRow("spans as typed, a blank quoted; a row writes none")
        << TableCellValues{.rowSpan = u"4"_s, .colSpan = u" 1"_s} << u" colspan=\" 1\" rowspan=4"_s
        << QString();
}

void TestTables::cellValuesMarkup()
{
    QFETCH(TableCellValues, values);
    QFETCH(QString, cell);
    QFETCH(QString, row);
    QCOMPARE(TableCellAttributes(values), cell);
    QCOMPARE(TableRowAttributes(values), row);
}

// ---- Loading and reading the values

// Each round trip starts from a dialog loaded with other values, so a control that setValues
// forgets shows up.
void TestTables::tableValuesRoundTrip_data()
{
    // In the full row the sizes are 2, 3, 4, 5 and 60%, so two boxes wired to each other's field
    // would be noticed. The colours include clBtnShadow, which must come back as that same TColor
    // value and not as the shade it is drawn in.
    QTest::addColumn<TableValues>("values");
    QTest::newRow("as created") << TableValues{};
    QTest::newRow("everything set") << TableValues{.border = false,
                                                   .borderWidth = u"2"_s,
                                                   .cellPadding = u"3"_s,
                                                   .cellSpacing = u"4"_s,
                                                   .height = u"5"_s,
                                                   .width = u"60%"_s,
                                                   .align = u"bottom"_s,
                                                   .vAlign = u"top"_s,
                                                   .bgColor = clRed,
                                                   .borderColor = 0x123456,
                                                   .borderColorLight = clBtnShadow,
                                                   .borderColorDark = clWhite,
                                                   .bgColorChosen = true,
                                                   .borderColorChosen = true,
                                                   .borderColorLightChosen = true,
                                                   .borderColorDarkChosen = true};
    // A colour and its mark are separate values. The dark border colour is marked here while
    // keeping its default, and the border colour has both, so a dialog that derived the mark from
    // the colour would fail.
    QTest::newRow("some marks") << TableValues{.align = u"middle"_s,
                                               .borderColor = clAqua,
                                               .borderColorChosen = true,
                                               .borderColorDarkChosen = true};
}

void TestTables::tableValuesRoundTrip()
{
    QFETCH(TableValues, values);
    TTableDlg& d = *test::dialog<TTableDlg>();
    // Ties the struct's defaults to the form: a new dialog must read as TableValues{}. If a
    // default changes on one side, this line fails before any loading is tried.
    QCOMPARE(d.values(), TableValues{});
    // This first load fills the boxes with 9, the lists with top and bottom, and the colours with
    // teal. In the "as created" row the second load must then empty the boxes and take the list
    // choices back, not just leave them alone.
    d.setValues(TableValues{.border = true,
                            .borderWidth = u"9"_s,
                            .cellPadding = u"9"_s,
                            .cellSpacing = u"9"_s,
                            .height = u"9"_s,
                            .width = u"9"_s,
                            .align = u"top"_s,
                            .vAlign = u"bottom"_s,
                            .bgColor = clTeal,
                            .borderColor = clTeal,
                            .borderColorLight = clTeal,
                            .borderColorDark = clTeal,
                            .bgColorChosen = false,
                            .borderColorChosen = false,
                            .borderColorLightChosen = false,
                            .borderColorDarkChosen = false});
    d.setValues(values);
    QCOMPARE(d.values(), values);
}

// The valign row leaves align empty, so the dialog has to undo the "left" that the first load
// chose.
void TestTables::captionValuesRoundTrip_data()
{
    QTest::addColumn<TableCaptionValues>("values");
    QTest::newRow("as created") << TableCaptionValues{};
    QTest::newRow("both chosen") << TableCaptionValues{.align = u"right"_s, .vAlign = u"top"_s};
    QTest::newRow("valign alone") << TableCaptionValues{.vAlign = u"bottom"_s};
}

void TestTables::captionValuesRoundTrip()
{
    QFETCH(TableCaptionValues, values);
    TTableCaptionDialog& d = *test::dialog<TTableCaptionDialog>();
    QCOMPARE(d.values(), TableCaptionValues{});
    // Both lists are set first. An empty value in the second load must take the list back to no
    // choice, which a setValues that skips empty strings would not do.
    d.setValues(TableCaptionValues{.align = u"left"_s, .vAlign = u"bottom"_s});
    d.setValues(values);
    QCOMPARE(d.values(), values);
}

// The strings are the radio items' own captions, such as Right and Baseline, because values() must
// return them in that form; capitals come in later, when the attributes are written.
void TestTables::cellValuesRoundTrip_data()
{
    QTest::addColumn<TableCellValues>("values");
    QTest::newRow("as created") << TableCellValues{};
    QTest::newRow("everything set") << TableCellValues{.align = u"Right"_s,
                                                       .vAlign = u"Top"_s,
                                                       .noWrap = true,
                                                       .rowSpan = u"2"_s,
                                                       .colSpan = u"3"_s};
    QTest::newRow("valign alone") << TableCellValues{.vAlign = u"Baseline"_s};
}

void TestTables::cellValuesRoundTrip()
{
    QFETCH(TableCellValues, values);
    TTableHeaderDlg& d = *test::dialog<TTableHeaderDlg>();
    QCOMPARE(d.values(), TableCellValues{});
    // Alignment, both spans and vertical alignment start out filled, with 8 and 9 used in no row.
    // The "as created" row thus checks that both radio groups can go back to having nothing
    // chosen.
    d.setValues(TableCellValues{.align = u"Left"_s,
                                .vAlign = u"Bottom"_s,
                                .noWrap = false,
                                .rowSpan = u"8"_s,
                                .colSpan = u"9"_s});
    d.setValues(values);
    QCOMPARE(d.values(), values);
}

// ---- Values read from a tag on the page

void TestTables::valuesFromTag_data()
{
    // The values column is a QVariant because the rows hold three different structs. The struct
    // must fit the tag's element: QVariant::value gives a default object for a type it cannot
    // convert, so a mismatch would be compared with defaults and not reported as a wrong type.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QVariant>("values");
    QTest::addColumn<QString>("attributes"); // as the dialog writes them, colours in hexadecimal
    QTest::addColumn<bool>("roundTrip");     // the tag is as the dialog writes it

    // Attributes the dialog has no control for, class and data-k here, are passed over on reading
    // and so do not come back on writing. That is why the row is not marked as a round trip.
    QTest::newRow("table: the boxes, unknown attributes left out")
        << u"<table border=2 class=\"grid\" cellpadding=4 data-k='v'>"_s
        << QVariant::fromValue(TableValues{.borderWidth = u"2"_s, .cellPadding = u"4"_s})
        << u" border=2 cellpadding=4"_s << false;
    // Set out in the very order, quoting and letter case that TableAttributes uses, so writing the
    // values again must give back the tag's own text. #123456 is read into 0x563412, red in the
    // lowest byte.
    QTest::newRow("table: everything, as written")
        << u"<table border=2 align=middle valign=bottom cellpadding=4 cellspacing=1 width=100% "
           "height=7 bgcolor=\"#FF0000\" bordercolor=\"#123456\" bordercolorlight=\"#0000FF\" "
           "bordercolordark=\"#FFFFFF\">"_s
        << QVariant::fromValue(TableValues{.borderWidth = u"2"_s,
                                           .cellPadding = u"4"_s,
                                           .cellSpacing = u"1"_s,
                                           .height = u"7"_s,
                                           .width = u"100%"_s,
                                           .align = u"middle"_s,
                                           .vAlign = u"bottom"_s,
                                           .bgColor = clRed,
                                           .borderColor = 0x563412,
                                           .borderColorLight = clBlue,
                                           .borderColorDark = clWhite,
                                           .bgColorChosen = true,
                                           .borderColorChosen = true,
                                           .borderColorLightChosen = true,
                                           .borderColorDarkChosen = true})
        << u" border=2 align=middle valign=bottom cellpadding=4 cellspacing=1 width=100% "
           "height=7 bgcolor=\"#FF0000\" bordercolor=\"#123456\" bordercolorlight=\"#0000FF\" "
           "bordercolordark=\"#FFFFFF\""_s
        << true;
    // The border is on in a default TableValues, so a tag without the attribute has to switch it
    // off. Items come back in the list's spelling, whatever the tag's case, and red is read as a
    // colour but written as #FF0000.
    QTest::newRow("table: no border, items without regard to case, a colour by name")
        << u"<TABLE ALIGN=Middle VALIGN=\"TOP\" BGCOLOR=red>"_s
        << QVariant::fromValue(TableValues{.border = false,
                                           .align = u"middle"_s,
                                           .vAlign = u"top"_s,
                                           .bgColor = clRed,
                                           .bgColorChosen = true})
        << u" align=middle valign=top bgcolor=\"#FF0000\""_s << false;
    // The table's align list has top, middle and bottom, so center matches nothing and align stays
    // empty. An unreadable colour leaves its mark off as well, and just the bare border is left.
    QTest::newRow("table: a value no item has, a colour not read")
        << u"<table align=center bgcolor=\"nocolour\" border>"_s
        << QVariant::fromValue(TableValues{}) << u" border"_s << false;
    QTest::newRow("caption: items without regard to case")
        << u"<caption align=JUSTIFY valign=Top>"_s
        << QVariant::fromValue(TableCaptionValues{.align = u"justify"_s, .vAlign = u"top"_s})
        << u" align=justify valign=top"_s << false;
    QTest::newRow("caption: as written")
        << u"<caption align=left valign=bottom>"_s
        << QVariant::fromValue(TableCaptionValues{.align = u"left"_s, .vAlign = u"bottom"_s})
        << u" align=left valign=bottom"_s << true;
    // The reverse of the table: here center is an item and middle is not, so the caption reads as
    // having nothing chosen.
    QTest::newRow("caption: a value no item has")
        << u"<caption align=middle>"_s << QVariant::fromValue(TableCaptionValues{}) << QString()
        << false;
    // CENTER is matched to the item Center and written in capitals again, so this tag comes
    // through unchanged although the value between has another case.
    QTest::newRow("th: centre and no wrapping")
        << u"<th align=CENTER nowrap>"_s
        << QVariant::fromValue(TableCellValues{.align = u"Center"_s, .noWrap = true})
        << u" align=CENTER nowrap"_s << true;
    // Same meaning, other spelling: the small letters come back as LEFT and BASELINE, so the text
    // differs from the tag and the last column is false.
    QTest::newRow("td: every control")
        << u"<td align=left valign=baseline colspan=2 rowspan=3 nowrap>"_s
        << QVariant::fromValue(TableCellValues{.align = u"Left"_s,
                                               .vAlign = u"Baseline"_s,
                                               .noWrap = true,
                                               .rowSpan = u"3"_s,
                                               .colSpan = u"2"_s})
        << u" align=LEFT valign=BASELINE colspan=2 rowspan=3 nowrap"_s << false;
    // The blank inside the quotes is part of the value and must survive reading, or the span would
    // be written back without its quotes.
    QTest::newRow("td: as written, a quoted span")
        << u"<td align=RIGHT valign=MIDDLE colspan=\" 1\" rowspan=4 nowrap>"_s
        << QVariant::fromValue(TableCellValues{.align = u"Right"_s,
                                               .vAlign = u"Middle"_s,
                                               .noWrap = true,
                                               .rowSpan = u"4"_s,
                                               .colSpan = u" 1"_s})
        << u" align=RIGHT valign=MIDDLE colspan=\" 1\" rowspan=4 nowrap"_s << true;
    // Center is an alignment but no item of the vertical group, so valign is dropped. The single
    // quotes around the 2 are not kept, as a plain value is written bare.
    QTest::newRow("td: a value no item has")
        << u"<td valign=center rowspan='2'>"_s
        << QVariant::fromValue(TableCellValues{.rowSpan = u"2"_s}) << u" rowspan=2"_s << false;
    QTest::newRow("tr: alignment only")
        << u"<tr align=RIGHT valign=BOTTOM>"_s
        << QVariant::fromValue(TableCellValues{.align = u"Right"_s, .vAlign = u"Bottom"_s})
        << u" align=RIGHT valign=BOTTOM"_s << true;
}

// Reads the tag, picks the struct by the element's name, and writes it out again with the matching
// function, so that reading and writing are held to each other.
void TestTables::valuesFromTag()
{
    QFETCH(QString, tag);
    QFETCH(QVariant, values);
    QFETCH(QString, attributes);
    QFETCH(bool, roundTrip);

    const std::optional<StartTag> read = readStartTag(tag);
    // readStartTag returns an empty optional for text it cannot read; QVERIFY leaves the test
    // there, before the optional is dereferenced below.
    QVERIFY(read);
    QString written;
    if (read->element == "table"_L1) {
        const TableValues v = tableValuesFrom(*read);
        QCOMPARE(v, values.value<TableValues>());
        // The values do not record whether a colour came from a name, so they are written in
        // hexadecimal here.
        written = TableAttributes(v, false);
    } else if (read->element == "caption"_L1) {
        const TableCaptionValues v = tableCaptionValuesFrom(*read);
        QCOMPARE(v, values.value<TableCaptionValues>());
        written = TableCaptionAttributes(v);
    } else {
        // Reached by th, td and tr. They share the values and differ on writing alone, where a row
        // leaves out the spans and nowrap.
        const TableCellValues v = tableCellValuesFrom(*read);
        QCOMPARE(v, values.value<TableCellValues>());
        written = read->element == "tr"_L1 ? TableRowAttributes(v) : TableCellAttributes(v);
    }
    QCOMPARE(written, attributes);
    // For rows that claim to be as written, the result is also held against the tag's own
    // attribute text, so a slip in the attributes column cannot hide a difference.
    if (roundTrip) QCOMPARE(written, test::writtenAttributes(tag, *read));
}

// ---- Markup

void TestTables::markup_data()
{
    // Each row gives a command, the scripted answers and the whole resulting document. The first
    // answer belongs to the command's dialog; answers after it belong to pickers opened from
    // inside it.
    QTest::addColumn<Command>("command");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("expected"); // around the selected "word"

    // Three hundred digits, far beyond a sensible size, so that a length limit anywhere between
    // the box and the markup would cut the text and fail the row.
    const QString longText(300, u'9');

    // An answer without a function presses OK at once. The expected text shows the caret, "|",
    // after the word and inside the new element, so typing would continue within the table.
    QTest::newRow("table as it starts")
        << Command(ItemTable1Click) << Answers{{ok<T>()}} << u"<table border>word|</table>"_s;
    QTest::newRow("table with Border cleared")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([](T& d) { d.BorderCheckBox->setChecked(false); })}}
        << u"<table>word|</table>"_s;
    QTest::newRow("border width beside a cleared Border box is not written")
        << Command(ItemTable1Click) << Answers{{ok<T>([](T& d) {
               // The width is typed while the box is still checked, as it is by default; the click
               // then clears it. The 3 stays in the edit but must not reach the tag.
               type(d.BorderEdit, u"3"_s);
               d.BorderCheckBox->click();
           })}}
        << u"<table>word|</table>"_s;
    QTest::newRow("the example: width, padding, red from the bars, percent width")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([](T& d) {
                        // The colour is chosen between two boxes, so the typing after it also
                        // shows that the table dialog goes on as before once the picker has
                        // closed.
                        type(d.BorderEdit, u"2"_s);
                        type(d.CellPadEdit, u"4"_s);
                        chooseColor(d, "BgColor");
                        type(d.WidthEdit, u"100%"_s);
                    }),
                    pickBars(255, 0, 0)}}
        << u"<table border=2 cellpadding=4 width=100% bgcolor=\"#FF0000\">word|</table>"_s;
    QTest::newRow("alignment, spacing and height in order, small letters")
        << Command(ItemTable1Click) << Answers{{ok<T>([](T& d) {
               // The controls are filled in a mixed order to show that the tag does not follow it.
               // A typed 0 counts as a value and is written, and the blanks round the 1 are kept,
               // which brings the quotes.
               type(d.HeightEdit, u"50"_s);
               type(d.CellSpaceEdit, u"0"_s);
               pick(d.VAlignComboBox, u"bottom"_s);
               pick(d.AlignComboBox, u"middle"_s);
               type(d.CellPadEdit, u" 1 "_s);
           })}}
        << u"<table border align=middle valign=bottom cellpadding=\" 1 \" cellspacing=0 "
           "height=50>word|</table>"_s;
    QTest::newRow("four colours by name, in their order")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([](T& d) {
                        // Chosen from the last attribute to the first, with the names below in the
                        // order of the clicks. The tag must still start with bgcolor.
                        chooseColor(d, "BorderColorDark");
                        chooseColor(d, "BorderColorLight");
                        chooseColor(d, "BorderColor");
                        chooseColor(d, "BgColor");
                    }),
                    pickName("Gray"), pickName("White"), pickName("Red"), pickName("Yellow")}}
        << u"<table border bgcolor=\"Yellow\" bordercolor=\"Red\" bordercolorlight=\"White\" "
           "bordercolordark=\"Gray\">word|</table>"_s;
    // Navy is picked by name, yet the later choice from the bars decides for both colours, so navy
    // is written as #000080. The bars 0, 128, 0 give #008000.
    QTest::newRow("last colour from the bars: every colour in hexadecimal")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([](T& d) {
                        chooseColor(d, "BorderColor");
                        chooseColor(d, "BgColor");
                    }),
                    pickName("Navy"), pickBars(0, 128, 0)}}
        << u"<table border bgcolor=\"#008000\" bordercolor=\"#000080\">word|</table>"_s;
    // The other way round: the last pick is by name, so names are allowed again, but the first
    // colour, built from the bars, has none and stays #123456.
    QTest::newRow("last colour by name: one without a name stays hexadecimal")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([](T& d) {
                        chooseColor(d, "BorderColor");
                        chooseColor(d, "BgColor");
                    }),
                    pickBars(0x12, 0x34, 0x56), pickName("Lime")}}
        << u"<table border bgcolor=\"Lime\" bordercolor=\"#123456\">word|</table>"_s;
    // Red is chosen in the picker's list and the picker is then cancelled. The table dialog itself
    // closes with OK, so the tag is written, but the colour gets no mark.
    QTest::newRow("picker cancelled: no colour")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([](T& d) { chooseColor(d, "BorderColorLight"); }),
                    pickName("Red", mrCancel)}}
        << u"<table border>word|</table>"_s;
    QTest::newRow("long value written whole")
        << Command(ItemTable1Click)
        << Answers{{ok<T>([longText](T& d) { d.CellSpaceEdit->setText(longText); })}}
        << u"<table border cellspacing="_s + longText + u">word|</table>"_s;

    QTest::newRow("caption, nothing chosen")
        << Command(ItemCaptionClick) << Answers{{ok<C>()}} << u"<caption>word|</caption>"_s;
    // One row for each of the four items of the caption's align list, each checked alone. The
    // pointer captured by the lambda points at a string literal, so it is still valid when the row
    // runs.
    for (const char* align : {"left", "right", "center", "justify"})
        QTest::addRow("caption %s", align)
            << Command(ItemCaptionClick)
            << Answers{{ok<C>([align](C& d) { pick(d.AlignComboBox, QLatin1String(align)); })}}
            << u"<caption align="_s + QLatin1String(align) + u">word|</caption>"_s;
    // The vertical list is used first, but align must still lead in the tag.
    QTest::newRow("caption center, bottom")
        << Command(ItemCaptionClick) << Answers{{ok<C>([](C& d) {
               pick(d.ValignComboBox, u"bottom"_s);
               pick(d.AlignComboBox, u"center"_s);
           })}}
        << u"<caption align=center valign=bottom>word|</caption>"_s;
    QTest::newRow("caption top") << Command(ItemCaptionClick)
                                 << Answers{{ok<C>([](C& d) { pick(d.ValignComboBox, u"top"_s); })}}
                                 << u"<caption valign=top>word|</caption>"_s;

    QTest::newRow("header cell, nothing chosen")
        << Command(ItemThClick) << Answers{{ok<H>()}} << u"<th>word|</th>"_s;
    // The buttons of the horizontal group count from 0 as Left, Center, Right, so button 1 is
    // Center.
    QTest::newRow("header cell: the walk-through")
        << Command(ItemThClick)
        << Answers{{ok<H>([](H& d) { d.AlignRadioGroup->button(1)->click(); })}}
        << u"<th align=CENTER>word|</th>"_s;
    QTest::newRow("header cell: the example") << Command(ItemThClick) << Answers{{ok<H>([](H& d) {
        d.AlignRadioGroup->button(1)->click();
        type(d.ColSpanEdit, u"2"_s);
        d.NoWrapCheckBox->setChecked(true);
    })}} << u"<th align=CENTER colspan=2 nowrap>word|</th>"_s;
    // The controls are set from the last attribute to the first. In the vertical group the buttons
    // count from 0 as Baseline, Bottom, Middle, Top, so button 0 gives BASELINE.
    QTest::newRow("data cell: every piece in order, capitals")
        << Command(ItemTdClick) << Answers{{ok<H>([](H& d) {
               d.NoWrapCheckBox->setChecked(true);
               type(d.RowSpanEdit, u"3"_s);
               type(d.ColSpanEdit, u"2"_s);
               d.VAlignRadioGroup->button(0)->click();
               d.AlignRadioGroup->button(0)->click();
           })}}
        << u"<td align=LEFT valign=BASELINE colspan=2 rowspan=3 nowrap>word|</td>"_s;
    QTest::newRow("data cell: spans as typed, one with a blank quoted")
        << Command(ItemTdClick) << Answers{{ok<H>([longText](H& d) {
               d.RowSpanEdit->setText(longText);
               type(d.ColSpanEdit, u" 1"_s);
           })}}
        << u"<td colspan=\" 1\" rowspan="_s + longText + u">word|</td>"_s;
    QTest::newRow("row: alignment only, whatever the cell boxes hold")
        << Command(ItemTrClick) << Answers{{ok<H>([](H& d) {
               // These controls are disabled while a row is being made, so they are set by direct
               // calls, which work on a disabled widget where key events would not. The tag must
               // show RIGHT and TOP, buttons 2 and 3, and nothing of the boxes.
               d.NoWrapCheckBox->setChecked(true);
               d.RowSpanEdit->setText(u"3"_s);
               d.ColSpanEdit->setText(u"2"_s);
               d.AlignRadioGroup->button(2)->click();
               d.VAlignRadioGroup->button(3)->click();
           })}}
        << u"<tr align=RIGHT valign=TOP>word|</tr>"_s;
    QTest::newRow("row, middle") << Command(ItemTrClick) << Answers{{ok<H>([](H& d) {
        d.VAlignRadioGroup->button(2)->click();
    })}} << u"<tr valign=MIDDLE>word|</tr>"_s;
}

void TestTables::markup()
{
    QFETCH(Command, command);
    QFETCH(Answers, answers);
    QFETCH(QString, expected);

    // In the fixture's notation, braces mark the selection and "|" the caret. The word is selected
    // before the command runs, so the tags must go round it and keep it. The modified check makes
    // sure the change counts as an edit of the document.
    MemoFixture doc;
    doc.load(u"{word}"_s);
    run(command, doc, answers);
    QCOMPARE(doc.marked(), expected);
    QVERIFY(doc.modified());
}

// ---- Colours

void TestTables::colourMarksClearedAtEachOpening()
{
    // The same dialog object that the commands open, held here so its colour holders can be looked
    // at after each use has ended.
    TTableDlg& d = *test::dialog<TTableDlg>();
    MemoFixture doc;
    doc.load(u"|"_s);
    run(ItemTable1Click, doc,
        Answers{{ok<T>([](T& dlg) {
                     chooseColor(dlg, "BgColor");
                     // Back from the picker, the mark is kept for a second colour.
                     chooseColor(dlg, "BorderColorDark");
                 }),
                 pickName("Red"), pickName("Blue")}});
    QCOMPARE(doc.marked(), u"<table border bgcolor=\"Red\" bordercolordark=\"Blue\">|</table>"_s);

    // Opened again and closed at once: no colour, though the holders still show them.
    doc.load(u"|"_s);
    // The marks are what the markup goes by, and opening the dialog clears them. Without that, the
    // red and blue from the first use would be written into a table for which nobody chose a
    // colour.
    run(ItemTable1Click, doc, Answers{{ok<T>()}});
    QCOMPARE(doc.marked(), u"<table border>|</table>"_s);
    QCOMPARE(holderColor(d.ColorPanel), clRed);
    QCOMPARE(holderColor(d.BorderColorDarkLabel), clBlue);

    // A cancelled use leaves the colours too; the next use writes only what it chooses.
    doc.load(u"|"_s);
    // The picker is answered with OK and the table dialog with Cancel. The label therefore takes
    // the lime, while the document stays as it was.
    run(ItemTable1Click, doc,
        Answers{{cancel<T>([](T& dlg) { chooseColor(dlg, "BorderColor"); }), pickName("Lime")}});
    QCOMPARE(doc.marked(), u"|"_s);
    QCOMPARE(holderColor(d.BorderColorLabel), clLime);
    // The document still holds just the caret after the cancelled use, so it is not loaded again.
    // Lime, red and blue are all still shown in the dialog, and Aqua alone may be written.
    run(ItemTable1Click, doc,
        Answers{{ok<T>([](T& dlg) { chooseColor(dlg, "BorderColorLight"); }), pickName("Aqua")}});
    QCOMPARE(doc.marked(), u"<table border bordercolorlight=\"Aqua\">|</table>"_s);
}

void TestTables::colourChoiceFollowsTheRadioGroup_data()
{
    // A click on any holder opens the picker for the item chosen in the radio group, not for the
    // holder that was clicked. The first three rows therefore click one place and expect the
    // colour in another. ColorPanel is the holder for BgColor; the BGColor label can be clicked
    // but does not take a colour.
    QTest::addColumn<QString>("item");    // the radio group's item, empty for none
    QTest::addColumn<QString>("clicked"); // the holder clicked
    QTest::addColumn<QString>("changed"); // the holder that takes the colour, empty for none

    QTest::newRow("panel while BorderColor") << "BorderColor"
                                             << "ColorPanel"
                                             << "BorderColorLabel";
    QTest::newRow("BGColor label while BorderColorDark") << "BorderColorDark"
                                                         << "BGColorLabel"
                                                         << "BorderColorDarkLabel";
    QTest::newRow("BorderColorLight label while BgColor") << "BgColor"
                                                          << "BorderColorLightLabel"
                                                          << "ColorPanel";
    QTest::newRow("own label") << "BorderColorLight"
                               << "BorderColorLightLabel"
                               << "BorderColorLightLabel";
    // The empty item matches no button, so the group keeps its initial state of nothing chosen,
    // and the click must then do nothing.
    QTest::newRow("nothing chosen: no picker") << ""
                                               << "BorderColorLabel"
                                               << "";
}

void TestTables::colourChoiceFollowsTheRadioGroup()
{
    QFETCH(QString, item);
    QFETCH(QString, clicked);
    QFETCH(QString, changed);

    TTableDlg& d = *test::dialog<TTableDlg>();
    // The item is set through setItemIndex and not by a click, because a click would open the
    // picker here, before any answer for it has been set up.
    for (int i = 0; i < d.ColorsRadioGroup->count(); ++i)
        if (d.ColorsRadioGroup->itemText(i) == item) d.ColorsRadioGroup->setItemIndex(i);
    // The columns name widgets by their object names, so a renamed widget is caught here and not
    // passed on as a null pointer.
    auto* target = d.findChild<QWidget*>(clicked);
    QVERIFY(target);
    {
        // With no holder due to change, the list of answers is empty, and problems() is relied on
        // to report a picker that opens all the same. The braces end the Showings object before
        // the colours are checked.
        Showings showings(changed.isEmpty() ? Answers{} : Answers{{pickName("Teal")}});
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    for (QWidget* holder :
         std::initializer_list<QWidget*>{d.ColorPanel, d.BGColorLabel, d.BorderColorLabel,
                                         d.BorderColorLightLabel, d.BorderColorDarkLabel}) {
        // Holders that were not meant to change must still have their starting colour, button face
        // for the panel and black for the labels. That includes the one clicked, when the colour
        // belonged elsewhere.
        const TColor neutral = holder == d.ColorPanel ? clBtnFace : clBlack;
        QCOMPARE(holderColor(holder), holder->objectName() == changed ? clTeal : neutral);
    }
}

// ---- The shared cell dialog

void TestTables::rowDisablesTheCellControls()
{
    // The boxes are filled before any command runs, while the controls are enabled. The later cell
    // tags then show that the contents came through being disabled and enabled again.
    TTableHeaderDlg& d = *test::dialog<TTableHeaderDlg>();
    type(d.RowSpanEdit, u"3"_s);
    type(d.ColSpanEdit, u"2"_s);
    d.NoWrapCheckBox->setChecked(true);
    const QList<QWidget*> cellControls = {d.NoWrapCheckBox, d.ColSpanLabel, d.ColSpanEdit,
                                          d.RowSpanLabel, d.RowSpanEdit};
    // True when all five cell controls are in the expected state and both alignment groups are
    // enabled. The groups are asked to be enabled in either case, since rows use them too.
    const auto enabled = [&](bool expected) {
        for (QWidget* w : cellControls)
            if (w->isEnabled() != expected) return false;
        return d.AlignRadioGroup->isEnabled() && d.VAlignRadioGroup->isEnabled();
    };

    MemoFixture doc;
    doc.load(u"|"_s);
    QString captions;
    // Set inside the answers and checked after the commands, because a QVERIFY in a lambda would
    // leave just the lambda and not the test.
    bool disabledDuringRow = false;
    bool enabledForCell = false;
    // The row is cancelled, so the document stays empty, but the title and the controls' state are
    // recorded while the dialog is open.
    run(ItemTrClick, doc, Answers{{cancel<H>([&](H& dlg) {
            captions += dlg.windowTitle() + u'/';
            disabledDuringRow = enabled(false);
        })}});
    // After Cancel too, a header cell finds the controls enabled, holding what they held.
    run(ItemThClick, doc, Answers{{ok<H>([&](H& dlg) {
            captions += dlg.windowTitle() + u'/';
            enabledForCell = enabled(true);
        })}});
    QVERIFY(disabledDuringRow);
    QVERIFY(enabledForCell);
    QCOMPARE(doc.marked(), u"<th colspan=2 rowspan=3 nowrap>|</th>"_s);
    // A row closed with OK must also give the controls back, which is checked straight after the
    // command, before the next cell is made.
    run(ItemTrClick, doc, Answers{{ok<H>([&](H& dlg) { captions += dlg.windowTitle() + u'/'; })}});
    QVERIFY(enabled(true));
    run(ItemTdClick, doc, Answers{{ok<H>([&](H& dlg) { captions += dlg.windowTitle(); })}});
    // The commands set the title at each opening. The second "Table Row" after "Table Header"
    // shows that a title does not stick from the use before.
    QCOMPARE(captions, u"Table Row/Table Header/Table Row/Table Data"_s);
    // Each command works at the caret, which stands inside the element made before it, so the tags
    // nest. The row between the two cells carries no attribute, though the boxes held 2 and 3 all
    // along.
    QCOMPARE(
        doc.marked(),
        u"<th colspan=2 rowspan=3 nowrap><tr><td colspan=2 rowspan=3 nowrap>|</td></tr></th>"_s);
}

void TestTables::choicesCarryAcrossCellsAndRows()
{
    // Two documents, so that a choice showing up in the second can have come from the dialogs
    // alone and not from text in the first.
    MemoFixture first;
    MemoFixture second;
    first.load(u"|"_s);
    second.load(u"|"_s);
    run(ItemThClick, first, Answers{{ok<H>([](H& d) {
            d.AlignRadioGroup->button(2)->click();
            d.VAlignRadioGroup->button(1)->click();
        })}});
    // Closed with OK and nothing touched: the Right and Bottom chosen for the header cell must
    // reach a data cell and a row too, as all three use one dialog.
    run(ItemTdClick, second, Answers{{ok<H>()}});
    run(ItemTrClick, second, Answers{{ok<H>()}});
    QCOMPARE(first.marked(), u"<th align=RIGHT valign=BOTTOM>|</th>"_s);
    QCOMPARE(second.marked(), u"<td align=RIGHT valign=BOTTOM><tr align=RIGHT valign=BOTTOM>|"
                              "</tr></td>"_s);

    // The table and caption dialogs keep their boxes and choices from one use to the next.
    first.load(u"|"_s);
    // Unlike the colour marks, which are cleared at each opening, the width and the align choice
    // must still be there next time.
    run(ItemTable1Click, first, Answers{{ok<T>([](T& d) {
            type(d.WidthEdit, u"80%"_s);
            pick(d.AlignComboBox, u"top"_s);
        })}});
    run(ItemCaptionClick, first, Answers{{ok<C>([](C& d) { pick(d.AlignComboBox, u"left"_s); })}});
    second.load(u"|"_s);
    run(ItemTable1Click, second, Answers{{ok<T>()}});
    run(ItemCaptionClick, second, Answers{{ok<C>()}});
    QCOMPARE(second.marked(), u"<table border align=top width=80%><caption align=left>|</caption>"
                              "</table>"_s);
}

// One row for each of the five commands, since th, td and tr share a dialog but are commands of
// their own.
void TestTables::cancelLeavesDocument_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("table") << Command(ItemTable1Click);
    QTest::newRow("caption") << Command(ItemCaptionClick);
    QTest::newRow("th") << Command(ItemThClick);
    QTest::newRow("td") << Command(ItemTdClick);
    QTest::newRow("tr") << Command(ItemTrClick);
}

void TestTables::cancelLeavesDocument()
{
    QFETCH(Command, command);
    MemoFixture doc;
    // The selected word has text on both sides, so a changed selection or a stray tag would show
    // in the comparison, not just changed words.
    const QString text = u"x{word}y"_s;
    doc.load(text);
    // One showing, of any dialog, cancelled.
    Showings showings(Answers{{cancel<QDialog>()}});
    command(doc.writer);
    QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    QCOMPARE(doc.marked(), text);
    // The text alone could match after an insertion that was taken back; the flag shows that the
    // document was not marked as edited.
    QVERIFY(!doc.modified());
}

// ---- Captions, defaults

void TestTables::captionsAndDefaults()
{
    // The dialogs are read as init made them, without being shown, so these are the state of the
    // forms before any command has touched them.
    const TTableDlg& t = *test::dialog<TTableDlg>();
    QCOMPARE(t.windowTitle(), u"Tabela"_s);
    QCOMPARE(t.CancelBtn->text(), u"Cancela"_s);
    QVERIFY(!t.HelpBtn->isEnabled());
    QVERIFY(t.BorderCheckBox->isChecked());
    QCOMPARE(t.AlignComboBox->currentIndex(), -1);
    QCOMPARE(t.AlignComboBox->count(), 3);
    QCOMPARE(t.VAlignComboBox->currentIndex(), -1);
    QCOMPARE(t.VAlignComboBox->count(), 2);
    QCOMPARE(t.ColorsRadioGroup->itemIndex(), -1);
    // The ampersand marks the shortcut letter and is taken out, so the check does not depend on
    // which letter carries it.
    QCOMPARE(t.ColorsRadioGroup->title().remove(u'&'), u"Color:"_s);
    QCOMPARE(t.BGColorLabel->text(), u"BGColor"_s);
    QCOMPARE(t.BorderColorDarkLabel->text(), u"BorderColorDark"_s);
    QCOMPARE(holderColor(t.ColorPanel), clBtnFace);
    // holderColor is what the other tests go by, so it is tied here to what is painted: a panel
    // shows its colour as background, a label as text, hence the two palette roles.
    QCOMPARE(t.ColorPanel->palette().color(QPalette::Window), toQColor(clBtnFace));
    QCOMPARE(t.BorderColorLabel->palette().color(QPalette::WindowText), toQColor(clBlack));
    QVERIFY(!t.Image1->pixmap().isNull());

    const TTableCaptionDialog& c = *test::dialog<TTableCaptionDialog>();
    QCOMPARE(c.windowTitle(), u"Caption"_s);
    QCOMPARE(c.CancelBtn->text(), u"Cancel"_s);
    QCOMPARE(c.HelpBtn->text(), u"&Help"_s);
    QCOMPARE(c.AlignComboBox->currentIndex(), -1);
    QCOMPARE(c.AlignComboBox->count(), 4);
    QCOMPARE(c.ValignComboBox->currentIndex(), -1);

    // The title is not checked for this dialog, because it is set by the command that opens it;
    // rowDisablesTheCellControls covers it.
    const TTableHeaderDlg& h = *test::dialog<TTableHeaderDlg>();
    QCOMPARE(h.CancelBtn->text(), u"Cancela"_s);
    QVERIFY(!h.HelpBtn->isEnabled());
    QCOMPARE(h.AlignRadioGroup->itemIndex(), -1);
    QCOMPARE(h.VAlignRadioGroup->itemIndex(), -1);
    QCOMPARE(h.VAlignRadioGroup->count(), 4);
    QVERIFY(!h.NoWrapCheckBox->isChecked());

    for (const TElementDlg* d :
         {static_cast<const TElementDlg*>(&t), static_cast<const TElementDlg*>(&c),
          static_cast<const TElementDlg*>(&h)}) {
        QCOMPARE(d->OKBtn->text(), u"OK"_s);
        // The base class has a member for a reset button, and these three dialogs leave it null,
        // so code that handles a TElementDlg must test it before use.
        QVERIFY(!d->ResetBtn);
    }
}

// ---- Keyboard

void TestTables::keyboardClosesDialogs_data()
{
    // Three dialogs by two keys, six rows. The keys go to the control that has the focus at
    // opening, so Enter and Escape must work from an edit, a list and a radio group, without
    // moving to a button first.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("first"); // the control focused at opening
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    const struct {
        const char* dialog;
        const char* first;
    } dialogs[] = {
        {"table", "BorderEdit"}, {"caption", "AlignComboBox"}, {"cells", "AlignRadioGroup"}};
    for (const auto& d : dialogs) {
        QTest::addRow("%s Enter", d.dialog)
            << d.dialog << d.first << int(Qt::Key_Return) << int(mrOk);
        QTest::addRow("%s Escape", d.dialog)
            << d.dialog << d.first << int(Qt::Key_Escape) << int(mrCancel);
    }
}

void TestTables::keyboardClosesDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, first);
    QFETCH(int, key);
    QFETCH(int, result);

    TElementDlg* dlg = dialogNamed(dialog);
    // Twice: the first control is focused at every opening, wherever the focus was left.
    for (int round = 0; round < 2; ++round) {
        // The helper shows the dialog, presses the key and reports both how it closed and which
        // control had the focus.
        const KeyOutcome out = pressInShownDialog(*dlg, key);
        QCOMPARE(out.closedWith, result);
        QCOMPARE(controlName(out.focus), first);
        // Leaves the focus on OK. Unless the dialog sets it anew when it opens, the second round
        // would find it there and fail on the name.
        dlg->OKBtn->setFocus();
    }
}

// Opening puts the focus on the first button of the group without choosing it. One Down thus moves
// to the second item, Center, two reach Right, and one in the vertical group gives Bottom. Enter
// with no arrow before it must leave the tag bare.
void TestTables::arrowsChooseInAFreshDialog_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QList<int>>("keys"); // typed from the control focused at opening
    QTest::addColumn<QString>("expected");
    const int down = Qt::Key_Down, enter = Qt::Key_Return, tab = Qt::Key_Tab;
    QTest::newRow("header cell: Down, Enter (the walk-through)")
        << Command(ItemThClick) << QList<int>{down, enter} << u"<th align=CENTER>word|</th>"_s;
    QTest::newRow("header cell: Down twice")
        << Command(ItemThClick) << QList<int>{down, down, enter} << u"<th align=RIGHT>word|</th>"_s;
    QTest::newRow("data cell: Tab to VAlign, Down")
        << Command(ItemTdClick) << QList<int>{tab, down, enter}
        << u"<td valign=BOTTOM>word|</td>"_s;
    QTest::newRow("row: Enter alone chooses nothing")
        << Command(ItemTrClick) << QList<int>{enter} << u"<tr>word|</tr>"_s;
}

void TestTables::arrowsChooseInAFreshDialog()
{
    QFETCH(Command, command);
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);
    // Stands in for the modal loop: it shows the dialog, sends the keys and returns the result the
    // command will act on.
    seam::setModalHandler([&keys](QDialog& d) {
        // Keys need an active window with a focused widget. If the dialog cannot be made active,
        // it counts as cancelled, so no tag is written and the comparison below fails.
        if (!vek::test::showActive(d)) return int(mrCancel);
        // The focused widget is looked up again for every key, because Tab and the arrows move it.
        // Once a key has closed the dialog, the rest are not sent.
        for (int key : keys)
            if (d.isVisible()) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // If the keys leave the dialog open, its result() would not be an answer to them, so -1 is
        // returned. The dialog is hidden either way, before control goes back to the command.
        const int closedWith = d.isVisible() ? -1 : d.result();
        d.hide();
        return closedWith;
    });
    MemoFixture doc;
    doc.load(u"{word}"_s);
    command(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void TestTables::tabVisitsEveryControl_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("chain"); // from the control focused at opening, round to it

    // A radio group counts as one stop, whatever its number of buttons. The disabled help button
    // is missing from the table and cell chains, while the caption dialog's is in its chain. The
    // table starts at the width edit, so its Border box comes last.
    QTest::newRow("table") << "table"
                           << "BorderEdit CellPadEdit CellSpaceEdit HeightEdit WidthEdit "
                              "AlignComboBox VAlignComboBox ColorsRadioGroup OKBtn CancelBtn "
                              "BorderCheckBox";
    QTest::newRow("caption") << "caption"
                             << "AlignComboBox ValignComboBox OKBtn CancelBtn HelpBtn";
    QTest::newRow("cells") << "cells"
                           << "AlignRadioGroup VAlignRadioGroup NoWrapCheckBox RowSpanEdit "
                              "ColSpanEdit OKBtn CancelBtn";
    // The same dialog as "cells", opened for a row: the no-wrap box and the two span edits are
    // disabled and must drop out of the chain.
    QTest::newRow("row") << "row"
                         << "AlignRadioGroup VAlignRadioGroup OKBtn CancelBtn";
}

void TestTables::tabVisitsEveryControl()
{
    QFETCH(QString, dialog);
    QFETCH(QString, chain);

    QStringList visited;
    // Walks the chain while the dialog is open and then cancels, so the document is not touched.
    // If no dialog opened, visited would stay empty and the comparison would fail.
    seam::setModalHandler([&visited](QDialog& d) {
        visited = tabChain(d);
        return int(mrCancel);
    });
    MemoFixture doc;
    doc.load(u"|"_s);
    // A row goes through its command, since that is what disables the cell controls; execute() on
    // the dialog alone would show the chain for cells.
    if (dialog == "row"_L1)
        ItemTrClick(doc.writer);
    else
        dialogNamed(dialog)->execute();
    QCOMPARE(visited.join(u' '), chain);
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTables)
#include "test_tables.moc"
