/*
 * Runs searches, replacements and file moves over a site's folder and edits pages that are open in
 * windows. A find or a move starts in a modal dialog, its outcome goes to the docked results list,
 * and that list's signal brings control back to apply(), which writes the ticked rows and keeps
 * what undo() needs. During both steps the site code is handed this object, whose OpenPages
 * methods find a window by its cleaned path and work on its text. The frame's own site commands at
 * the end make the object on first use.
 */
#include "SiteWork.h"

#include "VekForm.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "site/RenameDialog.h"
#include "site/SiteFindDialog.h"
#include "site/SiteResults.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>

namespace vek
{
namespace
{

// Gives a path one spelling, so windows can be compared and looked up by it: seen from /w/site,
// a/../b.htm becomes /w/site/b.htm. Symbolic links are not resolved.
QString cleanPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

SiteWork::SiteWork(TVekForm& frame) : QObject(&frame), frame_(frame) {}

SiteFindDialog& SiteWork::findDialog()
{
    if (!findDialog_) findDialog_ = new SiteFindDialog(&frame_);
    return *findDialog_;
}

RenameDialog& SiteWork::renameDialog()
{
    if (!renameDialog_) renameDialog_ = new RenameDialog(&frame_);
    return *renameDialog_;
}

SiteResults* SiteWork::results()
{
    if (!results_) {
        results_ = new SiteResults(&frame_);
        frame_.addDockWidget(Qt::BottomDockWidgetArea, results_);
        connect(results_, &SiteResults::placeChosen, this, &SiteWork::show);
        connect(results_, &SiteResults::applyChosen, this, &SiteWork::apply);
        connect(results_, &SiteResults::listClosed, this, [this] {
            if (TEditForm* doc = frame_.activeDocument()) doc->Memo1->setFocus();
        });
    }
    return results_;
}

QString SiteWork::proposedFolder() const
{
    // The active document's folder comes first; an unnamed document, or none, falls back on the
    // folder last confirmed in a dialog.
    if (TEditForm* doc = frame_.activeDocument(); doc && !doc->FileName.isEmpty())
        return QFileInfo(doc->FileName).absolutePath();
    return lastFolder_;
}

void SiteWork::findInSite()
{
    SiteFindDialog& dialog = findDialog();
    dialog.prepare(SiteFindDialog::FindTab, proposedFolder());
    if (seam::showModal(dialog) != QDialog::Accepted) return;
    lastFolder_ = dialog.folder();
    results()->search(dialog.folder(), dialog.patterns(), dialog.query(), texts());
}

void SiteWork::renameOrMove(const QString& chosen)
{
    QString file = chosen;
    if (file.isEmpty())
        if (TEditForm* doc = frame_.activeDocument()) file = doc->FileName;
    // The last site is kept only while the file lies under it. The added slash matters: with
    // /w/site, the file /w/site/a.htm stays in it, while /w/site2/a.htm makes /w/site2 the site.
    QString site = lastFolder_;
    if (site.isEmpty() || (!file.isEmpty() && !file.startsWith(site + u'/')))
        site = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    RenameDialog& dialog = renameDialog();
    dialog.prepare(file, site);
    if (seam::showModal(dialog) != QDialog::Accepted) return;
    lastFolder_ = dialog.site();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MovePlan plan = planMove(dialog.site(), dialog.file(), dialog.newPath(), texts());
    QApplication::restoreOverrideCursor();
    results()->showPlan(plan);
}

void SiteWork::apply()
{
    SiteResults* list = results();
    if (list->running()) return;
    const QList<PageEdit> edits = list->tickedEdits();
    const MovePlan* plan = list->plan();
    // Copied before the edits are applied, since the plan belongs to the list; a plain replacement
    // passes an empty move.
    const FileMove move = plan ? plan->move : FileMove{};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SiteEditResult result = applySiteEdits(edits, this, move);
    QApplication::restoreOverrideCursor();
    // A step that gives nothing to undo leaves the earlier one in place.
    if (!result.undo.isEmpty()) undo_ = result.undo;
    QString done;
    if (plan) {
        done = result.undo.move.from.isEmpty()
                   ? QStringLiteral("Nothing moved")
                   : QStringLiteral("Moved to %1; %2 references mended in %3 files")
                         .arg(QDir::toNativeSeparators(move.to))
                         .arg(result.changes)
                         .arg(result.pagesWritten + result.windowsChanged);
    } else {
        done = QStringLiteral("%1 replaced: %2 pages written, %3 changed in their windows")
                   .arg(result.changes)
                   .arg(result.pagesWritten)
                   .arg(result.windowsChanged);
    }
    tell(done, result);
}

void SiteWork::undo()
{
    if (undo_.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SiteEditResult result = undoSiteEdits(undo_, this);
    QApplication::restoreOverrideCursor();
    // Only one step is kept, so a second undo does nothing, whatever the first could not put back.
    undo_ = {};
    tell(QStringLiteral("Put back: %1 pages, %2 windows")
             .arg(result.pagesWritten)
             .arg(result.windowsChanged),
         result);
}

void SiteWork::tell(const QString& done, const SiteEditResult& result)
{
    results()->showDone(result.summary(done));
    if (!result.problems.isEmpty())
        seam::messageBox(QApplication::applicationName(),
                         QStringLiteral("These were left alone:\n") + result.problems.join(u'\n'),
                         seam::BoxIcon::Warning);
}

QHash<QString, QByteArray> SiteWork::texts()
{
    QHash<QString, QByteArray> out;
    for (TEditForm* doc : frame_.documents()) {
        if (doc->FileName.isEmpty()) continue;
        // A copy of its own: the searches read it on other threads while the window edits.
        const QByteArray utf8 = doc->Memo1->utf8Text();
        out.insert(cleanPath(doc->FileName), QByteArray(utf8.constData(), utf8.size()));
    }
    return out;
}

namespace
{

TEditForm* windowOf(const QList<TEditForm*>& docs, const QString& path)
{
    for (TEditForm* doc : docs)
        if (!doc->FileName.isEmpty() && cleanPath(doc->FileName) == path) return doc;
    return nullptr;
}

} // namespace

// Edits a page in its window; false means that no window holds it. Offsets count UTF-8 bytes and
// are turned into memo positions one change at a time: with changes at 10 and 30, the one at 30
// goes first and leaves 10 where it was. The undo step around them lets undoChange take them all
// back with one undo.
bool SiteWork::change(const QString& path, const QList<ByteChange>& changes)
{
    TEditForm* doc = windowOf(frame_.documents(), path);
    if (!doc) return false;
    TMemo* memo = doc->Memo1;
    memo->beginUndoStep();
    // From the last, so the earlier offsets still hold.
    for (auto c = changes.crbegin(); c != changes.crend(); ++c)
        memo->replace(memo->positionFromUtf8(c->start), memo->positionFromUtf8(c->end),
                      QString::fromUtf8(c->with));
    memo->endUndoStep();
    memo->setModified(true);
    return true;
}

bool SiteWork::undoChange(const QString& path, const QByteArray& after)
{
    TEditForm* doc = windowOf(frame_.documents(), path);
    // An edit made since then leaves other bytes, and a single undo would take back that edit
    // instead.
    if (!doc || doc->Memo1->utf8Text() != after) return false;
    doc->Memo1->undo();
    return true;
}

void SiteWork::moved(const QString& from, const QString& to)
{
    if (TEditForm* doc = windowOf(frame_.documents(), from)) doc->fileMoved(to);
}

void SiteWork::show(const QString& page, int line, int column, int length)
{
    frame_.showPlace(page, line, column, length);
}

} // namespace vek

// ---- The frame's site commands --------------------------------------------------------------

namespace vek
{

SiteWork* TVekForm::siteWork()
{
    if (!siteWork_) siteWork_ = new SiteWork(*this);
    return siteWork_;
}

void TVekForm::FindInSite()
{
    siteWork()->findInSite();
}

void TVekForm::UndoSiteReplace()
{
    siteWork()->undo();
}

bool TVekForm::canUndoSiteReplace() const
{
    // Asking must not make the object; without one there is nothing to undo.
    return siteWork_ && siteWork_->canUndo();
}

void TVekForm::RenameMove1Click()
{
    siteWork()->renameOrMove();
}

} // namespace vek
