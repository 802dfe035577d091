// The page and site checks on the fixture site (tests/checks/site): every planted fault found at
// its line and column and nothing else, the pages without faults clean, the markup messages
// kept and left out, and the list the findings are shown in.

#include "checks/CheckList.h"
#include "checks/MarkupCheck.h"
#include "checks/PageCheck.h"
#include "checks/SiteCheck.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <limits>

using namespace vek;

namespace
{

QString sitePath(const QString& name)
{
    return QStringLiteral(VEK_CHECK_SITE "/") + name;
}

QList<Finding> findingsOf(const QString& page)
{
    QString text;
    TextEncoding encoding;
    if (!readTextFile(sitePath(page), text, encoding, nullptr)) return {};
    CheckCache cache;
    return checkPage(text, sitePath(page), QStringLiteral(VEK_CHECK_SITE), cache).findings;
}

QString describe(const QList<Finding>& findings)
{
    QStringList out;
    for (const Finding& f : findings)
        out << QStringLiteral("%1:%2 %3").arg(f.line).arg(f.column).arg(f.message);
    return out.join(u'\n');
}

} // namespace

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
    void untitledPageChecksNoLocalAddress();
    void siteGroupsByPageAndFindsUnlinkedFiles();
    void listByKeyboard();
    void mapFileCircles_data();
    void mapFileCircles();
};

// Each planted fault: the page, a piece of its message, its line and column, the text its place
// selects. more.htm has CR LF line ends, a non-ASCII letter and a tab before some findings.
void ChecksTest::findings_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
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
        << "points outside the site" << 4 << 10 << "file:///etc/passwd";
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
    QVERIFY2(matching.size() == 1, qPrintable(describe(found)));
    QCOMPARE(matching[0].line, line);
    QCOMPARE(matching[0].column, column);
    QString text;
    TextEncoding encoding;
    QVERIFY(readTextFile(sitePath(page), text, encoding, nullptr));
    QCOMPARE(text.mid(matching[0].offset, matching[0].length), selected);
}

// The fault pages hold exactly the faults of the table above; the others hold none.
void ChecksTest::faultPagesHoldNothingElse_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("count");
    QTest::newRow("faults.htm") << "faults.htm" << 5;
    QTest::newRow("more.htm") << "more.htm" << 14;
    QTest::newRow("clean.htm") << "clean.htm" << 0;
    QTest::newRow("sub/page.htm, through its base") << "sub/page.htm" << 0;
    QTest::newRow("index.htm") << "index.htm" << 0;
}

void ChecksTest::faultPagesHoldNothingElse()
{
    QFETCH(QString, page);
    QFETCH(int, count);
    const QList<Finding> found = findingsOf(page);
    QVERIFY2(found.size() == count, qPrintable(describe(found)));
}

// Tidy's messages: the faults kept, its other remarks left out.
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
}

void ChecksTest::markupMessages()
{
    QFETCH(QString, body);
    QFETCH(QString, message);
    const QList<Finding> found = checkMarkup(body);
    if (message.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(describe(found)));
        return;
    }
    QVERIFY2(found.size() == 1, qPrintable(describe(found)));
    QVERIFY2(found[0].message.contains(message), qPrintable(found[0].message));
}

void ChecksTest::untitledPageChecksNoLocalAddress()
{
    CheckCache cache;
    const PageReport r =
        checkPage(QStringLiteral("<a href=\"x.htm\">x</a> <a href=\"y.htm\">y</a>"), QString(),
                  QString(), cache);
    QCOMPARE(r.findings.size(), 1);
    QVERIFY(r.findings[0].message.contains(QLatin1String("not been saved")));
    QCOMPARE(r.findings[0].severity, Severity::Info);
}

void ChecksTest::siteGroupsByPageAndFindsUnlinkedFiles()
{
    SiteCheck check;
    QSignalSpy done(&check, &SiteCheck::finished);
    check.start(QStringLiteral(VEK_CHECK_SITE));
    QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1, 120000);
    const SiteReport& r = check.report();
    QCOMPARE(r.pagesChecked, 6);
    QStringList pages;
    for (const PageReport& p : r.pages)
        pages << QFileInfo(p.page).fileName() + QLatin1Char(':') +
                     QString::number(p.findings.size());
    QCOMPARE(pages, (QStringList{QStringLiteral("faults.htm:5"), QStringLiteral("more.htm:14")}));
    QStringList unlinked;
    for (const Finding& f : r.unlinked)
        unlinked << QFileInfo(f.page).fileName();
    QCOMPARE(unlinked, (QStringList{QStringLiteral("orphan.gif"), QStringLiteral("orphan.htm")}));
}

void ChecksTest::listByKeyboard()
{
    CheckList list;
    list.show();
    list.showPage(QStringLiteral("faults.htm"), findingsOf(QStringLiteral("faults.htm")));
    QTreeView* view = list.CheckView;
    QCOMPARE(view->model()->rowCount(), 5);
    QSignalSpy chosen(&list, &CheckList::placeChosen);

    // Enter on the first row asks for the wrong-case link's address.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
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

    QSignalSpy closed(&list, &CheckList::listClosed);
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!list.isVisible());
}

// A circle of a map file is read as the square around it; at int's ends the square stops there.
void ChecksTest::mapFileCircles_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::newRow("centre and edge")
        << QStringLiteral("circle a.htm 10,10 13,14") << QList<QPoint>{{5, 5}, {15, 15}};
    const int most = std::numeric_limits<int>::max();
    QTest::newRow("at int's ends") << QStringLiteral("circle a.htm 2147483647,0 -2147483647,5")
                                   << QList<QPoint>{{-most, -most - 1}, {most, most}};
}

void ChecksTest::mapFileCircles()
{
    QFETCH(QString, line);
    QFETCH(QList<QPoint>, points);
    const MapFile map = parseMapFile(line);
    QCOMPARE(map.faults.size(), 0);
    QCOMPARE(map.figures.size(), 1);
    QCOMPARE(map.figures[0].points, points);
}

QTEST_MAIN(ChecksTest)
#include "test_checks.moc"
