#pragma once
// The dialog helpers the tests share: the program's instance of a dialog, a dialog shown for
// real with the keyboard in it, one key pressed in it, and the controls Tab visits.

#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>

#include <functional>

namespace vek::test
{

// The program's instance of a dialog as a pointer, made now when nothing has shown it yet. A
// test that wants its own instance puts it into formSlot<T>() first.
template <class T> T* dialog()
{
    return &form<T>();
}

// Installs a modal handler that expects dialogs of type D only and answers with `answer(dlg)`.
template <typename D> void scriptDialog(std::function<int(D&)> answer)
{
    seam::setModalHandler([answer](QDialog& d) -> int {
        auto* dlg = qobject_cast<D*>(&d);
        if (!dlg) {
            QTest::qFail("an unexpected dialog was shown", __FILE__, __LINE__);
            return mrCancel;
        }
        return answer(*dlg);
    });
}

// Shows a dialog for real and waits until the keyboard focus is inside it. The offscreen platform
// keeps a hidden window as its focus window, so a dialog shown again right after its last showing
// gets no activation from it: ask for one.
inline bool showActive(QDialog& dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    if (QApplication::activeWindow() != &dialog) QApplication::setActiveWindow(&dialog);
    return QTest::qWaitFor(
        [&dialog] {
            QWidget* w = QApplication::focusWidget();
            return w && dialog.isAncestorOf(w);
        },
        2000);
}

// What one key does in a dialog shown for real: the control that had the focus when it opened,
// and the dialog's result if the key closed it (-1 when it stayed open).
struct KeyOutcome {
    QWidget* focus = nullptr;
    int closedWith = -1;
};
template <typename Dialog> KeyOutcome pressInShownDialog(Dialog& dlg, int key)
{
    KeyOutcome out;
    seam::setModalHandler([key, &out](QDialog& d) {
        if (!showActive(d)) return int(mrCancel);
        out.focus = QApplication::focusWidget();
        QTest::keyClick(out.focus, Qt::Key(key));
        if (!d.isVisible()) out.closedWith = d.result();
        d.hide();
        return d.result();
    });
    dlg.execute();
    return out;
}

// The object name of a control, or of the group, spin box or combo box it is part of.
inline QString controlName(QWidget* w)
{
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("?");
}

// The controls Tab visits in a shown dialog, from the one that has the focus until the focus comes
// back to it: each named by the object name of the control (a radio button by its group's, a spin
// box's own edit line by the spin box's). Empty when the dialog could not be shown.
inline QStringList tabChain(QDialog& dialog)
{
    QStringList chain;
    if (showActive(dialog)) {
        QWidget* first = QApplication::focusWidget();
        for (QWidget* w = first; w && chain.size() < 40;) {
            chain.append(controlName(w));
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
            if (w == first) break;
        }
    }
    dialog.hide();
    return chain;
}

} // namespace vek::test
