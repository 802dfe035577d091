// A start tag rewritten from the difference between a dialog's attribute text as shown and as
// accepted: untouched attributes keep their bytes, changed ones keep their written name and take
// the dialog's value, removed ones go with the blanks before them and with every copy, new ones
// come last (before a bare "name=" that ends the tag).

#include "tags/TagMerge.h"

#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;

// Each row gives the tag as it stands in the page and the dialog's attribute text before and
// after. The merge follows the difference between the two texts, not the difference between the
// dialog and the tag.
class TagMergeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void merge_data();
    void merge();
};

void TagMergeTest::merge_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");

    // class and data-k are not in the dialog's text, so they stand for attributes it does not
    // know.
    const QString table = u"<table border=2 class=\"grid\" cellpadding=4 data-k='v'>"_s;
    QTest::newRow("nothing changed: the exact bytes")
        << u"<TD  Align=\"center\"\n nowrap>"_s << u" align=CENTER nowrap"_s
        << u" align=CENTER nowrap"_s << u"<TD  Align=\"center\"\n nowrap>"_s;
    QTest::newRow("one value changed, the others and unknown ones kept")
        << table << u" border=2 cellpadding=4"_s << u" border=2 cellpadding=6"_s
        << u"<table border=2 class=\"grid\" cellpadding=6 data-k='v'>"_s;
    QTest::newRow("changed: the name as written, the dialog's quotes")
        << u"<IMG SRC=\"a.gif\" ALT='old' onclick=\"go()\">"_s << u" src=\"a.gif\" alt=\"old\""_s
        << u" src=\"a.gif\" alt=\"new\""_s << u"<IMG SRC=\"a.gif\" ALT=\"new\" onclick=\"go()\">"_s;
    // The dialog shows #ff0000 as Red. As Red is in both texts it counts as unchanged, and the tag
    // keeps its own spelling.
    QTest::newRow("a value the dialog shows otherwise stays as written")
        << u"<td align=center bgcolor=\"#ff0000\">"_s << u" align=CENTER bgcolor=\"Red\""_s
        << u" align=CENTER bgcolor=\"Red\""_s << u"<td align=center bgcolor=\"#ff0000\">"_s;
    QTest::newRow("a value gained")
        << u"<table border>"_s << u" border"_s << u" border=3"_s << u"<table border=3>"_s;
    QTest::newRow("a value lost") << u"<hr NOSHADE=noshade>"_s << u" noshade=noshade"_s
                                  << u" noshade"_s << u"<hr NOSHADE>"_s;
    QTest::newRow("removed with the blanks before it")
        << u"<th nowrap\n  align=LEFT colspan=2>"_s << u" align=LEFT colspan=2 nowrap"_s
        << u" align=LEFT colspan=2"_s << u"<th\n  align=LEFT colspan=2>"_s;
    QTest::newRow("the first removed")
        << u"<td   nowrap id=x>"_s << u" nowrap"_s << QString() << u"<td id=x>"_s;
    // A blank must stand between the element and alt although none followed the removed attribute,
    // or the tag would read <imgalt=x>.
    QTest::newRow("the first removed, the next written right after it")
        << u"<img src='a.gif'alt=x>"_s << u" src=\"a.gif\""_s << QString() << u"<img alt=x>"_s;
    QTest::newRow("a copy removed, the next written right after it")
        << u"<td id=x nowrap NOWRAP=\"1\"class=c>"_s << u" nowrap"_s << QString()
        << u"<td id=x class=c>"_s;
    // The blank stays here, as "class=c/>" would make the slash part of the unquoted value.
    QTest::newRow("the last removed before a />")
        << u"<br class=c id=\"x\"/>"_s << u" id=x"_s << QString() << u"<br class=c />"_s;
    QTest::newRow("new before a /> with no blank")
        << u"<br class=\"c\"/>"_s << QString() << u" clear=all"_s
        << u"<br class=\"c\" clear=all />"_s;
    // The quotes had kept the attributes apart. Once the values are bare, blanks must do it,
    // before class and before the slash.
    QTest::newRow("changed to an unquoted value before the next attribute or a />")
        << u"<td id=\"a\"class=\"b\"/>"_s << u" id=\"a\" class=\"b\""_s << u" id=c class=d"_s
        << u"<td id=c class=d />"_s;
    QTest::newRow("new ones before the end, in the dialog's order")
        << u"<td id=x >"_s << QString() << u" valign=TOP colspan=2 nowrap"_s
        << u"<td id=x valign=TOP colspan=2 nowrap >"_s;
    QTest::newRow("new before the /> of a self-closing tag")
        << u"<br class=c />"_s << QString() << u" clear=all"_s << u"<br class=c clear=all />"_s;
    QTest::newRow("new after a changed last attribute")
        << u"<td align=LEFT>"_s << u" align=LEFT"_s << u" align=RIGHT nowrap"_s
        << u"<td align=RIGHT nowrap>"_s;
    // border goes, cellspacing changes in its place and height is added last. width=50% is in both
    // texts, so WIDTH keeps its capitals and its place, whatever the order in the dialog's text.
    QTest::newRow("removed, changed and added at once")
        << u"<table WIDTH=50% border=1 style=\"x\" cellspacing=2>"_s
        << u" border=1 cellspacing=2 width=50%"_s << u" cellspacing=3 width=50% height=9"_s
        << u"<table WIDTH=50% style=\"x\" cellspacing=3 height=9>"_s;
    // The dialog shows a value of its own for something the tag does not say. Accepting it
    // unchanged must not write it into the page.
    QTest::newRow("a dialog value the tag lacks, unchanged: not added")
        << u"<caption>"_s << u" align=top"_s << u" align=top"_s << u"<caption>"_s;
    QTest::newRow("removed from the dialog but not in the tag: nothing")
        << u"<caption id=a>"_s << u" align=top"_s << QString() << u"<caption id=a>"_s;
    // Only the first copy is changed, as the first is the one that counts when a tag is read.
    QTest::newRow("a duplicate after the first stays")
        << u"<td align=left ALIGN=right>"_s << u" align=LEFT"_s << u" align=CENTER"_s
        << u"<td align=CENTER ALIGN=right>"_s;
    // If one copy were left, it would become the first and so take effect in place of the removed
    // one.
    QTest::newRow("a removed attribute goes with every copy")
        << u"<img src=a.gif alt=\"one\" width=3 ALT='two' alt>"_s << u" src=\"a.gif\" alt=\"one\""_s
        << u" src=\"a.gif\""_s << u"<img src=a.gif width=3>"_s;
    QTest::newRow("an unticked attribute goes with every copy")
        << u"<td nowrap NOWRAP=nowrap id=x nowrap>"_s << u" nowrap"_s << QString()
        << u"<td id=x>"_s;
    // The empty alt= takes its new value where it stands, and width goes before it, although the
    // dialog lists width first only by its own order.
    QTest::newRow("new ones before a bare name= at the end")
        << u"<img src=\"small.png\" alt=>"_s << u" src=\"small.png\""_s
        << u" src=\"small.png\" width=40 alt=\"a b\""_s
        << u"<img src=\"small.png\" width=40 alt=\"a b\">"_s;
    // Placed after the bare name, width=40 would be read as the value of alt.
    QTest::newRow("a bare name= kept as written before the end")
        << u"<img src=\"small.png\" alt= >"_s << u" src=\"small.png\""_s
        << u" src=\"small.png\" width=40"_s << u"<img src=\"small.png\" width=40 alt= >"_s;
    QTest::newRow("a bare name= removed, a new one added")
        << u"<td class=c nowrap=>"_s << u" nowrap"_s << u" width=4"_s << u"<td class=c width=4>"_s;
    QTest::newRow("names without regard to case")
        << u"<Table CellPadding=1>"_s << u" cellpadding=1"_s << u" CELLPADDING=5"_s
        << u"<Table CellPadding=5>"_s;
    // mergeStartTag() gives back what it cannot read as a start tag, even when the dialog's text
    // has changed.
    QTest::newRow("not a start tag: unchanged")
        << u"</td>"_s << QString() << u" nowrap"_s << u"</td>"_s;
}

void TagMergeTest::merge()
{
    QFETCH(QString, tag);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    QCOMPARE(mergeStartTag(tag, before, after), expected);
}

QTEST_MAIN(TagMergeTest)
#include "tst_tag_merge.moc"
