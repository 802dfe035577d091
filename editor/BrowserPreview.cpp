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
    if (modified()) {
        switch (form<TMessageDialog>().ask(QStringLiteral("Save before ???"))) {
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
    if (!startBrowser(BrowserPath(), FileName))
        form<TMessageDialog>().ask(QStringLiteral("Browser not found or running!"));
}

} // namespace vek
