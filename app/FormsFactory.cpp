#include "FormsFactory.h"

#include "AboutDlg.h"
#include "SplashForm.h"
#include "VekForm.h"
#include "pickers/MessageDialog.h"
#include "platform/Forms.h"

#include <QApplication>

#include <functional>

namespace vek {

QStringList createForms(Forms& f)
{
    struct Step {
        const char* name;
        std::function<void(Forms&)> create;
    };
    const Step steps[] = {
        {"TVekForm", [](Forms& x) { x.VekForm = new TVekForm; }},
        {"TAboutDlg", [](Forms& x) { x.AboutDlg = new TAboutDlg(x.VekForm); }},
        {"TMessageDialog", [](Forms& x) { x.MessageDialog = new TMessageDialog(x.VekForm); }},
        {"TSplashForm",
         [](Forms& x) {
             x.SplashForm = new TSplashForm;
             // Paint it now: the rest of start-up happens under it.
             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
         }},
    };
    QStringList order;
    for (const Step& s : steps) {
        s.create(f);
        order << QLatin1String(s.name);
    }
    return order;
}

void destroyForms(Forms& f)
{
    delete f.SplashForm;
    delete f.VekForm; // owns the dialogs
    f = Forms{};
}

} // namespace vek
