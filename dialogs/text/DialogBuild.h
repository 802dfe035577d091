#pragma once
// Small helpers for building element dialogs in code.

#include "tags/Color.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

class QGridLayout;

namespace vek
{

// Gives a control its object name (the same as its member name) and returns it.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Gives a label, check box or edit box its text colour (as the maroon of an option that writes a
// Netscape or Explorer attribute).
void setTextColor(QWidget* w, TColor color);

// A row of a grid: the caption as a label whose access key leads to the box, then the box.
void addLabelledRow(QGridLayout* grid, int row, const char* caption, QWidget* box);

// Makes Tab visit the given widgets in this order. A container that takes no focus itself (a
// radio group) stands for the focusable controls inside it.
void setTabChain(std::initializer_list<QWidget*> widgets);

// Gives the keyboard focus to a control when its dialog opens; for a radio group, to its chosen
// item (or its first one). The focus ring starts at the buttons the base dialog creates first, so
// each dialog names the control where typing should begin.
void focusFirst(QWidget* control);

} // namespace vek
