// Find and Replace in Site and Rename or Move on small sites written for each case: what is
// found, the bytes written (charset, line ends, byte-order mark kept), a page open in a window
// changed there, every reference mended, and the whole step taken back.

#include "app/SiteWork.h"
#include "common/FrameFixture.h"
#include "site/SiteLinks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace vek
{

using test::FrameFixture;

// Drives search, replace and move over real files in a temporary folder and compares the bytes on
// disk. A data row writes its files, the search or the move plan yields a report, the report's
// edits are applied, and the undo record from that step must bring back what was first written.
// One frame window serves the whole run and supplies the texts of open pages to the replace cases.
// Before a case the folder is emptied and after it the documents are closed, so rows share no
// files or windows.
class SiteTest : public QObject
{
    Q_OBJECT
    FrameFixture fx;
    QTemporaryDir site;

    QString path(const QString& name) const { return site.path() + u'/' + name; }
    // Parent folders are made first, so a name such as d/e/page.htm works on an empty site.
    // Without the Text flag the bytes reach the disk as given. A failed QVERIFY leaves only this
    // helper; the calling test goes on, marked as failed.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as "(missing)", so a comparison tells it from an empty
    // file.
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

private Q_SLOTS:
    void initTestCase() { fx.openFrame(); }
    void cleanupTestCase() { fx.close(); }
    void init()
    {
        QDir(site.path()).removeRecursively();
        QDir().mkpath(site.path());
    }
    void cleanup() { fx.closeDocuments(); }

    void findReplace_data();
    void findReplace();
    void skippedFiles();
    void moveMendsLinks_data();
    void moveMendsLinks();
};

void SiteTest::findReplace_data()
{
    QTest::addColumn<QByteArray>("bytes"); // page.htm on disk
    // A null string, not an empty one, means that the page is not open; findReplace() tests
    // isNull().
    QTest::addColumn<QString>("unsaved");  // the text of its window, when it is open
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("flags"); // c: match case, w: whole word, r: expression
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("hits");       // line:column:length, ...
    QTest::addColumn<QByteArray>("written"); // page.htm after Replace
    QTest::addColumn<QString>("windowAfter");

    // Columns count characters from 1, not bytes: é takes two bytes, yet the second word starts at
    // column 13. The accented café is no match for cafe.
    QTest::newRow("UTF-8, LF, without case")
        << QByteArray("<p>caf\xc3\xa9 and cafe</p>\n<p>Cafe</p>\n") << QString()
        << QStringLiteral("cafe") << QString() << QStringLiteral("bar")
        << QStringLiteral("1:13:4,2:4:4") << QByteArray("<p>caf\xc3\xa9 and bar</p>\n<p>bar</p>\n")
        << QString();
    // é exists in Windows-1252 and is written as the byte E9; the arrow U+2192 does not, so it
    // becomes a reference with its code in decimal, 8594.
    QTest::newRow("Windows-1252 page stays 1252, CR LF, a reference for what it cannot hold")
        << QByteArray("<meta charset=windows-1252>\r\n<p>na\xefve caf\xe9</p>\r\n") << QString()
        << QStringLiteral("caf\u00e9") << QStringLiteral("c")
        << QStringLiteral("\u00e9t\u00e9 \u2192") << QStringLiteral("2:10:4")
        << QByteArray("<meta charset=windows-1252>\r\n<p>na\xefve \xe9t\xe9 &#8594;</p>\r\n")
        << QString();
    // The o of two, the break and the t of three make the hit 2:3:3. Only that LF goes; the CR LF
    // before it and the lone CR after it stay.
    QTest::newRow("byte-order mark and mixed line ends, a match across a break")
        << QByteArray("\xef\xbb\xbfone\r\ntwo\nthree\rfour\r\n") << QString()
        << QStringLiteral("o\\nt") << QStringLiteral("r") << QStringLiteral("O T")
        << QStringLiteral("2:3:3") << QByteArray("\xef\xbb\xbfone\r\ntwO Three\rfour\r\n")
        << QString();
    // The first hit is 8 characters long, so after the blank the second starts at column 10; its
    // capital B matches because the c flag is absent.
    QTest::newRow("expression groups, \\1 and $1")
        << QByteArray("<b>x</b> <B>yy</B>\n") << QString() << QStringLiteral("<b>(\\w+)</b>")
        << QStringLiteral("r") << QStringLiteral("<strong>\\1</strong><!--$1-->")
        << QStringLiteral("1:1:8,1:10:9")
        << QByteArray("<strong>x</strong><!--x--> <strong>yy</strong><!--yy-->\n") << QString();
    // An underscore ends a word here, so cat_ at column 12 is a hit, while the cat inside concat
    // is not.
    QTest::newRow("whole word, at the start and before a delimiter")
        << QByteArray("cat concat cat_ cat.\n") << QString() << QStringLiteral("cat")
        << QStringLiteral("w") << QStringLiteral("dog") << QStringLiteral("1:1:3,1:12:3,1:17:3")
        << QByteArray("dog concat dog_ dog.\n") << QString();
    // The window holds two matches and the disk one, so two hits show that the window's text is
    // searched. The replacement goes into the window alone and the file keeps its bytes.
    QTest::newRow("a page open with unsaved changes is changed in its window")
        << QByteArray("<p>old</p>\n") << QStringLiteral("<p>old new old</p>\n")
        << QStringLiteral("old") << QStringLiteral("c") << QStringLiteral("NEW")
        << QStringLiteral("1:4:3,1:12:3") << QByteArray("<p>old</p>\n")
        << QStringLiteral("<p>NEW new NEW</p>\n");
}

void SiteTest::findReplace()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unsaved);
    QFETCH(QString, what);
    QFETCH(QString, flags);
    QFETCH(QString, with);
    QFETCH(QString, hits);
    QFETCH(QByteArray, written);
    QFETCH(QString, windowAfter);
    write(QStringLiteral("page.htm"), bytes);
    // Contains words that the rows look for, but .txt is not among the kinds searched;
    // filesSearched below must stay 1.
    write(QStringLiteral("other.txt"), "cafe old cat");
    TEditForm* doc = nullptr;
    if (!unsaved.isNull()) {
        doc = fx.frame->OpenChildParam(path(QStringLiteral("page.htm")));
        QVERIFY(doc);
        doc->Memo1->selectAll();
        doc->Memo1->replaceSelection(unsaved);
        QVERIFY(doc->Memo1->isModified());
    }
    SiteWork& work = *fx.frame->siteWork();
    const SiteQuery query{
        what, flags.contains(u'c'), flags.contains(u'w'), flags.contains(u'r'), true, with};
    // work.texts() hands over the texts of open windows, so an unsaved page is searched as it
    // stands there.
    const SiteSearchReport report =
        searchSite(site.path(), siteKindPatterns(defaultSiteKinds()), query, work.texts());
    QStringList found;
    for (const PageResult& p : report.pages)
        for (const SiteHit& h : p.hits)
            found << QStringLiteral("%1:%2:%3").arg(h.line).arg(h.column).arg(h.length);
    QCOMPARE(found.join(u','), hits);
    QCOMPARE(report.filesSearched, 1);

    const SiteEditResult done = applySiteEdits(report.edits([](int, int) { return true; }), &work);
    QVERIFY2(done.problems.isEmpty(), qPrintable(done.problems.join(u'\n')));
    QCOMPARE(read(QStringLiteral("page.htm")), written);
    // An open page changes in its window and stays unsaved, so no backup is made; a closed page is
    // written to disk, with its former bytes in page.BAK.
    if (doc) {
        QCOMPARE(doc->Memo1->text(), windowAfter);
        QVERIFY(doc->Memo1->isModified());
        QVERIFY(!QFile::exists(path(QStringLiteral("page.BAK"))));
    } else {
        QCOMPARE(read(QStringLiteral("page.BAK")), bytes);
    }

    const SiteEditResult back = undoSiteEdits(done.undo, &work);
    QVERIFY2(back.problems.isEmpty(), qPrintable(back.problems.join(u'\n')));
    QCOMPARE(read(QStringLiteral("page.htm")), bytes);
    if (doc) QCOMPARE(doc->Memo1->text(), unsaved);
}

void SiteTest::skippedFiles()
{
    write(QStringLiteral("a.htm"), "word\n");
    // The length is given because a plain C string would end at the NUL: 4 + 1 + 4 = 9 bytes.
    write(QStringLiteral("bin.htm"), QByteArray("word\0word", 9));
    QFile huge(path(QStringLiteral("huge.htm")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(kLargestTextFile + 1)); // sparse: takes no room
    huge.close();
    // The link points back to the folder being searched, so following it would never end. Its name
    // does not match *.htm, yet it must be reported.
    QVERIFY(QFile::link(site.path(), path(QStringLiteral("loop"))));
    QVERIFY(QFile::link(path(QStringLiteral("gone.htm")), path(QStringLiteral("broken.htm"))));
    const SiteSearchReport report =
        searchSite(site.path(), {QStringLiteral("*.htm")}, SiteQuery{QStringLiteral("word")});
    QCOMPARE(report.hitCount(), 1);
    QStringList reasons;
    // A reason may contain the temporary path, which differs from run to run, so NAME takes its
    // place. Sorting makes the result independent of the order in which the folder is read.
    for (const SkippedFile& s : report.skipped)
        reasons << QFileInfo(s.path).fileName() + u'=' +
                       QString(s.reason).replace(s.path, QStringLiteral("NAME"));
    reasons.sort();
    QCOMPARE(reasons.join(u'|'),
             QStringLiteral("bin.htm=NAME is not a text file (it contains NUL "
                            "bytes).|broken.htm=unreadable: a broken symbolic link|"
                            "huge.htm=over 256 MB|loop=a symbolic-link loop"));
}

void SiteTest::moveMendsLinks_data()
{
    // Files as "name=text" lines; ROOT stands for the site's folder.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("after"); // the files that change, as they end
    // B.htm differs from the moved b.htm in case only and stays, because moveMendsLinks() turns
    // down such hits. A bare #top names the page it stands in and needs no change.
    QTest::newRow("into a subfolder: fragments and queries kept, usemap's page part, case apart")
        << QStringList{QStringLiteral("b.htm=<p id=top>b</p>"),
                       QStringLiteral(
                           "a.htm=<a href=\"b.htm#top\">1</a><a href='b.htm?x=1&amp;y'>2"
                           "</a><a href=b.htm>3</a><img usemap=\"b.htm#m\"><a href=\"B.htm\">"
                           "4</a><a href=\"#top\">5</a>")}
        << QStringLiteral("b.htm") << QStringLiteral("sub/c.htm")
        << QStringList{
               QStringLiteral("a.htm=<a href=\"sub/c.htm#top\">1</a><a href='sub/c.htm?x=1&amp;y'>"
                              "2</a><a href=sub/c.htm>3</a><img usemap=\"sub/c.htm#m\"><a "
                              "href=\"B.htm\">4</a><a href=\"#top\">5</a>")};
    // A relative reference stays relative and one from the root stays so: /img/p.gif becomes
    // /pics/new%20name.gif. The blank in the new name is written %20, which also keeps the
    // unquoted src in one piece.
    QTest::newRow("a picture: src, background, url() in style and <style>, from a deeper page")
        << QStringList{QStringLiteral("img/p.gif=GIF89a"),
                       QStringLiteral(
                           "d/e/page.htm=<body background=\"../../img/p.gif\"><img "
                           "src=../../img/p.gif lowsrc=\"/img/p.gif\"><div style=\"background: "
                           "url( '../../img/p.gif' )\"></div><style>p{background:url(../../img/"
                           "p.gif)}</style>")}
        << QStringLiteral("img/p.gif") << QStringLiteral("pics/new name.gif")
        << QStringList{
               QStringLiteral("d/e/page.htm=<body background=\"../../pics/new%20name.gif\"><img "
                              "src=../../pics/new%20name.gif lowsrc=\"/pics/new%20name.gif\"><div "
                              "style=\"background: url( '../../pics/new%20name.gif' )\"></div>"
                              "<style>p{background:url(../../pics/new%20name.gif)}</style>")};
    // The map's first line starts with # and is a comment, so the name in it stays. The poly line
    // keeps both its leading slash and its #q.
    QTest::newRow("map file lines and file: URLs; network addresses left alone")
        << QStringList{QStringLiteral("b.htm=b"),
                       QStringLiteral(
                           "fig.map=# b.htm\nrect b.htm 0,0 9,9\ncircle http://x/b.htm 1,1 2,2\n"
                           "poly /b.htm#q 1,1 2,2 3,3\n"),
                       QStringLiteral("a.htm=<a href=\"file://ROOT/b.htm\">1</a><a "
                                      "href=\"http://e.org/b.htm\">2</a>")}
        << QStringLiteral("b.htm") << QStringLiteral("x/b.htm")
        << QStringList{QStringLiteral(
                           "fig.map=# b.htm\nrect x/b.htm 0,0 9,9\ncircle http://x/b.htm 1,1 2,2\n"
                           "poly /x/b.htm#q 1,1 2,2 3,3\n"),
                       QStringLiteral("a.htm=<a href=\"file://ROOT/x/b.htm\">1</a><a "
                                      "href=\"http://e.org/b.htm\">2</a>")};
    // The page moves up two folders, so ../../index.htm becomes index.htm and pic.gif becomes
    // sub/deep/pic.gif. Its link to itself by name follows the new name, while
    // ../../../outside.htm climbs above the site's root and is left as written.
    QTest::newRow("a moved page's own links, out of the site left alone")
        << QStringList{QStringLiteral("index.htm=<a href=\"sub/deep/p.htm#y\">p</a>"),
                       QStringLiteral("sub/deep/pic.gif=GIF89a"),
                       QStringLiteral(
                           "sub/deep/p.htm=<a href=\"../../index.htm\">i</a><img src=\"pic.gif\">"
                           "<a href=\"#x\">x</a><a href=\"p.htm#y\">y</a><a href=\"/index.htm\">r"
                           "</a><a href=\"../../../outside.htm\">o</a><a "
                           "href=\"mailto:a@b\">m</a>")}
        << QStringLiteral("sub/deep/p.htm") << QStringLiteral("q.htm")
        << QStringList{
               QStringLiteral("index.htm=<a href=\"q.htm#y\">p</a>"),
               QStringLiteral(
                   "q.htm=<a href=\"index.htm\">i</a><img src=\"sub/deep/pic.gif\">"
                   "<a href=\"#x\">x</a><a href=\"q.htm#y\">y</a><a href=\"/index.htm\">r"
                   "</a><a href=\"../../../outside.htm\">o</a><a href=\"mailto:a@b\">m</a>")};
}

void SiteTest::moveMendsLinks()
{
    QFETCH(QStringList, files);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, after);
    const QString root = QDir::cleanPath(site.path());
    QHash<QString, QByteArray> before;
    for (const QString& f : files) {
        // Only the first = parts name from text, so those in attributes such as href= survive.
        const QString name = f.section(u'=', 0, 0);
        const QByteArray text = f.section(u'=', 1).replace(QStringLiteral("ROOT"), root).toUtf8();
        write(name, text);
        before.insert(name, text);
    }
    const MovePlan plan = planMove(root, path(from), path(to));
    // p is the page's index and i the hit's index in it. Hits that differ in case are refused;
    // value() gives false where nothing is recorded, so other hits pass.
    const SiteEditResult done = applySiteEdits(plan.report.edits([&](int p, int i) {
        return !plan.report.pages.at(p).otherCase.value(i);
    }),
                                               nullptr, plan.move);
    QVERIFY2(done.problems.isEmpty(), qPrintable(done.problems.join(u'\n')));
    QVERIFY(!QFile::exists(path(from)));
    QVERIFY(QFile::exists(path(to)));
    for (const QString& f : after)
        QCOMPARE(QString::fromUtf8(read(f.section(u'=', 0, 0))),
                 f.section(u'=', 1).replace(QStringLiteral("ROOT"), root));

    const SiteEditResult back = undoSiteEdits(done.undo, nullptr);
    QVERIFY2(back.problems.isEmpty(), qPrintable(back.problems.join(u'\n')));
    // The keys are the old names: had the move not been undone, the moved file would read as
    // "(missing)".
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(read(it.key()), it.value());
}

} // namespace vek

QTEST_MAIN(vek::SiteTest)
#include "test_site.moc"
