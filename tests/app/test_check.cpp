// The frame's page and site checks: Check Page reads the memo as it is, unsaved; Check Site
// takes its folder from the folder dialog, lists the findings grouped by page, and Enter on a
// finding of a page no window shows opens it with the place selected; Check Page then knows the
// page's site from the folder Check Site was given. Enter on a map file's row opens the map
// editor on it; a page's or picture's row offers Rename or Move for its file.

#include "checks/CheckList.h"
#include "checks/CheckSettings.h"
#include "common/FrameFixture.h"
#include "imaging/ImageMan.h"
#include "imaging/MapEditDlg.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "site/RenameDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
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
    void mapFileRowOpensTheMapEditor();
    void rowMenuRenamesItsFile_data();
    void rowMenuRenamesItsFile();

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

// Enter on a finding of a map file: the map editor in map-file mode with that file's areas on
// the picture its open dialog gives, no map name asked and no window opened for the file.
void CheckTest::mapFileRowOpensTheMapEditor()
{
    fixture.openFrame();
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("pic.gif"));
    QVERIFY(QFile::copy(QStringLiteral(VEK_ASSETS "/vek.gif"), picture));
    const QString map = dir.filePath(QStringLiteral("fig.map"));
    QFile file(map);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# the figure\nrect a.htm 10,10 50,40\ncircle b.htm 100,100 120,100\n");
    file.close();

    QStringList asked;
    seam::setInputHandler([&](const QString& caption, const QString&, const QString& value) {
        asked << caption;
        return seam::InputAnswer{true, value};
    });
    seam::setMessageHandler(
        [&](const QString&, const QString& text, seam::BoxIcon) { asked << text; });
    seam::setFileHandler([&](FileDialog& d) {
        asked << d.Filter;
        d.FileName = picture;
        return true;
    });
    seam::setModalHandler([&](QDialog& d) {
        if (auto* editor = qobject_cast<TMapEditDlg*>(&d))
            asked << QStringLiteral("editor %1 areas on %2x%3, %4")
                         .arg(editor->Areas.size())
                         .arg(editor->MapImage->ImageWidth())
                         .arg(editor->MapImage->ImageHeight())
                         .arg(editor->mapFileText().section(u'\n', 0, 0));
        return int(mrCancel);
    });
    // The initial picture found wherever the test runs, so the map name box would be asked.
    form<TMapEditDlg>().PictureFolders = {QStringLiteral(VEK_ASSETS)};
    CheckList* list = fixture.frame->checkList();
    list->showPage(QStringLiteral("fig.map"),
                   {Finding{Severity::Warning, map, 0, 4, 2, 1, QStringLiteral("a fault")}});
    QTest::keyClick(list->CheckView, Qt::Key_Return);
    const QStringList opened = {QStringLiteral("*.gif|*.gif"),
                                QStringLiteral("editor 2 areas on 320x200, # the figure")};
    QCOMPARE(asked, opened);
    QVERIFY(fixture.frame->documents().isEmpty());

    // A page's finding about the map file it links to opens that map file, not the page.
    asked.clear();
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QFile html(page);
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<p><a href=\"fig.map\"><img src=\"pic.gif\" ismap alt=\"\"></a>\n");
    html.close();
    QVERIFY(fixture.frame->OpenChildParam(page));
    fixture.frame->action(QStringLiteral("CheckPage1"))->trigger();
    const FindingModel* model = list->model();
    QModelIndex row;
    for (int r = 0; r < model->rowCount() && !row.isValid(); ++r)
        if (model->index(r, CheckList::MessageColumn).data().toString().startsWith(u"fig.map"))
            row = model->index(r, 0);
    QVERIFY(row.isValid());
    list->CheckView->setCurrentIndex(row);
    QTest::keyClick(list->CheckView, Qt::Key_Return);
    QCOMPARE(asked, opened);
    QCOMPARE(fixture.frame->documents().size(), 1);
}

void CheckTest::rowMenuRenamesItsFile_data()
{
    QTest::addColumn<QString>("file"); // the row's file, in the site's folder
    QTest::addColumn<bool>("offered");
    QTest::newRow("page") << QStringLiteral("faults.htm") << true;
    QTest::newRow("picture") << QStringLiteral("orphan.gif") << true;
    QTest::newRow("map file") << QStringLiteral("fig.map") << false;
    QTest::newRow("untitled page") << QString() << false;
}

// The row's menu item asks Rename or Move with the row's own file, not the active document's.
void CheckTest::rowMenuRenamesItsFile()
{
    QFETCH(QString, file);
    QFETCH(bool, offered);
    QVERIFY(fixture.open());
    const QString path = file.isEmpty() ? QString() : QStringLiteral(VEK_CHECK_SITE "/") + file;
    QStringList proposed;
    seam::setModalHandler([&](QDialog& d) {
        if (auto* rename = qobject_cast<RenameDialog*>(&d))
            proposed << QDir::fromNativeSeparators(rename->FileEdit->text());
        return int(QDialog::Rejected);
    });
    CheckList* list = fixture.frame->checkList();
    list->showPage(QStringLiteral("page"),
                   {Finding{Severity::Warning, path, 0, 1, 1, 1, QStringLiteral("a fault")}});
    QCOMPARE(list->prepareRowMenu(list->model()->index(0, CheckList::MessageColumn)), offered);
    QVERIFY(list->RowPopUp->actions().contains(list->RenameMoveItem));
    QCOMPARE(list->RenameMoveItem->text(), QStringLiteral("Rename or &Move..."));
    if (offered) list->RenameMoveItem->trigger();
    QCOMPARE(proposed, offered ? QStringList{path} : QStringList{});
}

QTEST_MAIN(CheckTest)
#include "test_check.moc"
