// The frame's page and site checks: the list of findings docked under the document windows, and
// each finding's place selected in its document.

#include "VekForm.h"

#include "SiteWork.h"
#include "checks/CheckList.h"
#include "checks/CheckSettings.h"
#include "checks/PageCheck.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "preview/PreviewPane.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace vek
{
namespace
{

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() ? ca == QFileInfo(b).canonicalFilePath()
                         : QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
                               QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

CheckList* TVekForm::checkList()
{
    if (!checkList_) {
        checkList_ = new CheckList(this);
        addDockWidget(Qt::BottomDockWidgetArea, checkList_);
        connect(checkList_, &CheckList::placeChosen, this, &TVekForm::showCheckedPlace);
        connect(checkList_, &CheckList::mapFileChosen, this, &TVekForm::editMapFile);
        connect(checkList_, &CheckList::renameChosen, this,
                [this](const QString& file) { siteWork()->renameOrMove(file); });
        connect(checkList_, &CheckList::listClosed, this, [this] {
            if (TEditForm* doc = activeDocument()) doc->Memo1->setFocus();
        });
    }
    return checkList_;
}

void TVekForm::CheckPage1Click()
{
    TEditForm* doc = activeDocument();
    if (!doc) return;
    checkedDocument_ = doc;
    CheckCache cache;
    // A large page takes a moment (a second for a few megabytes): the cursor says so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The site's folder is the one last given to Check Site that holds the page.
    const PageReport report =
        checkPage(doc->Memo1->text(), doc->FileName, siteFolderOf(doc->FileName), cache);
    QApplication::restoreOverrideCursor();
    checkList()->showPage(doc->caption(), report.findings);
    if (previewPane_) previewPane_->showFindings(doc->Memo1, report.findings);
}

void TVekForm::CheckSite1Click()
{
    SiteFolderDialog.Title = QStringLiteral("Check Site");
    if (SiteFolderDialog.FileName.isEmpty())
        if (TEditForm* doc = activeDocument(); doc && !doc->FileName.isEmpty())
            SiteFolderDialog.FileName = QFileInfo(doc->FileName).absolutePath();
    if (!SiteFolderDialog.execute(this)) return;
    noteSiteFolder(SiteFolderDialog.FileName);
    checkList()->checkSite(SiteFolderDialog.FileName);
}

void TVekForm::showCheckedPlace(const QString& page, int line, int column, int length)
{
    TEditForm* doc = nullptr;
    if (checkedDocument_ && (page.isEmpty() || (!checkedDocument_->FileName.isEmpty() &&
                                                sameFile(checkedDocument_->FileName, page))))
        doc = checkedDocument_;
    if (!doc && !page.isEmpty()) {
        for (TEditForm* d : documents())
            if (!d->FileName.isEmpty() && sameFile(d->FileName, page)) doc = d;
        if (!doc) doc = OpenChildParam(page);
    }
    if (!doc) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget()))
        mdiArea->setActiveSubWindow(sub);
    // By line and column: the memo keeps one character per line break, whatever the file has.
    TMemo* memo = doc->Memo1;
    const int from = std::min(memo->lineStart(std::clamp(line - 1, 0, memo->lineCount() - 1)) +
                                  std::max(column - 1, 0),
                              memo->length());
    memo->setSelection(from, std::min(from + length, memo->length()));
    memo->ensureCaretVisible();
    memo->setFocus();
}

} // namespace vek
