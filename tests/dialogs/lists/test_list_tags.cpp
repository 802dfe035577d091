// A list element's start tag on the page shown in its dialog: the values read from the tag, the
// attribute text written from them, and the dialog's remembered values kept by an edit.

#include "common/Showings.h"
#include "common/TagTables.h"
#include "dialogs/lists/GenListDlg.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/OrdListDlg.h"
#include "dialogs/lists/UnOrdListDlg.h"
#include "platform/Forms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace vek;
using namespace vek::test;
using namespace Qt::StringLiterals;

// The first three tests are tables only: each _data function fills the columns, and a shared check
// from the test helpers does the work on every row.
class TestListTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each row. The dialogs are not remade between rows, so what is reset here is the
    // seams alone.
    void cleanup() { seam::resetAll(); }

    void valuesFromTag_data();
    void valuesFromTag() { checkReadTag(); }
    void roundTrip_data();
    void roundTrip() { checkRewrite(); }
    void editKeepsRemembered_data();
    void editKeepsRemembered() { runEdit(); }
    void captionFollowsElement_data();
    void captionFollowsElement();
};

// Runs once before all tests. Only the ordered and the general list dialogs are made, since the ul
// rows use just the functions that convert values.
void TestListTags::initTestCase()
{
    makeDialogs<TOrdListDlg, TGenListDlg>();
}

void TestListTags::cleanupTestCase()
{
    dropDialogs<TOrdListDlg, TGenListDlg>();
}

void TestListTags::valuesFromTag_data()
{
    readTagColumns();
    // Ties together the function that reads a tag, the one that writes the attributes, and the
    // values expected between them, so that a row holds only what differs.
    const auto ol = [](const OrdListValues& v) {
        return reads(ordListValuesFrom, OrdListAttributes, v);
    };
    const auto ul = [](const UnOrdListValues& v) {
        return reads(unOrdListValuesFrom, UnOrdListAttributes, v);
    };
    const auto gen = [](bool compact) {
        return reads(genListValuesFrom, GenListAttributes, GenListValues{compact});
    };
    // The last column is the text written back from the values that were read, with its leading
    // blank.
    QTest::newRow("ol as written")
        << "<ol compact type=A start=3>" << ol({u"Capital Letters"_s, u"3"_s, true})
        << " compact type=A start=3";
    // Names and quotes are normalised on the way: TYPE=i comes back as type=i and "12" without
    // quotes. The class is no part of the dialog's values, so it is missing from the text.
    QTest::newRow("ol in capitals, quoted, among others")
        << "<OL class=x TYPE=i Start=\"12\">" << ol({u"Small Roman Numerals"_s, u"12"_s, false})
        << " type=i start=12";
    // Case carries meaning for ordered lists: a is Small Letters where A is Capital Letters.
    QTest::newRow("ol type by its case")
        << "<ol type=a>" << ol({u"Small Letters"_s, {}, false}) << " type=a";
    // No item stands for 1, so the type is read as empty and is not written again, while the start
    // number is kept.
    QTest::newRow("ol type no item writes")
        << "<ol type=1 start=5>" << ol({{}, u"5"_s, false}) << " start=5";
    QTest::newRow("ol bare") << "<ol>" << ol({}) << "";
    // Bullets are the opposite of ol types: circle matches in any case and is written in capitals.
    QTest::newRow("ul bullet without regard to case")
        << "<ul type=circle COMPACT>" << ul({u"Circle"_s, true}) << " compact type=CIRCLE";
    QTest::newRow("ul bullet no item names") << "<ul type=triangle>" << ul({{}, false}) << "";
    QTest::newRow("ul bare") << "<ul id=u>" << ul({}) << "";
    QTest::newRow("Menu compact") << "<Menu compact>" << gen(true) << " compact";
    QTest::newRow("dir") << "<dir>" << gen(false) << "";
    QTest::newRow("dl compact without a value") << "<dl id=d Compact>" << gen(true) << " compact";
}

void TestListTags::roundTrip_data()
{
    QTest::addColumn<Rewrite>("rewrite");
    const auto ol = [](const OrdListValues& v) {
        return rewrites("ol", ordListValuesFrom, OrdListAttributes, v);
    };
    const auto ul = [](const UnOrdListValues& v) {
        return rewrites("ul", unOrdListValuesFrom, UnOrdListAttributes, v);
    };
    QTest::newRow("ol every control") << ol({u"Large Roman Numerals"_s, u"9"_s, true});
    QTest::newRow("ol small letters") << ol({u"Small Letters"_s, {}, false});
    // The blank inside the value is the point of this row: unquoted, it would split 1 2 into a
    // value and a stray word.
    QTest::newRow("ol start with a blank") << ol({u"Capital Letters"_s, u"1 2"_s, false});
    QTest::newRow("ol compact only") << ol({u"Default"_s, {}, true});
    QTest::newRow("ul square compact") << ul({u"Square"_s, true});
    QTest::newRow("ul disc") << ul({u"Disc"_s, false});
    // The three elements share one set of values, so the same compact row runs for each under its
    // own name.
    for (const char* element : {"Menu", "Dir", "dl"})
        QTest::newRow(element) << rewrites(element, genListValuesFrom, GenListAttributes,
                                           GenListValues{true});
}

void TestListTags::editKeepsRemembered_data()
{
    editColumns();
    const QString tag = u"<ol compact type=A start=3 class=x>"_s;
    // The remembered values differ from the tag in type and start, so a mix-up between the two
    // would show. Default as the type also goes with a disabled StartEdit.
    const Remember remember =
        remembers<TOrdListDlg>(OrdListValues{u"Default"_s, {}, true},
                               std::function<void(TOrdListDlg&)>(
                                   [](TOrdListDlg& d) { QVERIFY(!d.StartEdit->isEnabled()); }));
    const auto untick = [](TOrdListDlg& d) {
        // The dialog must show the tag's values at this point and not the remembered ones. Only
        // then is compact cleared.
        QCOMPARE(d.values(), (OrdListValues{u"Capital Letters"_s, u"3"_s, true}));
        d.CompactCheckBox->setChecked(false);
    };
    // The two texts are the attributes before and after the edit: clearing the box removes compact
    // and leaves type and start as they were.
    QTest::newRow("ok") << tag << TagEditor(&editOrdListTag) << remember << ok<TOrdListDlg>(untick)
                        << true << u" compact type=A start=3"_s << u" type=A start=3"_s;
    // The same change is made in the dialog, but Cancel must report no edit, so there is no text
    // to compare.
    QTest::newRow("cancel") << tag << TagEditor(&editOrdListTag) << remember
                            << cancel<TOrdListDlg>(untick) << false << QString() << QString();
}

// One dialog serves three elements and takes its caption from the tag, whatever the case of the
// tag's name.
void TestListTags::captionFollowsElement_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Menu") << "<MENU>"
                          << "Menu";
    QTest::newRow("Dir") << "<dir compact>"
                         << "Directory";
    QTest::newRow("dl") << "<dl>"
                        << "Definition list";
}

void TestListTags::captionFollowsElement()
{
    QFETCH(QString, tag);
    QFETCH(QString, caption);
    const std::optional<StartTag> start = readStartTag(tag);
    // The tag is dereferenced below, so a failed reading has to end the test here.
    QVERIFY(start);
    QString shownCaption;
    // The caption is copied while the dialog is up, and the answer is Cancel, which is why the
    // edit below must return false.
    Showings showings(Answers{{cancel<TGenListDlg>(
        [&shownCaption](TGenListDlg& d) { shownCaption = d.windowTitle(); })}});
    QVERIFY(!editGenListTag(*start));
    // Checked before the caption, so that a dialog that never appeared is reported as such and not
    // as an empty caption.
    QCOMPARE(showings.problems(), QString());
    QCOMPARE(shownCaption, caption);
}

QTEST_MAIN(TestListTags)
#include "test_list_tags.moc"
