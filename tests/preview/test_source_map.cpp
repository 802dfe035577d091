// The live preview's mapping between places in the drawn page (a DOM node's path and an offset
// in its text) and places in the source.

#include "preview/SourceMap.h"

#include <QTest>

using vek::DomPlace;
using vek::SourceMap;

class SourceMapTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickToSource_data();
    void clickToSource();
    void caretToElement_data();
    void caretToElement();
};

// Each source marks with '|' where the caret must land (the mark is not part of the page).
// Paths count every child node of the DOM from <html> down: [1] is <body> after <head>.
void SourceMapTest::clickToSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("offset");
    const QString page = QStringLiteral("<html><head></head><body>%1</body></html>");
    auto row = [&](const char* name, const char* body, QList<int> path, int offset) {
        QTest::newRow(name) << page.arg(QString::fromUtf8(body)) << path << offset;
    };
    row("after an entity", "<p>caf&eacute;| au lait</p>", {1, 0, 0}, 4);
    row("before an entity", "<p>caf|&eacute; au lait</p>", {1, 0, 0}, 3);
    row("numeric and legacy references", "<p>&#xE9;t&copy|2 x</p>", {1, 0, 0}, 3);
    row("a reference beyond the first plane counts two", "<p>&#x1F600;|z</p>", {1, 0, 0}, 2);
    row("a lone ampersand", "<p>a & |b</p>", {1, 0, 0}, 4);
    row("text after <br>", "<p>one<br>t|wo</p>", {1, 0, 2}, 1);
    row("on the <br>", "<p>one<br>|two</p>", {1, 0, 1}, -1);
    row("a run of blanks and a line break", "<p>a   \n  |b</p>", {1, 0, 0}, 7);
    row("nested inline elements", "<p>x<b>bo<i>it&amp;|al</i></b>y</p>", {1, 0, 1, 1, 0}, 3);
    row("a picture", "<p>see <img src=\"a.png\" alt=\"A\">| here</p>", {1, 0, 1}, -1);
    row("text in a table cell", "<table><tr><td>one</td><td>tw|o</td></tr></table>",
        {1, 0, 0, 0, 1, 0}, 2);
    row("a table cell's padding", "<table><tr><td>one</td><td>|two</td></tr></table>",
        {1, 0, 0, 0, 1}, -1);
    row("an empty element", "<p></p><div class=\"x\">|</div>", {1, 1}, -1);
    row("text of a non-ASCII page", "<p>çà|é</p>", {1, 0, 0}, 2);
    // No mark: no place.
    row("a path that names no node", "<p>x</p>", {1, 3}, 0);
    QTest::newRow("implied html, head and body")
        << QStringLiteral("<title>T</title>\n<p>h|i") << QList<int>{1, 0, 0} << 1;
}

void SourceMapTest::clickToSource()
{
    QFETCH(QString, source);
    QFETCH(QList<int>, path);
    QFETCH(int, offset);
    const int expected = int(source.indexOf(u'|'));
    if (expected >= 0) source.remove(expected, 1);
    QCOMPARE(SourceMap(source).sourcePosition(DomPlace{path, offset}), expected);
}

// The caret at '|' outlines the element at the path.
void SourceMapTest::caretToElement_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("the second table cell")
        << QStringLiteral("<body><table><tr><td>a</td><td>b|c</td></tr></table></body>")
        << QList<int>{1, 0, 0, 0, 1};
    QTest::newRow("inside a start tag")
        << QStringLiteral("<body><p>a <img sr|c=x.png> b</p></body>") << QList<int>{1, 0, 1};
    QTest::newRow("in an end tag")
        << QStringLiteral("<body><p>a <b>b</|b> c</p></body>") << QList<int>{1, 0, 1};
    QTest::newRow("a paragraph without its end tag")
        << QStringLiteral("<body><p>one<p>t|wo</body>") << QList<int>{1, 1};
    QTest::newRow("at the end of a paragraph's text")
        << QStringLiteral("<body><p>x|</p></body>") << QList<int>{1, 0};
}

void SourceMapTest::caretToElement()
{
    QFETCH(QString, source);
    QFETCH(QList<int>, path);
    const int caret = int(source.indexOf(u'|'));
    source.remove(caret, 1);
    QCOMPARE(SourceMap(source).elementAt(caret), path);
}

QTEST_GUILESS_MAIN(SourceMapTest)
#include "test_source_map.moc"
