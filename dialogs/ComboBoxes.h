#pragma once
// Combo boxes as the element dialogs use them: a fixed list with nothing chosen at start, either a
// drop-down list or a box that also takes typed text.

#include <QStringList>

class QComboBox;
class QWidget;

namespace vek
{

// A drop-down list (not editable) or an editable combo box with the given items, nothing chosen
// and an empty text; its object name is `name`. An editable box keeps what is typed as typed: no
// completion from the list, no new items, and Enter is left to the dialog's OK button.
QComboBox* makeComboBox(QWidget* parent, const char* name, const QStringList& items, bool editable);

} // namespace vek
