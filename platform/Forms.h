#pragma once
// The program's dialogs, each made at its first showing and kept to the end. form<T>() is the
// typed accessor a command uses; formSlot<T>() is its holder, which a test may fill with its own
// instance or clear. A form made here belongs to the owner window (the frame) when one is set,
// so it stays in front of it and goes with it; destroyForms() ends whatever is left.

#include <QPointer>
#include <QWidget>

namespace vek
{

// The window new forms belong to; nullptr leaves them top-level.
void setFormOwner(QWidget* owner);
QWidget* formOwner();

// Keeps track of a form made by form<T>() so destroyLazyForms() can end it.
void rememberForm(QWidget* form);
// Deletes every form form<T>() made that still exists.
void destroyLazyForms();

template <class T> QPointer<T>& formSlot()
{
    static QPointer<T> slot;
    return slot;
}

template <class T> T& form()
{
    QPointer<T>& slot = formSlot<T>();
    if (!slot) {
        slot = new T(formOwner());
        rememberForm(slot);
    }
    return *slot;
}

} // namespace vek
