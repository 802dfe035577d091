#include "app/FormsFactory.h"
#include "app/Pictures.h"
#include "app/SplashForm.h"
#include "app/VekForm.h"
#include "editor/RecoveryStore.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vek"));
    QApplication::setWindowIcon(QIcon(vek::programPicture(QSize(64, 64))));
    // A save beyond the file size limit fails with its message instead of ending the program.
    vek::ignoreFileSizeSignal();
    vek::readSettings();
    int rc = 0;
    {
        // Outlives the forms: their windows hand it their last writes and removals.
        vek::RecoveryStore recovery(vek::recoveryDir());
        // The program's title is the frame's caption (TVekForm sets it). No application display
        // name is set: Qt would append it to every window's caption ("Atention!!!! — ...").
        vek::Forms& forms = vek::forms();
        vek::createForms(forms);
        vek::TVekForm* frame = forms.VekForm;
        frame->setRecoveryStore(&recovery);
        // Asked to end (SIGTERM, logout): the latest changes go to the recovery files, and the
        // program ends as a clean exit does, without questions.
        vek::exitOnTerminationSignals(frame, [frame] { frame->flushRecovery(); });
        frame->show();
        // The splash stays above the frame until its timer ends it.
        if (forms.SplashForm && forms.SplashForm->isVisible()) forms.SplashForm->raise();
        // A settings file that could not be read is said over the frame; the defaults are in
        // use. The splash makes way for the box.
        if (const QString why = vek::settingsReadError(); !why.isEmpty()) vek::seam::errorBox(why);
        // A name that is not valid UTF-8 cannot be passed on as it was given: it would name
        // another file.
        if (argc > 1 && !vek::isValidUtf8(QByteArrayView(argv[1])))
            frame->refuseCommandLineFile(
                QStringLiteral("Cannot open %1: the name is not valid UTF-8.")
                    .arg(QString::fromLocal8Bit(argv[1])));
        else
            frame->openCommandLineFile(QApplication::arguments().mid(1));
        // Once the frame is up: what an earlier vek left unsaved.
        QTimer::singleShot(0, frame, &vek::TVekForm::offerRecovery);
        rc = QApplication::exec();
        vek::destroyForms(forms);
    }
    vek::endByTerminationSignal();
    return rc;
}
