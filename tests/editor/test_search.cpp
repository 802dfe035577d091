// Find and replace: the search as one table, Replace and Replace All on a memo, and the fast scan
// and Replace All against a slow character-by-character reference on many random texts.

#include "common/MemoFixture.h"
#include "platform/Memo.h"
#include "tags/Search.h"

#include <QRandomGenerator>
#include <QtTest>

#include <string>

using namespace vek;

namespace
{

// ---- The slow reference: the step-by-step rules on code points, positions as code points.

using Text = std::u32string;

// Checks find and replace in two ways: tables of marked texts run on a memo, and random texts run
// through both the library and a slow reference. The reference works on code points, so a
// character beyond the BMP is one step, while the memo counts UTF-16 units and the fast functions
// count UTF-8 bytes. Positions are therefore converted on the way in and out of the reference. The
// search table also runs the reference, so its fixed expectations hold for both sides.
Text ucs4(const QString& s)
{
    Text t;
    for (uint u : s.toUcs4())
        t.push_back(char32_t(u));
    return t;
}
QString fromUcs4(const Text& t)
{
    return QString::fromUcs4(t.data(), qsizetype(t.size()));
}

// The reference takes its delimiters, like its case folding, from the library. The random rounds
// thus compare the scanning, while the table rows pin down which characters delimit or fold.
bool delim(char32_t c)
{
    return isWordDelimiter(c);
}

// The next word start from `pos` within [lo, hi] (down) or [hi, lo] (up), or -1. A position at
// the text's start or after a delimiter is a word start itself.
long nextWordStart(const Text& t, long pos, bool down, long bound)
{
    const long n = long(t.size());
    // The test against n comes first, so a position at the very end is no word start and is not
    // read. In "an an" the starts are 0 and 3.
    auto isStart = [&](long p) { return p < n && !delim(t[p]) && (p == 0 || delim(t[p - 1])); };
    if (down) {
        if (isStart(pos)) return pos <= bound ? pos : -1;
        // Going down, the rest of the current word is skipped, then the delimiters after it. From
        // position 1 in "an an" this goes to 2 and then to 3.
        while (pos < n && !delim(t[pos]))
            ++pos;
        while (pos < n && delim(t[pos]))
            ++pos;
        // Delimiters at the end of the text carry the position to n, which means that no word
        // follows.
        return pos <= bound && pos < n ? pos : -1;
    }
    // Going up, delimiters are stepped over first, then the letters back to the start of their
    // word. The bound is tested before the character is read, so with bound 0 a text that starts
    // with delimiters ends at -1 without an access there.
    while (pos >= bound && pos < n && delim(t[pos]))
        --pos;
    while (pos > 0 && pos >= bound && !delim(t[pos - 1]))
        --pos;
    return pos >= bound && pos >= 0 && pos < n && !delim(t[pos]) ? pos : -1;
}

long refSearch(const Text& t, long selStart, long selLength, const Text& what, SearchOptions o)
{
    const long n = long(t.size());
    const long L = long(what.size());
    if (n == 0 || L == 0) return -1;
    auto map = [&](char32_t c) { return o.matchCase ? c : foldChar(c); };
    // Down starts behind the selection; up starts so far before it that a match ends at or before
    // the selection's start. With "aab{b}" and "ab", up starts at 3 - 2 = 1 and matches there.
    long pos = o.down ? selStart + selLength : selStart - L;
    // The last position where the search text still fits. It is negative when that text is longer
    // than the whole text: "abc" in "ab" gives -1, and the range check below then ends the search.
    const long last = o.down ? n - L : 0;
    if (pos < 0 || pos > n) return -1;
    if (o.down ? pos > last : pos < last) return -1;
    while (o.down ? pos <= last : pos >= last) {
        if (o.wholeWord) {
            // Only word starts are tried for whole words, so a search text that begins with a
            // delimiter, such as "<b>", never matches in this mode.
            pos = nextWordStart(t, pos, o.down, last);
            if (pos < 0) return -1;
        }
        bool match = pos + L <= n;
        for (long i = 0; match && i < L; ++i)
            match = map(t[pos + i]) == map(what[i]);
        // The start is already known to be a word start, so only the end is left to check. "an"
        // fails in "anchor" because a letter follows it.
        if (match && (!o.wholeWord || pos + L == n || delim(t[pos + L]))) return pos;
        pos += o.down ? 1 : -1;
    }
    return -1;
}

// Replace All as the loop does it, on the real (changing) text. Returns the count.
int refReplaceAll(Text& t, long& selStart, long& selEnd, const Text& what, const Text& with,
                  SearchOptions o)
{
    // Replace All runs down whatever the caller asked for. The options are a copy, so the caller's
    // direction stays as it was.
    o.down = true;
    int count = 0;
    const Text sel = t.substr(size_t(selStart), size_t(selEnd - selStart));
    // An occurrence that is already selected is replaced first. This check ignores case even when
    // matchCase is set, and it does not look at word boundaries.
    if (equalsIgnoringCase(fromUcs4(sel), fromUcs4(what))) {
        t.replace(size_t(selStart), size_t(selEnd - selStart), with);
        selStart = selEnd = selStart + long(with.size());
        ++count;
    }
    // Each pass searches the changed text, so inserted characters count as neighbours when word
    // boundaries are judged.
    for (;;) {
        const long m = refSearch(t, selStart, selEnd - selStart, what, o);
        if (m < 0) break;
        t.replace(size_t(m), what.size(), with);
        // The next search starts behind the inserted text. This keeps the loop finite when the
        // replacement contains the search text, as with "a" replaced by "aa".
        selStart = selEnd = m + long(with.size());
        ++count;
    }
    return count;
}

// Code-point index -> UTF-8 offset and back.
qsizetype utf8At(const Text& t, long cp)
{
    // Measures the prefix in bytes: in "é É" index 1 is offset 2 and index 2 is offset 3.
    return fromUcs4(t.substr(0, size_t(cp))).toUtf8().size();
}

SearchOptions opts(bool down, bool matchCase, bool wholeWord)
{
    SearchOptions o;
    o.down = down;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    return o;
}

} // namespace

// The test functions share no state; those that need a memo build their own fixture, so each row
// can also run alone.
class TestSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void searchBuf_data();
    void searchBuf();
    void notFoundText();
    void replaceSteps_data();
    void replaceSteps();
    void replaceAllIsOneUndoStep();
    void differential();
};

void TestSearch::searchBuf_data()
{
    QTest::addColumn<QString>("marked"); // the text with {selection} or | caret
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("expected");
    auto row = [](const char* name, const char* marked, const char* what, bool down, bool mc,
                  bool ww, int expected) {
        QTest::newRow(name) << QString::fromUtf8(marked) << QString::fromUtf8(what) << down << mc
                            << ww << expected;
    };
    row("first from the start", "|ab ab", "ab", true, false, false, 0);
    row("second after the first", "{ab} ab", "ab", true, false, false, 3);
    row("ends at the end", "|xx end", "end", true, false, false, 3);
    row("down from the end", "ab ab|", "ab", true, false, false, -1);
    row("up finds position 0", "ab x|", "ab", false, false, false, 0);
    // The selected occurrence is not found again: up starts at 5 - 2 = 3, where the one before it
    // stands.
    row("up only before the selection", "ab ab{ab}", "ab", false, false, false, 3);
    row("up: overlap with selection", "aab{b}", "ab", false, false, false, 1);
    row("up from position 0", "|ab", "ab", false, false, false, -1);
    row("empty text", "|", "a", true, false, false, -1);
    row("empty search text", "|abc", "", true, false, false, -1);
    row("longer than text", "|ab", "abc", true, false, false, -1);
    row("case folded", "|xx Html", "HTML", true, false, false, 3);
    row("case folded lower", "|xx html", "HTML", true, false, false, 3);
    row("match case", "|Html html", "html", true, true, false, 5);
    row("match case none", "|Html", "HTML", true, true, false, -1);
    row("accented letters fold", "|x CAFÉ", "café", true, false, false, 2);
    row("y diaeresis to Y diaeresis", "|a Ÿ", "ÿ", true, false, false, 2);
    row("beyond 255 fold", "|x ŠĐ", "šđ", true, false, false, 2);
    row("greek", "|αβ ΑΒΓ", "αβγ", true, false, false, 3);
    row("sharp s does not fold", "|SS ß", "ß", true, false, false, 3);
    // Expected positions are UTF-16 units. Each emoji takes two, so the second one stands at 4,
    // though it is the fourth code point, with index 3.
    row("beyond the BMP", "|a😀b😀c", "😀c", true, false, false, 4);
    row("whole word at the start", "|an anchor and an", "an", true, false, true, 0);
    // The search starts at 2. "anchor" and "and" both begin with the text but go on with a letter,
    // so the match is the last word, at 14.
    row("whole word after the first", "{an} anchor and an", "an", true, false, true, 14);
    row("whole word up", "an anchor and an|", "an", false, false, true, 14);
    // Up starts at 10 - 2 = 8, inside "anchor", and goes back to its start at 3. A letter follows
    // "an" there, so the search moves on to the word at 0.
    row("whole word up skips words", "an anchor {and} an", "an", false, false, true, 0);
    row("whole word inside a word", "a|n an", "an", true, false, true, 3);
    row("caf is no word in café", "|café", "caf", true, false, true, -1);
    row("na is no word in naïve", "|naïve na", "na", true, false, true, 6);
    row("letter beyond ASCII before", "|ïan an", "an", true, false, true, 4);
    row("up: letter beyond ASCII after", "anж an|", "an", false, false, true, 4);
    row("a whole word of letters beyond ASCII", "|naïveté naïve", "naïve", true, false, true, 8);
    row("greek letters join", "|αβγ β", "β", true, false, false, 1);
    row("greek whole word", "|αβγ β", "β", true, false, true, 4);
    row("CJK letters join", "|中文 文", "文", true, false, true, 3);
    row("digits beyond ASCII join", "|١an an", "an", true, false, true, 4);
    // The letter beyond the BMP takes two units and joins the "an" at 2 to its word, which leaves
    // the one at 5. The emoji in the next row also takes two units but delimits, so 2 is a match
    // there.
    row("letters beyond the BMP join", "|𝐀an an", "an", true, false, true, 5);
    row("a non-letter beyond the BMP delimits", "|😀an", "an", true, false, true, 2);
    row("no-break space delimits", "|x\u00a0an", "an", true, false, true, 2);
    row("underscore delimits", "|x_an_y", "an", true, false, true, 2);
    row("digit joins", "|1an an", "an", true, false, true, 4);
    row("whole word at the end", "|xan an", "an", true, false, true, 4);
    row("whole word delimiter pattern", "|a <b> c", "<b>", true, false, true, -1);
    row("line break delimits", "|x\nan\n", "an", true, false, true, 2);
}

void TestSearch::searchBuf()
{
    QFETCH(QString, marked);
    QFETCH(QString, what);
    QFETCH(bool, down);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, expected);
    test::MemoFixture f;
    f.load(marked);
    const SearchOptions o = opts(down, matchCase, wholeWord);
    // The selection is read before the memo search at the end, which moves it when something is
    // found.
    const int start = f.memo.selectionStart();
    const int length = f.memo.selectionEnd() - start;
    QCOMPARE(SearchBuf(f.memo.text(), start, length, what, o), expected);
    // Runs the reference on the same row. Start and length become code-point counts, and its
    // result becomes UTF-16 units again by measuring the text in front of the match: index 3 in
    // the emoji row gives back 4.
    QCOMPARE(long(SearchBuf(f.memo.text(), start, length, what, o)), [&] {
        const Text t = ucs4(f.memo.text());
        const long cpStart = long(f.memo.text().left(start).toUcs4().size());
        const long cpLen = long(f.memo.text().mid(start, length).toUcs4().size());
        const long r = refSearch(t, cpStart, cpLen, ucs4(what), o);
        return r < 0 ? -1L : long(fromUcs4(t.substr(0, size_t(r))).size());
    }());
    // On the memo: the match is selected, or the selection stays.
    const bool found = SearchMemo(f.memo, what, o);
    QCOMPARE(found, expected >= 0);
    if (found) {
        QCOMPARE(f.memo.selectionStart(), expected);
        // A case-folded match has as many units as the search text in these rows, so the end
        // follows from the length of the search text.
        QCOMPARE(f.memo.selectionEnd(), expected + int(what.size()));
    } else {
        QCOMPARE(f.memo.selectionStart(), start);
    }
}

void TestSearch::notFoundText()
{
    // The namespace is needed because the test function of the same name hides the library
    // function inside this class.
    QCOMPARE(vek::notFoundText(QStringLiteral("abc")), QStringLiteral("Not found \"abc\"."));
    QCOMPARE(vek::notFoundText(QString()), QStringLiteral("Not found \"\"."));
    const QString longText(1000, QLatin1Char('x'));
    // The fixed words, quotes and full stop make 13 characters; a long search text must appear
    // uncut.
    QCOMPARE(vek::notFoundText(longText).size(), 1000 + 13);
}

void TestSearch::replaceSteps_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("after");
    // The result of a single Replace, which says whether a next occurrence was selected. Rows that
    // replace all do not check it.
    QTest::addColumn<bool>("found");
    auto row = [](const char* name, const char* before, const char* what, const char* with, bool mc,
                  bool all, const char* after, bool found, bool ww = false) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(what)
                            << QString::fromUtf8(with) << mc << ww << all
                            << QString::fromUtf8(after) << found;
    };
    row("selection not the text: next selected", "|x foo foo", "foo", "bar", false, false,
        "x {foo} foo", true);
    row("selected occurrence replaced, next selected", "x {foo} foo", "foo", "bar", false, false,
        "x bar {foo}", true);
    // The result is false although a replacement was made, because no further occurrence follows
    // it.
    row("last one replaced, not found", "x bar {foo}", "foo", "bar", false, false, "x bar bar|",
        false);
    row("selection compared without case", "{Foo} x", "foo", "bar", true, false, "bar| x", false);
    row("replace all from the caret", "foo |foo foo", "foo", "x", false, true, "foo x x|", false);
    row("replace all with selection", "a {FOO} foo", "foo", "x", false, true, "a x x|", false);
    // The first "a" stays because it is before the caret. Each later one grows once, since
    // inserted text is not searched again.
    row("replace all a by aa", "a |a ba a", "a", "aa", false, true, "a aa baa aa|", false);
    row("replace all nothing found", "ab|c", "x", "y", false, true, "ab|c", false);
    row("replace all by nothing", "|abab", "ab", "", false, true, "|", false);
    row("replace all whole words", "|an anchor an", "an", "the", false, true, "the anchor the|",
        false, true);
    row("replace all: inserted text joins the next", "|b b", "b", "a", false, true, "a a|", false,
        true);
    // The selected "b" goes first and leaves "-b". The other "b" now follows a delimiter, so it is
    // a whole word and goes too.
    row("replace all: a delimiter inserted before a word", "{b}b", "b", "-", false, true, "--|",
        false, true);
    // Here the first step leaves "xb". The second "b" now follows a letter, is no word start, and
    // stays.
    row("replace all: a letter inserted before a word", "{b}b", "b", "x", false, true, "x|b", false,
        true);
    row("replace all beyond ASCII", "|é É", "é", "ü", false, true, "ü ü|", false);
    row("empty search text replaces nothing", "|abc", "", "x", false, true, "|abc", false);
}

void TestSearch::replaceSteps()
{
    QFETCH(QString, before);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, all);
    QFETCH(QString, after);
    QFETCH(bool, found);
    test::MemoFixture f;
    f.load(before);
    // The direction keeps its default value; no row sets it.
    SearchOptions o;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    if (all)
        ReplaceAllInMemo(f.memo, what, with, o);
    else
        QCOMPARE(ReplaceInMemo(f.memo, what, with, o), found);
    // The result is compared in the same marked notation, so one string checks both the text and
    // the caret or selection.
    QCOMPARE(f.marked(), after);
}

void TestSearch::replaceAllIsOneUndoStep()
{
    test::MemoFixture f;
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("word x ");
    f.load(QLatin1Char('|') + text);
    // Cleared after loading, so that the flag checked below can only come from Replace All.
    f.memo.setModified(false);
    QCOMPARE(ReplaceAllInMemo(f.memo, QStringLiteral("x"), QStringLiteral("yy"), {}), 1000);
    QVERIFY(f.memo.isModified());
    QVERIFY(f.memo.text().count(QStringLiteral("yy")) == 1000);
    f.memo.undo();
    QCOMPARE(f.memo.text(), text);
    // A single undo must both restore the text and use up the history; a step per replacement
    // would leave 999 more.
    QVERIFY(!f.memo.canUndo());
}

void TestSearch::differential()
{
    // Letters and their cases, the fold pairs beyond ASCII, the characters that fold into ASCII
    // from beyond 255 (ı, ſ), delimiters and a character beyond the BMP.
    const QList<QString> alphabet = {
        QStringLiteral("a"),    QStringLiteral("A"),    QStringLiteral("b"),
        QStringLiteral("B"),    QStringLiteral("s"),    QStringLiteral("S"),
        QStringLiteral("i"),    QStringLiteral("I"),    QStringLiteral("1"),
        QStringLiteral(" "),    QStringLiteral("-"),    QStringLiteral("_"),
        QStringLiteral("\n"),   QString::fromUtf8("é"), QString::fromUtf8("É"),
        QString::fromUtf8("ÿ"), QString::fromUtf8("Ÿ"), QString::fromUtf8("ſ"),
        QString::fromUtf8("ı"), QString::fromUtf8("😀"),
    };
    // A fixed seed makes a run of the same build repeat the same rounds, so a logged failure can
    // be produced again.
    QRandomGenerator rng(20261221);
    // Gives 0 to maxLength characters, both ends included, drawn from the first `letters` entries
    // of the alphabet. The order of that list therefore matters: a value of 2 allows only "a" and
    // "A".
    auto randomText = [&](int maxLength, int letters) {
        QString s;
        const int n = int(rng.bounded(maxLength + 1));
        for (int i = 0; i < n; ++i)
            s += alphabet[int(rng.bounded(letters))];
        return s;
    };
    int searches = 0, replaces = 0, found = 0, replaced = 0;
    for (int round = 0; round < 6000; ++round) {
        // Small alphabets make many matches and overlaps; long texts exercise the vector scan.
        const int letters = 2 + int(rng.bounded(alphabet.size() - 1));
        const QString text = randomText(round % 3 == 0 ? 300 : 40, letters);
        QString what = randomText(3, letters);
        // The search text must not be empty: the reference would take it as equal to an empty
        // selection and insert the replacement there.
        if (what.isEmpty()) what = alphabet[int(rng.bounded(letters))];
        const Text t = ucs4(text);
        const long n = long(t.size());
        long a = n ? long(rng.bounded(int(n + 1))) : 0;
        long b = n ? long(rng.bounded(int(n + 1))) : 0;
        // The two ends are drawn independently and put in order here, since b - a serves as the
        // selection length.
        if (a > b) std::swap(a, b);
        const SearchOptions o = opts(rng.bounded(2) == 1, rng.bounded(2) == 1, rng.bounded(2) == 1);
        const QByteArray utf8 = text.toUtf8();

        const long expected = refSearch(t, a, b - a, ucs4(what), o);
        const SearchMatch m = SearchBuf(utf8, utf8At(t, a), utf8At(t, b) - utf8At(t, a), what, o);
        ++searches;
        if (expected >= 0) ++found;
        // Fails when just one side finds a match, or when both find one at different places. The
        // reference's index is turned into a byte offset before the comparison.
        if ((expected < 0) != !m || (m && m.start != utf8At(t, expected))) {
            qWarning() << "search" << text << what << a << b << o.down << o.matchCase << o.wholeWord
                       << expected << m.start;
            QFAIL("fast search differs from the reference");
        }

        // Replace All; the replacement sometimes recreates the search text.
        QString with = randomText(3, letters);
        // In about one round of four the replacement starts with the search text, so a scan that
        // went over its own insertions would give a different count.
        if (rng.bounded(4) == 0) with = what + with;
        Text refText = t;
        // Copies, because the reference moves its selection as it replaces; afterwards rs is the
        // final caret.
        long rs = a, re = b;
        const int refCount = refReplaceAll(refText, rs, re, ucs4(what), ucs4(with), o);
        const ReplaceAllResult r = replaceAllUtf8(utf8, utf8At(t, a), utf8At(t, b), what, with, o);
        ++replaces;
        replaced += refCount;
        // The fast function works on the unchanged bytes and returns its replacements, which are
        // applied in a second step. With none, the original text is what gets compared.
        QByteArray fast = utf8;
        if (r.count()) fast = applyReplacements(utf8, r, with.toUtf8());
        // Count, text and caret must all agree. The caret is compared only when something was
        // replaced, and it is an offset in the new text, so the reference's index is converted
        // with refText and not with t.
        if (r.count() != refCount || QString::fromUtf8(fast) != fromUcs4(refText) ||
            (r.count() && r.caret != utf8At(refText, rs))) {
            qWarning() << "replace all" << text << what << with << a << b << o.matchCase
                       << o.wholeWord << refCount << r.count() << fromUcs4(refText)
                       << QString::fromUtf8(fast);
            QFAIL("fast Replace All differs from the reference");
        }
    }
    qInfo("%d searches (%d found), %d Replace Alls (%d replacements)", searches, found, replaces,
          replaced);
    // Guards the random data itself. Of 6000 searches more than 1000 must find something, and
    // Replace All must average more than one replacement per round; otherwise agreement would say
    // little.
    QVERIFY(found > searches / 6);
    QVERIFY(replaced > replaces);
}

QTEST_MAIN(TestSearch)
#include "test_search.moc"
