/*
 * Checks how tags are put into a memo's text, and the colours, element tables and tag reading that
 * go with it. Every test and data row gets a new memo with a writer bound to it. The insertion
 * tests load a text and a selection, call the writer and end with checkAfterEdit(), which undoes
 * the edit, so the new text must be looked at before that. The other tests mostly compare plain
 * functions with rows of expected values. The clipboard and the application's palette are shared
 * by the whole process, so a test that changes the palette has to put it back.
 */
#include "platform/Memo.h"
#include "tags/Color.h"
#include "tags/HtmlElements.h"
#include "tags/PlainElements.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace vek
{

// Several test methods have the same name as the function they test. Inside the class the member
// hides the function, so such calls are written with vek:: in front.
class TagsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertTag_data();
    void insertTag();
    void insertLink_data();
    void insertLink();
    void insertItem_data();
    void insertItem();
    void insertionAfterTypingIsItsOwnUndoStep();
    void caretIsScrolledIntoView_data();
    void caretIsScrolledIntoView();

    void colorToHex_data();
    void colorToHex();
    void colorFromText_data();
    void colorFromText();
    void systemColorFollowsPalette_data();
    void systemColorFollowsPalette();
    void fromQColorIsBgr();

    void plainElementRow_data();
    void plainElementRow();
    void plainElementTableShape();

    void attributeValues_data();
    void attributeValues();

    void readStartTag_data();
    void readStartTag();

    void htmlElement_data();
    void htmlElement();
    void everyPlainElementIsKnown();

private:
    // Sets the memo's text (a fresh undo history, not modified) and its selection.
    void load(const QString& text, int anchor, int position);
    void checkAfterEdit(const QString& before, const QString& text, int caret);

    // The writer holds a pointer to the memo. Members are destroyed in reverse order, so with the
    // memo declared first the writer goes before it.
    std::unique_ptr<TMemo> m_memo;
    std::unique_ptr<TagWriter> m_writer;
};

// Qt Test runs this before each data row too, so no text or undo history passes from one row to
// the next.
void TagsTest::init()
{
    m_memo = std::make_unique<TMemo>();
    m_writer = std::make_unique<TagWriter>(m_memo.get());
}

void TagsTest::cleanup()
{
    // The writer goes first, while the memo it points to still exists.
    m_writer.reset();
    m_memo.reset();
}

void TagsTest::load(const QString& text, int anchor, int position)
{
    // The text has to come first, as the positions of the selection refer to it. An anchor greater
    // than the position makes a backward selection.
    m_memo->setText(text);
    m_memo->setSelection(anchor, position);
}

// What every insertion leaves: the text, the caret with nothing selected, the modified flag, and
// one undo step that gives back the text as it was.
void TagsTest::checkAfterEdit(const QString& before, const QString& text, int caret)
{
    // A failed QCOMPARE leaves only this function and the caller runs on, so callers do little or
    // nothing after it.
    QCOMPARE(m_memo->text(), text);
    QCOMPARE(m_memo->caret(), caret);
    QVERIFY(!m_memo->hasSelection());
    QVERIFY(m_memo->isModified());

    // After one undo the old text must be back and no step left. This holds only if the text came
    // from load(), which starts a fresh history.
    m_memo->undo();
    QCOMPARE(m_memo->text(), before);
    QVERIFY(!m_memo->canUndo());
}

// The rows show what kind does: 1 puts a start and an end tag around the selection, 3 writes the
// text just as given, and the other values tried put a start tag before the selection. The caret
// ends after the selected text, which for kind 1 is before the end tag.
void TagsTest::insertTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // With nothing selected the caret lands between the two tags, ready for typing: a<b> is four
    // characters.
    QTest::newRow("kind 1, caret only")
        << u"ab"_s << 1 << 1 << u"b"_s << QString() << 1 << u"a<b></b>b"_s << 4;
    // 2 before the tag, 3 for <b> and 4 for the word make 9. The next row selects backward and
    // must give the same.
    QTest::newRow("kind 1 around a word")
        << u"a bold word"_s << 2 << 6 << u"b"_s << QString() << 1 << u"a <b>bold</b> word"_s << 9;
    QTest::newRow("kind 1, backward selection")
        << u"a bold word"_s << 6 << 2 << u"b"_s << QString() << 1 << u"a <b>bold</b> word"_s << 9;
    // The attributes bring their own leading blank; nothing is put between them and the name. <th
    // align=CENTER> has 17 characters, and the word adds 4.
    QTest::newRow("kind 1 with attributes") << u"cell"_s << 0 << 4 << u"th"_s << u" align=CENTER"_s
                                            << 1 << u"<th align=CENTER>cell</th>"_s << 21;
    // The line break is part of the selection, so the end tag goes to the start of the next line.
    QTest::newRow("kind 1, selection ends with a line break")
        << u"ab\ncd"_s << 0 << 3 << u"b"_s << QString() << 1 << u"<b>ab\n</b>cd"_s << 6;
    QTest::newRow("kind 1 over lines, backward")
        << u"l1\nl2\nl3"_s << 8 << 3 << u"pre"_s << QString() << 1 << u"l1\n<pre>l2\nl3</pre>"_s
        << 13;
    QTest::newRow("kind 1 keeps the tag's case")
        << u"x"_s << 0 << 1 << u"XMP"_s << QString() << 1 << u"<XMP>x</XMP>"_s << 6;
    // The tag goes before the word, which stays and is no longer selected: 2 + 5 + 4 = 11.
    QTest::newRow("kind 0 with a selection")
        << u"x word y"_s << 2 << 6 << u"wbr"_s << QString() << 0 << u"x <wbr>word y"_s << 11;
    QTest::newRow("kind 0, caret only")
        << u"ab"_s << 2 << 2 << u"hr"_s << u" size=2"_s << 0 << u"ab<hr size=2>"_s << 13;
    // No angle brackets are added for kind 3, so an entity can be inserted as it is.
    QTest::newRow("kind 3 entity, caret only")
        << u"ab"_s << 1 << 1 << u"&copy;"_s << QString() << 3 << u"a&copy;b"_s << 7;
    // The text has to bring its own brackets: the first comes with the tag, the last with the
    // attributes.
    QTest::newRow("kind 3 with a selection") << u"word"_s << 4 << 0 << u"<!DOCTYPE"_s << u" html>"_s
                                             << 3 << u"<!DOCTYPE html>word"_s << 19;
    QTest::newRow("kind 7 acts as 0")
        << u"word"_s << 0 << 4 << u"br"_s << QString() << 7 << u"<br>word"_s << 8;
    QTest::newRow("kind -1 acts as 0")
        << u"word"_s << 0 << 4 << u"br"_s << QString() << -1 << u"<br>word"_s << 8;
    QTest::newRow("kind 2 acts as 0")
        << u"word"_s << 0 << 4 << u"br"_s << QString() << 2 << u"<br>word"_s << 8;

    // Nothing is cut at 255 characters: the start text keeps its '>', the end tag its name.
    const QString longTag(300, u't');
    // 6 characters up to the opening quote, 400 for the value and 1 for the closing quote give the
    // 407 used in the carets below.
    const QString longAttributes = u" alt=\""_s + QString(400, u'v') + u'"';
    // The caret follows "<", the name, the attributes, ">" and the three selected letters, at 712.
    QTest::newRow("kind 1, long tag and attributes written whole")
        << u"sel"_s << 0 << 3 << longTag << longAttributes << 1
        << u'<' + longTag + longAttributes + u">sel</"_s + longTag + u'>' << 1 + 300 + 407 + 1 + 3;
    QTest::newRow("kind 3, long text written whole")
        << u"ab"_s << 1 << 1 << longTag << longAttributes << 3
        << u'a' + longTag + longAttributes + u'b' << 1 + 300 + 407;
}

void TagsTest::insertTag()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, tag);
    QFETCH(QString, attributes);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    load(text, anchor, position);
    // The caret that is returned must be the one the memo really has, which checkAfterEdit()
    // compares next.
    QCOMPARE(m_writer->InsertTag(tag, attributes, kind), caret);
    checkAfterEdit(text, expected, caret);
}

// The start tag is given without its angle brackets, and the end tag is </a> in each row. The
// caret stops before the end tag, as with kind 1 of InsertTag().
void TagsTest::insertLink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("startTag");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // 4 for "see ", 17 for the start tag with its brackets and 4 for the word give 25.
    QTest::newRow("around a word") << u"see here."_s << 4 << 8 << u"a href=\"x.html\""_s
                                   << u"see <a href=\"x.html\">here</a>."_s << 25;
    QTest::newRow("backward selection") << u"see here."_s << 8 << 4 << u"a href=\"x.html\""_s
                                        << u"see <a href=\"x.html\">here</a>."_s << 25;
    QTest::newRow("caret only") << u"ab"_s << 1 << 1 << u"a name=\"top\""_s
                                << u"a<a name=\"top\"></a>b"_s << 15;
    // 8 characters up to the quote, 500 for the address and the closing quote make 509.
    const QString longHref = u"a href=\""_s + QString(500, u'u') + u'"';
    QTest::newRow("long start tag written whole")
        << u"x"_s << 0 << 1 << longHref << u'<' + longHref + u">x</a>"_s << 1 + 509 + 1 + 1;
}

void TagsTest::insertLink()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, startTag);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    load(text, anchor, position);
    QCOMPARE(m_writer->InsertLink(startTag), caret);
    checkAfterEdit(text, expected, caret);
}

// In these rows a block of n lines gets n-1 items, beginning with line firstLine: with 1 the first
// line is passed over, with 0 the last. A line break at the end of the block opens no further
// line. The caret goes to the end of the changed block, and the clipboard receives that block.
void TagsTest::insertItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blockStart");
    QTest::addColumn<int>("blockLength");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("clipboard");

    // The first line holds its own <li> already, which is why firstLine is 1 here.
    const QString ol = u"<ol><li>one\ntwo\nthree</ol>"_s;
    const QString olDone = u"<ol><li>one\n<li>two\n<li>three</ol>"_s;
    // size() is a qsizetype, but the column was declared as int, and Qt Test wants the streamed
    // type to match; hence the casts.
    QTest::newRow("ol block, first line 1")
        << ol << 0 << int(ol.size()) << 1 << olDone << int(olDone.size()) << olDone;
    QTest::newRow("ol block amid other lines")
        << u"top\n"_s + ol + u"\nend"_s << 4 << int(ol.size()) << 1
        << u"top\n"_s + olDone + u"\nend"_s << 4 + int(olDone.size()) << olDone;
    // Nothing is added to a single line, yet the insertion must still count as an edit, since
    // checkAfterEdit() asks for the modified flag.
    QTest::newRow("one-line block, first line 1")
        << u"x <ol><li>one</ol> y"_s << 2 << 16 << 1 << u"x <ol><li>one</ol> y"_s << 18
        << u"<ol><li>one</ol>"_s;
    // Three items for four lines: with firstLine 0 the last line, d, is left alone.
    QTest::newRow("four lines, first line 0, last not empty")
        << u"a\nb\nc\nd"_s << 0 << 7 << 0 << u"<li>a\n<li>b\n<li>c\nd"_s << 19
        << u"<li>a\n<li>b\n<li>c\nd"_s;
    QTest::newRow("one line, first line 0") << u"abc"_s << 0 << 3 << 0 << u"abc"_s << 3 << u"abc"_s;
    // The lines are x, y and z, so y and z get an item; "rest" lies outside the block and the
    // caret stops just before it, at 2 + 6 + 6 = 14.
    QTest::newRow("block ends with a line break, first line 1")
        << u"x\ny\nz\nrest"_s << 0 << 6 << 1 << u"x\n<li>y\n<li>z\nrest"_s << 14
        << u"x\n<li>y\n<li>z\n"_s;
    QTest::newRow("block ends with a line break, first line 0")
        << u"a\nb\nc\nrest"_s << 0 << 6 << 0 << u"<li>a\n<li>b\nc\nrest"_s << 14
        << u"<li>a\n<li>b\nc\n"_s;
    // The item goes where the block starts, after the "xx", and not to the start of the line.
    QTest::newRow("block starts inside a line, first line 0")
        << u"xxa\nb\nc"_s << 2 << 5 << 0 << u"xx<li>a\n<li>b\nc"_s << 15 << u"<li>a\n<li>b\nc"_s;
    // The empty second line gets its item like the others, so four lines give three.
    QTest::newRow("empty lines are lines")
        << u"a\n\nb\nc"_s << 0 << 6 << 1 << u"a\n<li>\n<li>b\n<li>c"_s << 18
        << u"a\n<li>\n<li>b\n<li>c"_s;
    // The length is cut to what the text has: from 2 on there are the lines b and c, so only b
    // gets an item.
    QTest::newRow("block past the end of the text")
        << u"a\nb\nc"_s << 2 << 100 << 0 << u"a\n<li>b\nc"_s << 9 << u"<li>b\nc"_s;
    // The start is cut to the end of the text as well, which leaves an empty block: the caret is
    // at 2 and the clipboard text is empty.
    QTest::newRow("block starting past the end")
        << u"ab"_s << 10 << 5 << 1 << u"ab"_s << 2 << QString();
    const QString longLine(600, u'w');
    // Both lines with their tags and the line break make 4 + 600 + 1 + 600 + 5 = 1210 characters,
    // and one <li> adds 4.
    QTest::newRow("long lines keep all their text")
        << u"<ol>"_s + longLine + u'\n' + longLine + u"</ol>"_s << 0 << 1210 << 1
        << u"<ol>"_s + longLine + u"\n<li>"_s + longLine + u"</ol>"_s << 1214
        << u"<ol>"_s + longLine + u"\n<li>"_s + longLine + u"</ol>"_s;
}

void TagsTest::insertItem()
{
    QFETCH(QString, text);
    QFETCH(int, blockStart);
    QFETCH(int, blockLength);
    QFETCH(int, firstLine);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    QFETCH(QString, clipboard);

    // Something known is put there first, so that the row with an empty block can show that the
    // clipboard was really written.
    QGuiApplication::clipboard()->setText(u"held before"_s);
    // The caller's selection plays no part; put the caret somewhere else to show that.
    load(text, 0, 1);
    m_writer->InsertItem(u"<li>"_s, blockStart, blockLength, firstLine);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    checkAfterEdit(text, expected, caret);
}

// An editor may join edits that follow each other into one undo step. Here the undo has to take
// back the tag and leave the typing.
void TagsTest::insertionAfterTypingIsItsOwnUndoStep()
{
    load(QString(), 0, 0);
    // Real key events build up the undo history as a user would; setText() starts a fresh one and
    // could not show the joining.
    QTest::keyClicks(m_memo->editorWidget(), u"ab"_s);
    QCOMPARE(m_memo->text(), u"ab"_s);

    m_writer->InsertTag(u"i"_s, QString(), 1);
    QCOMPARE(m_memo->text(), u"ab<i></i>"_s);
    m_memo->undo();
    QCOMPARE(m_memo->text(), u"ab"_s);
}

void TagsTest::caretIsScrolledIntoView_data()
{
    QTest::addColumn<bool>("item");
    QTest::newRow("InsertTag") << false;
    QTest::newRow("InsertItem") << true;
}

void TagsTest::caretIsScrolledIntoView()
{
    QFETCH(bool, item);

    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << u"line %1"_s.arg(i);
    m_memo->resize(300, 200);
    m_memo->show();
    // What is in view depends on the real size of the memo, so the test waits until the window is
    // on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_memo.get()));
    load(lines.join(u'\n'), 0, 0);
    QVERIFY(m_memo->caretInView());

    // The caret starts at the top; the insertion happens at line 1500.
    const int line1500 = m_memo->lineStart(1500);
    if (item) {
        m_writer->InsertItem(u"<li>"_s, line1500, 30, 1);
    } else {
        m_memo->setSelection(line1500, line1500 + 4);
        // Selecting must not scroll by itself; otherwise the check at the end would tell nothing
        // about InsertTag().
        QVERIFY(!m_memo->caretInView());
        m_writer->InsertTag(u"b"_s, QString(), 1);
    }
    QVERIFY(m_memo->lineAt(m_memo->caret()) >= 1500);
    QVERIFY(m_memo->caretInView());
}

// A TColor has red in its lowest byte and blue in its highest of the three, the reverse of the hex
// text: 0x563412 is written #123456.
void TagsTest::colorToHex_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hex");

    QTest::newRow("pure red") << clRed << u"#FF0000"_s;
    QTest::newRow("red 12 green 34 blue 56") << TColor(0x563412) << u"#123456"_s;
    QTest::newRow("black") << clBlack << u"#000000"_s;
    QTest::newRow("white") << clWhite << u"#FFFFFF"_s;
    // A colour with one part only shows a swap at once: read the wrong way round, navy would come
    // out as #800000.
    QTest::newRow("navy, blue in the high byte") << clNavy << u"#000080"_s;
    QTest::newRow("upper-case digits") << TColor(0xEFCDAB) << u"#ABCDEF"_s;
    // The 02 above the three colour bytes is dropped and does not show up as extra digits.
    QTest::newRow("bits above the RGB value ignored") << TColor(0x02563412) << u"#123456"_s;
    // 99 names no system colour the palette can answer for, and black is the fallback.
    QTest::newRow("unknown system colour is black") << systemColor(99) << u"#000000"_s;
}

void TagsTest::colorToHex()
{
    QFETCH(TColor, color);
    QFETCH(QString, hex);
    QCOMPARE(ColorToHex(color), hex);
}

// In the rows with isColor false the colour only fills the column; it is not compared.
void TagsTest::colorFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isColor");
    QTest::addColumn<TColor>("color");

    QTest::newRow("hex, red in the first pair") << u"#123456"_s << true << TColor(0x563412);
    QTest::newRow("hex in lower case") << u"#abcdef"_s << true << TColor(0xEFCDAB);
    QTest::newRow("a name") << u"Navy"_s << true << clNavy;
    QTest::newRow("a name in any case") << u"fUCHSIA"_s << true << clFuchsia;
    QTest::newRow("hex too short") << u"#12345"_s << false << clBlack;
    QTest::newRow("not a hex digit") << u"#12345G"_s << false << clBlack;
    // Six characters after the # but not six digits. A number parser that takes a sign would let
    // this through, so each character must be a hex digit.
    QTest::newRow("a sign is no digit") << u"#+12345"_s << false << clBlack;
    QTest::newRow("without its #") << u"123456"_s << false << clBlack;
    QTest::newRow("a name not among the sixteen") << u"orange"_s << false << clBlack;
    // The text is matched as it is: blanks are not trimmed, though case does not matter.
    QTest::newRow("a name with a blank") << u" red"_s << false << clBlack;
}

void TagsTest::colorFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, isColor);
    QFETCH(TColor, color);
    const std::optional<TColor> read = vek::colorFromText(text);
    QCOMPARE(read.has_value(), isColor);
    // An empty optional must not be read, so the colour is compared only when there is one.
    if (read) QCOMPARE(*read, color);
}

// Each row ties a system colour to the palette group and role it is taken from; both travel as int
// and are cast back in the test.
void TagsTest::systemColorFollowsPalette_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");

    QTest::newRow("button face") << clBtnFace << int(QPalette::Active) << int(QPalette::Button);
    // The window colour is the palette's Base, the background of text fields, and not its Window
    // role.
    QTest::newRow("window") << clWindow << int(QPalette::Active) << int(QPalette::Base);
    QTest::newRow("window text") << clWindowText << int(QPalette::Active) << int(QPalette::Text);
    QTest::newRow("highlight") << clHighlight << int(QPalette::Active) << int(QPalette::Highlight);
    // The only row from the Disabled group: gray text is the text colour of disabled widgets.
    QTest::newRow("gray text") << clGrayText << int(QPalette::Disabled) << int(QPalette::Text);
    QTest::newRow("button shadow") << clBtnShadow << int(QPalette::Active) << int(QPalette::Dark);
}

// A system colour is whatever the palette shows at the moment of the call.
void TagsTest::systemColorFollowsPalette()
{
    QFETCH(TColor, color);
    QFETCH(int, group);
    QFETCH(int, role);
    const auto g = QPalette::ColorGroup(group);
    const auto r = QPalette::ColorRole(role);

    // Kept so that it can be put back, as the palette belongs to the whole application and later
    // tests use it too.
    const QPalette original = QApplication::palette();
    // name() gives #rrggbb in lower case, while ColorToHex() writes capitals.
    QCOMPARE(ColorToHex(color), original.color(g, r).name().toUpper());

    QPalette changed = original;
    changed.setColor(g, r, QColor(0x12, 0xAB, 0xEF));
    QApplication::setPalette(changed);
    // The result is stored and compared only after the palette is restored: a failing QCOMPARE
    // returns at once and would leave the changed palette behind.
    const QString hex = ColorToHex(color);
    QApplication::setPalette(original);
    QCOMPARE(hex, u"#12ABEF"_s);
}

void TagsTest::fromQColorIsBgr()
{
    // Three different bytes, so an exchange of red and blue cannot go unnoticed.
    QCOMPARE(fromQColor(QColor(0x12, 0x34, 0x56)), TColor(0x563412));
    // The alpha part of 0x10 is dropped; it must not end up in the bits above the colour.
    QCOMPARE(fromQColor(QColor(0x12, 0x34, 0x56, 0x10)), TColor(0x563412));
    QCOMPARE(toQColor(TColor(0x563412)), QColor(0x12, 0x34, 0x56));
    // An invalid QColor gives black.
    QCOMPARE(fromQColor(QColor()), clBlack);
}

void TagsTest::plainElementRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("kind");

    // The element commands as the menus and palette know them, in the table's order.
    const char* rows[36][3] = {
        {"ItemBannerClick", "ItemBanner", "banner"},
        {"ItemHeadClick", "ItemHead", "head"},
        {"ItemHTMLClick", "ItemHTML", "html"},
        {"ItemTitleClick", "ItemTitle", "title"},
        {"ItemAddressClick", "ItemAddress", "address"},
        {"ItemQuoteClick", "ItemQuote", "blockquote"},
        {"ItemBylineClick", "ItemByline", "byline"},
        {"ItemCenteredClick", "ItemCentered", "center"},
        {"ItemLiteralClick", "ItemLiteral", "lit"},
        {"ItemPreClick", "ItemPre", "pre"},
        {"ItemPlainTextClick", "ItemPlainText", "plaintext"},
        {"ItemXMPClick", "ItemXMP", "XMP"},
        {"ItemAbbrevClick", "ItemAbbrev", "abbrev"},
        {"ItemAcronymClick", "ItemAcronym", "acronym"},
        {"ItemArgClick", "ItemArg", "arg"},
        {"ItemCiteClick", "ItemCite", "cite"},
        {"ItemCodeClick", "ItemCode", "code"},
        {"ItemDfnClick", "ItemDfn", "dfn"},
        {"ItemQClick", "ItemQ", "q"},
        {"ItemPersonClick", "ItemPerson", "person"},
        {"ItemSampClick", "ItemSamp", "samp"},
        {"ItemVarClick", "ItemVar", "var"},
        {"ItemBlinkClick", "ItemBlink", "blink"},
        {"ItemBoldClick", "ItemBold", "b"},
        {"ItemEMClick", "ItemEM", "em"},
        {"ItemIClick", "ItemI", "i"},
        {"ItemKBDClick", "ItemKBD", "kbd"},
        {"ItemSClick", "ItemS", "s"},
        {"ItemStrongClick", "ItemStrong", "strong"},
        {"ItemSubClick", "ItemSub", "sub"},
        {"ItemSupClick", "ItemSup", "sup"},
        {"ItemTTClick", "ItemTT", "tt"},
        {"ItemUClick", "ItemU", "u"},
        {"ItemListingClick", "ItemListing", "listing"},
        {"ItemNoBrClick", "ItemNoBr", "nobr"},
        {"ItemWbrClick", "ItemWbr", "wbr"},
    };
    // The place in the list is part of what is tested, so a command added to the table or moved in
    // it needs the same change here.
    int index = 0;
    for (const auto& row : rows) {
        const QString handler = QString::fromLatin1(row[0]);
        // wbr is the one element without an end tag, so it alone has kind 0.
        QTest::newRow(row[0]) << index++ << handler << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2])
                              << (handler == u"ItemWbrClick"_s ? 0 : 1);
    }
}

void TagsTest::plainElementRow()
{
    QFETCH(int, index);
    QFETCH(QString, handler);
    QFETCH(QString, menuItem);
    QFETCH(QString, element);
    QFETCH(int, kind);

    // Same place in the table as in the list above.
    const PlainElement& e = plainElements()[size_t(index)];
    QCOMPARE(QString::fromLatin1(e.handler), handler);
    QCOMPARE(QString::fromLatin1(e.menuItem), menuItem);
    QCOMPARE(QString::fromLatin1(e.element), element);
    QCOMPARE(e.kind, kind);

    // Running the command around a selected word.
    load(u"a word"_s, 2, 6);
    // The word in "a word" is selected from 2 to 6 at this point, and the command's own kind
    // decides whether an end tag follows it.
    const int caret = insertPlainElement(*m_writer, e);
    const QString start = u'<' + element + u'>';
    const QString expected =
        kind == 1 ? u"a "_s + start + u"word</"_s + element + u'>' : u"a "_s + start + u"word"_s;
    checkAfterEdit(u"a word"_s, expected, caret);
    // One formula serves both kinds, as the caret follows the word either way: for b it is 2 + 3 +
    // 4 = 9. The returned value is used because the memo's own caret has been through an undo by
    // now.
    QCOMPARE(caret, 2 + int(start.size()) + 4);
}

// Looks at the table as a whole, where plainElementRow() takes one entry at a time. The exceptions
// are gathered in lists, so a failure shows which elements are concerned.
void TagsTest::plainElementTableShape()
{
    QSet<QString> handlers;
    QStringList upperCase;
    QStringList startOnly;
    for (const PlainElement& e : plainElements()) {
        // A set holds a repeated handler only once, so a copy of another entry's handler does not
        // add to the count.
        handlers.insert(QString::fromLatin1(e.handler));
        const QString element = QString::fromLatin1(e.element);
        if (element != element.toLower()) upperCase << element;
        if (e.kind == 0)
            startOnly << element;
        else
            QCOMPARE(e.kind, 1);
    }
    QCOMPARE(handlers.size(), 36);
    // XMP is the only name with capitals, and they reach the page, since insertion keeps the case
    // of the tag.
    QCOMPARE(upperCase, QStringList{u"XMP"_s});
    QCOMPARE(startOnly, QStringList{u"wbr"_s});
}

// quotedValue() puts double quotes around whatever it gets; bareValue() leaves them off when the
// value can stand without. In the rows where quotes are needed the two columns are the same.
void TagsTest::attributeValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted"); // quotedValue
    QTest::addColumn<QString>("bare");   // bareValue

    const auto row = [](const char* name, const char* value, const char* quoted, const char* bare) {
        QTest::newRow(name) << QString::fromUtf8(value) << QString::fromUtf8(quoted)
                            << QString::fromUtf8(bare);
    };
    // The name is used in messages only; fromUtf8() keeps the letters beyond ASCII in the other
    // three columns.
    row("plain word", "MIDDLE", "\"MIDDLE\"", "MIDDLE");
    row("address with its pieces", "http://h/p.htm?a&b#x;y,z", "\"http://h/p.htm?a&b#x;y,z\"",
        "http://h/p.htm?a&b#x;y,z");
    row("letters beyond ASCII", "\u00fcBER-1X", "\"\u00fcBER-1X\"", "\u00fcBER-1X");
    // An ampersand is left as it is, so a value that already holds a reference is not escaped a
    // second time.
    row("already an entity", "&quot;", "\"&quot;\"", "&quot;");
    // An empty value needs its quotes: after a bare "name=" the next attribute would be read as
    // the value.
    row("empty", "", "\"\"", "\"\"");
    // Only the double quote is replaced, as it would end the value early.
    row("double quotes", "Logo \"big\"", "\"Logo &quot;big&quot;\"", "\"Logo &quot;big&quot;\"");
    row("single quote", "it's", "\"it's\"", "\"it's\"");
    row("blank", "a b", "\"a b\"", "\"a b\"");
    row("tab", "a\tb", "\"a\tb\"", "\"a\tb\"");
    row("greater than", "a>b", "\"a>b\"", "\"a>b\"");
    row("less than", "a<b", "\"a<b\"", "\"a<b\"");
    // The equals sign alone calls for quotes here; the address above has a "?" as well and stays
    // bare.
    row("equals", "?x=1", "\"?x=1\"", "\"?x=1\"");
    row("back quote", "a`b", "\"a`b\"", "\"a`b\"");
}

void TagsTest::attributeValues()
{
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QFETCH(QString, bare);
    QCOMPARE(quotedValue(value), quoted);
    QCOMPARE(bareValue(value), bare);
}

// Each attribute as name|written|value|quote|its text in the tag, joined by ';'. "-" for no tag.
void TagsTest::readStartTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("selfClosing");
    QTest::addColumn<QString>("inserted"); // the tag with "@" at its insertion point

    // The first field is the name in lower case, the second as written: class and CLASS. The
    // fourth is the quote, empty for a bare value and for an attribute without one.
    QTest::newRow("forms of value")
        << "<TABLE border=2 CLASS=\"grid\" data-k='v' nowrap>"
        << "table"
        << "border|border|2||border=2;class|CLASS|grid|\"|CLASS=\"grid\";data-k|data-k|v|'|data-k='"
           "v';"
           "nowrap|nowrap|||nowrap"
        << false << "<TABLE border=2 CLASS=\"grid\" data-k='v' nowrap@>";
    QTest::newRow("attributes without a value between others")
        << "<frame id=m noresize src=a.htm nohref>"
        << "frame"
        << "id|id|m||id=m;noresize|noresize|||noresize;src|src|a.htm||src=a.htm;"
           "nohref|nohref|||nohref"
        << false << "<frame id=m noresize src=a.htm nohref@>";
    // Only the first href is listed, yet the second is still part of the tag, so the insertion
    // point lies after it.
    QTest::newRow("first of duplicates, references as written")
        << "<a HREF=x href=y title=\"&amp;\u00e9\">"
        << "a"
        << "href|HREF|x||HREF=x;title|title|&amp;\u00e9|\"|title=\"&amp;\u00e9\"" << false
        << "<a HREF=x href=y title=\"&amp;\u00e9\"@>";
    // New attributes go before the blank that precedes the slash, so that blank still keeps the
    // slash apart from them.
    QTest::newRow("self-closing, blanks kept")
        << "<br clear=all />"
        << "br"
        << "clear|clear|all||clear=all" << true << "<br clear=all@ />";
    // A new attribute after the bare "c=" would become its value: it goes before it.
    QTest::newRow("attributes without a value between others, blanks around =, a bare =")
        << "<p a nowrap b = 2 c=>"
        << "p"
        << "a|a|||a;nowrap|nowrap|||nowrap;b|b|2||b = 2;c|c|||c=" << false
        << "<p a nowrap b = 2@ c=>";
    // The bare "alt =" is the first attribute too, so the insertion point moves up to just after
    // the element's name.
    QTest::newRow("a bare = alone") << "<img alt =>"
                                    << "img"
                                    << "alt|alt|||alt =" << false << "<img@ alt =>";
    // In an unquoted value the slash is an ordinary character, so the value is "x/" and the tag
    // does not count as self-closing.
    QTest::newRow("slash in a bare value") << "<a href=x/>"
                                           << "a"
                                           << "href|href|x/||href=x/" << false << "<a href=x/@>";
    QTest::newRow("no attributes") << "<td>"
                                   << "td"
                                   << "" << false << "<td@>";
    QTest::newRow("tree rules do not apply")
        << "<isindex prompt=\"Find:\">"
        << "isindex"
        << "prompt|prompt|Find:|\"|prompt=\"Find:\"" << false << "<isindex prompt=\"Find:\"@>";
    QTest::newRow("line breaks between")
        << "<img\nsrc=a.gif\n\talt=''>"
        << "img"
        << "src|src|a.gif||src=a.gif;alt|alt||'|alt=''" << false << "<img\nsrc=a.gif\n\talt=''@>";
    // CR and LF end a name just as a blank does; neither may become part of "nowrap" or of the
    // value x.
    QTest::newRow("CR LF after a name without a value")
        << "<td nowrap\r\nid=x\r\n>"
        << "td"
        << "nowrap|nowrap|||nowrap;id|id|x||id=x" << false << "<td nowrap\r\nid=x@\r\n>";
    QTest::newRow("end tag") << "</td>"
                             << "-"
                             << "" << false << "";
    QTest::newRow("comment") << "<!-- x -->"
                             << "-"
                             << "" << false << "";
    // The quote is not closed, so the ">" belongs to the value and the tag has no end.
    QTest::newRow("unfinished") << "<a href=\"x>"
                                << "-"
                                << "" << false << "";
    // The string must be one tag and nothing more; whatever follows the tag makes the reader
    // refuse it.
    QTest::newRow("text after the tag") << "<b>x<i>"
                                        << "-"
                                        << "" << false << "";
    QTest::newRow("not a tag") << "a < b >"
                               << "-"
                               << "" << false << "";
}

void TagsTest::readStartTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, element);
    QFETCH(QString, attributes);
    QFETCH(bool, selfClosing);
    QFETCH(QString, inserted);

    const std::optional<StartTag> read = vek::readStartTag(tag);
    // Where no tag is expected there is nothing to look at further, and an empty optional must not
    // be read.
    if (element == u"-") {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    QCOMPARE(read->element, element);
    // The attributes are put together in the form of the column, so one comparison covers their
    // number, order and fields, with the positions shown as the text they cut out of the tag.
    QStringList got;
    for (const TagAttribute& a : read->attributes)
        got << QStringList{a.name, a.written, a.value,
                           a.quote.isNull() ? QString() : QString(a.quote),
                           tag.mid(a.start, a.end - a.start)}
                   .join(u'|');
    QCOMPARE(got.join(u';'), attributes);
    QCOMPARE(read->selfClosing, selfClosing);
    // Whatever is accepted spans the whole string, as a tag with text after it is refused.
    QCOMPARE(read->length, tag.size());
    QCOMPARE(QString(tag).insert(read->insertionPoint(), u'@'), inserted);
    // Looking up by name must give the value of the first attribute of that name, the same that
    // the list holds.
    if (!read->attributes.isEmpty())
        QCOMPARE(read->value(read->attributes[0].name), read->attributes[0].value);
    QVERIFY(!read->has(u"absent"));
}

void TagsTest::htmlElement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("isVoid");
    QTest::addColumn<QString>("attributes"); // among its attributes, blank-separated
    // The attributes named in a row are a sample; the element may have more, and the test asks
    // only that these are among them.
    QTest::newRow("image dialog's img") << u"img"_s << true << true
                                        << u"src alt align dynsrc lowsrc controls loop start "
                                           "usemap ismap vspace id"_s;
    QTest::newRow("link dialog's a") << u"a"_s << true << false
                                     << u"href name target rel rev urn methods effect print "
                                        "title"_s;
    QTest::newRow("body") << u"body"_s << true << false
                          << u"background bgcolor text link vlink alink bgproperties"_s;
    QTest::newRow("heading") << u"h2"_s << true << false
                             << u"align clear dingbat md nowrap seqnum skip src"_s;
    // The name is looked up without regard to case.
    QTest::newRow("header cell in capitals")
        << u"TH"_s << true << false << u"colspan rowspan nowrap valign bgcolor"_s;
    QTest::newRow("marquee") << u"marquee"_s << true << false
                             << u"behavior direction scrollamount scrolldelay loop bgcolor"_s;
    QTest::newRow("background sound") << u"bgsound"_s << true << true << u"src loop"_s;
    QTest::newRow("spot") << u"spot"_s << true << true << u"id"_s;
    QTest::newRow("range") << u"range"_s << true << true << u"class from until"_s;
    QTest::newRow("rule") << u"hr"_s << true << true << u"noshade size width"_s;
    QTest::newRow("form field") << u"input"_s << true << true
                                << u"type name value size maxlength checked disabled"_s;
    QTest::newRow("frame") << u"frame"_s << true << true << u"src name noresize scrolling"_s;
    QTest::newRow("an HTML 5 element") << u"video"_s << true << false << u"controls poster"_s;
    // An unknown element is still given attributes, the global ones, so that a caller need not
    // treat it apart; it does not count as void.
    QTest::newRow("unknown: the global ones")
        << u"x-vek"_s << false << false << u"id class style title onclick"_s;
}

void TagsTest::htmlElement()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(bool, isVoid);
    QFETCH(QString, attributes);
    QCOMPARE(findHtmlElement(name) != nullptr, known);
    QCOMPARE(isVoidHtmlElement(name), isVoid);
    const QStringList all = htmlAttributes(name);
    for (const QString& a : attributes.split(u' '))
        QVERIFY2(all.contains(a), qPrintable(a));
    // Sorted and each once, as a completion list shows them.
    QStringList sorted = all;
    // Sorting a copy and dropping repeats changes nothing if the list was in order with each name
    // once, so one comparison proves both.
    sorted.sort();
    sorted.removeDuplicates();
    QCOMPARE(all, sorted);
    if (!known) QCOMPARE(all, htmlGlobalAttributes());
    const MarkupWords& words = htmlMarkupWords();
    // The words for the markup code must agree with the lookups above. Names are given in lower
    // case here. The view points into a temporary that lasts until the end of this statement, so
    // it must not be kept.
    QCOMPARE(words.isVoid(QLatin1StringView(name.toLower().toLatin1())), isVoid);
    QCOMPARE(words.elements().contains(name.toLower()), known);
}

// Ties the two tables together: an element that a command inserts must also be known to the HTML
// element table. XMP shows again that case does not matter.
void TagsTest::everyPlainElementIsKnown()
{
    for (const PlainElement& e : plainElements())
        QVERIFY2(findHtmlElement(QString::fromLatin1(e.element)), e.element);
}

} // namespace vek

// The macro defines main(), so it stands outside the namespace and names the class in full. The
// memo and the palette need a QApplication, which it creates.
QTEST_MAIN(vek::TagsTest)
#include "tst_tags.moc"
