// The paragraph, heading, break, rule and font dialogs filled from a tag on the page: the values
// each tag gives and the attribute text they build, the tags the dialogs write read back byte for
// byte, and an edit that leaves the dialog's remembered values as they were.

#include "common/TagTables.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/text/BRDialog.h"
#include "dialogs/text/FontDialog.h"
#include "dialogs/text/HRDlg.h"
#include "dialogs/text/HeadersDlg.h"
#include "dialogs/text/P_Dlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vek
{
namespace
{

using test::cancel;
using test::ok;
using test::reads;
using test::remembers;
using test::shown;

// FontAttributes takes a modal result as a second argument. Fixing it at mrOk gives the
// one-argument form that reads() and shown() accept, like the attribute builders of the other
// dialogs.
QString fontAttributes(const FontValues& v)
{
    return FontAttributes(v, mrOk);
}

} // namespace

// Qt Test calls each _data function once to fill its table, then runs the test of the same name
// once per row. The bodies only hand over to shared helpers, so a new case is a new row.
class TextTagsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void valuesFromTag_data();
    void valuesFromTag() { test::checkReadTag(); }
    void writtenTagsReadBack_data();
    void writtenTagsReadBack() { test::checkWrittenTag(); }
    void editKeepsRememberedValues_data();
    void editKeepsRememberedValues() { test::runEdit(); }
};

// Qt Test calls this before every row, not once per test. The dialog types listed here must match
// those in cleanup().
void TextTagsTest::init()
{
    test::makeDialogs<TP_Dlg, THeadersDlg, TBRDialog, THRDlg, TFontDialog>();
}

// Runs after every row, including one that failed, so a failure leaves nothing for the next row.
void TextTagsTest::cleanup()
{
    seam::resetAll();
    test::dropDialogs<TP_Dlg, THeadersDlg, TBRDialog, THRDlg, TFontDialog>();
}

void TextTagsTest::valuesFromTag_data()
{
    test::readTagColumns();
    const auto row = test::readTagRow;

    // The values hold the item's spelling, not the tag's: justify becomes Justify, which is then
    // written as JUSTIFY.
    row("paragraph: items matched without regard to case; Block is no attribute",
        u"<P ALIGN=justify Clear=\"all\" nowrap>"_s,
        reads(&pValuesFrom, &PAttributes,
              PValues{.align = u"Justify"_s, .clear = u"All"_s, .noWrap = true}),
        u" align=JUSTIFY clear=ALL nowrap"_s);
    row("paragraph: values no item names choose nothing", u"<p align=middle clear=both>"_s,
        reads(&pValuesFrom, &PAttributes, PValues{}), QString());

    // The tag lists its attributes in reverse, so the expected text proves the order comes from
    // the builder. The single quotes around hi come back as double ones.
    row("heading: every attribute, written back in the dialog's order",
        u"<h2 nowrap seqnum=2 skip=1 dingbat=d md='hi' src=i.gif clear=left align=CENTER>"_s,
        reads(&headerValuesFrom, &HeaderAttributes,
              HeaderValues{.align = u"Center"_s,
                           .clear = u"Left"_s,
                           .src = u"i.gif"_s,
                           .md = u"hi"_s,
                           .dingbat = u"d"_s,
                           .skip = u"1"_s,
                           .seq = u"2"_s,
                           .noWrap = true}),
        u" align=CENTER clear=LEFT src=i.gif md=\"hi\" dingbat=d skip=1 seqnum=2 nowrap"_s);

    // These items are lower case, unlike those of the paragraph and heading, so Right is held and
    // written as right.
    row("line break: list items matched without regard to case",
        u"<br CLEAR=All align=\"Right\">"_s,
        reads(&brValuesFrom, &BRAttributes, BRValues{.align = u"right"_s, .clear = u"all"_s}),
        u" align=right clear=all"_s);
    row("line break: a value no item names chooses nothing", u"<br clear=both>"_s,
        reads(&brValuesFrom, &BRAttributes, BRValues{}), QString());

    // The width is split into the digits 50 and the percent flag, then joined again as 50% without
    // the quotes.
    row("rule: a width in percent checks Percent",
        u"<hr size=2 width=\"50%\" align=center noshade>"_s,
        reads(&hrValuesFrom, &HRAttributes,
              HRValues{.size = u"2"_s,
                       .width = u"50"_s,
                       .percent = true,
                       .align = u"Center"_s,
                       .noShade = true}),
        u" size=2 width=50% align=CENTER noshade"_s);
    row("rule: a width in pixels", u"<hr width=300>"_s,
        reads(&hrValuesFrom, &HRAttributes, HRValues{.width = u"300"_s}), u" width=300"_s);

    row("font: a relative size and a colour in hex", u"<font size=\"+3\" color=\"#ff0000\">"_s,
        reads(&fontValuesFrom, &fontAttributes,
              FontValues{.sizeItem = 0, .fontSize = 3, .colorChecked = true, .color = clRed}),
        u" size=\"+3\" color=\"#FF0000\""_s);
    row("font: a smaller size and a colour by name, written in hex", u"<font size=-2 color=Navy>"_s,
        reads(&fontValuesFrom, &fontAttributes,
              FontValues{.sizeItem = 0, .fontSize = -2, .colorChecked = true, .color = clNavy}),
        u" size=\"-2\" color=\"#000080\""_s);
    // A plain 4 gives the same values as +4 would, so it is written with a sign. An unsigned size
    // therefore cannot go in the table of tags that must read back unchanged.
    row("font: a plain size", u"<font size=4>"_s,
        reads(&fontValuesFrom, &fontAttributes, FontValues{.sizeItem = 0, .fontSize = 4}),
        u" size=\"+4\""_s);
    // A size out of range is dropped, not cut down to the nearest limit: +12 leaves the default
    // values and no size attribute.
    row("font: a size the spin box cannot hold and a colour it does not know",
        u"<font size=\"+12\" color=\"rainbow\">"_s,
        reads(&fontValuesFrom, &fontAttributes, FontValues{}), QString());
    row("font: a size that is no number", u"<font size=big face=Arial>"_s,
        reads(&fontValuesFrom, &fontAttributes, FontValues{}), QString());
}

// Each tag must already be in the exact form its builder writes, including attribute order, letter
// case and quotes. A tag such as align=center for a paragraph would come back as align=CENTER and
// fail.
void TextTagsTest::writtenTagsReadBack_data()
{
    test::writtenTagColumns();
    const Shown header = shown(&headerValuesFrom, &HeaderAttributes);
    const Shown rule = shown(&hrValuesFrom, &HRAttributes);
    const Shown font = shown(&fontValuesFrom, &fontAttributes);

    QTest::newRow("paragraph") << u"<p align=CENTER clear=ALL nowrap>"_s
                               << shown(&pValuesFrom, &PAttributes);
    QTest::newRow("heading, two boxes") << u"<h1 md=\"hi\" seqnum=2>"_s << header;
    QTest::newRow("heading, everything")
        << u"<h3 align=RIGHT clear=LEFT src=a.gif md=\"m\" dingbat=d skip=2 seqnum=1 nowrap>"_s
        << header;
    QTest::newRow("line break") << u"<br align=justify clear=left>"_s
                                << shown(&brValuesFrom, &BRAttributes);
    QTest::newRow("rule") << u"<hr size=2 width=50% align=CENTER noshade>"_s << rule;
    // The space in the value is what calls for quotes; the size=2 of the row above is written
    // bare.
    QTest::newRow("rule, a quoted size") << u"<hr size=\"a b\">"_s << rule;
    // Zero is written with a minus sign, and it still counts as a chosen size, not as a missing
    // one.
    QTest::newRow("font, zero") << u"<font size=\"-0\" color=\"#00FF00\">"_s << font;
    QTest::newRow("font, the largest") << u"<font size=\"+10\">"_s << font;
}

// Each row gives remembered values that differ from the tag, so any that leak into the dialog show
// up. The last columns are the expected result, then the attribute text before and after the edit.
// A failed check inside a lambda returns from that lambda only.
void TextTagsTest::editKeepsRememberedValues_data()
{
    test::editColumns();

    QTest::newRow("rule: shows the tag, an alignment chosen")
        << u"<hr width=50% noshade>"_s << TagEditor(&editHrTag)
        << remembers<THRDlg>(HRValues{.size = u"9"_s, .align = u"Left"_s})
        << ok<THRDlg>([](THRDlg& d) {
               QVERIFY(d.SizeEdit->text().isEmpty());
               QCOMPARE(d.WidthEdit->text(), u"50"_s);
               QVERIFY(d.PercentCheckBox->isChecked());
               // An index of -1 means no button is chosen; the remembered Left must not appear.
               // Choosing item 1 below then adds align=CENTER between width and noshade.
               QCOMPARE(d.AlignRadioGroup->itemIndex(), -1);
               d.AlignRadioGroup->setItemIndex(1);
           })
        << true << u" width=50% noshade"_s << u" width=50% align=CENTER noshade"_s;
    // The script changes nothing, so both texts are the same, and the remembered left must not
    // join them.
    QTest::newRow("line break: loaded after the step that clears its lists")
        << u"<br clear=all>"_s << TagEditor(&editBrTag)
        << remembers<TBRDialog>(BRValues{.align = u"left"_s}) << ok<TBRDialog>([](TBRDialog& d) {
               QCOMPARE(d.AlignComboBox->currentIndex(), -1);
               QCOMPARE(d.ClearComboBox->currentText(), u"all"_s);
           })
        << true << u" clear=all"_s << u" clear=all"_s;
    // Emptying the box removes md altogether instead of writing an empty value, while skip=3
    // stays.
    QTest::newRow("heading: any level, the box emptied")
        << u"<h5 md=\"x\" skip=3>"_s << TagEditor(&editHeaderTag)
        << remembers<THeadersDlg>(HeaderValues{.dingbat = u"kept"_s})
        << ok<THeadersDlg>([](THeadersDlg& d) {
               QCOMPARE(d.SkipEdit->text(), u"3"_s);
               QVERIFY(d.DingEdit->text().isEmpty());
               d.MDEdit->clear();
           })
        << true << u" md=\"x\" skip=3"_s << u" skip=3"_s;
    // The dialog must show the tag's +1 and no colour, not the remembered 2 and red. The 5 set
    // before cancelling is discarded, so the result is false and both texts are empty.
    QTest::newRow("font: cancelled")
        << u"<font size=+1>"_s << TagEditor(&editFontTag)
        << remembers<TFontDialog>(
               FontValues{.sizeItem = 1, .fontSize = 2, .colorChecked = true, .color = clRed})
        << cancel<TFontDialog>([](TFontDialog& d) {
               QCOMPARE(d.FontGroup->itemIndex(), 0);
               QCOMPARE(d.FSizeSpin->value(), 1);
               QVERIFY(!d.FontColorCheckBox->isChecked());
               d.FSizeSpin->setValue(5);
           })
        << false << QString() << QString();
}

} // namespace vek

// The macro creates the application object that widgets need before any test runs. The moc file
// follows because a Q_OBJECT class defined in a .cpp file needs its generated code included there.
QTEST_MAIN(vek::TextTagsTest)
#include "test_text_tags.moc"
