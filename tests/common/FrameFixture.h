#pragma once
// The real frame with one document window, for the tests that drive the program through its
// menus, keys and buttons: its own configuration folder, the frame shown and active, one new
// document with the keyboard in its memo. Dialogs are answered through SeamScript or the seams.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace vek::test
{

struct FrameFixture {
    QTemporaryDir config;
    TVekForm* frame = nullptr;
    QPointer<TEditForm> doc;

    // False when the frame did not become the active window.
    [[nodiscard]] bool open()
    {
        qputenv("VEK_CONFIG_DIR", config.path().toLocal8Bit());
        createForms(forms());
        frame = forms().VekForm;
        frame->show();
        frame->NewChild();
        doc = frame->activeDocument();
        frame->activateWindow();
        if (!doc || !QTest::qWaitForWindowActive(frame)) return false;
        doc->Memo1->setFocus();
        return true;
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
