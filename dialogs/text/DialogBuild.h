#pragma once
// Small helpers for building element dialogs in code.

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace vek {

// Gives a control its object name (the same as its member name) and returns it.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Makes Tab visit the given widgets in this order. A container that takes no focus itself (a
// radio group) stands for the focusable controls inside it.
void setTabChain(std::initializer_list<QWidget*> widgets);

} // namespace vek
