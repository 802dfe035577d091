// Which dialog Edit Tag opens for each structure and text element, under which caption: the
// table's rows for those elements, walked with every showing cancelled.

#include "common/Showings.h"
#include "editor/TagEditors.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QDialog>
#include <QTest>

using namespace Qt::StringLiterals;

namespace vek
{

// Each row's tag is parsed, its element is looked up in the editor table, and the editor found is
// run once with Cancel as the answer. The modal handler notes the class name and caption of the
// dialog it is given, and these are compared with the row after the editor returns. No attribute
// text is compared. Cleanup drops the handler after each row because it refers to locals of the
// test function.
class TagEditorsStructureTextTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { seam::resetAll(); }
    void editorOpensItsDialog_data();
    void editorOpensItsDialog();
};

void TagEditorsStructureTextTest::editorOpensItsDialog_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");

    QTest::newRow("base") << u"<base URL=x>"_s << u"vek::TBaseDlg"_s << u"Base"_s;
    QTest::newRow("body") << u"<BODY>"_s << u"vek::TBodyDlg"_s << u"Body"_s;
    QTest::newRow("div") << u"<div>"_s << u"vek::TDivDlg"_s << u"Division"_s;
    QTest::newRow("isindex") << u"<isindex>"_s << u"vek::TIsIndexDlg"_s << u"IsIndex"_s;
    QTest::newRow("meta") << u"<meta>"_s << u"vek::TMetaDlg"_s << u"Meta"_s;
    QTest::newRow("nextid") << u"<nextid N=1>"_s << u"vek::TDocTypeDlg"_s << u"Next Id"_s;
    QTest::newRow("range") << u"<range>"_s << u"vek::TRangeDlg"_s << u"Range"_s;
    QTest::newRow("spot") << u"<spot ID=a>"_s << u"vek::TDocTypeDlg"_s << u"Spot Id"_s;
    QTest::newRow("style") << u"<style>"_s << u"vek::TDocTypeDlg"_s << u"Style Notation"_s;
    QTest::newRow("p") << u"<p>"_s << u"vek::TP_Dlg"_s << u"Paragraph"_s;
    // All six heading levels must lead to the same dialog and caption; each gets its own row, so a
    // failure names the level.
    for (int level = 1; level <= 6; ++level) {
        const QString tag = u"<h%1>"_s.arg(level);
        QTest::newRow(qPrintable(tag)) << tag << u"vek::THeadersDlg"_s << u"Headers"_s;
    }
    QTest::newRow("br") << u"<br>"_s << u"vek::TBRDialog"_s << u"BR"_s;
    QTest::newRow("hr") << u"<hr>"_s << u"vek::THRDlg"_s << u"Horizontal Rule"_s;
    QTest::newRow("font") << u"<font>"_s << u"vek::TFontDialog"_s << u"Font"_s;
}

void TagEditorsStructureTextTest::editorOpensItsDialog()
{
    QFETCH(QString, tag);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    const std::optional<StartTag> read = readStartTag(tag);
    QVERIFY(read);
    const TagEditor edit = tagEditor(read->element);
    QVERIFY(edit);

    QString shown;
    QString title;
    // A later showing overwrites an earlier one, so the last dialog is the one compared. If none
    // opens, both strings stay empty and the comparison fails.
    seam::setModalHandler([&](QDialog& d) {
        shown = QString::fromLatin1(d.metaObject()->className());
        title = d.windowTitle();
        return int(mrCancel);
    });
    // The handler fills shown and title during this call, so the comparisons have to come after
    // it. A cancelled dialog must give an empty result.
    QVERIFY(!edit(*read));
    QCOMPARE(shown, dialog);
    QCOMPARE(title, caption);
}

} // namespace vek

QTEST_MAIN(vek::TagEditorsStructureTextTest)
#include "test_tag_editors_structure_text.moc"
