// The page and site checks on the fixture site (tests/checks/site): every planted fault found at
// its line and column and nothing else, the pages without faults clean, the markup messages
// kept and left out, and the list the findings are shown in.

#include "checks/CheckList.h"
#include "checks/MarkupCheck.h"
#include "checks/PageCheck.h"
#include "checks/SiteCheck.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <limits>
#include <thread>
#include <vector>

using namespace vek;

namespace
{

// VEK_CHECK_SITE has to expand to a string literal, because it is joined to the slash at compile
// time.
QString sitePath(const QString& name)
{
    return QStringLiteral(VEK_CHECK_SITE "/") + name;
}

// The page's findings, its site's folder known unless told.
QList<Finding> findingsOf(const QString& page, bool siteKnown = true)
{
    QString text;
    TextEncoding encoding;
    // An unreadable page gives an empty list, which is also what a page without faults gives.
    if (!readTextFile(sitePath(page), text, encoding, nullptr)) return {};
    // A cache of its own for each call, so nothing read for one page can influence the findings of
    // the next.
    CheckCache cache;
    // An empty site folder tells checkPage that the site is unknown; rootAddressesNeedTheSite
    // relies on this to compare both cases.
    return checkPage(text, sitePath(page), siteKnown ? QStringLiteral(VEK_CHECK_SITE) : QString(),
                     cache)
        .findings;
}

// Gives one "line:column message" row per finding, in the order received. It serves as failure
// text and also as a comparison key: two equal results mean the same places, messages and order,
// but say nothing of severity, offset or length.
QString describe(const QList<Finding>& findings)
{
    QStringList out;
    // The message is put in last, so a "%1" inside it is not taken for a place marker.
    for (const Finding& f : findings)
        out << QStringLiteral("%1:%2 %3").arg(f.line).arg(f.column).arg(f.message);
    return out.join(u'\n');
}

using Pages = QList<std::pair<QString, QByteArray>>;

// Writes each page's bytes unchanged, without the Text flag, so line ends reach the disk as given.
// Stops at the first file that cannot be opened or is written short. No folders are made, so a
// name with a subfolder needs that folder to exist already.
bool writePages(const QTemporaryDir& site, const Pages& pages)
{
    for (const auto& [name, text] : pages) {
        QFile f(site.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, except initTestCase, which goes
// first wherever it stands. A slot ending in _data fills the table for the test of the same name,
// which then runs once for each row.
class ChecksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findings_data();
    void findings();
    void faultPagesHoldNothingElse_data();
    void faultPagesHoldNothingElse();
    void markupMessages_data();
    void markupMessages();
    void markupOnThreadsKeepsEachPagesRules();
    void placesAfterTextAndRawText_data();
    void placesAfterTextAndRawText();
    void untitledPageChecksNoLocalAddress();
    void rootAddressesNeedTheSite();
    void siteGroupsByPageAndFindsUnlinkedFiles();
    void siteFindsWhatEachPageFinds();
    void initTestCase();
    void listByKeyboard();
    void listSortsSeveritiesByWeight();
    void listHidesAddressesNotChecked();
    void escapeCancelsTheSiteCheck();
    void siteListFillsAsPagesAreChecked_data();
    void siteListFillsAsPagesAreChecked();
    void mapFileCircles_data();
    void mapFileCircles();

private:
    // Holds the settings written during the run. It lives as long as the test object, so a setting
    // saved by one test is still there for the tests after it.
    QTemporaryDir config_;
};

void ChecksTest::initTestCase()
{
    // Set before any CheckList is built, so that the lists start from an empty settings folder.
    // listHidesAddressesNotChecked counts on this when it expects the box to start unticked.
    qputenv("VEK_CONFIG_DIR", config_.path().toLocal8Bit());
}

// Each planted fault: the page, a piece of its message, its line and column, the text its place
// selects. more.htm has CR LF line ends, a non-ASCII letter and a tab before some findings.
void ChecksTest::findings_data()
{
    QTest::addColumn<QString>("page");
    // Just a piece of the message, but one that no other finding on the page may contain, since
    // findings() wants exactly one match.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // Compared in full with the page's source text at the finding's offset and length, so a place
    // that is off by one character fails.
    QTest::addColumn<QString>("selected");

    QTest::newRow("wrong letter case") << "faults.htm"
                                       << "is \"clean.htm\" on disk" << 4 << 17 << "Clean.htm";
    QTest::newRow("missing anchor in another page")
        << "faults.htm"
        << "No anchor \"nowhere\" in clean.htm" << 5 << 13 << "clean.htm#nowhere";
    QTest::newRow("wrong width") << "faults.htm"
                                 << "picture is 40 pixels wide" << 6 << 30 << "50";
    QTest::newRow("usemap without map") << "faults.htm"
                                        << "No map named \"nomap\"" << 7 << 64 << "#nomap";
    QTest::newRow("unclosed b") << "faults.htm"
                                << "missing </b>" << 8 << 4 << "<b>";
    QTest::newRow("missing file, after a non-ASCII letter")
        << "more.htm"
        << "\"missing.htm\" does not exist" << 3 << 15 << "missing.htm";
    QTest::newRow("file address outside")
        << "more.htm"
        << "\"file:///etc/passwd\" points outside the site" << 4 << 10 << "file:///etc/passwd";
    QTest::newRow("wrong height") << "more.htm"
                                  << "picture is 20 pixels high" << 5 << 37 << "99";
    QTest::newRow("no alt") << "more.htm"
                            << "without alt" << 6 << 1 << "<img src=\"logo.gif\">";
    QTest::newRow("unused map") << "more.htm"
                                << "Nothing uses the map \"unused\"" << 7 << 1
                                << "<map name=\"unused\">";
    QTest::newRow("area outside") << "more.htm"
                                  << "Area outside its picture (64 x 32)" << 9 << 42
                                  << "0,0,100,10";
    // A fault inside a map file is placed at the address in the page that names the file; the line
    // within the map file appears in the message alone. This row and the next therefore share the
    // place 10:10 and differ by message.
    QTest::newRow("map file figure") << "more.htm"
                                     << "fig.map line 4: unknown figure" << 10 << 10 << "fig.map";
    QTest::newRow("map file outside")
        << "more.htm"
        << "fig.map line 3: outside its picture" << 10 << 10 << "fig.map";
    QTest::newRow("network address")
        << "more.htm"
        << "Not checked (network address)" << 11 << 10 << "http://example.org/";
    QTest::newRow("repeated attribute")
        << "more.htm"
        << "repeated attribute \"class\"" << 12 << 1 << "<p class=a class=b>";
    QTest::newRow("unknown element, after a non-ASCII letter")
        << "more.htm"
        << "<blorp> is not recognized" << 13 << 6 << "<blorp>";
    QTest::newRow("misnested") << "more.htm"
                               << "unexpected i" << 14 << 4 << "<u>";
    QTest::newRow("bad attribute value, after a tab")
        << "more.htm"
        << "invalid value \"sideways\"" << 15 << 2 << "<p align=sideways>";
    QTest::newRow("missing anchor here")
        << "more.htm"
        << "No anchor \"none\" in this page" << 16 << 10 << "#none";
    QTest::newRow("an id used twice, at the second")
        << "more.htm"
        << "The id \"twice\" is used already on line 17" << 18 << 8 << "twice";
    QTest::newRow("a list inside a paragraph")
        << "more.htm"
        << "<ul> cannot be inside <p>: the paragraph ends before it" << 19 << 8 << "<ul>";
    // The message shows the address decoded, 10 characters ending in ">", while the selection
    // covers the 13 characters of the source, where that sign is written "&gt;". The length must
    // therefore come from the source and not from the decoded address.
    QTest::newRow("an escaped > in a local address")
        << "more.htm"
        << "\"page.html>\" does not exist" << 20 << 10 << "page.html&gt;";
    QTest::newRow("../ leaving the site, once, its real name not looked up")
        << "more.htm"
        << "\"../cmakelists.txt#a\" points outside the site" << 22 << 10 << "../cmakelists.txt#a";
    QTest::newRow("a corrupt picture")
        << "more.htm"
        << "the picture cannot be read: Unable to read image data" << 23 << 11 << "broken.jpg";
    QTest::newRow("a linked page that cannot be read")
        << "more.htm"
        << "unreadable.htm cannot be read: it is a folder" << 24 << 10 << "unreadable.htm#a";
    QTest::newRow("a root-relative address in a subfolder")
        << "sub/rooted.htm"
        << "\"/gone.htm\" does not exist" << 2 << 55 << "/gone.htm";
}

void ChecksTest::findings()
{
    QFETCH(QString, page);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, selected);
    const QList<Finding> found = findingsOf(page);
    QList<Finding> matching;
    for (const Finding& f : found)
        if (f.message.contains(message)) matching << f;
    // Exactly one match is wanted, so a fault told twice fails as well as one not found. A failing
    // check returns from the test here, before matching[0] is touched, and prints all the findings
    // of the page.
    QVERIFY2(matching.size() == 1, qPrintable(describe(found)));
    QCOMPARE(matching[0].line, line);
    QCOMPARE(matching[0].column, column);
    QString text;
    TextEncoding encoding;
    // The page is read the same way as in findingsOf, so offsets count the same decoded
    // characters. Offsets taken from raw bytes would drift after a non-ASCII letter.
    QVERIFY(readTextFile(sitePath(page), text, encoding, nullptr));
    QCOMPARE(text.mid(matching[0].offset, matching[0].length), selected);
}

// The fault pages hold exactly the faults of the table above; the others hold none.
void ChecksTest::faultPagesHoldNothingElse_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("count");
    QTest::newRow("faults.htm") << "faults.htm" << 5;
    QTest::newRow("more.htm") << "more.htm" << 20;
    // One more than the single row this page has in the findings table: the other is its network
    // address, which siteGroupsByPageAndFindsUnlinkedFiles sees listed under more.htm instead.
    QTest::newRow("sub/rooted.htm") << "sub/rooted.htm" << 2;
    QTest::newRow("clean.htm") << "clean.htm" << 0;
    QTest::newRow("sub/page.htm, through its base") << "sub/page.htm" << 0;
    QTest::newRow("index.htm") << "index.htm" << 0;
}

// Works together with findings(): each row there matches one finding, so when the total equals the
// number of rows nothing else was reported. A fault planted in a fixture page needs a row there
// and a higher count here.
void ChecksTest::faultPagesHoldNothingElse()
{
    QFETCH(QString, page);
    QFETCH(int, count);
    const QList<Finding> found = findingsOf(page);
    QVERIFY2(found.size() == count, qPrintable(describe(found)));
}

// The markup messages of a page: Tidy's faults kept, its other remarks left out, and the
// structure the parser shows (ids, blocks inside paragraphs).
void ChecksTest::markupMessages_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message"); // empty: nothing is reported

    QTest::newRow("no doctype, no title, unquoted values, old attributes")
        << "<body bgcolor=white leftmargin=0><img src=a.gif dynsrc=b.avi lowsrc=c.gif alt=x "
           "align=left><font size=+1>f</font><center>c</center>"
        << "";
    QTest::newRow("paragraphs and items without their end tags")
        << "<p>one<p>two<ul><li>a<li>b</ul>"
        << "";
    QTest::newRow("a custom element") << "<x-card>c</x-card>"
                                      << "";
    // The b left open could be told again for each block that follows it, so the three blocks
    // after the first paragraph show that one message is enough.
    QTest::newRow("unclosed inline element, told once") << "<p><b>x</p><p>y</p><div>z</div><p>w</p>"
                                                        << "missing </b> before </p>";
    QTest::newRow("unclosed at the end") << "<div>text"
                                         << "missing </div>";
    QTest::newRow("misnested") << "<b><i>x</b></i>"
                               << "unexpected b";
    QTest::newRow("stray end tag") << "<p>x</p></span>"
                                   << "discarding unexpected </span>";
    QTest::newRow("unknown element, told once") << "<spot>s</spot>"
                                                << "<spot> is not recognized";
    QTest::newRow("duplicate attribute") << "<a href=x href=y>d</a>"
                                         << "repeated attribute";
    QTest::newRow("bad value") << "<input type=bogus>"
                               << "invalid value \"bogus\"";
    QTest::newRow("a list inside a paragraph")
        << "<p><ul><li>x</li></ul></p>"
        << "<ul> cannot be inside <p>: the paragraph ends before it";
    QTest::newRow("a division inside a paragraph, text after it")
        << "<p>a <b>b</b><div>c</div>d</p>"
        << "<div> cannot be inside <p>: the paragraph ends before it";
    QTest::newRow("a heading inside a paragraph inside a list item")
        << "<ul><li><p>x<h3>y</h3></p></li></ul>"
        << "<h3> cannot be inside <p>: the paragraph ends before it";
    // The end tag of a paragraph is optional, so here the list simply ends it. The rows above
    // write out </p> after the block, which shows the block was meant to be inside, and those are
    // reported.
    QTest::newRow("a list after a paragraph without its end tag")
        << "<p>a<ul><li>x</li></ul><p>b</p>"
        << "";
    // In quirks mode the HTML standard lets a table stay inside an open paragraph, so the
    // paragraph is not ended and its </p> still matches.
    QTest::newRow("a table inside a paragraph of a page without doctype (quirks)")
        << "<p>a<table><tr><td>x</td></tr></table></p>"
        << "";
    QTest::newRow("the same id twice") << "<p id=a>x</p>\n<p id=b>y</p>\n<p id=a>z</p>"
                                       << "The id \"a\" is used already on line 1";
    QTest::newRow("mail and script addresses") << "<a href=\"mailto:a@b.org\">m</a> "
                                                  "<a href=\"javascript:go()\">j</a>"
                                               << "";
}

void ChecksTest::markupMessages()
{
    QFETCH(QString, body);
    QFETCH(QString, message);
    CheckCache cache;
    // No path and no site folder: the page is checked as one not yet saved.
    QList<Finding> found = checkPage(body, QString(), QString(), cache).findings;
    // Local addresses such as a.gif cannot be looked up for an unsaved page and give an Info
    // finding. Those are dropped here so that the rows speak of markup alone.
    found.removeIf([](const Finding& f) { return f.severity == Severity::Info; });
    if (message.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(describe(found)));
        return;
    }
    // Exactly one finding, which is what the rows marked "told once" depend on.
    QVERIFY2(found.size() == 1, qPrintable(describe(found)));
    QVERIFY2(found[0].message.contains(message), qPrintable(found[0].message));
}

// Tidy reads a page with an older doctype by older rules (a link holds no division there);
// pages checked at once on several threads each keep their own rules.
void ChecksTest::markupOnThreadsKeepsEachPagesRules()
{
    // The division inside the link and the one inside the caption are the places where older and
    // newer rules can disagree; the rest of the page is the same for each doctype.
    const QString body = QStringLiteral(
        "<html><head><title>t</title></head><body>\n<a href=x><div>d</div></a>\n"
        "<table><caption><div>c</div></caption><tr><td>x</td></tr></table>\n</body></html>\n");
    const QStringList pages = {
        QStringLiteral("<!DOCTYPE html>\n") + body,
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n") +
            body,
        body,
        // Tidy takes the name "HTML" in capitals for older HTML
        QStringLiteral("<!DOCTYPE HTML>\n") + body};
    // Each page is first checked with no other check running, and these results are the expected
    // ones for the threads below.
    QStringList alone;
    for (const QString& page : pages)
        alone << describe(checkMarkup(page));
    // If the two sets of rules gave the same findings, a page read by another page's rules would
    // go unnoticed and the threaded part would prove nothing.
    QVERIFY2(alone[0] != alone[1], qPrintable(alone[0]));
    // A page without doctype is read by the same rules as one with the HTML5 doctype.
    QCOMPARE(alone[2], alone[0]);
    QCOMPARE(alone[3], alone[1]);

    constexpr int kThreads = 8;
    constexpr int kRounds = 150;
    // One list for each thread, all made before the first thread starts. A thread adds to its own
    // list alone, so no lock is needed, and the vector is not resized while they run.
    std::vector<QStringList> seen(kThreads);
    std::vector<std::thread> threads;
    // The thread's number is captured by value, since the loop changes t while the threads run.
    // Differences are collected instead of being tested in the thread, because a failing QVERIFY
    // would return from the lambda and not from the test.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                // Shifts the page by thread and by round, so that pages with different rules tend
                // to be checked side by side: in round 0 thread 0 takes page 0 and thread 1 page
                // 1, in round 1 they take pages 1 and 2.
                const int p = (t + r) % int(pages.size());
                const QString got = describe(checkMarkup(pages[p]));
                if (got != alone[p]) seen[t] << QStringLiteral("page %1: %2").arg(p).arg(got);
            }
        });
    // All threads must have ended before their lists are read.
    for (std::thread& t : threads)
        t.join();
    QStringList wrong;
    for (const QStringList& s : seen)
        wrong += s;
    // value(0) gives an empty string when the list is empty, where an index would be out of range.
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 wrong, first %3")
                                             .arg(wrong.size())
                                             .arg(kThreads * kRounds)
                                             .arg(wrong.value(0))));
}

// Long text, comments, quoted '>'s and raw text before a link to a missing anchor and some
// faults of markup: each is found, and found at its own place, whatever the parser and Tidy were
// spared of the text before it.
void ChecksTest::placesAfterTextAndRawText_data()
{
    // Goes between the opening <p> and the link. It decides which line the link lands on and how
    // many faults Tidy tells for the whole page.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("faults"); // Tidy's
    // A long run without spaces followed by words and punctuation. It contains no percent sign, so
    // it can be put into the rows with arg().
    const QString text = QString(400, u'x') + QStringLiteral(" words, words; more (words) ");
    QTest::newRow("text") << text << 1 << 3;
    // The first reference has no semicolon, and the second is a number too large for 32 bits and
    // far beyond the last Unicode character.
    QTest::newRow("references") << QStringLiteral("&ampxxxxxxxxxxxx &#x4141414141; ") << 1 << 3;
    // The > inside the quotes belongs to the value and does not end the tag.
    QTest::newRow("quoted >") << QStringLiteral("<b title=\"a>%1\">b</b> ").arg(text) << 1 << 3;
    // By the HTML standard an = in this position begins an attribute's name, so the quote after it
    // opens no value and the first > does end the tag, unlike in the row above.
    QTest::newRow("= then quote") << QStringLiteral("<b =\"a>%1\">b</b> ").arg(text) << 1 << 3;
    // The HTML standard lets "--!>" end a comment, so the link after it still has to be found,
    // although Tidy is expected to report nothing on this page.
    QTest::newRow("comment") << QStringLiteral("<!-- %1 --!> %1 ").arg(text) << 1 << 0;
    // By the HTML standard "<!-->" is a complete, empty comment, and what follows is ordinary
    // text.
    QTest::newRow("short comment") << QStringLiteral("<!--> %1 ").arg(text) << 1 << 0;
    // "</titlex>" is not the end tag of the title, so the title goes on to the real one.
    QTest::newRow("title") << QStringLiteral("<title>%1</titlex>%1</title>").arg(text) << 1 << 4;
    QTest::newRow("script") << QStringLiteral("<script>a='%1<b>';</script>%1").arg(text) << 1 << 3;
    // After "<!--<script>" inside a script, the first </script> closes just the inner one; the
    // script itself ends at the second.
    QTest::newRow("script comment")
        << QStringLiteral("<script><!--<script>%1</script>%1</script>%1").arg(text) << 1 << 4;
    QTest::newRow("svg") << QStringLiteral("<svg><style>%1</style></svg>%1").arg(text) << 1 << 3;
    QTest::newRow("lines") << QStringLiteral("%1\r\n%1\n\t%1\r").arg(text) << 4 << 3;
    QTest::newRow("lines, no lone CR") << QStringLiteral("%1\r\n%1\n\t%1\n").arg(text) << 4 << 3;
    // What Tidy reads as other than text where the parser reads text
    QTest::newRow("processing instruction")
        << QStringLiteral("<?php if (a > b) { %1 } ?> %1").arg(text) << 1 << 3;
    QTest::newRow("server code") << QStringLiteral("<% %1 %> %1").arg(text) << 1 << 3;
    QTest::newRow("section") << QStringLiteral("<![CDATA[ %1 ]]> %1").arg(text) << 1 << 3;
    // A > ends a doctype even inside its quoted identifier, so the text after it belongs to the
    // page.
    QTest::newRow("quoted > in a doctype")
        << QStringLiteral("<!DOCTYPE html PUBLIC \"a>%1\"> %1").arg(text) << 1 << 4;
    QTest::newRow("zero-width no-break space")
        << QStringLiteral("\uFEFF%1</b>").arg(text) << 1 << 4;
    QTest::newRow("space before a second start tag")
        << QStringLiteral("<code>%1 <code>c</code> ").arg(text) << 1 << 4;
    QTest::newRow("doctype with identifiers")
        << QStringLiteral(
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"x.dtd\"> %1")
               .arg(text)
        << 1 << 4;
    QTest::newRow("noscript") << QStringLiteral("<noscript>%1</noscript>%1").arg(text) << 1 << 3;
    QTest::newRow("svg text")
        << QStringLiteral("<svg><path d=\"M0 0\"/><text>%1</text></svg>%1").arg(text) << 1 << 3;
    QTest::newRow("svg path") << QStringLiteral("<svg><path d=\"%1\"/></svg>%1").arg(text) << 1
                              << 3;
    // Inside svg a CDATA section is a real one, where > and </svg> are plain text. In the HTML row
    // above, the same opening starts a comment that ends at the first >.
    QTest::newRow("svg section")
        << QStringLiteral("<svg><![CDATA[ %1 > </svg> ]]></svg>%1").arg(text) << 1 << 3;
    // A <p> cannot stay inside svg and makes the parser leave it, so the style after it is an HTML
    // one again and holds raw text.
    QTest::newRow("svg left by a paragraph")
        << QStringLiteral("<svg><g><p>%1<style>%1</style>%1").arg(text) << 1 << 6;
    QTest::newRow("svg closed at once") << QStringLiteral("<svg/>%1").arg(text) << 1 << 3;
    QTest::newRow("template")
        << QStringLiteral("<template><tr><td>%1</td></tr><style>%1</style></template>%1").arg(text)
        << 1 << 6;
    // The parser moves text that stands directly in a table to before the table, so the order in
    // its tree is not the order in the source. Places have to come from the source.
    QTest::newRow("text in a table")
        << QStringLiteral("<table>%1<tr>%1<td>%1</table>").arg(text) << 1 << 3;
}

void ChecksTest::placesAfterTextAndRawText()
{
    QFETCH(QString, before);
    QFETCH(int, line);
    QFETCH(int, faults);
    // arg() applies to the last literal alone, so nothing in the text before it is searched for
    // place markers. The link comes ahead of the planted faults: an i left open, an unknown
    // element and a b left open.
    const QString page =
        QStringLiteral("<p>") + before +
        QStringLiteral("<a href=\"#gone\">x</a> <i>i</p><blorp>%1<b>b</p>").arg(QString(300, u'y'));
    CheckCache cache;
    const QList<Finding> findings = checkPage(page, QString(), QString(), cache).findings;
    QList<Finding> anchors;
    QList<Finding> markup;
    // Apart from the missing anchor, everything checkPage reports here is expected to come from
    // Tidy.
    for (const Finding& f : findings)
        (f.message.startsWith(QLatin1String("No anchor")) ? anchors : markup) << f;
    QCOMPARE(anchors.size(), 1);
    // Tidy's findings as when it reads the page whole.
    const QList<Finding> whole = checkMarkup(page);
    QCOMPARE(whole.size(), faults);
    // Equal texts also mean equally many findings, which the loop below needs before it indexes
    // both lists. The loop adds the offsets and lengths that describe() leaves out.
    QCOMPARE(describe(markup), describe(whole));
    for (qsizetype i = 0; i < whole.size(); ++i) {
        QCOMPARE(markup[i].offset, whole[i].offset);
        QCOMPARE(markup[i].length, whole[i].length);
    }
    // One past the quote, at the # itself.
    const qsizetype at = page.indexOf(QLatin1String("\"#gone\"")) + 1;
    // The later of the last LF and the last CR before the address; in a CR LF pair that is the LF.
    // On the first line both searches give -1, and adding 1 makes the line start at 0.
    const qsizetype lineStart =
        std::max(page.lastIndexOf(u'\n', at), page.lastIndexOf(u'\r', at)) + 1;
    QCOMPARE(anchors[0].offset, int(at));
    QCOMPARE(anchors[0].length, 5);
    QCOMPARE(anchors[0].line, line);
    QCOMPARE(anchors[0].column, int(at - lineStart + 1));
}

void ChecksTest::untitledPageChecksNoLocalAddress()
{
    CheckCache cache;
    // Two local addresses, so that a remark made once for the page can be told from one made for
    // each address.
    const PageReport r =
        checkPage(QStringLiteral("<a href=\"x.htm\">x</a> <a href=\"y.htm\">y</a>"), QString(),
                  QString(), cache);
    QCOMPARE(r.findings.size(), 1);
    QVERIFY(r.findings[0].message.contains(QLatin1String("not been saved")));
    QCOMPARE(r.findings[0].severity, Severity::Info);
}

// Without the site's folder an address from the site's root is not checked, said once, and
// never called missing; with it, it is checked from there.
void ChecksTest::rootAddressesNeedTheSite()
{
    const QList<Finding> unknown = findingsOf(QStringLiteral("sub/rooted.htm"), false);
    QList<Finding> notChecked;
    for (const Finding& f : unknown) {
        // Any error here would mean that an address was judged without knowing where the site's
        // root is.
        QVERIFY2(f.severity != Severity::Error, qPrintable(describe(unknown)));
        if (f.message.contains(
                QLatin1String("the site's folder is not known: run Check Site once")))
            notChecked << f;
    }
    QVERIFY2(notChecked.size() == 1, qPrintable(describe(unknown)));
    QCOMPARE(notChecked[0].severity, Severity::Info);
    QCOMPARE(notChecked[0].line, 2);
    // The same page with its site known: the remark must be gone, which shows that it came from
    // the missing folder and not from the page.
    const QString known = describe(findingsOf(QStringLiteral("sub/rooted.htm")));
    QVERIFY2(!known.contains(QLatin1String("not known")), qPrintable(known));
}

void ChecksTest::siteGroupsByPageAndFindsUnlinkedFiles()
{
    SiteCheck check;
    // Connected before start(), so the signal cannot be missed however soon the check ends.
    QSignalSpy done(&check, &SiteCheck::finished);
    check.start(QStringLiteral(VEK_CHECK_SITE));
    // Runs the event loop while it waits, for at most two minutes.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1, 120000);
    const SiteReport& r = check.report();
    // All pages checked count, with or without findings. A page without any gets no group, which
    // is why just three groups follow.
    QCOMPARE(r.pagesChecked, 7);
    QStringList pages;
    for (const FindingGroup& p : r.pages)
        pages << QFileInfo(p.page).fileName() + QLatin1Char(':') + QString::number(p.rows.size());
    // The network address more.htm and sub/rooted.htm share is listed once, at more.htm.
    QCOMPARE(pages, (QStringList{QStringLiteral("faults.htm:5"), QStringLiteral("more.htm:20"),
                                 QStringLiteral("rooted.htm:1")}));
    QStringList unlinked;
    for (const QString& f : r.unlinked.files)
        unlinked << QFileInfo(f).fileName();
    QCOMPARE(unlinked, (QStringList{QStringLiteral("orphan.gif"), QStringLiteral("orphan.htm")}));
}

// Links to anchors in pages read before and after, and in one that cannot be read: the site
// check finds on each page just what checking that page alone finds, in the same order.
void ChecksTest::siteFindsWhatEachPageFinds()
{
    QTemporaryDir site;
    // The links run in both directions between a.htm, b.htm and c.htm, so whichever page is read
    // first, some anchors are asked for before their page is checked and some after. The link to
    // d.htm leads to the folder made below.
    const Pages pages = {
        {QStringLiteral("a.htm"), "<p id=x><a href=\"c.htm#y\">c</a> <a href=\"c.htm#gone\">"
                                  "c</a>\n<b><a href=\"b.htm#gone\">b</a></p><a href=d.htm#z>"
                                  "d</a> <a href='c.htm#x'>c</a>\n"},
        {QStringLiteral("b.htm"), "<p id=y><a href=\"a.htm#x\">a</a><a href=\"a.htm#y\">a</a>"
                                  "\n<a href=\"c.htm#gone\">c</a> <a href=\"b.htm#none\">b</a>\n"},
        {QStringLiteral("c.htm"), "<h1 id=y>c</h1><a href=\"a.htm#nothing\"><i>a</a>\n"}};
    QVERIFY(writePages(site, pages));
    QVERIFY(QDir(site.path()).mkdir(QStringLiteral("d.htm"))); // a page that cannot be read
    const SiteReport report = checkSite(site.path());
    for (const auto& [name, text] : pages) {
        CheckCache cache;
        // Cleaned so that it compares equal to the page paths in the report.
        const QString path = QDir::cleanPath(site.filePath(name));
        // Checked with a fresh cache, so this page's result owes nothing to the site check or to
        // the pages before it.
        const QList<Finding> alone =
            checkPage(QString::fromUtf8(text), path, site.path(), cache).findings;
        QList<Finding> inSite;
        // The page test in the inner loop's condition skips the groups of other pages.
        for (const FindingGroup& g : report.pages)
            for (int r = 0; g.page == path && r < g.rows.size(); ++r)
                inSite << report.finding(g, r);
        QCOMPARE(describe(inSite), describe(alone));
        // Two empty lists would compare equal, so each page must really have findings.
        QVERIFY(alone.size() >= 2);
    }
}

void ChecksTest::listByKeyboard()
{
    CheckList list;
    // Shown so that the isVisible() check at the end has a meaning.
    list.show();
    list.showPage(QStringLiteral("faults.htm"), findingsOf(QStringLiteral("faults.htm")));
    QTreeView* view = list.CheckView;
    QCOMPARE(view->model()->rowCount(), 5);
    QSignalSpy chosen(&list, &CheckList::placeChosen);

    // Enter on the first row asks for the wrong-case link's address.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    // The signal carries the file, line, column and length; 9 is the length of "Clean.htm", the
    // text to select.
    QCOMPARE(chosen[0][0].toString(), sitePath(QStringLiteral("faults.htm")));
    QCOMPARE(chosen[0][1].toInt(), 4);
    QCOMPARE(chosen[0][2].toInt(), 17);
    QCOMPARE(chosen[0][3].toInt(), 9);

    // Sorted by line, last first; the rows copied as text.
    view->sortByColumn(CheckList::LineColumn, Qt::DescendingOrder);
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Warning\t8\t4\tmissing </b> before </p>\n"
                            "Error\t7\t64\tNo map named \"nomap\" in this page\n"));

    // Ctrl+A selects every row of the list.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->selectionModel()->selectedRows().size(), 5);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Each copied row ends with a line break, the last one too, so five breaks mean five rows.
    QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 5);

    QSignalSpy closed(&list, &CheckList::listClosed);
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!list.isVisible());
}

// A finding for the list tests, always in column 1; fields not set here keep their defaults.
Finding finding(Severity severity, int line, const QString& message, bool notChecked = false)
{
    Finding f;
    f.severity = severity;
    f.line = line;
    f.column = 1;
    f.message = message;
    f.notChecked = notChecked;
    return f;
}

// The shown text of one column for the top rows, in the model's current order, so it reflects both
// sorting and hidden rows.
QStringList column(const QAbstractItemModel* model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, c).data().toString();
    return out;
}

// By weight, the heaviest first; each severity in its colour, errors in red.
void ChecksTest::listSortsSeveritiesByWeight()
{
    CheckList list;
    list.showPage(QStringLiteral("p"), {finding(Severity::Info, 1, QStringLiteral("i")),
                                        finding(Severity::Warning, 2, QStringLiteral("w")),
                                        finding(Severity::Error, 3, QStringLiteral("e")),
                                        finding(Severity::Info, 4, QStringLiteral("j"))});
    // Ascending puts the heaviest first, so errors lead. Equal severities keep the order they were
    // given in, both ways: i stays before j here and in the descending order below, which is
    // therefore not the exact reverse of this one.
    list.CheckView->sortByColumn(CheckList::SeverityColumn, Qt::AscendingOrder);
    QCOMPARE(column(list.model(), CheckList::MessageColumn),
             (QStringList{QStringLiteral("e"), QStringLiteral("w"), QStringLiteral("i"),
                          QStringLiteral("j")}));
    list.CheckView->sortByColumn(CheckList::SeverityColumn, Qt::DescendingOrder);
    QCOMPARE(column(list.model(), CheckList::MessageColumn),
             (QStringList{QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("w"),
                          QStringLiteral("e")}));
    // After the descending sort the error is the last of the four rows.
    const QModelIndex error = list.model()->index(3, CheckList::SeverityColumn);
    QCOMPARE(error.data().toString(), QStringLiteral("Error"));
    QCOMPARE(error.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xC0, 0x00, 0x00));
}

// Shown only with the box ticked, which vek.ini keeps.
void ChecksTest::listHidesAddressesNotChecked()
{
    const QList<Finding> found = {
        finding(Severity::Error, 1, QStringLiteral("missing")),
        finding(Severity::Info, 2, QStringLiteral("Not checked (network address): http://x.org/"),
                true)};
    {
        // This list is destroyed at the end of the block, so the next one can know of the tick
        // from the saved setting alone.
        CheckList list;
        QVERIFY(!list.NotCheckedBox->isChecked());
        list.showPage(QStringLiteral("p"), found);
        QCOMPARE(column(list.model(), CheckList::MessageColumn),
                 QStringList{QStringLiteral("missing")});
        // Ticking the box brings the hidden row back at once, without another showPage().
        list.NotCheckedBox->setChecked(true);
        QCOMPARE(list.model()->rowCount(), 2);
    }
    CheckList again;
    QVERIFY(again.NotCheckedBox->isChecked());
    again.showPage(QStringLiteral("p"), found);
    QCOMPARE(again.model()->rowCount(), 2);
    // Also leaves the saved setting unticked for the tests that follow.
    again.NotCheckedBox->setChecked(false);
    QCOMPARE(again.model()->rowCount(), 1);
}

// Esc while a site is checked cancels it as Cancel does (the keyboard is on Cancel then); the
// pages checked so far are listed.
void ChecksTest::escapeCancelsTheSiteCheck()
{
    QTemporaryDir site;
    // Many pages, each with a fault, to keep the check running long enough for the key to arrive.
    for (int n = 0; n < 3000; ++n) {
        QFile f(site.filePath(QStringLiteral("p%1.htm").arg(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p><b>x</p>\n");
    }
    CheckList list;
    list.show();
    QSignalSpy done(&list.siteCheck(), &SiteCheck::finished);
    list.checkSite(site.path());
    // On a fast machine the check may be over already; there is then nothing to cancel, and the
    // test is skipped instead of failing.
    if (!list.siteCheck().running()) QSKIP("the check ended before Esc could be pressed");
    QTest::keyClick(list.CancelBtn, Qt::Key_Escape);
    // Cancelling is a request: the check reports its end later, through the event loop, and the
    // report is read after that.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1, 120000);
    QVERIFY(list.siteCheck().report().cancelled);
    QVERIFY(list.SummaryLabel->text().startsWith(QLatin1String("Cancelled")));
}

// Every row of the list, each group's under its title.
QString dump(const QAbstractItemModel* model)
{
    QStringList out;
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        out << group.data().toString();
        for (int r = 0; r < model->rowCount(group); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c, group).data().toString();
            out << QStringLiteral("  ") + cells.join(u'|');
        }
    }
    return out.join(u'\n');
}

// The list fills while the site is checked: a page waits for z.htm, whose check is held; the
// rows of the pages checked are there before the check ends, the current row stays on its
// finding as pages go in before it, and an address not checked moves to the first page that
// names it. At the end (or after Cancel) the list is what the whole report shows.
void ChecksTest::siteListFillsAsPagesAreChecked_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("to the end") << false;
    QTest::newRow("cancelled") << true;
}

void ChecksTest::siteListFillsAsPagesAreChecked()
{
    QFETCH(bool, cancel);
    QTemporaryDir site;
    const Pages pages = {
        // Waits for z.htm's anchors.
        {QStringLiteral("a.htm"),
         "<p><a href=\"z.htm#top\">z</a> <a href=\"http://example.org/\">x</a> <b>a</p>\n"},
        {QStringLiteral("b.htm"), "<p><a href=\"http://example.org/\">x</a> <i>b</p>\n"},
        {QStringLiteral("c.htm"), "<p><u>c</p>\n<p><a href=\"gone.htm\">gone</a></p>\n"},
        {QStringLiteral("z.htm"), "<p id=top><s>z</p>\n"}};
    QVERIFY(writePages(site, pages));
    CheckList list;
    list.show();
    FindingModel* model = list.model();
    model->setShowNotChecked(true);
    // Starts with nothing to acquire, so whoever calls acquire() waits until the test releases it.
    QSemaphore gate;
    // Must be set before the check starts. While it holds z.htm, a.htm cannot finish either,
    // because it needs the anchors of z.htm; b.htm and c.htm go ahead.
    list.siteCheck().setBeforePage([&gate](const QString& page) {
        if (page.endsWith(QLatin1String("/z.htm"))) gate.acquire();
    });
    // Frees the held page when a failing check returns early, so that the site check can end. It
    // is declared after the list and the gate, so it runs before either is destroyed. After a
    // normal run it merely adds one release that nobody waits for.
    const auto open = qScopeGuard([&gate] { gate.release(); });
    QSignalSpy done(&list.siteCheck(), &SiteCheck::finished);
    list.checkSite(site.path());
    // Watched from after the start, so a reset made when the check begins is not counted. From
    // here on rows must be inserted singly, since a reset would lose the current row.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);

    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() == 2, 120000);
    QVERIFY(list.siteCheck().running());
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("b.htm"));
    // The address and the unclosed i.
    QCOMPARE(model->rowCount(model->index(0, 0)), 2); // the address, at b.htm for now
    const QModelIndex c = model->index(1, 0);
    QCOMPARE(c.data().toString(), QStringLiteral("c.htm"));
    // These indexes hold until the model changes, so the message is kept as text and the current
    // row is asked of the view again at the end.
    const QModelIndex chosen = model->index(1, CheckList::MessageColumn, c);
    const QString message = chosen.data().toString();
    list.CheckView->setCurrentIndex(chosen);

    // Cancelled while z.htm is still held, so the cancellation is sure to come before the check's
    // end.
    if (cancel) list.siteCheck().cancel();
    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1, 120000);
    QCOMPARE(list.siteCheck().report().cancelled, cancel);
    QCOMPARE(resets.count(), 0);
    const QModelIndex current = list.CheckView->currentIndex();
    QCOMPARE(current.parent().data().toString(), QStringLiteral("c.htm"));
    QCOMPARE(current.siblingAtColumn(CheckList::MessageColumn).data().toString(), message);
    // A second model given the finished report in one go shows what the list filled step by step
    // must have arrived at.
    FindingModel whole;
    whole.setShowNotChecked(true);
    whole.setSite(list.siteCheck().report());
    QCOMPARE(dump(model), dump(&whole));
    QVERIFY(dump(model).startsWith(QLatin1String("a.htm\n")));
    // The address has moved to a.htm, the first page that names it, which leaves b.htm with its
    // unclosed i.
    QVERIFY(model->rowCount(model->index(1, 0)) == 1); // b.htm without the address
}

// A circle of a map file is read as the square around it; at int's ends the square stops there.
void ChecksTest::mapFileCircles_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<QPoint>>("points");
    // From 10,10 to 13,14 is 3 across and 4 down, so the radius is 5 and the square runs from 5,5
    // to 15,15.
    QTest::newRow("centre and edge")
        << QStringLiteral("circle a.htm 10,10 13,14") << QList<QPoint>{{5, 5}, {15, 15}};
    // The radius is 4294967294, more than an int holds. The left side is 2147483647 - 4294967294 =
    // -2147483647, which still fits; the other three sides would pass int's ends and stop there.
    // The smallest int is written as -most - 1 because its positive counterpart does not exist.
    const int most = std::numeric_limits<int>::max();
    QTest::newRow("at int's ends") << QStringLiteral("circle a.htm 2147483647,0 -2147483647,5")
                                   << QList<QPoint>{{-most, -most - 1}, {most, most}};
}

void ChecksTest::mapFileCircles()
{
    QFETCH(QString, line);
    QFETCH(QList<QPoint>, points);
    const MapFile map = parseMapFile(line);
    // A square cut off at int's ends is not a fault of the map file.
    QCOMPARE(map.faults.size(), 0);
    QCOMPARE(map.figures.size(), 1);
    QCOMPARE(map.figures[0].points, points);
}

// Makes the QApplication that the list tests need for their widgets and the clipboard. The moc
// file is included below because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(ChecksTest)
#include "test_checks.moc"
