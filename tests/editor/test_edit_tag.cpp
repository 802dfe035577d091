// Edit Tag on the real window: the tag at the caret (an end tag's start tag, nesting counted)
// shown in its dialog and rewritten with only what the author changed, as one undo step; the
// status bar saying why when nothing opens; the dialogs' remembered values left as they were.

#include "common/Fixtures.h"
#include "common/FrameFixture.h"
#include "common/MarkedText.h"
#include "common/Showings.h"
#include "dialogs/IdClassLanguageDialog.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinksDlg.h"
#include "dialogs/structure/BaseDlg.h"
#include "dialogs/tables/TableCaptionDialog.h"
#include "dialogs/tables/TableDlg.h"
#include "dialogs/tables/TableHeaderDlg.h"
#include "editor/EditForm.h"
#include "platform/Forms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace vek;
using namespace Qt::StringLiterals;
using test::Answer;
using test::Answers;

// Makes Answer a metatype, which addColumn<Answer> and QFETCH need before a test table can hold
// scripted dialog answers. A row's marked text is loaded by run, which triggers the menu item
// while Showings plays the answers and hands back the text with its caret marked; the slots then
// compare text, status bar and modified state. They share one window, so the slot that centres the
// text puts it back to the left before its checks. The last test opens a window of its own and
// goes on to the saved file.
Q_DECLARE_METATYPE(vek::test::Answer)

class EditTagTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    // Borrowed from the fixture in initTestCase and null until then; it is not deleted here.
    TEditForm* doc = nullptr;

    // Runs a menu item on the marked text with the showings answered in order.
    QString run(const QString& item, const QString& marked, const Answers& answers)
    {
        // Loading also has to leave the window unmodified, since editTag compares modified() with
        // whether the text differs from the row's.
        test::loadMarked(*doc->Memo1, marked);
        // Emptied so that what the panel holds afterwards comes from this action; rows without a
        // message compare it with an empty string.
        doc->StatusBarPanel->clear();
        // Has to exist before the trigger, because the dialogs open and are answered inside that
        // call.
        test::Showings showings(answers);
        doc->action(item)->trigger();
        if (!showings.problems().isEmpty()) qWarning("%s", qPrintable(showings.problems()));
        // A helper that returns a string cannot use QVERIFY, so a problem with the showings comes
        // back as "?", which equals no expected text and fails the caller's comparison; the
        // warning above gives the reason.
        return showings.problems().isEmpty() ? test::markedText(*doc->Memo1) : u"?"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // On failure QVERIFY returns before doc is set, and Qt Test then runs none of the test
        // functions, so they can use doc unchecked.
        QVERIFY(fixture.open());
        doc = fixture.doc;
    }
    void cleanupTestCase() { fixture.close(); }

    void editTag_data();
    void editTag();
    void endTagShowsItsStartTag();
    void centredTextSaysWhy();
    void insertionOffersWhatItOfferedBefore();
    void savedPageKeepsEveryOtherByte_data();
    void savedPageKeepsEveryOtherByte();
};

void EditTagTest::editTag_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");  // "|" the caret, "{" "}" a selection
    QTest::addColumn<Answer>("answer"); // none: no dialog may open
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("status");

    // The capture holds the pointer, not a copy of the text, so pass string literals: the lambda
    // runs later, in editTag, when this function has returned.
    const auto padding = [](const char* value) {
        return test::ok<TTableDlg>(
            [value](TTableDlg& d) { d.CellPadEdit->setText(QLatin1String(value)); });
    };
    // Unquoted, double-quoted and single-quoted values stand side by side: only 4 becomes 6, and
    // the caret ends just after the tag's >.
    QTest::newRow("cellpadding changed, every other byte kept")
        << u"EditTag1"_s << u"<table border=2 class=\"grid\" cellpad|ding=4 data-k='v'></table>"_s
        << padding("6") << u"<table border=2 class=\"grid\" cellpadding=6 data-k='v'>|</table>"_s
        << QString();
    QTest::newRow("caret just after the >")
        << u"EditTag1"_s << u"x<TABLE width=9>|\n<tr>"_s << padding("1")
        << u"x<TABLE width=9 cellpadding=1>|\n<tr>"_s << QString();
    // The selection runs from inside the second <td> into its </td>. Its start decides, so the
    // first cell stays as it is, and no selection is left afterwards.
    QTest::newRow("the selection's start")
        << u"EditTag1"_s << u"<td>a</td><t{d>b</td}>"_s
        << test::ok<TTableHeaderDlg>([](TTableHeaderDlg& d) { d.NoWrapCheckBox->setChecked(true); })
        << u"<td>a</td><td nowrap>|b</td>"_s << QString();
    // Going back from the last </tr>, the inner </tr> and <tr> cancel out, so the match is the
    // outer <tr valign=TOP>, which gains align=RIGHT.
    QTest::newRow("end tag: its start tag, nesting counted")
        << u"EditTag1"_s << u"<tr valign=TOP><td><tr></tr></td></t|r>"_s
        << test::ok<TTableHeaderDlg>(
               [](TTableHeaderDlg& d) { d.AlignRadioGroup->chooseText(u"Right"_s); })
        << u"<tr valign=TOP align=RIGHT>|<td><tr></tr></td></tr>"_s << QString();
    QTest::newRow("Cancel leaves the bytes")
        << u"EditTag1"_s << u"<ta|ble cellpadding=4>"_s
        << test::cancel<TTableDlg>([](TTableDlg& d) { d.CellPadEdit->setText(u"6"_s); })
        << u"<ta|ble cellpadding=4>"_s << QString();
    // A tag built afresh from the dialog's values would lose the double blank, the spaced = and
    // the single quotes, so equality shows that nothing was written.
    QTest::newRow("OK with nothing changed leaves the bytes")
        << u"EditTag1"_s << u"<th  ALIGN = 'center'|>"_s << test::ok<TTableHeaderDlg>()
        << u"<th  ALIGN = 'center'|>"_s << QString();
    QTest::newRow("caption") << u"EditTag1"_s << u"<caption|>T</caption>"_s
                             << test::ok<TTableCaptionDialog>([](TTableCaptionDialog& d) {
                                    d.ValignComboBox->setCurrentIndex(1);
                                })
                             << u"<caption valign=bottom>|T</caption>"_s << QString();
    // EditTag1 has no dialog for <b>, as a row further down shows, but ItemId has. The cleared id
    // goes, the class "c d" is written in quotes, and index 2 comes out as rtl.
    QTest::newRow("id, class and language of any element")
        << u"ItemId"_s << u"<b id=a |style='x'>"_s
        << test::ok<IdClassLanguageDialog>([](IdClassLanguageDialog& d) {
               d.IdEdit->clear();
               d.ClassEdit->setText(u"c d"_s);
               d.DirComboBox->setCurrentIndex(2);
           })
        << u"<b style='x' class=\"c d\" dir=rtl>|"_s << QString();
    // The result is a parameter so that the OK and Cancel rows make the same change in the dialog;
    // with mrCancel that change has to be dropped.
    const auto alt = [](int result) {
        return test::answer<TImgDlg>([](TImgDlg& d) { d.AltEdit->setText(u"new"_s); }, result);
    };
    QTest::newRow("image: alt changed, the rest as written")
        << u"EditTag1"_s << u"<IMG SRC=\"a.gif\" A|LT='old' onclick=\"go()\">"_s << alt(mrOk)
        << u"<IMG SRC=\"a.gif\" ALT=\"new\" onclick=\"go()\">|"_s << QString();
    QTest::newRow("image: Cancel")
        << u"EditTag1"_s << u"<IMG SRC=\"a.gif\" A|LT='old' onclick=\"go()\">"_s << alt(mrCancel)
        << u"<IMG SRC=\"a.gif\" A|LT='old' onclick=\"go()\">"_s << QString();
    const auto links = [](std::function<void(TLinksDlg&)> set) { return test::ok<TLinksDlg>(set); };
    QTest::newRow("anchor to a fragment: Href shows it, a new address is written")
        << u"EditTag1"_s << u"<a hr|ef=\"#sec\" class=x>"_s << links([](TLinksDlg& d) {
               // A failed QCOMPARE in here returns from the lambda alone: the test is marked
               // failed, and the setText below does not happen.
               QCOMPARE(d.HREFedit->text(), u"#sec"_s);
               QCOMPARE(d.NameEdit->text(), QString());
               d.HREFedit->setText(u"other.htm#sec"_s);
           })
        << u"<a href=\"other.htm#sec\" class=x>|"_s << QString();
    QTest::newRow("named anchor: the name stays in Name, a typed address is written")
        << u"EditTag1"_s << u"<a na|me=x>"_s << links([](TLinksDlg& d) {
               QCOMPARE(d.NameEdit->text(), u"x"_s);
               QCOMPARE(d.HREFedit->text(), QString());
               d.HREFedit->setText(u"y.htm"_s);
           })
        << u"<a name=x href=\"y.htm\">|"_s << QString();
    QTest::newRow("target cleared: the attribute goes")
        << u"EditTag1"_s << u"<a href=x.htm TARGET=main |title=t>"_s
        << links([](TLinksDlg& d) { d.TargetEdit->clear(); }) << u"<a href=x.htm title=t>|"_s
        << QString();
    // Looking back from the caret for the nearest > would stop inside title="a>b" and take the
    // caret to be in text, so quoted values have to be taken into account.
    QTest::newRow("caret after a > inside a quoted value")
        << u"EditTag1"_s << u"<a title=\"a>b\" hr|ef=x.htm>"_s
        << links([](TLinksDlg& d) { d.HREFedit->setText(u"y.htm"_s); })
        << u"<a title=\"a>b\" href=\"y.htm\">|"_s << QString();
    // 22 characters of prefix and 6,000 of data make 6,022, so the start of the tag lies more than
    // 4,096 characters before the caret.
    const QString picture = u"data:image/png;base64,"_s + QString(6000, u'A');
    QTest::newRow("a tag longer than 4,096 characters")
        << u"EditTag1"_s << u"<p><img src=\""_s + picture + u"\" a|lt=old></p>"_s << alt(mrOk)
        << u"<p><img src=\""_s + picture + u"\" alt=\"new\">|</p>"_s << QString();
    // HTML uses the first of several attributes with one name, so the dialog shows "one". Removing
    // that copy alone would bring "two" into force; hence all three go.
    QTest::newRow("a cleared value removes every copy")
        << u"EditTag1"_s << u"<img src=a.gif alt=\"one\" |ALT=\"two\" alt=three>"_s
        << test::ok<TImgDlg>([](TImgDlg& d) {
               QCOMPARE(d.AltEdit->text(), u"one"_s);
               d.AltEdit->clear();
           })
        << u"<img src=a.gif>|"_s << QString();
    // Behind alt=, HTML would read the new attribute as alt's value, even with a blank between
    // them, so width=40 goes in front.
    QTest::newRow("a bare name= stays last, the new attribute apart")
        << u"EditTag1"_s << u"<img src=\"small.png\" |alt=>"_s
        << test::ok<TImgDlg>([](TImgDlg& d) { d.WidthEdit->setText(u"40"_s); })
        << u"<img src=\"small.png\" width=40 alt=>|"_s << QString();
    QTest::newRow("base: the address shown and written beside the target")
        << u"EditTag1"_s << u"<base href=\"http://x.org/\" |target=_top>"_s
        << test::ok<TBaseDlg>([](TBaseDlg& d) {
               QCOMPARE(d.URLEdit->text(), u"http://x.org/"_s);
               QVERIFY(d.URLEdit->isEnabled());
               QVERIFY(d.TargetCheckBox->isChecked());
               d.URLEdit->setText(u"http://y.org/"_s);
           })
        << u"<base href=\"http://y.org/\" target=_top>|"_s << QString();
    // The empty Answer makes editTag script no showing, so a dialog that opened would count as a
    // problem. HTML reads what is inside textarea, title, script and style as text, not as tags;
    // this row and the next three cover one each.
    QTest::newRow("a tag inside a textarea is text")
        << u"EditTag1"_s << u"<textarea>a <im|g src=a.gif> b</textarea>"_s << Answer()
        << u"<textarea>a <im|g src=a.gif> b</textarea>"_s << u"No tag at the caret"_s;
    QTest::newRow("a tag inside the title is text")
        << u"EditTag1"_s << u"<title>x <tab|le> y</title>"_s << Answer()
        << u"<title>x <tab|le> y</title>"_s << u"No tag at the caret"_s;
    QTest::newRow("a tag inside a script is text")
        << u"EditTag1"_s << u"<script>s = '<im|g src=a.gif>';</script>"_s << Answer()
        << u"<script>s = '<im|g src=a.gif>';</script>"_s << u"No tag at the caret"_s;
    QTest::newRow("a tag inside a style is text")
        << u"EditTag1"_s << u"<style>/* <im|g src=a.gif> */</style>"_s << Answer()
        << u"<style>/* <im|g src=a.gif> */</style>"_s << u"No tag at the caret"_s;
    QTest::newRow("a list item: its name as plain text")
        << u"EditTag1"_s << u"<ul><l|i>x</ul>"_s << Answer() << u"<ul><l|i>x</ul>"_s
        << u"No dialog edits <li>"_s;
    QTest::newRow("in text") << u"EditTag1"_s << u"<td>te|xt</td>"_s << Answer()
                             << u"<td>te|xt</td>"_s << u"No tag at the caret"_s;
    QTest::newRow("in a comment") << u"EditTag1"_s << u"<!-- <t|d> -->"_s << Answer()
                                  << u"<!-- <t|d> -->"_s << u"No tag at the caret"_s;
    QTest::newRow("an element no dialog writes") << u"EditTag1"_s << u"<b|>x</b>"_s << Answer()
                                                 << u"<b|>x</b>"_s << u"No dialog edits <b>"_s;
    // The caret is in a tag here, so the status names the end tag left without a partner instead
    // of saying that there is no tag.
    QTest::newRow("an end tag without its start tag")
        << u"EditTag1"_s << u"x</t|d>"_s << Answer() << u"x</t|d>"_s << u"No start tag for </td>"_s;
    QTest::newRow("id dialog in text")
        << u"ItemId"_s << u"a|b"_s << Answer() << u"a|b"_s << u"No tag at the caret"_s;
}

void EditTagTest::editTag()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(Answer, answer);
    QFETCH(QString, expected);
    QFETCH(QString, status);

    Answers answers;
    if (answer) answers.list.push_back(answer);
    QCOMPARE(run(item, text, answers), expected);
    QCOMPARE(doc->StatusBarPanel->text(), status);
    // Shown as written: a tag's name in the status is no markup for the label.
    QVERIFY(doc->StatusBarPanel->textFormat() == Qt::PlainText || !Qt::mightBeRichText(status));
    // The caret mark is dropped from both sides because it moves when a tag is rewritten; what
    // remains tells whether the text itself changed.
    const bool changed = test::markedText(*doc->Memo1).remove(u'|') != QString(text).remove(u'|');
    QCOMPARE(doc->modified(), changed);
    if (changed) {
        // One step takes it back.
        doc->Memo1->undo();
        // The marks come out because the memo's own text is compared here, not its marked form.
        QString original = text;
        original.remove(u'|').remove(u'{').remove(u'}');
        QCOMPARE(doc->Memo1->text(), original);
    }
}

// Copies what the dialog shows into locals while it is open and checks them once run has returned.
// They start empty or false, so a dialog that was not shown fails the checks too.
void EditTagTest::endTagShowsItsStartTag()
{
    QString align;
    bool noWrap = false;
    QString title;
    Answers answers{{test::cancel<TTableHeaderDlg>([&](TTableHeaderDlg& d) {
        align = d.AlignRadioGroup->currentText();
        noWrap = d.NoWrapCheckBox->isChecked();
        title = d.windowTitle();
    })}};
    QCOMPARE(run(u"EditTag1"_s, u"<th align=CENTER nowrap>x</t|h>"_s, answers),
             u"<th align=CENTER nowrap>x</t|h>"_s);
    QCOMPARE(align, u"Center"_s);
    QVERIFY(noWrap);
    QCOMPARE(title, u"Table Header"_s);
}

// Alignment belongs to the shared window, so Left1 runs before the first check: a failed QCOMPARE
// returns at once and would leave the later tests in centred text. The status is compared after
// that, so Left1 must not touch the panel.
void EditTagTest::centredTextSaysWhy()
{
    doc->action(u"Center1"_s)->trigger();
    const QString after = run(u"EditTag1"_s, u"<t|d>"_s, {});
    doc->action(u"Left1"_s)->trigger();
    QCOMPARE(after, u"<t|d>"_s);
    QCOMPARE(doc->StatusBarPanel->text(), u"Tags are found in left-aligned text only"_s);
}

void EditTagTest::insertionOffersWhatItOfferedBefore()
{
    TTableDlg& dlg = form<TTableDlg>();
    // Differs from the tag edited below, with padding 1 against 4 and align bottom against top, so
    // a value carried over from the edit would show.
    const TableValues offered{.border = false, .cellPadding = u"1"_s, .align = u"bottom"_s};
    dlg.setValues(offered);
    QCOMPARE(run(u"EditTag1"_s, u"<table border=5 |cellpadding=4 align=top>"_s,
                 {{test::ok<TTableDlg>([](TTableDlg& d) { d.WidthEdit->setText(u"50%"_s); })}}),
             u"<table border=5 cellpadding=4 align=top width=50%>|"_s);
    TableValues next;
    run(u"ItemTable1"_s, u"|"_s,
        {{test::cancel<TTableDlg>([&next](TTableDlg& d) { next = d.values(); })}});
    QCOMPARE(next, offered);
}

namespace
{

// A page as documentation generators write it: its last line without a break.
const char kPage[] = "<!DOCTYPE html>\n"
                     "<html lang=\"en\">\n"
                     "<head>\n"
                     "  <meta charset=\"utf-8\" />\n"
                     "  <title>Installing &#8212; Guide 2.1 documentation</title>\n"
                     "  <link rel=\"stylesheet\" href=\"_static/basic.css\" type=\"text/css\" />\n"
                     "  <script>var DOCS = {VERSION: '2.1'}; if (a < b) go();</script>\n"
                     "</head><body>\n"
                     "<div class=\"section\" id=\"installing\">\n"
                     "<h1>Installing<a class=\"headerlink\" href=\"#installing\" "
                     "title=\"Permalink to this headline\">\xc2\xb6</a></h1>\n"
                     "<p><a name=\"install\"></a>Run <code>pip install guide</code>, then read "
                     "<a class=\"reference internal\" href=\"#usage\"><span class=\"std "
                     "std-ref\">Usage</span></a>.</p>\n"
                     "<img src=\"_images/logo.png\" alt=\"Guide logo\" ALT=\"\" width=\"120\" "
                     "class=\"align-right\">\n"
                     "</div>\n"
                     "</body>\n"
                     "</html>";

} // namespace

// inTag is searched from the start of the page and tagBefore is replaced wherever it occurs, so
// both must occur just once in kPage. The fragment href="#us does; href="# would find the
// #installing link first.
void EditTagTest::savedPageKeepsEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<QString>("inTag"); // the caret goes just after it
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("tagBefore");
    QTest::addColumn<QByteArray>("tagAfter");

    const auto href = [](const char* shown, const char* name, const char* typed) {
        return test::ok<TLinksDlg>([=](TLinksDlg& d) {
            QCOMPARE(d.HREFedit->text(), QLatin1String(shown));
            QCOMPARE(d.NameEdit->text(), QLatin1String(name));
            d.HREFedit->setText(QLatin1String(typed));
        });
    };
    const auto clearAlt = test::ok<TImgDlg>([](TImgDlg& d) {
        QCOMPARE(d.AltEdit->text(), u"Guide logo"_s);
        d.AltEdit->clear();
    });
    for (const QByteArray& brk : {QByteArray("\n"), QByteArray("\r\n")}) {
        const QByteArray ends = brk == "\n" ? "LF" : "CR LF";
        QTest::addRow("%s: a fragment link given another address", ends.constData())
            << brk << u"href=\"#us"_s << href("#usage", "", "usage.html#usage")
            << QByteArray("href=\"#usage\"") << QByteArray("href=\"usage.html#usage\"");
        QTest::addRow("%s: a named anchor given an address", ends.constData())
            << brk << u"<a na"_s << href("", "install", "#install")
            << QByteArray("<a name=\"install\">")
            << QByteArray("<a name=\"install\" href=\"#install\">");
        QTest::addRow("%s: a duplicated alt cleared", ends.constData())
            << brk << u"<img sr"_s << clearAlt
            << QByteArray("<img src=\"_images/logo.png\" alt=\"Guide logo\" ALT=\"\" width")
            << QByteArray("<img src=\"_images/logo.png\" width");
    }
}

// Edit Tag on a page read from disk, then Save: the file changes in the edited tag only, its line
// ends as they were to the last line, which stays without a break.
void EditTagTest::savedPageKeepsEveryOtherByte()
{
    QFETCH(QByteArray, lineBreak);
    QFETCH(QString, inTag);
    QFETCH(Answer, answer);
    QFETCH(QByteArray, tagBefore);
    QFETCH(QByteArray, tagAfter);

    const QByteArray page = QByteArray(kPage).replace("\n", lineBreak);
    // If the tag were not found, the replace below would do nothing and the test would ask for an
    // unchanged file.
    QVERIFY(page.contains(tagBefore));
    QByteArray expected = page;
    expected.replace(tagBefore, tagAfter);
    const QString name = fixture.config.filePath(u"install.html"_s);
    QVERIFY(test::writeAll(name, page));
    fixture.frame->OpenFile(name);
    TEditForm* w = fixture.frame->activeDocument();
    // The page needs a window of its own, or the edit would go to the one the other slots share.
    QVERIFY(w && w != doc);
    // Searched in the memo's text, not in page: there a break is one character, also for CR LF,
    // and the two-byte sign in the heading is one as well, so byte offsets would not fit.
    const int at = int(w->Memo1->text().indexOf(inTag));
    QVERIFY(at >= 0);
    w->Memo1->setCaret(at + int(inTag.size()));
    {
        test::Showings showings(Answers{{answer}});
        w->action(u"EditTag1"_s)->trigger();
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    const bool saved = w->Save1Click();
    const QByteArray written = test::readAll(name);
    // The results are in locals by now, and the window is closed before they are checked: a failed
    // check returns at once and would leave it open for the next row, which uses the same file
    // name. Being unmodified, it has nothing to ask about when closing.
    w->Memo1->setModified(false);
    w->Close1Click();
    // Deletions put off with deleteLater wait for the event loop, so they are carried out by hand
    // before the next row opens the file again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(saved);
    QCOMPARE(written, expected);
}

QTEST_MAIN(EditTagTest)
#include "test_edit_tag.moc"
