// The partner of the tag at the caret: found through nesting, comments, scripts and attribute
// values, none for void elements or a missing partner, and marked in the view as the caret moves.
// Typing "</" offers the innermost open element's end tag; typing names offers the element and
// attribute names of the table; Enter and Tab do what they always did while no list is shown.

#include "common/MarkedText.h"
#include "platform/Memo.h"
#include "tags/HtmlElements.h"

#include <QTest>
#include <Qsci/qsciscintillabase.h>

using namespace vek;

namespace
{

// "|" marks the caret, "[" and "]" the partner's range; returns that range ({-1, -1}: none).
std::pair<int, int> load(TMemo& memo, QString text)
{
    // The caret marker goes first, so the brackets are then counted in a text without it. Likewise
    // "[" is removed before "]" is looked up: "<d|iv>x[</div>]" gives the caret 2 and the range 6
    // to 12, end exclusive, in "<div>x</div>".
    const int caret = int(text.indexOf(QLatin1Char('|')));
    text.remove(caret, 1);
    int from = int(text.indexOf(QLatin1Char('[')));
    int to = -1;
    if (from >= 0) {
        text.remove(from, 1);
        to = int(text.indexOf(QLatin1Char(']')));
        text.remove(to, 1);
    }
    // A marker before the caret moved it one place on.
    int at = caret;
    // In "[<div>]x</di|v>" the caret marker is at 12, behind both brackets, so two places come off
    // and the caret lands at 10 in the plain text.
    if (from >= 0 && from < caret) --at;
    if (to >= 0 && to < caret) --at;
    memo.setText(text);
    memo.setCaret(at);
    // The pair for no partner is the one matchingTag() returns, so the tests can compare the two
    // directly.
    return from >= 0 ? std::pair{from, to} : std::pair{-1, -1};
}

} // namespace

// Tests three aids that are switched separately: marking the partner tag, offering an end tag and
// completing names. Each test makes its own memo and gives it the table of HTML names before it
// switches an aid on. Partners are read through matchingTag() and from the indicator in the view,
// offers through offeredWords() and the text that the keys leave.
class MemoTagsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partner_data();
    void partner();
    void partnerMarkedAsCaretMoves();
    void closingTag_data();
    void closingTag();
    void completion_data();
    void completion();
};

// Each row is one text for load(); a row without brackets expects no partner.
void MemoTagsTest::partner_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("start tag") << "<d|iv>x[</div>]";
    QTest::newRow("end tag") << "[<div>]x</di|v>";
    // The inner pair has to be counted and passed over, and the pair behind the partner must not
    // be reached.
    QTest::newRow("nesting forwards") << "<d|iv><div></div>[</div>]<div></div>";
    // Searching backwards, the inner list is passed as a pair, and the "<li>" tags that are never
    // closed do not upset the count.
    QTest::newRow("nesting backwards") << "[<ul>]<li><ul><li></ul></u|l>";
    QTest::newRow("caret before the <") << "|<b>x[</b>]";
    QTest::newRow("caret after the >") << "<p>|x[</p>]";
    QTest::newRow("caret after the > of an end tag") << "[<p>]x</p>|";
    // The caret touches both tags; the one that begins at it wins, so the partner is the start
    // tag.
    QTest::newRow("caret between two tags") << "[<i>]|</i>";
    QTest::newRow("attributes") << "<table bor|der=1 width=\"50%\"><tr></tr>[</TABLE>]";
    QTest::newRow("case of letters") << "<T|D>x[</td>]";
    // Names are compared whole: "tdx" begins with "td" but neither opens nor closes it.
    QTest::newRow("longer name is another") << "<t|d><tdx></tdx>[</td>]";
    QTest::newRow("comment is not a tag") << "<d|iv><!-- </div> -->[</div>]";
    QTest::newRow("script is not markup") << "<scr|ipt>if (a<b && c</d) x();[</script>]";
    QTest::newRow("quoted < is no tag") << "<d|iv title=\"</div>\">x[</div>]";
    // The range is in positions, not bytes: "<b>" starts at 7, while the two accented letters
    // before it would make that byte 9.
    QTest::newRow("beyond ASCII") << "<p>é ü [<b>]ação</|b> €";
    // A void element has no partner even when an end tag of its name follows.
    QTest::newRow("void element") << "<b|r>x</br>";
    QTest::newRow("void with attributes") << "<img sr|c=a.gif><p></p>";
    QTest::newRow("self-closing") << "<d|iv/>x</div>";
    QTest::newRow("missing partner") << "<d|iv><p>x</p>";
    QTest::newRow("missing start") << "x</p>y</d|iv>";
    QTest::newRow("caret in text") << "<div>te|xt</div>";
    // The caret is in something that looks like a tag, but inside a comment it is plain text,
    // although a real "</div>" follows.
    QTest::newRow("caret in a comment") << "<div><!-- <d|iv> --></div>";
    QTest::newRow("doctype") << "<!DOC|TYPE html><html></html>";
    // A reference without its ";" must not swallow the "<" after it, or the comment or tag that
    // starts there would be missed.
    QTest::newRow("unended reference before a comment") << "<d|iv>AT&T<!-- c -->[</div>]";
    QTest::newRow("unended reference before <!") << "[<p>]&nbsp<!-- x -->&<!x></p|>";
    QTest::newRow("references") << "<d|iv>&amp;&#233;&#xE9;&nbsp;[</div>]";
    QTest::newRow("quoted > is no end") << "<a title=\"a>b\" hr|ef=x>y[</a>]";
    // Markup inside textarea, title and style is text: the "<div>" in this one must not be counted
    // as another level.
    QTest::newRow("textarea holds text") << "<d|iv><textarea><div></textarea>[</div>]";
    QTest::newRow("title holds text") << "<h|ead><title>a <head> b</title>[</head>]";
    QTest::newRow("style holds text") << "<b|ody><style>p<b{}</style>[</body>]";
    // An attribute value of over 6000 characters makes a tag too long to be found by looking just
    // a short way round the caret.
    const QString picture = QStringLiteral("data:image/png;base64,") + QString(6000, u'Q');
    QTest::newRow("longer than 4,096 bytes")
        << QStringLiteral("<d|iv title=\"%1\" id=x>y[</div>]").arg(picture);
    QTest::newRow("caret before a long tag's end")
        << QStringLiteral("<b><a href=\"%1\"|>x[</a>]").arg(picture);
    // The caret stands after the closing quote, on a later line than the "<", so finding its tag
    // means going back over line breaks and a quoted value.
    QTest::newRow("attributes over lines") << "<p\nclass\n=\n\"a\nb\"|\n>x[</p>]";
}

// Runs each row with and without highlighting, since the partner must not depend on whether the
// text has been coloured. The partner kept for the caret and the one asked for at a position must
// agree, and switching the aid off forgets it at once.
void MemoTagsTest::partner()
{
    QFETCH(const QString, text);
    for (const bool highlighting : {true, false}) {
        TMemo memo(nullptr, highlighting);
        memo.setMarkupWords(&htmlMarkupWords());
        memo.setMatchTags(true);
        const auto expected = load(memo, text);
        QCOMPARE(memo.matchingTag(), expected);
        QCOMPARE(memo.matchingTagAt(memo.caret()), expected);
        memo.setMatchTags(false);
        QCOMPARE(memo.matchingTag(), (std::pair{-1, -1}));
    }
}

// Follows the mark in the view itself, through caret moves and edits, where partner() reads only
// the memo's answer. The text is ASCII, so positions and the byte offsets given to Scintilla are
// the same.
void MemoTagsTest::partnerMarkedAsCaretMoves()
{
    TMemo memo(nullptr, true);
    memo.setMarkupWords(&htmlMarkupWords());
    memo.setMatchTags(true);
    memo.setText(QStringLiteral("<ul><li>ab</li></ul>"));
    // The view tells of caret moves as it updates, which a window not shown never does.
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    auto* sci = qobject_cast<QsciScintillaBase*>(memo.editorWidget());
    QVERIFY(sci);
    // Asks Scintilla whether the partner's indicator covers one byte; zero means it does not.
    const auto markedAt = [sci](long byte) {
        return sci->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 8, byte) != 0;
    };
    memo.setCaret(1); // in <ul>: </ul> at 15..20 is marked
    // The mark comes with a later update of the view, so the test waits for it; both ends of the
    // tag are checked.
    QTRY_VERIFY(markedAt(15) && markedAt(19));
    // Byte 14 is the one just before the partner, and 0 belongs to the tag at the caret, which is
    // not marked itself.
    QVERIFY(!markedAt(14) && !markedAt(0) && !markedAt(4));
    memo.setCaret(5); // in <li>: </li> at 10..15
    QTRY_VERIFY(markedAt(10) && !markedAt(15));
    memo.setCaret(9); // in the text: nothing marked
    QTRY_VERIFY(!markedAt(10) && !markedAt(15));
    // Brings the mark back, so that the insertion below has one to carry along.
    memo.setCaret(5);
    QTRY_VERIFY(markedAt(10));
    // Text put in before the mark, as a command or a drop puts it, the caret then in the text:
    // the mark is gone, not left where the text carried it.
    memo.insert(0, QStringLiteral("xyz"));
    memo.setCaret(1);
    // Looks through the whole text, because a mark left behind could have moved with the
    // characters it was on.
    const auto markedAnywhere = [&] {
        for (long b = 0; b < memo.length(); ++b)
            if (markedAt(b)) return true;
        return false;
    };
    QTRY_VERIFY(!markedAnywhere());
    // And a change of text with the caret where it was marks the partner at its new place.
    memo.setCaret(8); // in <li> again: </li> at 13..18
    QTRY_VERIFY(markedAt(13) && markedAt(17));
    // The four characters go in before "</li>", which moves from 13 to 17 with the caret still in
    // "<li>". Byte 21 is its last.
    memo.insert(11, QStringLiteral("<br>"));
    QTRY_VERIFY(markedAt(17) && markedAt(21) && !markedAt(13));
    memo.setMatchTags(false);
    // Checked without waiting: switching off removes the mark at once.
    QVERIFY(!markedAnywhere());
}

namespace
{

// Words apart by blanks.
QStringList words(const char* list)
{
    // Skipping empty parts keeps extra blanks from adding empty words to the list.
    return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Both data functions call this before they add rows, and typeAndAnswer fetches the columns by
// these names, so the two places must change together.
void addKeyColumns()
{
    QTest::addColumn<QString>("text"); // "|" marks the caret
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered"); // the list's first words after typing
    QTest::addColumn<QKeySequence>("keys");   // pressed after that
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("on"); // closing tags and completion switched on
}

// Tells typeAndAnswer which of the two aids to switch on; the other stays off, so a list that
// appears can come from one source only.
enum class Offer { ClosingTag, Completion };

// One row of the key columns: the text loaded, the typing, the list it brings up (or none), the
// keys pressed then, and the text they leave. Only the offer under test is switched on (when the
// row says so). A closing tag's offer is always gone afterwards; completion's when keys were
// pressed.
void typeAndAnswer(Offer offer)
{
    // The values come from the current row of whichever test called. A failed check returns from
    // this function and not from its caller, so the callers do nothing after it.
    QFETCH(const QString, text);
    QFETCH(const QString, typed);
    QFETCH(const QStringList, offered);
    QFETCH(const QKeySequence, keys);
    QFETCH(const QString, expected);
    QFETCH(const bool, on);
    TMemo memo(nullptr, true);
    memo.setMarkupWords(&htmlMarkupWords());
    memo.setCloseTags(offer == Offer::ClosingTag && on);
    memo.setCompleteTags(offer == Offer::Completion && on);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    test::loadMarked(memo, text);
    // Sends the characters as single key presses, since the list comes from typing; a "\b" in a
    // row arrives as Backspace.
    QTest::keyClicks(memo.editorWidget(), typed);
    // A list comes up with the key that asks for it, or not at all.
    if (offered.isEmpty())
        QCOMPARE(memo.offeredWords(), QStringList());
    else
        QTRY_COMPARE(memo.offeredWords().mid(0, offered.size()), offered);
    // A row with an empty sequence presses nothing here, which leaves a completion list open for
    // the text to be checked beneath it.
    QTest::keySequence(memo.editorWidget(), keys);
    QCOMPARE(test::markedText(memo), expected);
    if (offer == Offer::ClosingTag || !keys.isEmpty()) QCOMPARE(memo.offeredWords(), QStringList());
}

} // namespace

// The rows type "</" and expect the rest of the tag, ">" included, as the one word offered. Enter
// or Tab then completes the tag instead of putting in a line break or a tab.
void MemoTagsTest::closingTag_data()
{
    addKeyColumns();
    // An empty list stands for no offer at all.
    const QStringList none;
    const QKeySequence enter(Qt::Key_Return);
    const QKeySequence tab(Qt::Key_Tab);
    const QKeySequence escape(Qt::Key_Escape);
    QTest::newRow("innermost of a table")
        << "<table><tr><td>x|"
        << "</" << words("td>") << enter << "<table><tr><td>x</td>|" << true;
    QTest::newRow("Tab takes it too")
        << "<table><tr><td>x|"
        << "</" << words("td>") << tab << "<table><tr><td>x</td>|" << true;
    QTest::newRow("closed elements passed")
        << "<ul>\n<li>a</li>\n<li>b</li>|"
        << "</" << words("ul>") << enter << "<ul>\n<li>a</li>\n<li>b</li></ul>|" << true;
    QTest::newRow("void elements passed")
        << "<p>a<br><img src=x.gif>|"
        << "</" << words("p>") << enter << "<p>a<br><img src=x.gif></p>|" << true;
    QTest::newRow("comment passed")
        << "<div><!-- <span> -->|"
        << "</" << words("div>") << enter << "<div><!-- <span> --></div>|" << true;
    QTest::newRow("script passed") << "<div><script>if (a<b) x(\"<p>\");</script>|"
                                   << "</" << words("div>") << enter
                                   << "<div><script>if (a<b) x(\"<p>\");</script></div>|" << true;
    // The two open "<li>" ended with the "</ul>" around them, so the innermost open element is the
    // div.
    QTest::newRow("left open inside a closed one")
        << "<div><ul><li>a<li>b</ul>|"
        << "</" << words("div>") << enter << "<div><ul><li>a<li>b</ul></div>|" << true;
    QTest::newRow("case as written")
        << "<TABLE><TR><TD>x|"
        << "</" << words("TD>") << enter << "<TABLE><TR><TD>x</TD>|" << true;
    QTest::newRow("attributes and self-closing")
        << "<p align=center>a<x/>|"
        << "</" << words("p>") << enter << "<p align=center>a<x/></p>|" << true;
    QTest::newRow("beyond ASCII") << "<p>ação <em>é|"
                                  << "</" << words("em>") << enter << "<p>ação <em>é</em>|" << true;
    // Within a script "</" can end only the script itself; "<b" in its code opens nothing.
    QTest::newRow("end of a script")
        << "<script>if (a<b) x();|"
        << "</" << words("script>") << enter << "<script>if (a<b) x();</script>|" << true;
    QTest::newRow("end of a title")
        << "<title>a <b>|"
        << "</" << words("title>") << enter << "<title>a <b></title>|" << true;
    QTest::newRow("end of a textarea before text")
        << "<textarea>x|\n<p>y</p>"
        << "</" << words("textarea>") << enter << "<textarea>x</textarea>|\n<p>y</p>" << true;
    QTest::newRow("nothing open: Enter breaks the line")
        << "<p>a</p>|"
        << "</" << none << enter << "<p>a</p></\n|" << true;
    // The "i" does not fit the offered "b>", so the list is gone and the keys are taken as typed.
    QTest::newRow("another key goes on typing")
        << "<b>x|"
        << "</i" << none << QKeySequence(Qt::Key_Greater) << "<b>x</i>|" << true;
    // Down closes the offer and moves the caret. It stood at column 6, past the end of "yz", and
    // so lands at the end of that line.
    QTest::newRow("arrow keys go on moving")
        << "<b>x|\nyz"
        << "</" << words("b>") << QKeySequence(Qt::Key_Down) << "<b>x</\nyz|" << true;
    QTest::newRow("Escape") << "<b>x|"
                            << "</" << words("b>") << escape << "<b>x</|" << true;
    QTest::newRow("in a comment") << "<b><!-- x|"
                                  << "</" << none << enter << "<b><!-- x</\n|" << true;
    // Inside a quoted value "</" is plain text, though a "<b>" is open.
    QTest::newRow("in a value") << "<b><a title=\"|"
                                << "</" << none << QKeySequence() << "<b><a title=\"</|" << true;
    QTest::newRow("switched off") << "<table><tr><td>x|"
                                  << "</" << none << enter << "<table><tr><td>x</\n|" << false;
}

void MemoTagsTest::closingTag()
{
    typeAndAnswer(Offer::ClosingTag);
}

// Completion puts in the name alone: no ">" after an element and no "=" after an attribute.
void MemoTagsTest::completion_data()
{
    addKeyColumns();
    const QStringList none;
    const QKeySequence enter(Qt::Key_Return);
    const QKeySequence tab(Qt::Key_Tab);
    const QKeySequence escape(Qt::Key_Escape);
    QTest::newRow("element after <") << "|"
                                     << "<ta" << words("table") << enter << "<table|" << true;
    // No key is pressed, so the list stays up; the row fixes the order of its first words.
    QTest::newRow("the letter's words")
        << "<p>|"
        << "<t" << words("table tbody td") << QKeySequence() << "<p><t|" << true;
    QTest::newRow("Tab takes it") << "|"
                                  << "<blo" << words("blockquote") << tab << "<blockquote|" << true;
    // Down moves within this list, unlike the end tag's offer, and Return takes the second word.
    // The sequence holds two keys, pressed one after the other.
    QTest::newRow("Down goes to the next")
        << "|"
        << "<te" << words("template textarea") << QKeySequence(Qt::Key_Down, Qt::Key_Return)
        << "<textarea|" << true;
    QTest::newRow("typing narrows it") << "|"
                                       << "<stro" << words("strong") << enter << "<strong|" << true;
    // Backspace leaves "<str", and "strike", which "<stro" had ruled out, is offered again.
    QTest::newRow("Backspace widens it again")
        << "|"
        << "<stro\b" << words("strike strong") << QKeySequence() << "<str|" << true;
    // One capital is enough for names in capitals, and taking the word replaces the small "l"
    // already typed.
    QTest::newRow("mixed case") << "|"
                                << "<Bl" << words("BLINK BLOCKQUOTE") << tab << "<BLINK|" << true;
    QTest::newRow("upper case") << "|"
                                << "<TA" << words("TABLE") << enter << "<TABLE|" << true;
    // After a blank inside a start tag the names offered are attributes; the ">" behind the caret
    // stays in place.
    QTest::newRow("attribute after a blank")
        << "<table |>"
        << "bor" << words("border") << enter << "<table border|>" << true;
    QTest::newRow("the element's own attributes")
        << "<img src=a.gif |>"
        << "dyn" << words("dynsrc") << enter << "<img src=a.gif dynsrc|>" << true;
    // A line break separates the attribute from the element just as a blank does.
    QTest::newRow("global attributes of an extension")
        << "<marquee\n|"
        << "cl" << words("class") << tab << "<marquee\nclass|" << true;
    QTest::newRow("beyond ASCII") << "ação <b>é</b> |"
                                  << "<stro" << words("strong") << enter << "ação <b>é</b> <strong|"
                                  << true;
    QTest::newRow("Escape closes it") << "|"
                                      << "<ta" << words("table") << escape << "<ta|" << true;
    // No name starts with "qz", so there is no list and Enter keeps its plain meaning.
    QTest::newRow("no such name: Enter breaks the line")
        << "|"
        << "<qz" << none << enter << "<qz\n|" << true;
    QTest::newRow("Enter in text breaks the line") << "<p>x|"
                                                   << "y" << none << enter << "<p>xy\n|" << true;
    QTest::newRow("Tab in text is a tab") << "<p>|"
                                          << "" << none << tab << "<p>\t|" << true;
    QTest::newRow("a blank in text") << "<p>a |"
                                     << "b" << none << enter << "<p>a b\n|" << true;
    // The blank stands inside an open quote, so what follows it is part of the value and no
    // attribute name.
    QTest::newRow("a blank in a value")
        << "<a title=\"x |"
        << "b" << none << QKeySequence() << "<a title=\"x b|" << true;
    QTest::newRow("in a comment") << "<!-- |"
                                  << "<b" << none << enter << "<!-- <b\n|" << true;
    QTest::newRow("in an end tag") << "<p>x|"
                                   << "</p" << none << enter << "<p>x</p\n|" << true;
    QTest::newRow("switched off") << "|"
                                  << "<ta" << none << enter << "<ta\n|" << false;
}

void MemoTagsTest::completion()
{
    typeAndAnswer(Offer::Completion);
}

QTEST_MAIN(MemoTagsTest)
#include "test_memo_tags.moc"
