// What counts as a reader's word, and in which language: one table of pages and the words
// read from them.

#include "spelling/ReaderWords.h"

#include <QTest>

using namespace vek;

// Checks which words are read from a page, in which language, and where they lie in its source. A
// table of small pages feeds words(), which reads a page in one go with en as the default language
// and compares the texts, the languages and the place of the first word. readingAgainFromALine()
// reads one page to collect the state at its line starts, then resumes from those states and
// expects the same words as the full reading.
class ReaderWordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void words_data();
    void words();
    void readingAgainFromALine();
};

void ReaderWordsTest::words_data()
{
    QTest::addColumn<QString>("page");
    // Each word as "text@language" (the default is "en"), in the order of their places.
    QTest::addColumn<QString>("words");
    // The page's bytes of the first word: where a mark goes.
    QTest::addColumn<QString>("firstSource");

    QTest::newRow("text, not tags or attribute names")
        << u"<p class=\"intro\" id=para>Hello world</p>"_qs << u"Hello@en world@en"_qs
        << u"Hello"_qs;
    QTest::newRow("alt and title, not src or other values")
        << u"<img src=\"black-cat.gif\" width=10 alt=\"black cat\" title='the mouse'>"_qs
        << u"black@en cat@en the@en mouse@en"_qs << u"black"_qs;
    QTest::newRow("the value of buttons, not of other inputs")
        << u"<input type=text value=typed><input type=SUBMIT value=\"Send now\">"_qs
        << u"Send@en now@en"_qs << u"Send"_qs;
    QTest::newRow("placeholder") << u"<textarea placeholder=\"search page\"></textarea>"_qs
                                 << u"search@en page@en"_qs << u"search"_qs;
    // In the second tag name comes after content, so content can only be judged once the whole tag
    // is known. Description matches without regard to case.
    QTest::newRow("the description meta only")
        << u"<meta name=keywords content=\"kwone kwtwo\">"
           u"<meta content=\"picture page\" name=\"Description\">"_qs
        << u"picture@en page@en"_qs << u"picture"_qs;
    QTest::newRow("comments, scripts and styles left out")
        << u"<!-- hiden nte -->one<script>var wrnog = 'txet';</script>"
           u"<style>p { colr: red }</style>two <script\nsrc=x.js></script>three"_qs
        << u"one@en two@en three@en"_qs << u"one"_qs;
    QTest::newRow("URLs and e-mail addresses left out")
        << u"See http://exmple.com/pge or www.exmple.org, mail me@exmple.org (now)."_qs
        << u"See@en or@en mail@en now@en"_qs << u"See"_qs;
    // A digit or underscore drops the whole word: h2o leaves no h or o, and 3rd no rd.
    QTest::newRow("words with digits left out")
        << u"Route 66 h2o 3rd x_y the end"_qs << u"Route@en the@en end@en"_qs << u"Route"_qs;
    // The place of café covers the reference as written, so it is longer than the word. The
    // no-break space parts fish from chips, and the single T after the ampersand is not expected.
    QTest::newRow("references read as what they stand for")
        << u"caf&eacute; na&#239;ve caf&#xE9;s AT&amp;T fish&nbsp;chips"_qs
        << u"café@en naïve@en cafés@en AT@en fish@en chips@en"_qs << u"caf&eacute;"_qs;
    // The word has 5 letters, but its place runs over 12 bytes, inline tags included.
    QTest::newRow("a word split by inline tags is one word")
        << u"<p>Wo<b>rd</b>s and <i>it</i>alic</p>"_qs << u"Words@en and@en italic@en"_qs
        << u"Wo<b>rd</b>s"_qs;
    QTest::newRow("block tags part words")
        << u"end<br>start<p>next<td>cell"_qs << u"end@en start@en next@en cell@en"_qs << u"end"_qs;
    // The curly apostrophe U+2019 comes out as the plain one, while quotes around a word fall
    // away.
    QTest::newRow("apostrophes inside words")
        << u"don't it\u2019s 'quoted'"_qs << u"don't@en it's@en quoted@en"_qs << u"don't"_qs;
    QTest::newRow("title and textarea text is read")
        << u"<title>My page</title><textarea>Some words</textarea>"_qs
        << u"My@en page@en Some@en words@en"_qs << u"My"_qs;
    QTest::newRow("nested lang, nearest first")
        << u"<html lang=\"pt-BR\"><p>Olá <span lang=\"en\">hello</span> mundo</p>"
           u"<p lang=en>world</p> texto</html> after"_qs
        << u"Olá@pt-BR hello@en mundo@pt-BR world@en texto@pt-BR after@en"_qs << u"Olá"_qs;
    // alt stands before lang in the tag, yet its words must already be pt.
    QTest::newRow("an element's lang holds for its own attributes")
        << u"<img alt=\"gato preto\" lang=pt><p xml:lang=\"pt\" title=casa>texto</p>"_qs
        << u"gato@pt preto@pt casa@pt texto@pt"_qs << u"gato"_qs;
    // The first closing div ends the inner one, so dois is still pt; tres follows the end of the
    // outer one.
    QTest::newRow("elements of the same name inside one with lang")
        << u"<div lang=pt><div>um</div>dois</div>tres"_qs << u"um@pt dois@pt tres@en"_qs
        << u"um"_qs;
    QTest::newRow("a paragraph ends the one before it")
        << u"<p lang=pt>casa<p>house"_qs << u"casa@pt house@en"_qs << u"casa"_qs;
    QTest::newRow("lang=\"\": a language not known, not read")
        << u"<p lang=\"\">xyzzy</p>ok"_qs << u"ok@en"_qs << u"ok"_qs;
    // An img has no content, so its lang ends with the tag and third is back to en.
    QTest::newRow("a tag over several lines")
        << u"<img\n  alt=\"first\nsecond\"\n  lang=pt>\nthird"_qs
        << u"first@pt second@pt third@en"_qs << u"first"_qs;
}

void ReaderWordsTest::words()
{
    QFETCH(QString, page);
    QFETCH(QString, words);
    QFETCH(QString, firstSource);
    // from and to are byte offsets in the UTF-8 text, so the cut below is made on the bytes and
    // decoded afterwards.
    const QByteArray bytes = page.toUtf8();
    const QList<ReaderWord> found = readerWords(bytes, u"en"_qs);
    QStringList seen;
    for (const ReaderWord& w : found)
        seen << w.text + u'@' + w.language;
    QCOMPARE(seen.join(u' '), words);
    QVERIFY(!found.isEmpty());
    QCOMPARE(
        QString::fromUtf8(bytes.mid(found.front().from, found.front().to - found.front().from)),
        firstSource);
}

// Reading from a line start in the state kept there finds the words after it that reading the
// whole page finds.
void ReaderWordsTest::readingAgainFromALine()
{
    // The line breaks fall in plain text, a comment, a script and an attribute value.
    const QByteArray page = "<html lang=pt><p>casa\n<span lang=en>house\n<!-- not\nread -->"
                            "cat</span>\ngato <script>\nx = 1\n</script> preto <img alt=\"um\n"
                            "dois\">\nfim\n";
    const QList<ReaderWord> all = readerWords(page, u"en"_qs);
    struct Start {
        qsizetype offset;
        ReaderState state;
    };
    QList<Start> starts;
    int lines = 0;
    // This pass ignores the words and keeps the states. outside is false for the line that begins
    // inside the img tag, so no restart is tried there; lines beginning in the comment or the
    // script do count, and their state must carry that.
    readWords(
        page, 0, ReaderState(), u"en"_qs, [](const ReaderWord&) {},
        [&](qsizetype offset, bool outside, const ReaderState& state) {
            ++lines;
            if (outside) starts << Start{offset, state};
            return true;
        });
    QCOMPARE(lines, 9);
    QCOMPARE(starts.size(), 8); // not the line inside the img tag
    for (const Start& start : std::as_const(starts)) {
        QList<ReaderWord> tail;
        // Offsets still count from the start of the page, so the words compare directly. Without
        // the kept state gato would come out as en instead of pt.
        readWords(
            page, start.offset, start.state, u"en"_qs, [&](const ReaderWord& w) { tail << w; },
            [](qsizetype, bool, const ReaderState&) { return true; });
        QList<ReaderWord> expected;
        for (const ReaderWord& w : all)
            if (w.from >= start.offset) expected << w;
        QCOMPARE(tail, expected);
    }
}

QTEST_MAIN(ReaderWordsTest)
#include "test_reader_words.moc"
