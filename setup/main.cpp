#include "TVekSetupForm.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("instalar"));
    vek::TVekSetupForm form;
    // The window is the program: it ends when the window closes, with a failure status when a
    // copy failed.
    return form.exec() == vek::TVekSetupForm::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
