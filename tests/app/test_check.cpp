// The frame's page and site checks: Check Page reads the memo as it is, unsaved; Check Site
// takes its folder from the folder dialog, lists the findings grouped by page, and Enter on a
// finding of a page no window shows opens it with the place selected; Check Page then knows the
// page's site from the folder Check Site was given.

#include "checks/CheckList.h"
#include "checks/CheckSettings.h"
#include "common/FrameFixture.h"
#include "platform/FileDialog.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QAction>
#include <QTreeView>
#include <QtTest>

using namespace vek;

class CheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { fixture.close(); }
    void checkPageReadsTheUnsavedMemo();
    void checkSiteOpensThePageOfAFinding();
    void checkPageTakesTheSiteFromCheckSite();

private:
    test::FrameFixture fixture;
};

void CheckTest::checkPageReadsTheUnsavedMemo()
{
    QVERIFY(fixture.open());
    fixture.doc->Memo1->setText(QStringLiteral("<p>one\n<p><b>two</p>\n"));
    fixture.frame->action(QStringLiteral("CheckPage1"))->trigger();
    CheckList* list = fixture.frame->checkList();
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, CheckList::LineColumn).data().toInt(), 2);
    QCOMPARE(list->model()->index(0, CheckList::ColumnColumn).data().toInt(), 4);
    QVERIFY(list->CheckView->hasFocus());
    QTest::keyClick(list->CheckView, Qt::Key_Return);
    QCOMPARE(fixture.doc->Memo1->selectedText(), QStringLiteral("<b>"));

    // Ctrl+A in the list selects its rows, not the document.
    fixture.doc->Memo1->setText(QStringLiteral("<p><b>one</p>\n<p><i>two</p>\n"));
    fixture.frame->action(QStringLiteral("CheckPage1"))->trigger();
    QCOMPARE(list->model()->rowCount(), 2);
    QTest::keyClick(list->CheckView, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->CheckView->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(fixture.doc->Memo1->selectedText(), QString());
}

void CheckTest::checkSiteOpensThePageOfAFinding()
{
    fixture.openFrame();
    FileDialog::Kind asked = FileDialog::Open;
    seam::setFileHandler([&](FileDialog& d) {
        asked = d.kind;
        d.FileName = QStringLiteral(VEK_CHECK_SITE);
        return true;
    });
    fixture.frame->runFrameCommand(frameCommand(QLatin1StringView("CheckSite1Click")));
    QCOMPARE(asked, FileDialog::Folder);
    CheckList* list = fixture.frame->checkList();
    FindingModel* model = list->model();
    QTRY_VERIFY_WITH_TIMEOUT(!list->siteCheck().running() && model->rowCount() == 4, 120000);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("faults.htm"));
    QCOMPARE(model->rowCount(model->index(0, 0)), 5);
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("more.htm"));
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("sub/rooted.htm"));
    QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("Not linked from any page"));
    QCOMPARE(model->index(0, CheckList::PageColumn, model->index(3, 0)).data().toString(),
             QStringLiteral("orphan.gif"));

    list->CheckView->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
    QTest::keyClick(list->CheckView, Qt::Key_Return);
    TEditForm* opened = fixture.frame->activeDocument();
    QVERIFY(opened);
    QCOMPARE(QFileInfo(opened->FileName).fileName(), QStringLiteral("faults.htm"));
    QCOMPARE(opened->Memo1->selectedText(), QStringLiteral("Clean.htm"));
}

// A page in a subfolder with an address from the site's root: not checked (and not missing)
// until Check Site has been given the site's folder, then checked from there.
void CheckTest::checkPageTakesTheSiteFromCheckSite()
{
    fixture.openFrame();
    const IniFile ini(settingsFilePath());
    for (int i = 1; i <= 8; ++i)
        ini.writeString(QStringLiteral("Sites"), QStringLiteral("Site%1").arg(i), QString());
    const QString page = QStringLiteral(VEK_CHECK_SITE "/sub/rooted.htm");
    TEditForm* doc = fixture.frame->OpenChildParam(page);
    QVERIFY(doc);
    auto messages = [&] {
        fixture.frame->action(QStringLiteral("CheckPage1"))->trigger();
        QStringList out;
        const FindingModel* model = fixture.frame->checkList()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, CheckList::MessageColumn).data().toString();
        return out.join(u'\n');
    };
    const QString before = messages();
    QVERIFY2(
        before.contains(QLatin1String("the site's folder is not known: run Check Site once")) &&
            !before.contains(QLatin1String("does not exist")),
        qPrintable(before));

    seam::setFileHandler([&](FileDialog& d) {
        d.FileName = QStringLiteral(VEK_CHECK_SITE);
        return true;
    });
    fixture.frame->runFrameCommand(frameCommand(QLatin1StringView("CheckSite1Click")));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.frame->checkList()->siteCheck().running(), 120000);
    QCOMPARE(siteFolderOf(page), QDir::cleanPath(QStringLiteral(VEK_CHECK_SITE)));
    const QString after = messages();
    QCOMPARE(after, QStringLiteral("\"/gone.htm\" does not exist"));
}

QTEST_MAIN(CheckTest)
#include "test_check.moc"
