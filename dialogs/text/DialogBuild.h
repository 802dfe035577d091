#pragma once
// Small helpers for building element dialogs in code, beside those every dialog shares.

#include "platform/DialogBase.h"
#include "tags/Color.h"

#include <QString>
#include <QWidget>

namespace vek
{

// Gives a label, check box or edit box its text colour (as the maroon of an option that writes a
// Netscape or Explorer attribute).
void setTextColor(QWidget* w, TColor color);

// Gives the keyboard focus to a control when its dialog opens; for a radio group, to its chosen
// item (or its first one). The focus ring starts at the buttons the base dialog creates first, so
// each dialog names the control where typing should begin.
void focusFirst(QWidget* control);

} // namespace vek
