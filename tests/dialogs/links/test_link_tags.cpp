// An anchor's, a link element's or an image's start tag on the page shown in its dialog: the
// values read from the tag, the attribute text written from them, and the dialog's remembered
// values kept by an edit.

#include "common/TagTables.h"
#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/links/LinkValues.h"
#include "dialogs/links/LinksDlg.h"
#include "platform/Forms.h"

#include <QLineEdit>
#include <QTest>

using namespace vek;
using namespace vek::test;
using namespace Qt::StringLiterals;

namespace
{

// Makes the closure a row carries: given the parsed tag it compares the values read with v, then
// returns the text written from them for checkReadTag to compare. The closure holds its own copy
// of v, so a temporary built in the row may be passed.
ReadTag link(const LinksValues& v)
{
    return reads(linksValuesFrom, LinkTagAttributes, v);
}

// As link(), for images. Rows whose tag has no start attribute clear .start outright instead of
// leaving it to the struct's default.
ReadTag img(const ImgValues& v)
{
    return reads(imgValuesFrom, ImgAttributes, v);
}

} // namespace

class TestLinkTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each row, while the dialogs made in initTestCase stay for the whole run.
    void cleanup() { seam::resetAll(); }

    void valuesFromTag_data();
    void valuesFromTag() { checkReadTag(); }
    void roundTrip_data();
    void roundTrip() { checkRewrite(); }
    void editKeepsRemembered_data();
    void editKeepsRemembered() { runEdit(); }
};

// The dialogs are made once and shared, so what one row leaves in them is still there for the
// next; a test that depends on a dialog's content has to load it first.
void TestLinkTags::initTestCase()
{
    makeDialogs<TLinksDlg, TImgDlg>();
}

void TestLinkTags::cleanupTestCase()
{
    dropDialogs<TLinksDlg, TImgDlg>();
}

void TestLinkTags::valuesFromTag_data()
{
    readTagColumns();
    QTest::newRow("anchor to a name: the fragment address in Href")
        << "<a href=\"#top\">" << link({.href = u"#top"_s}) << " href=\"#top\"";
    QTest::newRow("named anchor: name and address side by side")
        << "<a name=\"top\" href=\"h.htm\">" << link({.href = u"h.htm"_s, .name = u"top"_s})
        << " href=\"h.htm\" name=\"top\"";
    QTest::newRow("named anchor alone") << "<a name=x>" << link({.name = u"x"_s}) << " name=\"x\"";
    // Matching ignores case: next is read as the list's Next and written in capitals without
    // quotes. The empty Target gives no attribute at all, and the written order is fixed, so
    // effect comes before print although the tag has them the other way round.
    QTest::newRow("address, lists by any case")
        << "<A HREF=\"next.htm\" Target=\"\" rel=next rev='made' print=SILENT effect=overlay>"
        << link({.href = u"next.htm"_s,
                 .rel = u"Next"_s,
                 .rev = u"Made"_s,
                 .print = u"Silent"_s,
                 .effects = u"Overlay"_s})
        << " href=\"next.htm\" rel=NEXT rev=MADE effect=OVERLAY print=SILENT";
    QTest::newRow("a name with a target is an address")
        << "<a href=\"#x\" target=main URN=urn:x methods=GET title='T t'>"
        << link({.href = u"#x"_s,
                 .target = u"main"_s,
                 .title = u"T t"_s,
                 .urn = u"urn:x"_s,
                 .methods = u"GET"_s})
        << " href=\"#x\" Target=\"main\" URN=urn:x methods=GET title=\"T t\"";
    // With no list item to match, the value keeps the tag's spelling in the struct. Writing still
    // puts it in capitals, and the blank in it makes the quotes necessary.
    QTest::newRow("relation no item names, as written")
        << "<a href=x.htm rel=\"alternate nofollow\">"
        << link({.href = u"x.htm"_s, .rel = u"alternate nofollow"_s})
        << " href=\"x.htm\" rel=\"ALTERNATE NOFOLLOW\"";
    // The element's name, not an attribute, sets kind to link; the anchor rows leave kind at its
    // default.
    QTest::newRow("link element")
        << "<link href=\"style.css\" rel=stylesheet name=n>"
        << link({.href = u"style.css"_s, .name = u"n"_s, .rel = u"StyleSheet"_s, .kind = u"link"_s})
        << " href=\"style.css\" name=\"n\" rel=STYLESHEET";
    // The values have no place for onclick, so it is missing from the text written again.
    QTest::newRow("image in capitals")
        << "<IMG SRC=\"a.gif\" ALT='old' onclick=\"go()\">"
        << img({.src = u"a.gif"_s, .alt = u"old"_s, .start = {}}) << " src=\"a.gif\" alt=\"old\"";
    // The map's # is dropped on reading and put back on writing: "#m" becomes m, then "#m" again.
    // The text says loop=3 although loopInfinite is true, so the count comes from loop and not
    // from the flag.
    QTest::newRow("image, every attribute")
        << "<img src=a.gif dynsrc=c.avi controls loop=3 start=mouseover alt=A align=absmiddle "
           "width=20 height=30 hspace=4 vspace=5 border=1 ismap usemap=\"#m\">"
        << img({.src = u"a.gif"_s,
                .alt = u"A"_s,
                .border = u"1"_s,
                .align = u"Absmiddle"_s,
                .width = u"20"_s,
                .height = u"30"_s,
                .hSpace = u"4"_s,
                .vSpace = u"5"_s,
                .isMap = true,
                .useMap = u"m"_s,
                .dynSrc = u"c.avi"_s,
                .controls = true,
                .loop = u"3"_s,
                .loopInfinite = true,
                .start = u"MouseOver"_s})
        << " src=\"a.gif\" dynsrc=\"c.avi\" controls loop=3 start=MouseOver alt=\"A\" "
           "align=ABSMIDDLE width=20 height=30 hspace=4 vspace=5 border=1 ismap usemap=\"#m\"";
    QTest::newRow("clip without start, align no item names")
        << "<img src=a.gif dynsrc=clip.avi align=center usemap=m>"
        << img({.src = u"a.gif"_s,
                .align = u"center"_s,
                .useMap = u"m"_s,
                .dynSrc = u"clip.avi"_s,
                .start = {}})
        << " src=\"a.gif\" dynsrc=\"clip.avi\" align=CENTER usemap=\"#m\"";
    // References are neither decoded on reading nor encoded again on writing; otherwise &quot;
    // would come back as &amp;quot;.
    QTest::newRow("character references as written")
        << "<img src=\"a.gif\" alt=\"say &quot;hi&quot; &amp; go\">"
        << img({.src = u"a.gif"_s, .alt = u"say &quot;hi&quot; &amp; go"_s, .start = {}})
        << " src=\"a.gif\" alt=\"say &quot;hi&quot; &amp; go\"";
}

// These rows start from values instead of a tag. Texts are compared, not structs, because
// references are read as written and the values read back may differ from the first ones. A field
// the writer leaves out altogether goes unnoticed here.
void TestLinkTags::roundTrip_data()
{
    QTest::addColumn<Rewrite>("rewrite");
    const auto a = [](const char* element, const LinksValues& v) {
        return rewrites(element, linksValuesFrom, LinkTagAttributes, v);
    };
    const auto image = [](const ImgValues& v) {
        return rewrites("img", imgValuesFrom, ImgAttributes, v);
    };
    QTest::newRow("anchor to a name") << a("a", {.name = u"top"_s, .rel = u"Up"_s});
    QTest::newRow("named anchor") << a("a", {.name = u"top"_s, .kind = u"link"_s});
    // The quotes in the title must not end the attribute early, and the rev value has blanks and
    // is no list item; a mistake in either would change the second text.
    QTest::newRow("anchor, every box") << a("a", {.href = u"h.html"_s,
                                                  .target = u"_top"_s,
                                                  .title = u"A \"T\""_s,
                                                  .rel = u"Next"_s,
                                                  .rev = u"made by hand"_s,
                                                  .print = u"Silent"_s,
                                                  .effects = u"Overlay"_s,
                                                  .urn = u"urn:x"_s,
                                                  .methods = u"GET"_s});
    QTest::newRow("link element") << a("link", {.href = u"s.css"_s, .kind = u"link"_s});
    // Covers values that are easy to break when written: a blank in the address, quotes in alt, a
    // percent sign in width and two events joined by a comma in start.
    QTest::newRow("image, every box") << image({.src = u"a b.gif"_s,
                                                .alt = u"A \"quoted\" one"_s,
                                                .border = u"1"_s,
                                                .align = u"Middle"_s,
                                                .width = u"20%"_s,
                                                .height = u"30"_s,
                                                .hSpace = u"4"_s,
                                                .vSpace = u"5"_s,
                                                .isMap = true,
                                                .useMap = u"m"_s,
                                                .dynSrc = u"c.avi"_s,
                                                .controls = true,
                                                .loop = u"infinite"_s,
                                                .loopInfinite = true,
                                                .start = u"FileOpen,MouseOver"_s});
    QTest::newRow("image as the dialog starts, with a picture") << image({.src = u"a.gif"_s});
}

void TestLinkTags::editKeepsRemembered_data()
{
    editColumns();
    // The author gives a title and closes with the Link button; the anchor keeps its own form
    // whichever button closed the dialog.
    QTest::newRow("anchor to a name: a title given, closed with Link")
        << u"<a href=\"#top\" class=c>"_s << TagEditor(&editLinksTag)
        << remembers<TLinksDlg>(
               LinksValues{.href = u"last.htm"_s, .rel = u"Home"_s, .kind = u"link"_s})
        << ok<TLinksDlg>([](TLinksDlg& d) {
               // The remembered address, relation and kind all differ from the tag's values, so
               // one that leaked into the edit would fail here. The comparison runs before the
               // title is typed, while the dialog still shows what was loaded.
               QCOMPARE(d.values(), (LinksValues{.href = u"#top"_s}));
               d.TitleEdit->setText(u"Up"_s);
               d.LinkKind = u"link"_s;
           })
        << true << u" href=\"#top\""_s << u" href=\"#top\" title=\"Up\""_s;
}

// The dialogs are widgets and need the application object that this macro creates before the tests
// run.
QTEST_MAIN(TestLinkTags)
#include "test_link_tags.moc"
