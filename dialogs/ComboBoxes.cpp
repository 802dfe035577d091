#include "dialogs/ComboBoxes.h"

#include <QComboBox>

namespace vek
{

QComboBox* makeComboBox(QWidget* parent, const char* name, const QStringList& items, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(editable);
    if (editable) {
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    box->addItems(items);
    box->setCurrentIndex(-1);
    if (editable) box->clearEditText();
    return box;
}

} // namespace vek
