// The document-structure dialogs filled from a tag on the page: the values each tag gives and the
// attribute text they build, the tags the dialogs write read back byte for byte, and an edit that
// leaves the dialog's remembered values as they were.

#include "common/TagTables.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/structure/BaseDlg.h"
#include "dialogs/structure/BodyDlg.h"
#include "dialogs/structure/DivDlg.h"
#include "dialogs/structure/DocTypeDlg.h"
#include "dialogs/structure/IsIndexDlg.h"
#include "dialogs/structure/MetaDlg.h"
#include "dialogs/structure/RangeDlg.h"
#include "pickers/ColorTableDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vek
{
namespace
{

using test::Answer;
using test::cancel;
using test::ok;
using test::reads;
using test::remembers;
using test::shown;

} // namespace

// Checks in three tables how document-structure tags become dialog values and then attribute text
// again. Each table is a slot ending in _data, and Qt Test runs the slot of the same name once for
// each of its rows. The first table compares the values read and the text built, the second
// expects the same tag back, and the third works a live dialog. Tables are filled before init has
// made the dialogs, so rows hold only functions and lambdas that are given the dialog later.
class StructureTagsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this pair around every row, not once per table, so text typed into a dialog by
    // one row cannot reach the next.
    void init();
    void cleanup();

    // The link between a table and its test is the name alone: renaming one slot without the other
    // leaves the test with no rows to fetch.
    void valuesFromTag_data();
    void valuesFromTag() { test::checkReadTag(); }
    void writtenTagsReadBack_data();
    void writtenTagsReadBack() { test::checkWrittenTag(); }
    void editKeepsRememberedValues_data();
    void editKeepsRememberedValues() { test::runEdit(); }
};

void StructureTagsTest::init()
{
    // TColorTableDialog belongs here although no row edits it directly: the body edit row reads
    // its ModeSTR.
    test::makeDialogs<TColorTableDialog, TBaseDlg, TBodyDlg, TDivDlg, TDocTypeDlg, TIsIndexDlg,
                      TMetaDlg, TRangeDlg>();
}

void StructureTagsTest::cleanup()
{
    seam::resetAll();
    // The list has to match the one in init; a dialog type added to one goes into the other. Qt
    // Test also calls cleanup after a failed row.
    test::dropDialogs<TColorTableDialog, TBaseDlg, TBodyDlg, TDivDlg, TDocTypeDlg, TIsIndexDlg,
                      TMetaDlg, TRangeDlg>();
}

void StructureTagsTest::valuesFromTag_data()
{
    test::readTagColumns();
    const auto row = test::readTagRow;

    // On the page the address and the target are written side by side, each its own attribute.
    const auto baseWritten = [](const char* address) {
        // BaseTagAttributes also takes the name of the address attribute, so the lambda binds it
        // and leaves a function of the values alone, like BodyAttributes. Only the pointer is
        // captured, which is fine for the literals passed below but would dangle with the text of
        // a temporary string.
        return
            [address](const BaseValues& v) { return BaseTagAttributes(v, QLatin1String(address)); };
    };
    row("base: the address", u"<base URL=\"docs/\">"_s,
        reads(&baseValuesFrom, baseWritten("URL"), BaseValues{.url = u"docs/"_s}),
        u" URL=\"docs/\""_s);
    // With both href and url present, href wins: x becomes the address, and a appears neither in
    // the values nor in the text.
    row("base: a target checks Target; href is the address, written beside it",
        u"<BASE href=x url='a' target=_top>"_s,
        reads(&baseValuesFrom, baseWritten("href"),
              BaseValues{.url = u"x"_s, .targetChecked = true, .target = u"_top"_s}),
        u" href=\"x\" Target=\"_top\""_s);

    // Since bgcolor is in hex, colorsByName keeps its default and navy comes out as #000080. The
    // margin is held as 10 without its mark, and the writer puts the # back.
    row("body: colours in hex and by name, one in hex writes all in hex; margin without #",
        u"<body BGCOLOR=\"#ff0000\" text=navy leftmargin=\"#10\">"_s,
        reads(&bodyValuesFrom, &BodyAttributes,
              BodyValues{.bgColor = clRed,
                         .bgColorChanged = true,
                         .textColor = clNavy,
                         .textColorChanged = true,
                         .leftMargin = u"10"_s}),
        u" bgcolor=\"#FF0000\" text=\"#000080\" leftmargin=\"#10\""_s);
    // Names are written in the dialog's own spelling, so red becomes Red. A bare bgproperties
    // without a value counts as fixed.
    row("body: every colour by name, without regard to case",
        u"<body text=\"red\" LINK=Blue bgproperties>"_s,
        reads(&bodyValuesFrom, &BodyAttributes,
              BodyValues{.textColor = clRed,
                         .textColorChanged = true,
                         .linkColor = clBlue,
                         .linkColorChanged = true,
                         .bgPropFixed = true,
                         .colorsByName = true}),
        u" text=\"Red\" link=\"Blue\" bgproperties=fixed"_s);
    // bgChanged tells an empty background from a missing one. Neither orange nor #12345G, where G
    // is no hex digit, sets a changed flag, so both links drop out of the text.
    row("body: an empty background is set; colours it cannot hold are not chosen",
        u"<body background=\"\" vlink=\"orange\" alink=\"#12345G\" topmargin=4>"_s,
        reads(&bodyValuesFrom, &BodyAttributes, BodyValues{.bgChanged = true, .topMargin = u"4"_s}),
        u" background=\"\" topmargin=\"#4\""_s);

    row("division: items matched without regard to case",
        u"<DIV Class=chapter ALIGN=\"center\" clear=ALL NoWrap>"_s,
        reads(&divValuesFrom, &DivAttributes,
              DivValues{.classItem = u"Chapter"_s,
                        .align = u"Center"_s,
                        .clear = u"All"_s,
                        .noWrap = true}),
        u" class=Chapter align=\"Center\" clear=All nowrap"_s);
    // An unmatched value is not kept anywhere, so the text built from these values loses both
    // class and align.
    row("division: values no item names choose nothing", u"<div class=\"grid\" align=middle>"_s,
        reads(&divValuesFrom, &DivAttributes, DivValues{}), QString());

    // The inner quotes become &quot; because the value is written between double quotes, while
    // &amp; passes through without being escaped a second time.
    row("is index: values as written, character references kept",
        u"<isindex prompt='Say \"hi\" &amp; go' href=s.cgi>"_s,
        reads(&isIndexValuesFrom, &IsIndexAttributes,
              IsIndexValues{.href = u"s.cgi"_s, .prompt = u"Say \"hi\" &amp; go"_s}),
        u" href=s.cgi prompt=\"Say &quot;hi&quot; &amp; go\""_s);

    row("meta: an HTTP-Equiv item chosen without regard to case",
        u"<meta HTTP-EQUIV=\"Expires\" content=\"0\">"_s,
        reads(&metaValuesFrom, &MetaAttributes,
              MetaValues{.httpEquivIndex = 1, .httpEquivText = u"expires"_s, .content = u"0"_s}),
        u" http-equiv=\"expires\" content=\"0\""_s);
    // The text is filled but httpEquivIndex stays at its default, and no http-equiv is written.
    // The rest follows the writer's order, not the tag's.
    row("meta: another HTTP-Equiv goes into the box as text, never written",
        u"<meta http-equiv=\"Content-Type\" content=\"text/html\" name=x url=y>"_s,
        reads(&metaValuesFrom, &MetaAttributes,
              MetaValues{.name = u"x"_s,
                         .httpEquivText = u"Content-Type"_s,
                         .content = u"text/html"_s,
                         .url = u"y"_s}),
        u" name=\"x\" content=\"text/html\" URL=\"y\""_s);
    row("meta: no HTTP-Equiv, nothing chosen", u"<meta name=a>"_s,
        reads(&metaValuesFrom, &MetaAttributes, MetaValues{.name = u"a"_s}), u" name=\"a\""_s);

    // The writer puts from first whatever the order in the tag, and quotes only the value that
    // holds a blank.
    row("range: both marks", u"<range until=\"b 2\" FROM=a1>"_s,
        reads(&rangeValuesFrom, &RangeAttributes, RangeValues{.from = u"a1"_s, .until = u"b 2"_s}),
        u" from=a1 until=\"b 2\""_s);
    // Next id, spot and style share DocTypeValues, a single text; only the reading and writing
    // functions differ.
    row("next id", u"<nextid n=z27>"_s,
        reads(&nextIdValuesFrom, &NextIdAttributes, DocTypeValues{u"z27"_s}), u" N=z27"_s);
    row("spot", u"<spot id='a1'>"_s,
        reads(&spotValuesFrom, &SpotAttributes, DocTypeValues{u"a1"_s}), u" ID=a1"_s);
    row("style", u"<style notation=x type=\"text/css\">"_s,
        reads(&styleValuesFrom, &StyleAttributes, DocTypeValues{u"x"_s}), u" notation=x"_s);
}

void StructureTagsTest::writtenTagsReadBack_data()
{
    test::writtenTagColumns();
    const Shown base = shown(&baseValuesFrom, &BaseAttributes);
    const Shown body = shown(&bodyValuesFrom, &BodyAttributes);
    const Shown isIndex = shown(&isIndexValuesFrom, &IsIndexAttributes);
    const Shown range = shown(&rangeValuesFrom, &RangeAttributes);

    // Tags in this table must already have the writer's order, case and quoting. One spelled
    // otherwise, such as target=_top, would fail even with equal values.
    QTest::newRow("base, address") << u"<base URL=\"docs/\">"_s << base;
    QTest::newRow("base, target") << u"<base Target=\"_top\">"_s << base;
    // Red has a name, yet #FF0000 must stay in hex: the form follows the tag, not the colour.
    QTest::newRow("body, every attribute in hex")
        << u"<body background=\"b.gif\" bgcolor=\"#FF0000\" text=\"#00FF00\" link=\"#0000FF\" "
           u"vlink=\"#800080\" alink=\"#008080\" leftmargin=\"#3\" topmargin=\"#4\" "
           u"bgproperties=fixed>"_s
        << body;
    QTest::newRow("body, colours by name") << u"<body bgcolor=\"Silver\" text=\"Black\">"_s << body;
    QTest::newRow("body, an emptied background") << u"<body background=\"\">"_s << body;
    QTest::newRow("division") << u"<div class=Chapter align=\"Center\" clear=All nowrap>"_s
                              << shown(&divValuesFrom, &DivAttributes);
    QTest::newRow("is index") << u"<isindex href=s.cgi prompt=\"Look for\">"_s << isIndex;
    QTest::newRow("is index, a quote written as a reference")
        << u"<isindex prompt=\"a &quot;b&quot;\">"_s << isIndex;
    // keywords has to be one of the box's items, since an http-equiv that matches none is not
    // written.
    QTest::newRow("meta") << u"<meta name=\"author\" http-equiv=\"keywords\" content=\"5\" "
                             u"URL=\"http://x/\">"_s
                          << shown(&metaValuesFrom, &MetaAttributes);
    QTest::newRow("range") << u"<range from=a1 until=b2>"_s << range;
    QTest::newRow("range, a bare value quoted for its blank") << u"<range from=\"a 1\">"_s << range;
    QTest::newRow("next id") << u"<nextid N=z27>"_s << shown(&nextIdValuesFrom, &NextIdAttributes);
    QTest::newRow("spot") << u"<spot ID=a1>"_s << shown(&spotValuesFrom, &SpotAttributes);
    QTest::newRow("style") << u"<style notation=x>"_s << shown(&styleValuesFrom, &StyleAttributes);
}

void StructureTagsTest::editKeepsRememberedValues_data()
{
    test::editColumns();

    // The remembered yellow and margin 9 differ from the tag on purpose, so that either would show
    // up in the checks if it leaked into the dialog.
    QTest::newRow("body: shows the tag's colour by name, a margin added")
        << u"<body text=\"Red\" bgproperties=fixed>"_s << TagEditor(&editBodyTag)
        << remembers<TBodyDlg>(
               BodyValues{.bgColor = clYellow, .bgColorChanged = true, .leftMargin = u"9"_s})
        << ok<TBodyDlg>([](TBodyDlg& d) {
               QCOMPARE(holderColor(d.TextColorLabel), clRed);
               // The tag has no bgcolor, so the panel shows the plain button face and not the
               // remembered yellow.
               QCOMPARE(holderColor(d.ColorPanel), clBtnFace);
               QVERIFY(d.BgPropCheckBox->isChecked());
               QVERIFY(d.LMarginEdit->text().isEmpty());
               QVERIFY(form<TColorTableDialog>().ModeSTR);
               // Typed without a mark, 5 is written as topmargin="#5".
               d.TMarginEdit->setText(u"5"_s);
           })
        << true << u" text=\"Red\" bgproperties=fixed"_s
        << u" text=\"Red\" topmargin=\"#5\" bgproperties=fixed"_s;
    QTest::newRow("meta: cancelled")
        << u"<meta name=author>"_s << TagEditor(&editMetaTag)
        << remembers<TMetaDlg>(
               MetaValues{.name = u"kept"_s, .httpEquivIndex = 0, .httpEquivText = u"refresh"_s})
        << cancel<TMetaDlg>([](TMetaDlg& d) {
               QCOMPARE(d.NameEdit->text(), u"author"_s);
               QVERIFY(d.HTTPComboBox->currentText().isEmpty());
               // Typed just before the cancel, so the row also shows that the edit is dropped: the
               // result is false and both texts stay empty.
               d.NameEdit->setText(u"other"_s);
           })
        << false << QString() << QString();
    QTest::newRow("spot: under its own caption, an ID added")
        << u"<spot>"_s << TagEditor(&editSpotTag)
        << remembers<TDocTypeDlg>(DocTypeValues{u"typed before"_s})
        << ok<TDocTypeDlg>([](TDocTypeDlg& d) {
               // One dialog class serves several tags, so the caption is checked to be the one for
               // spot.
               QCOMPARE(d.windowTitle(), u"Spot Id"_s);
               QVERIFY(d.DocTypeEdit->text().isEmpty());
               d.DocTypeEdit->setText(u"a1"_s);
           })
        << true << QString() << u" ID=a1"_s;
    // Clearing the box still counts as an accepted edit: the result is true with an empty text,
    // unlike a cancel, which gives false.
    QTest::newRow("next id: an emptied box takes the attribute away")
        << u"<nextid N=z27>"_s << TagEditor(&editNextIdTag)
        << remembers<TDocTypeDlg>(DocTypeValues{u"kept"_s})
        << ok<TDocTypeDlg>([](TDocTypeDlg& d) { d.DocTypeEdit->clear(); }) << true << u" N=z27"_s
        << QString();
    // grid matches no item, so the group shows -1 and the text before the edit is empty. The
    // remembered Section and nowrap must not fill the gap.
    QTest::newRow("division: a class no item names stays unchosen, an alignment chosen")
        << u"<div class=grid>"_s << TagEditor(&editDivTag)
        << remembers<TDivDlg>(DivValues{.classItem = u"Section"_s, .noWrap = true})
        << ok<TDivDlg>([](TDivDlg& d) {
               QCOMPARE(d.ClassRadioGroup->itemIndex(), -1);
               QVERIFY(!d.NoWrapCheckBox->isChecked());
               // Index 3 is the Right item, which the expected text names.
               d.AlignRadioGroup->setItemIndex(3);
           })
        << true << QString() << u" align=\"Right\""_s;
}

} // namespace vek

// The macro supplies main and the application object that widgets need before they are built. The
// moc output is included after it because the Q_OBJECT class is declared in this source and not in
// a header.
QTEST_MAIN(vek::StructureTagsTest)
#include "test_structure_tags.moc"
