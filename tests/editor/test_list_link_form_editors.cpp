// The element-to-editor table for the lists, links, images and forms: each element's start tag
// opens its own dialog, loaded from the tag, whatever case the tag is written in.

#include "editor/TagEditors.h"
#include "platform/Seams.h"

#include <QDialog>
#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;

// Sends a start tag the way an edit request goes: the text is parsed, the element name picks an
// editor, and the editor is run on the parsed tag. A modal handler records which dialog opened and
// answers OK with nothing changed. The attribute text must therefore be the same before and after,
// in the form the dialog gives it.
class TestListLinkFormEditors : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, also after a failed one, and drops the handler, which holds a reference
    // to that row's local list.
    void cleanup() { seam::resetAll(); }
    void editorOfElement_data();
    void editorOfElement();
};

void TestListLinkFormEditors::editorOfElement_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("shown"); // the dialog's attribute text as shown
    QTest::newRow("ol") << "<OL type=A>"
                        << "vek::TOrdListDlg"
                        << " type=A";
    // The expected text is the dialog's own spelling, not the tag's: disc comes back as DISC here,
    // and in later rows name=q comes back quoted and selected in capitals.
    QTest::newRow("ul") << "<ul type=disc>"
                        << "vek::TUnOrdListDlg"
                        << " type=DISC";
    QTest::newRow("Menu") << "<Menu compact>"
                          << "vek::TGenListDlg"
                          << " compact";
    QTest::newRow("Dir") << "<DIR compact>"
                         << "vek::TGenListDlg"
                         << " compact";
    QTest::newRow("dl") << "<dl compact>"
                        << "vek::TGenListDlg"
                        << " compact";
    QTest::newRow("a") << "<A href=\"#n\">"
                       << "vek::TLinksDlg"
                       << " href=\"#n\"";
    // Shares its dialog with the anchor row but differs in the result: a link tag without a Target
    // comes back with an empty one, while the anchor row gets none.
    QTest::newRow("link") << "<link href=s.css>"
                          << "vek::TLinksDlg"
                          << " href=\"s.css\" Target=\"\"";
    QTest::newRow("img") << "<IMG src=a.gif>"
                         << "vek::TImgDlg"
                         << " src=\"a.gif\"";
    QTest::newRow("form") << "<form method=post>"
                          << "vek::TFormDlg"
                          << " method=\"POST\"";
    QTest::newRow("input") << "<input name=q>"
                           << "vek::TInputDlg"
                           << " name=\"q\"";
    QTest::newRow("option") << "<option selected>"
                            << "vek::TOptionDlg"
                            << " SELECTED";
    QTest::newRow("select") << "<select name=s>"
                            << "vek::TSelectDlg"
                            << " name=\"s\"";
    QTest::newRow("textarea") << "<TextArea rows=3>"
                              << "vek::TTextAreaDlg"
                              << " rows=3";
}

void TestListLinkFormEditors::editorOfElement()
{
    QFETCH(QString, tag);
    QFETCH(QString, dialog);
    QFETCH(QString, shown);
    const std::optional<StartTag> start = readStartTag(tag);
    QVERIFY(start);
    // The lookup result is tested before the call, so an element without an editor fails the row
    // instead of calling an empty one.
    const TagEditor edit = tagEditor(start->element);
    QVERIFY(edit);
    QStringList dialogs;
    // Must be in place before the editor is called, because the dialog opens inside that call.
    seam::setModalHandler([&dialogs](QDialog& d) {
        dialogs << QString::fromLatin1(d.metaObject()->className());
        return int(mrOk);
    });
    const std::optional<EditedAttributes> edited = edit(*start);
    QCOMPARE(dialogs, QStringList{dialog});
    QVERIFY(edited);
    // Nothing was edited between loading and OK, so both texts are held against the same expected
    // value; a dialog that changed an attribute by itself would fail the second check.
    QCOMPARE(edited->before, shown);
    QCOMPARE(edited->after, shown);
}

QTEST_MAIN(TestListLinkFormEditors)
#include "test_list_link_form_editors.moc"
