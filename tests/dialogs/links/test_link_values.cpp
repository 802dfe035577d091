// The links and image dialogs' values as plain data: the markup rules on values alone, and each
// dialog showing the values it was given.

#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinkValues.h"
#include "dialogs/links/LinksDlg.h"

#include <QTest>

using namespace vek;

// Makes the structs known to Qt's meta-type system, through which table columns hold their cells.
// The macro has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(vek::LinksValues)
Q_DECLARE_METATYPE(vek::ImgValues)

namespace
{

// The address of a link with the given element kind; the other fields are empty.
LinksValues linkTo(const char* href, const char* kind = "a")
{
    LinksValues v;
    v.href = QLatin1String(href);
    v.kind = QLatin1String(kind);
    return v;
}

// Every field has a different text, so two controls swapped in the dialog would show up as a
// mismatch. "made by hand" stands for text typed into a box, and kind is "link" because "a" is the
// usual one.
LinksValues everyLinkField()
{
    LinksValues v;
    v.href = QStringLiteral("h.html");
    v.target = QStringLiteral("_top");
    v.name = QStringLiteral("n");
    v.title = QStringLiteral("T");
    v.rel = QStringLiteral("Next");
    v.rev = QStringLiteral("made by hand");
    v.print = QStringLiteral("Silent");
    v.effects = QStringLiteral("Overlay");
    v.urn = QStringLiteral("urn:x");
    v.methods = QStringLiteral("GET");
    v.kind = QStringLiteral("link");
    return v;
}

ImgValues picture(const char* src)
{
    ImgValues v;
    v.src = QLatin1String(src);
    return v;
}

// The text fields all differ from one another, the flags are all on, and start is MouseOver rather
// than the FileOpen it begins with, so a field left at its starting value is noticed.
ImgValues everyImgField()
{
    ImgValues v;
    v.src = QStringLiteral("a.gif");
    v.alt = QStringLiteral("A");
    v.border = QStringLiteral("1");
    v.align = QStringLiteral("Middle");
    v.width = QStringLiteral("20");
    v.height = QStringLiteral("30");
    v.hSpace = QStringLiteral("4");
    v.vSpace = QStringLiteral("5");
    v.isMap = true;
    v.useMap = QStringLiteral("m");
    v.dynSrc = QStringLiteral("c.avi");
    v.controls = true;
    v.loop = QStringLiteral("3");
    v.loopInfinite = true;
    v.start = QStringLiteral("MouseOver");
    return v;
}

} // namespace

// The first two tests call the markup functions on plain values and need no dialog. The round
// trips build a new dialog for each row and check that it gives back the values it was set to.
class TestLinkValues : public QObject
{
    Q_OBJECT

private slots:
    void linkMarkup_data();
    void linkMarkup();
    void imgAttributes_data();
    void imgAttributes();
    void linksRoundTrip_data();
    void linksRoundTrip();
    void imgRoundTrip_data();
    void imgRoundTrip();
};

void TestLinkValues::linkMarkup_data()
{
    QTest::addColumn<LinksValues>("values");
    QTest::addColumn<QString>("startTag");
    QTest::addColumn<bool>("endTag");

    // The expected text is the inside of the start tag, without angle brackets. With nothing to
    // write it is empty, yet endTag remains true; only the link element turns it off.
    QTest::newRow("neither name nor address") << LinksValues{} << "" << true;
    LinksValues onlyTitle;
    onlyTitle.title = QStringLiteral("t");
    QTest::newRow("a title alone writes nothing") << onlyTitle << "" << true;
    QTest::newRow("anchor with an address")
        << linkTo("a.html") << "a href=\"a.html\" Target=\"\"" << true;
    QTest::newRow("link element, no end tag")
        << linkTo("s.css", "link") << "link href=\"s.css\" Target=\"\"" << false;
    LinksValues targeted = linkTo("x.html");
    targeted.target = QStringLiteral("_blank");
    QTest::newRow("target") << targeted << "a href=\"x.html\" Target=\"_blank\"" << true;
    // A name takes precedence over address and target, so both are filled in here to prove that
    // they are dropped, including the Target that an address would bring.
    LinksValues named;
    named.name = QStringLiteral("top");
    named.href = QStringLiteral("ignored.html");
    named.target = QStringLiteral("ignored");
    QTest::newRow("a name after Anchor: an address to it") << named << "a href=\"#top\"" << true;
    // Only the kind changes, and the same name turns from href="#top" into name="top". The element
    // is still a, not link, and keeps its end tag. The row above holds its own copy, so changing
    // named does not affect it.
    named.kind = QStringLiteral("link");
    QTest::newRow("a name after Link: the anchor itself") << named << "a name=\"top\"" << true;
    LinksValues quoted = linkTo("a\"b");
    QTest::newRow("a quote in the address") << quoted << "a href=\"a&quot;b\" Target=\"\"" << true;
    // The fields are set in a different order from the expected one, which is rel, rev, URN,
    // methods, effect, print, title. URN and methods keep their letters as typed, while the
    // relations, effect and print go to capitals.
    LinksValues hints = linkTo("h");
    hints.rel = QStringLiteral("Next");
    hints.rev = QStringLiteral("made");
    hints.urn = QStringLiteral("urn:a");
    hints.methods = QStringLiteral("get");
    hints.effects = QStringLiteral("New");
    hints.print = QStringLiteral("Sidebar");
    hints.title = QStringLiteral("A \"T\"");
    QTest::newRow("hints in order, relations, effect and print in capitals, title last")
        << hints
        << "a href=\"h\" Target=\"\" rel=NEXT rev=MADE URN=urn:a methods=get effect=NEW "
           "print=SIDEBAR title=\"A &quot;T&quot;\""
        << true;
    // A relation goes unquoted when it is one word, as NEXT above, and quoted when it holds a
    // blank.
    LinksValues blank = linkTo("h");
    blank.rel = QStringLiteral("up next");
    QTest::newRow("a typed relation with a blank quoted")
        << blank << "a href=\"h\" Target=\"\" rel=\"UP NEXT\"" << true;
}

void TestLinkValues::linkMarkup()
{
    // QFETCH finds a cell by the variable's name and type, so both must match the columns added in
    // linkMarkup_data.
    QFETCH(LinksValues, values);
    QFETCH(QString, startTag);
    QFETCH(bool, endTag);
    const LinkMarkup m = LinkMarkupOf(values);
    QCOMPARE(m.startTag, startTag);
    QCOMPARE(m.endTag, endTag);
}

void TestLinkValues::imgAttributes_data()
{
    QTest::addColumn<ImgValues>("values");
    QTest::addColumn<QString>("expected");

    // Starts from a full set of values and empties just src, which shows that src alone decides
    // whether anything is written.
    ImgValues noSrc = everyImgField();
    noSrc.src.clear();
    QTest::newRow("no Src: nothing, whatever else is set") << noSrc << "";
    QTest::newRow("src alone") << picture("a.gif") << " src=\"a.gif\"";
    // The start is not set here: FileOpen comes from the starting values of ImgValues and appears
    // as soon as there is a clip.
    ImgValues clip = picture("a.gif");
    clip.dynSrc = QStringLiteral("c.avi");
    QTest::newRow("clip with the start it starts with")
        << clip << " src=\"a.gif\" dynsrc=\"c.avi\" start=FileOpen";
    clip.start.clear();
    QTest::newRow("clip, no start chosen") << clip << " src=\"a.gif\" dynsrc=\"c.avi\"";
    clip.controls = true;
    // The loop text is present but loopInfinite is still off, so the expected text has no loop.
    // The next row changes only that flag, and loop=infinite appears between controls and start.
    clip.loop = QStringLiteral("infinite");
    clip.start = QStringLiteral("FileOpen,MouseOver");
    QTest::newRow("clip controls and both starts; a loop without Infinite is not written")
        << clip << " src=\"a.gif\" dynsrc=\"c.avi\" controls start=FileOpen,MouseOver";
    clip.loopInfinite = true;
    QTest::newRow("loop written only with Infinite ticked")
        << clip
        << " src=\"a.gif\" dynsrc=\"c.avi\" controls loop=infinite start=FileOpen,MouseOver";
    // Controls and loop are set as in the rows above, and FileOpen is still the start, but with
    // dynSrc empty all three are left out.
    ImgValues noClip = picture("a.gif");
    noClip.controls = true;
    noClip.loop = QStringLiteral("2");
    noClip.loopInfinite = true;
    QTest::newRow("clip pieces need a clip") << noClip << " src=\"a.gif\"";
    QTest::newRow("every piece in its order")
        << everyImgField()
        << " src=\"a.gif\" dynsrc=\"c.avi\" controls loop=3 start=MouseOver alt=\"A\" "
           "align=MIDDLE width=20 height=30 hspace=4 vspace=5 border=1 ismap usemap=\"#m\"";
    // Quoting of the sizes depends on the text: 50% stays bare, while the = in a=b forces quotes.
    // src and alt are quoted in any case, and bare quotes inside alt become &quot;.
    ImgValues typed = picture("a b.gif");
    typed.alt = QStringLiteral("say \"hi\"");
    typed.align = QStringLiteral("absMiddle");
    typed.width = QStringLiteral("50%");
    typed.border = QStringLiteral("a=b");
    QTest::newRow("quoting and typed align in capitals")
        << typed
        << " src=\"a b.gif\" alt=\"say &quot;hi&quot;\" align=ABSMIDDLE width=50% border=\"a=b\"";
}

void TestLinkValues::imgAttributes()
{
    QFETCH(ImgValues, values);
    QFETCH(QString, expected);
    QCOMPARE(ImgAttributes(values), expected);
}

void TestLinkValues::linksRoundTrip_data()
{
    QTest::addColumn<LinksValues>("values");
    QTest::newRow("every control set") << everyLinkField();
    QTest::newRow("as it starts") << LinksValues{};
}

// Sets the dialog twice. The first set fills every control with something else, so a control that
// setValues leaves untouched the second time still shows its old text and fails the last
// comparison.
void TestLinkValues::linksRoundTrip()
{
    QFETCH(LinksValues, values);
    TLinksDlg dlg;
    LinksValues other = everyLinkField();
    // Turns "h.html" into "h.html2" and "Next" into "Next2". The latter names no list item, so the
    // dialog must also give back typed text unchanged.
    for (QString* s : {&other.href, &other.target, &other.name, &other.title, &other.rel,
                       &other.rev, &other.print, &other.effects, &other.urn, &other.methods})
        s->append(QLatin1Char('2'));
    // The kind is a choice between two words, so it is switched rather than given a suffix.
    other.kind = QStringLiteral("a");
    dlg.setValues(other);
    QCOMPARE(dlg.values(), other);
    // In the row with the starting values this has to empty every text box, for example href from
    // "h.html2" to "".
    dlg.setValues(values);
    QCOMPARE(dlg.values(), values);
}

void TestLinkValues::imgRoundTrip_data()
{
    QTest::addColumn<ImgValues>("values");
    QTest::newRow("every control set") << everyImgField();
    QTest::newRow("as it starts") << ImgValues{};
    // The starting values already have FileOpen chosen, so an empty start needs a row of its own.
    ImgValues noStart = picture("x");
    noStart.start.clear();
    QTest::newRow("no start chosen") << noStart;
}

void TestLinkValues::imgRoundTrip()
{
    QFETCH(ImgValues, values);
    TImgDlg dlg;
    ImgValues other = everyImgField();
    for (QString* s :
         {&other.src, &other.alt, &other.border, &other.align, &other.width, &other.height,
          &other.hSpace, &other.vSpace, &other.useMap, &other.dynSrc, &other.loop})
        s->append(QLatin1Char('2'));
    // The flags take the opposite of everyImgField, so in the first row each has to go from off to
    // on. The start is a fixed choice like the kind of a link, so it gets another valid value
    // instead of a suffix.
    other.isMap = other.controls = other.loopInfinite = false;
    other.start = QStringLiteral("FileOpen,MouseOver");
    dlg.setValues(other);
    QCOMPARE(dlg.values(), other);
    dlg.setValues(values);
    QCOMPARE(dlg.values(), values);
}

QTEST_MAIN(TestLinkValues)
#include "test_link_values.moc"
