// The document window's browser button: offer to save, then show the file in the browser.

#include "EditForm.h"

#include "pickers/MessageDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "platform/Settings.h"

namespace vek
{

void TEditForm::BrowserBtnClick()
{
    TMessageDialog* box = forms().MessageDialog;
    if (modified()) {
        switch (box ? box->ask(QStringLiteral("Save before ???")) : int(mrCancel)) {
        case mrYes:
            // A failed save stops here; a cancelled Save As still shows the file on disk.
            if (!Save1Click() && lastSaveFailed()) return;
            break;
        case mrNo:
            break;
        default:
            return;
        }
    }
    if (!startBrowser(BrowserPath(), FileName) && box)
        box->ask(QStringLiteral("Browser not found or running!"));
}

} // namespace vek
