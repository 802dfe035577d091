#pragma once
// The real frame with one document window, for the tests that drive the program through its
// menus, keys and buttons: its own configuration folder, the frame shown and active, one new
// document with the keyboard in its memo (or the frame alone, for the tests that open their own
// documents). Dialogs are answered through SeamScript, Showings or the seams.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace vek::test
{

struct FrameFixture {
    QTemporaryDir config;
    TVekForm* frame = nullptr;
    QPointer<TEditForm> doc;

    // The fixture's configuration folder is the program's from now on (before settings are read).
    void useConfig() { qputenv("VEK_CONFIG_DIR", config.path().toLocal8Bit()); }

    // The frame made and shown, without a document.
    void openFrame()
    {
        useConfig();
        createForms(forms());
        frame = forms().VekForm;
        frame->show();
    }

    // The frame with one document, the keyboard in its memo. False when the frame did not
    // become the active window.
    [[nodiscard]] bool open()
    {
        openFrame();
        frame->NewChild();
        doc = frame->activeDocument();
        frame->activateWindow();
        if (!doc || !QTest::qWaitForWindowActive(frame)) return false;
        doc->Memo1->setFocus();
        return true;
    }

    // Every document window closed without a question (the one of open() too).
    void closeDocuments()
    {
        for (TEditForm* d : frame->documents()) {
            d->Memo1->setModified(false);
            d->Close1Click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Ends the frame without a close question, and every seam answer with it.
    void close()
    {
        if (doc) doc->Memo1->setModified(false);
        seam::resetAll();
        destroyForms(forms());
        frame = nullptr;
    }
};

} // namespace vek::test
