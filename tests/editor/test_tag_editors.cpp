// The element-to-editor table walked row by row: each element's start tag, whatever case it is
// written in, opens its own dialog under its caption; Cancel gives nothing back, and an untouched
// OK gives back the attribute text the dialog was loaded with.

#include "editor/TagEditors.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QDialog>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vek
{

// Runs one check over a table of start tags. Each row goes from text through readStartTag() to a
// StartTag, whose element name picks an editor from tagEditor(). That editor is then called twice
// on the same tag, first answered with Cancel and then with OK. A modal handler stands in for the
// user and records which dialog was shown, so no window waits for input. The rows come from the
// _data function, which Qt Test pairs with the test by its name.
class TagEditorsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, also when a failed check has left the test early. The
    // modal handler captures locals of the test by reference, so it must not outlive the row.
    void cleanup() { seam::resetAll(); }
    void editorOpensItsDialog_data();
    void editorOpensItsDialog();
};

void TagEditorsTest::editorOpensItsDialog_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown"); // the dialog's attribute text as shown

    // The expected text is the dialog's own writing, not the source's: URL=x comes back as
    // URL="x". The blank before the first attribute is part of the text.
    QTest::newRow("base") << u"<base URL=x>"_s << u"vek::TBaseDlg"_s << u"Base"_s
                          << u" URL=\"x\""_s;
    QTest::newRow("body") << u"<BODY>"_s << u"vek::TBodyDlg"_s << u"Body"_s << u""_s;
    QTest::newRow("div") << u"<div>"_s << u"vek::TDivDlg"_s << u"Division"_s << u""_s;
    QTest::newRow("isindex") << u"<isindex>"_s << u"vek::TIsIndexDlg"_s << u"IsIndex"_s << u""_s;
    QTest::newRow("meta") << u"<meta>"_s << u"vek::TMetaDlg"_s << u"Meta"_s << u""_s;
    // nextid, spot and style share one dialog class, so only the caption tells these rows apart.
    QTest::newRow("nextid") << u"<nextid N=1>"_s << u"vek::TDocTypeDlg"_s << u"Next Id"_s
                            << u" N=1"_s;
    QTest::newRow("range") << u"<range>"_s << u"vek::TRangeDlg"_s << u"Range"_s << u""_s;
    QTest::newRow("spot") << u"<spot ID=a>"_s << u"vek::TDocTypeDlg"_s << u"Spot Id"_s
                          << u" ID=a"_s;
    QTest::newRow("style") << u"<style>"_s << u"vek::TDocTypeDlg"_s << u"Style Notation"_s << u""_s;
    QTest::newRow("p") << u"<p>"_s << u"vek::TP_Dlg"_s << u"Paragraph"_s << u""_s;
    // Six rows, <h1> to <h6>, each named after its tag, all expecting the same dialog and caption.
    for (int level = 1; level <= 6; ++level) {
        const QString tag = u"<h%1>"_s.arg(level);
        QTest::newRow(qPrintable(tag)) << tag << u"vek::THeadersDlg"_s << u"Headers"_s << u""_s;
    }
    QTest::newRow("br") << u"<br>"_s << u"vek::TBRDialog"_s << u"BR"_s << u""_s;
    QTest::newRow("hr") << u"<hr>"_s << u"vek::THRDlg"_s << u"Horizontal Rule"_s << u""_s;
    QTest::newRow("font") << u"<font>"_s << u"vek::TFontDialog"_s << u"Font"_s << u""_s;

    QTest::newRow("ol") << u"<OL type=A>"_s << u"vek::TOrdListDlg"_s << u"Lista ordenada"_s
                        << u" type=A"_s;
    // The value is shown in the dialog's spelling: disc is loaded and DISC is given back, without
    // quotes.
    QTest::newRow("ul") << u"<ul type=disc>"_s << u"vek::TUnOrdListDlg"_s << u"Lista não ordenada"_s
                        << u" type=DISC"_s;
    QTest::newRow("Menu") << u"<Menu compact>"_s << u"vek::TGenListDlg"_s << u"Menu"_s
                          << u" compact"_s;
    QTest::newRow("Dir") << u"<DIR compact>"_s << u"vek::TGenListDlg"_s << u"Directory"_s
                         << u" compact"_s;
    QTest::newRow("dl") << u"<dl compact>"_s << u"vek::TGenListDlg"_s << u"Definition list"_s
                        << u" compact"_s;
    QTest::newRow("a") << u"<A href=\"#n\">"_s << u"vek::TLinksDlg"_s << u"Links"_s
                       << u" href=\"#n\""_s;
    QTest::newRow("link") << u"<link href=s.css>"_s << u"vek::TLinksDlg"_s << u"Links"_s
                          << u" href=\"s.css\""_s;
    QTest::newRow("img") << u"<IMG src=a.gif>"_s << u"vek::TImgDlg"_s << u"Imagem"_s
                         << u" src=\"a.gif\""_s;
    QTest::newRow("form") << u"<form method=post>"_s << u"vek::TFormDlg"_s << u"Form"_s
                          << u" method=\"POST\""_s;
    QTest::newRow("input") << u"<input name=q>"_s << u"vek::TInputDlg"_s << u"Input"_s
                           << u" name=\"q\""_s;
    QTest::newRow("option") << u"<option selected>"_s << u"vek::TOptionDlg"_s << u"Option"_s
                            << u" SELECTED"_s;
    QTest::newRow("select") << u"<select name=s>"_s << u"vek::TSelectDlg"_s << u"Select"_s
                            << u" name=\"s\""_s;
    QTest::newRow("textarea") << u"<TextArea rows=3>"_s << u"vek::TTextAreaDlg"_s << u"Text Area"_s
                              << u" rows=3"_s;
}

void TagEditorsTest::editorOpensItsDialog()
{
    QFETCH(QString, tag);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    const std::optional<StartTag> read = readStartTag(tag);
    QVERIFY(read);
    // The lookup uses the element name as the reader gives it, in lower case, so <BODY> and <Menu
    // compact> find their rows.
    const TagEditor edit = tagEditor(read->element);
    QVERIFY(edit);

    // Each showing's dialog and caption, answered with `answer`.
    QStringList showings;
    // Captured by reference below, so changing it to mrOk later changes the reply of the handler
    // already installed.
    int answer = mrCancel;
    seam::setModalHandler([&](QDialog& d) {
        // className() gives the name with its namespace, as in vek::TBaseDlg, which is why the
        // table spells it that way.
        showings << QString::fromLatin1(d.metaObject()->className()) << d.windowTitle();
        return answer;
    });
    // Cancel must give an empty result. The list compared next has exactly two entries, so a
    // dialog shown twice would fail as well.
    QVERIFY(!edit(*read));
    QCOMPARE(showings, QStringList({dialog, caption}));

    showings.clear();
    answer = mrOk;
    const std::optional<EditedAttributes> edited = edit(*read);
    QCOMPARE(showings, QStringList({dialog, caption}));
    QVERIFY(edited);
    // Both texts are compared with the same expectation: before is what the dialog showed, after
    // what it accepted, and nothing was edited between them.
    QCOMPARE(edited->before, shown);
    QCOMPARE(edited->after, shown);
}

} // namespace vek

QTEST_MAIN(vek::TagEditorsTest)
#include "test_tag_editors.moc"
