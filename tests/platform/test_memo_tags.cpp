// The partner of the tag at the caret: found through nesting, comments, scripts and attribute
// values, none for void elements or a missing partner, and marked in the view as the caret moves.

#include "platform/Memo.h"

#include <QTest>
#include <Qsci/qsciscintillabase.h>

using namespace vek;

namespace
{

// "|" marks the caret, "[" and "]" the partner's range; returns that range ({-1, -1}: none).
std::pair<int, int> load(TMemo& memo, QString text)
{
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
    if (from >= 0 && from < caret) --at;
    if (to >= 0 && to < caret) --at;
    memo.setText(text);
    memo.setCaret(at);
    return from >= 0 ? std::pair{from, to} : std::pair{-1, -1};
}

} // namespace

class MemoTagsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partner_data();
    void partner();
    void partnerMarkedAsCaretMoves();
};

void MemoTagsTest::partner_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("start tag") << "<d|iv>x[</div>]";
    QTest::newRow("end tag") << "[<div>]x</di|v>";
    QTest::newRow("nesting forwards") << "<d|iv><div></div>[</div>]<div></div>";
    QTest::newRow("nesting backwards") << "[<ul>]<li><ul><li></ul></u|l>";
    QTest::newRow("caret before the <") << "|<b>x[</b>]";
    QTest::newRow("caret after the >") << "<p>|x[</p>]";
    QTest::newRow("caret after the > of an end tag") << "[<p>]x</p>|";
    QTest::newRow("caret between two tags") << "[<i>]|</i>";
    QTest::newRow("attributes") << "<table bor|der=1 width=\"50%\"><tr></tr>[</TABLE>]";
    QTest::newRow("case of letters") << "<T|D>x[</td>]";
    QTest::newRow("longer name is another") << "<t|d><tdx></tdx>[</td>]";
    QTest::newRow("comment is not a tag") << "<d|iv><!-- </div> -->[</div>]";
    QTest::newRow("script is not markup") << "<scr|ipt>if (a<b && c</d) x();[</script>]";
    QTest::newRow("quoted < is no tag") << "<d|iv title=\"</div>\">x[</div>]";
    QTest::newRow("beyond ASCII") << "<p>é ü [<b>]ação</|b> €";
    QTest::newRow("void element") << "<b|r>x</br>";
    QTest::newRow("void with attributes") << "<img sr|c=a.gif><p></p>";
    QTest::newRow("self-closing") << "<d|iv/>x</div>";
    QTest::newRow("missing partner") << "<d|iv><p>x</p>";
    QTest::newRow("missing start") << "x</p>y</d|iv>";
    QTest::newRow("caret in text") << "<div>te|xt</div>";
    QTest::newRow("caret in a comment") << "<div><!-- <d|iv> --></div>";
    QTest::newRow("doctype") << "<!DOC|TYPE html><html></html>";
}

void MemoTagsTest::partner()
{
    QFETCH(const QString, text);
    for (const bool highlighting : {true, false}) {
        TMemo memo(nullptr, highlighting);
        memo.setMatchTags(true);
        const auto expected = load(memo, text);
        QCOMPARE(memo.matchingTag(), expected);
        QCOMPARE(memo.matchingTagAt(memo.caret()), expected);
        memo.setMatchTags(false);
        QCOMPARE(memo.matchingTag(), (std::pair{-1, -1}));
    }
}

void MemoTagsTest::partnerMarkedAsCaretMoves()
{
    TMemo memo(nullptr, true);
    memo.setMatchTags(true);
    memo.setText(QStringLiteral("<ul><li>ab</li></ul>"));
    // The view tells of caret moves as it updates, which a window not shown never does.
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    auto* sci = qobject_cast<QsciScintillaBase*>(memo.editorWidget());
    QVERIFY(sci);
    const auto markedAt = [sci](long byte) {
        return sci->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 8, byte) != 0;
    };
    memo.setCaret(1); // in <ul>: </ul> at 15..20 is marked
    QTRY_VERIFY(markedAt(15) && markedAt(19));
    QVERIFY(!markedAt(14) && !markedAt(0) && !markedAt(4));
    memo.setCaret(5); // in <li>: </li> at 10..15
    QTRY_VERIFY(markedAt(10) && !markedAt(15));
    memo.setCaret(9); // in the text: nothing marked
    QTRY_VERIFY(!markedAt(10) && !markedAt(15));
    memo.setCaret(5);
    QTRY_VERIFY(markedAt(10));
    memo.setMatchTags(false);
    QVERIFY(!markedAt(10));
}

QTEST_MAIN(MemoTagsTest)
#include "test_memo_tags.moc"
