/*
 * Makes and destroys the start-up forms. The style is set before the first widget exists, and
 * dialogs owned by the frame go before the frame itself. The reset at the end leaves null
 * pointers, so a second destroyForms() deletes nothing twice.
 */
#include "FormsFactory.h"

#include "SplashForm.h"
#include "StartupStyle.h"
#include "VekForm.h"
#include "platform/Forms.h"

#include <QApplication>

namespace vek
{

Forms& forms()
{
    static Forms instance;
    return instance;
}

QStringList createForms(Forms& f)
{
    useStartupStyle();
    f.VekForm = new TVekForm;
    if (!formOwner()) setFormOwner(f.VekForm);
    f.SplashForm = new TSplashForm;
    // Paint it now: the rest of start-up happens under it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return {QStringLiteral("TVekForm"), QStringLiteral("TSplashForm")};
}

void destroyForms(Forms& f)
{
    const bool ownsDialogs = formOwner() == f.VekForm;
    delete f.SplashForm;
    if (ownsDialogs) destroyLazyForms();
    delete f.VekForm;
    f = Forms{};
}

} // namespace vek
