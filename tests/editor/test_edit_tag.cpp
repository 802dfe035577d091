// Edit Tag on the real window: the tag at the caret (an end tag's start tag, nesting counted)
// shown in its dialog and rewritten with only what the author changed, as one undo step; the
// status bar saying why when nothing opens; the dialogs' remembered values left as they were.

#include "common/FrameFixture.h"
#include "common/MarkedText.h"
#include "common/Showings.h"
#include "dialogs/IdClassLanguageDialog.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/links/ImgDlg.h"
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

// Lets an Answer be held in a QVariant, which is how the answer column filled in editTag_data()
// reaches the QFETCH in editTag().
Q_DECLARE_METATYPE(vek::test::Answer)

class EditTagTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    // Borrowed from the fixture once initTestCase() has opened it, so it is not deleted here. The
    // tests share this one window, and whatever a test leaves in it (alignment, dialog values) is
    // there for the next.
    TEditForm* doc = nullptr;

    // Runs a menu item on the marked text with the showings answered in order.
    QString run(const QString& item, const QString& marked, const Answers& answers)
    {
        test::loadMarked(*doc->Memo1, marked);
        // Emptied first, so that an empty expected status proves that the item said nothing and a
        // message cannot come from the row before.
        doc->StatusBarPanel->clear();
        test::Showings showings(answers);
        doc->action(item)->trigger();
        if (!showings.problems().isEmpty()) qWarning("%s", qPrintable(showings.problems()));
        // No row expects "?", so a showing that went wrong fails the caller's comparison, and the
        // warning above gives the reason.
        return showings.problems().isEmpty() ? test::markedText(*doc->Memo1) : u"?"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fixture.open());
        doc = fixture.doc;
    }
    void cleanupTestCase() { fixture.close(); }

    void editTag_data();
    void editTag();
    void endTagShowsItsStartTag();
    void centredTextSaysWhy();
    void insertionOffersWhatItOfferedBefore();
};

void EditTagTest::editTag_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");  // "|" the caret, "{" "}" a selection
    QTest::addColumn<Answer>("answer"); // none: no dialog may open
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("status");

    // The answer keeps only the pointer and is used later, in editTag(), after this function has
    // returned. That works because the rows pass string literals, which live as long as the
    // program.
    const auto padding = [](const char* value) {
        return test::ok<TTableDlg>(
            [value](TTableDlg& d) { d.CellPadEdit->setText(QLatin1String(value)); });
    };
    QTest::newRow("cellpadding changed, every other byte kept")
        << u"EditTag1"_s << u"<table border=2 class=\"grid\" cellpad|ding=4 data-k='v'></table>"_s
        << padding("6") << u"<table border=2 class=\"grid\" cellpadding=6 data-k='v'>|</table>"_s
        << QString();
    // A caret touching the ">" from outside still belongs to the tag. The attribute was not there
    // before, so it is added behind the existing ones.
    QTest::newRow("caret just after the >")
        << u"EditTag1"_s << u"x<TABLE width=9>|\n<tr>"_s << padding("1")
        << u"x<TABLE width=9 cellpadding=1>|\n<tr>"_s << QString();
    // The selection runs from inside the second <td> into its end tag. Its start decides which tag
    // is edited, so nowrap lands in the second cell and the first is untouched.
    QTest::newRow("the selection's start")
        << u"EditTag1"_s << u"<td>a</td><t{d>b</td}>"_s
        << test::ok<TTableHeaderDlg>([](TTableHeaderDlg& d) { d.NoWrapCheckBox->setChecked(true); })
        << u"<td>a</td><td nowrap>|b</td>"_s << QString();
    // The inner <tr></tr> pair cancels out on the way back, so the last </tr> leads to the first
    // <tr>. The caret moves there too, behind the rewritten start tag.
    QTest::newRow("end tag: its start tag, nesting counted")
        << u"EditTag1"_s << u"<tr valign=TOP><td><tr></tr></td></t|r>"_s
        << test::ok<TTableHeaderDlg>(
               [](TTableHeaderDlg& d) { d.AlignRadioGroup->chooseText(u"Right"_s); })
        << u"<tr valign=TOP align=RIGHT>|<td><tr></tr></td></tr>"_s << QString();
    QTest::newRow("Cancel leaves the bytes")
        << u"EditTag1"_s << u"<ta|ble cellpadding=4>"_s
        << test::cancel<TTableDlg>([](TTableDlg& d) { d.CellPadEdit->setText(u"6"_s); })
        << u"<ta|ble cellpadding=4>"_s << QString();
    // The double blank, the blanks around "=" and the single quotes would not survive a rewrite of
    // the tag, so they show that nothing was written.
    QTest::newRow("OK with nothing changed leaves the bytes")
        << u"EditTag1"_s << u"<th  ALIGN = 'center'|>"_s << test::ok<TTableHeaderDlg>()
        << u"<th  ALIGN = 'center'|>"_s << QString();
    QTest::newRow("caption") << u"EditTag1"_s << u"<caption|>T</caption>"_s
                             << test::ok<TTableCaptionDialog>([](TTableCaptionDialog& d) {
                                    d.ValignComboBox->setCurrentIndex(1);
                                })
                             << u"<caption valign=bottom>|T</caption>"_s << QString();
    // A cleared field removes its attribute, style has no field changed here and stays as written,
    // and the new class is quoted because its value holds a blank.
    QTest::newRow("id, class and language of any element")
        << u"ItemId"_s << u"<b id=a |style='x'>"_s
        << test::ok<IdClassLanguageDialog>([](IdClassLanguageDialog& d) {
               d.IdEdit->clear();
               d.ClassEdit->setText(u"c d"_s);
               d.DirComboBox->setCurrentIndex(2);
           })
        << u"<b style='x' class=\"c d\" dir=rtl>|"_s << QString();
    const auto alt = [](int result) {
        return test::answer<TImgDlg>([](TImgDlg& d) { d.AltEdit->setText(u"new"_s); }, result);
    };
    QTest::newRow("image: alt changed, the rest as written")
        << u"EditTag1"_s << u"<IMG SRC=\"a.gif\" A|LT='old' onclick=\"go()\">"_s << alt(mrOk)
        << u"<IMG SRC=\"a.gif\" ALT=\"new\" onclick=\"go()\">|"_s << QString();
    QTest::newRow("image: Cancel")
        << u"EditTag1"_s << u"<IMG SRC=\"a.gif\" A|LT='old' onclick=\"go()\">"_s << alt(mrCancel)
        << u"<IMG SRC=\"a.gif\" A|LT='old' onclick=\"go()\">"_s << QString();
    QTest::newRow("in text") << u"EditTag1"_s << u"<td>te|xt</td>"_s << Answer()
                             << u"<td>te|xt</td>"_s << u"No tag at the caret"_s;
    QTest::newRow("in a comment") << u"EditTag1"_s << u"<!-- <t|d> -->"_s << Answer()
                                  << u"<!-- <t|d> -->"_s << u"No tag at the caret"_s;
    QTest::newRow("an element no dialog writes") << u"EditTag1"_s << u"<b|>x</b>"_s << Answer()
                                                 << u"<b|>x</b>"_s << u"No dialog edits <b>"_s;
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
    // An empty Answer is left out, so the rows in which no dialog may open run with an empty list.
    if (answer) answers.list.push_back(answer);
    QCOMPARE(run(item, text, answers), expected);
    QCOMPARE(doc->StatusBarPanel->text(), status);
    // The caret mark is dropped on both sides, so a caret that only moved is no change. The
    // selection marks stay in, so a selection the command gives up does count as one.
    const bool changed = test::markedText(*doc->Memo1).remove(u'|') != QString(text).remove(u'|');
    QCOMPARE(doc->modified(), changed);
    if (changed) {
        // One step takes it back.
        doc->Memo1->undo();
        QString original = text;
        original.remove(u'|').remove(u'{').remove(u'}');
        QCOMPARE(doc->Memo1->text(), original);
    }
}

void EditTagTest::endTagShowsItsStartTag()
{
    QString align;
    bool noWrap = false;
    QString title;
    // The fields are copied out and checked after run(), because a failing QCOMPARE inside the
    // lambda would leave only the lambda and not the test.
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

void EditTagTest::centredTextSaysWhy()
{
    // The window is shared, so the text is aligned left again before the first comparison: a
    // failing QCOMPARE returns at once and would leave it centred for the next test.
    doc->action(u"Center1"_s)->trigger();
    const QString after = run(u"EditTag1"_s, u"<t|d>"_s, {});
    doc->action(u"Left1"_s)->trigger();
    QCOMPARE(after, u"<t|d>"_s);
    QCOMPARE(doc->StatusBarPanel->text(), u"Tags are found in left-aligned text only"_s);
}

void EditTagTest::insertionOffersWhatItOfferedBefore()
{
    TTableDlg& dlg = form<TTableDlg>();
    const TableValues offered{.border = false, .cellPadding = u"1"_s, .align = u"bottom"_s};
    dlg.setValues(offered);
    // The dialog is filled from this tag (border 5, padding 4, top) while it is edited. The
    // cancelled insertion below must still be offered the values set above, not these.
    QCOMPARE(run(u"EditTag1"_s, u"<table border=5 |cellpadding=4 align=top>"_s,
                 {{test::ok<TTableDlg>([](TTableDlg& d) { d.WidthEdit->setText(u"50%"_s); })}}),
             u"<table border=5 cellpadding=4 align=top width=50%>|"_s);
    TableValues next;
    run(u"ItemTable1"_s, u"|"_s,
        {{test::cancel<TTableDlg>([&next](TTableDlg& d) { next = d.values(); })}});
    QCOMPARE(next, offered);
}

QTEST_MAIN(EditTagTest)
#include "test_edit_tag.moc"
