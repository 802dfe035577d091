// The form and table commands on the real frame: each one from its menu item, its short-cut and
// its palette button opens its dialog with its caption and, after OK, writes its element.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "common/FrameFixture.h"
#include "editor/EditForm.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QAction>
#include <QDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vek;
using namespace Qt::StringLiterals;

// Drives the form and table commands of one document window, opened once for the run and shared by
// all rows. Each row names a command's menu item, short-cut, palette button, expected dialog and
// expected markup. The test runs these ways in turn and empties the document before each one. A
// modal handler plays the user: it records the dialog and answers OK without touching a field, so
// the dialog's initial values decide what is written.
class FormTableSurfaceTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    // Both pointers are taken from the fixture in initTestCase and are used only until
    // cleanupTestCase closes it.
    TVekForm* frame = nullptr;
    TEditForm* doc = nullptr;

    // Reads the document by selecting all of it, so the whole text stays selected after the call.
    QString text()
    {
        doc->SelectAll();
        return doc->writer().selectedText();
    }
    // Uses the document's own delete command on a full selection. Without it, the next way would
    // start from the text that the previous one wrote, still selected by text().
    void clear()
    {
        doc->SelectAll();
        doc->Delete1Click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here returns before the pointers are set; Qt Test then runs none of the test
        // functions.
        QVERIFY(fixture.open());
        frame = fixture.frame;
        doc = fixture.doc;
    }
    void cleanupTestCase() { fixture.close(); }

    void everyWay_data();
    void everyWay();
};

void FormTableSurfaceTest::everyWay_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key"); // empty for the items without a short-cut
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog"); // class and caption
    QTest::addColumn<QString>("written");

    QTest::newRow("form") << "xForm" << QKeySequence() << "Form2Btn"
                          << "TFormDlg Form"
                          << "<form enctype=application/x-www-form-urlencoded></form>";
    QTest::newRow("input") << "ItemInput" << QKeySequence(u"Ctrl+F7"_s) << "InputBtn"
                           << "TInputDlg Input"
                           << "<input>";
    QTest::newRow("option") << "ItemOption" << QKeySequence(u"Ctrl+F8"_s) << "OptionBtn"
                            << "TOptionDlg Option"
                            << "<option>";
    // Without a name the select command writes nothing.
    QTest::newRow("select") << "ItemSelect" << QKeySequence(u"Ctrl+F9"_s) << "SelectBtn"
                            << "TSelectDlg Select"
                            << "";
    QTest::newRow("textarea") << "ItemTextArea" << QKeySequence(u"Ctrl+F10"_s) << "TextAreaBtn"
                              << "TTextAreaDlg Text Area"
                              << "<textarea></textarea>";
    QTest::newRow("table") << "ItemTable1" << QKeySequence(u"Ctrl+F1"_s) << "Table2Btn"
                           << "TTableDlg Tabela"
                           << "<table border></table>";
    QTest::newRow("caption") << "ItemCaption" << QKeySequence(u"Ctrl+F2"_s) << "CaptionBtn"
                             << "TTableCaptionDialog Caption"
                             << "<caption></caption>";
    // The th, td and tr rows share one dialog class, so only the caption part of the expected text
    // tells these three commands apart.
    QTest::newRow("th") << "ItemTh" << QKeySequence(u"Ctrl+F3"_s) << "ThBtn"
                        << "TTableHeaderDlg Table Header"
                        << "<th></th>";
    QTest::newRow("td") << "ItemTd" << QKeySequence() << "TdBtn"
                        << "TTableHeaderDlg Table Data"
                        << "<td></td>";
    QTest::newRow("tr") << "ItemTr" << QKeySequence(u"Ctrl+F5"_s) << "TrBtn"
                        << "TTableHeaderDlg Table Row"
                        << "<tr></tr>";
}

void FormTableSurfaceTest::everyWay()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, written);

    QStringList shown;
    seam::setModalHandler([&shown](QDialog& d) {
        shown << QString::fromLatin1(d.metaObject()->className()) + u' ' + d.windowTitle();
        return int(mrOk);
    });
    QAction* action = doc->action(item);
    QVERIFY2(action, qPrintable(item));
    QToolButton* paletteButton = doc->button(button);
    QVERIFY2(paletteButton, qPrintable(button));
    auto* memo = doc->findChild<QWidget*>(u"Memo1"_s);
    QVERIFY(memo);

    const std::function<void()> ways[] = {
        [action] { action->trigger(); },
        [paletteButton] { paletteButton->click(); },
        [memo, key] { QTest::keySequence(memo, key); },
    };
    // A row with an empty key, such as form or td, runs only the menu item and the button; the
    // short-cut stands last in the array so that it can be left out.
    const int count = key.isEmpty() ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        clear();
        shown.clear();
        // Each way starts with the focus in the memo, whatever the one before did with it.
        memo->setFocus();
        ways[i]();
        // The rows leave out the namespace: "TInputDlg Input" is compared as "vek::TInputDlg
        // Input". The list must hold exactly one entry, so a dialog that opens twice or not at all
        // fails too.
        QCOMPARE(shown, QStringList{u"vek::"_s + dialog});
        QCOMPARE(text(), written);
    }
}

QTEST_MAIN(FormTableSurfaceTest)
#include "test_form_table_surface.moc"
