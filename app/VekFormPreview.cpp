// The frame's live preview: the pane at the right of the document windows, following the active
// document, and its Ctrl+clicked local links opened in Vek.

#include "VekForm.h"

#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "platform/Settings.h"
#include "preview/PreviewPane.h"

#include <QAction>

namespace vek
{

void TVekForm::LivePreview1Click()
{
    LivePreview() = action(QStringLiteral("LivePreview1"))->isChecked();
    showLivePreview(LivePreview());
    writeLivePreviewSetting();
}

void TVekForm::showLivePreview(bool on)
{
    if (!on) {
        if (previewPane_) previewPane_->hide();
        return;
    }
    if (!previewPane_) {
        previewPane_ = new PreviewPane(this);
        addDockWidget(Qt::RightDockWidgetArea, previewPane_);
        // Half of the frame for each, as a side-by-side view starts.
        resizeDocks({previewPane_}, {width() / 2}, Qt::Horizontal);
        connect(previewPane_, &PreviewPane::openRequested, this, &TVekForm::OpenFile);
        connect(previewPane_, &PreviewPane::closedByUser, this, [this] {
            action(QStringLiteral("LivePreview1"))->setChecked(false);
            LivePreview() = false;
            writeLivePreviewSetting();
            if (TEditForm* doc = activeDocument()) doc->Memo1->setFocus();
        });
    }
    updatePreview();
    previewPane_->show();
    if (TEditForm* doc = activeDocument()) doc->Memo1->setFocus();
}

void TVekForm::updatePreview()
{
    if (!previewPane_) return;
    TEditForm* doc = activeDocument();
    previewPane_->showDocument(doc ? doc->Memo1 : nullptr, doc ? doc->FileName : QString());
}

} // namespace vek
