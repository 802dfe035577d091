// The frame's page and site checks: Check Page reads the memo as it is, unsaved; Check Site
// takes its folder from the folder dialog, lists the findings grouped by page, and Enter on a
// finding of a page no window shows opens it with the place selected.

#include "checks/CheckList.h"
#include "common/FrameFixture.h"
#include "platform/FileDialog.h"

#include <QAction>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace vek;

// The tests share one fixture, and cleanup() closes it after each of them, even when a failed
// check has returned early.
class CheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { fixture.close(); }
    void checkPageReadsTheUnsavedMemo();
    void checkSiteOpensThePageOfAFinding();

private:
    test::FrameFixture fixture;
};

void CheckTest::checkPageReadsTheUnsavedMemo()
{
    QVERIFY(fixture.open());
    // Only the unclosed <b> on the second line is expected as a finding. Columns count from 1: <p>
    // takes 1 to 3, so <b> stands at 4.
    fixture.doc->Memo1->setText(QStringLiteral("<p>one\n<p><b>two</p>\n"));
    fixture.frame->action(QStringLiteral("CheckPage1"))->trigger();
    CheckList* list = fixture.frame->checkList();
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, CheckList::LineColumn).data().toInt(), 2);
    QCOMPARE(list->model()->index(0, CheckList::ColumnColumn).data().toInt(), 4);
    // The list must take the focus itself, with its finding current, because Return is sent
    // without choosing a row first.
    QVERIFY(list->CheckView->hasFocus());
    QTest::keyClick(list->CheckView, Qt::Key_Return);
    QCOMPARE(fixture.doc->Memo1->selectedText(), QStringLiteral("<b>"));
}

void CheckTest::checkSiteOpensThePageOfAFinding()
{
    fixture.openFrame();
    // Starts as a kind the check must not ask for, so a handler that never ran fails the
    // comparison below.
    FileDialog::Kind asked = FileDialog::Open;
    seam::setFileHandler([&](FileDialog& d) {
        asked = d.kind;
        d.FileName = QStringLiteral(VEK_CHECK_SITE);
        return true;
    });
    fixture.frame->runFrameCommand(frameCommand(QLatin1StringView("CheckSite1Click")));
    QCOMPARE(asked, FileDialog::Folder);
    CheckList* list = fixture.frame->checkList();
    QStandardItemModel* model = list->model();
    // The site check goes on after the command returns. Waiting for its end as well as for three
    // groups, for up to two minutes, keeps a half-filled tree from passing.
    QTRY_VERIFY_WITH_TIMEOUT(!list->siteCheck().running() && model->rowCount() == 3, 120000);
    QCOMPARE(model->item(0)->text(), QStringLiteral("faults.htm"));
    QCOMPARE(model->item(0)->rowCount(), 5);
    QCOMPARE(model->item(1)->text(), QStringLiteral("more.htm"));
    QCOMPARE(model->item(2)->text(), QStringLiteral("Not linked from any page"));
    QCOMPARE(model->item(2)->child(0, CheckList::PageColumn)->text(), QStringLiteral("orphan.gif"));

    // Findings are children of their page's row, so this picks the first finding of faults.htm.
    list->CheckView->setCurrentIndex(model->item(0)->child(0)->index());
    QTest::keyClick(list->CheckView, Qt::Key_Return);
    TEditForm* opened = fixture.frame->activeDocument();
    QVERIFY(opened);
    QCOMPARE(QFileInfo(opened->FileName).fileName(), QStringLiteral("faults.htm"));
    QCOMPARE(opened->Memo1->selectedText(), QStringLiteral("Clean.htm"));
}

QTEST_MAIN(CheckTest)
#include "test_check.moc"
