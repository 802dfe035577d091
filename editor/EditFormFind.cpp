// The document window's Find, Replace, Next and Go to Line commands.

#include "EditForm.h"

#include "editor/DocumentHost.h"
#include "editor/FindDialog.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/Search.h"

#include <QApplication>

#include <algorithm>

namespace vek
{

// Runs the window's searches through two modeless dialogs and moves the caret to a line by number.
// Each dialog is made on first use, held in a field of its own and has the window as its parent.
// Its signals lead back to Find and Replace, which read the text and options from the dialog at
// that moment. Next searches with the Find dialog's values without showing it, while searches of
// the site are passed to the host.
TFindDialog* TEditForm::makeFindDialog(bool replace)
{
    auto* d = new TFindDialog(replace ? TFindDialog::Kind::Replace : TFindDialog::Kind::Find, this);
    connect(d, &TFindDialog::findNext, this, [this, d] { Find(d); });
    connect(d, &TFindDialog::closed, this, [this] {
        // The document window takes the keyboard back.
        if (!isVisible()) return;
        // The dialog is a window of its own, so the document's window has to be active again
        // before focus in the memo brings it the keys.
        window()->activateWindow();
        Memo1->editorWidget()->setFocus();
    });
    if (replace) {
        connect(d, &TFindDialog::replaceOne, this, [this, d] { Replace(d, false); });
        connect(d, &TFindDialog::replaceAll, this, [this, d] { Replace(d, true); });
    }
    return d;
}

TFindDialog* TEditForm::FindDialog1()
{
    if (!findDialog_) findDialog_ = makeFindDialog(false);
    return findDialog_;
}

TFindDialog* TEditForm::ReplaceDialog1()
{
    if (!replaceDialog_) replaceDialog_ = makeFindDialog(true);
    return replaceDialog_;
}

void TEditForm::Find1Click()
{
    FindDialog1()->showAndFocus();
}

void TEditForm::Replace1Click()
{
    ReplaceDialog1()->showAndFocus();
}

void TEditForm::Next1Click()
{
    Find(FindDialog1());
}

void TEditForm::Find(TFindDialog* dialog)
{
    const QString what = dialog->findText();
    if (!SearchMemo(*Memo1, what, dialog->options()))
        seam::messageBox(QApplication::applicationName(), notFoundText(what));
}

void TEditForm::Replace(TFindDialog* dialog, bool all)
{
    const QString what = dialog->findText();
    if (all) {
        ReplaceAllInMemo(*Memo1, what, dialog->replaceText(), dialog->options());
        return;
    }
    if (!ReplaceInMemo(*Memo1, what, dialog->replaceText(), dialog->options()))
        seam::messageBox(QApplication::applicationName(), notFoundText(what));
}

void TEditForm::FindInSite1Click()
{
    host_->FindInSite();
}

void TEditForm::UndoSiteReplace1Click()
{
    host_->UndoSiteReplace();
}

void TEditForm::GoToLine1Click()
{
    const int count = Memo1->lineCount();
    // The memo counts lines from 0, the author from 1.
    QString value = QString::number(Memo1->lineAt(Memo1->caret()) + 1);
    if (!seam::inputQuery(QStringLiteral("Go to Line"),
                          QStringLiteral("Line number (1-%1):").arg(count), value))
        return;
    bool ok = false;
    const int line = value.trimmed().toInt(&ok);
    // Text that is no whole number, or one too large for an int, leaves the caret where it was.
    if (!ok) return;
    // With 120 lines, 500 becomes 120 and so index 119, while 0 or -3 becomes 1 and so index 0.
    Memo1->setCaret(Memo1->lineStart(std::clamp(line, 1, count) - 1));
    Memo1->centreCaretLine();
    Memo1->setFocus();
}

} // namespace vek
