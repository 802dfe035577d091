#include "dialogs/ComboBoxes.h"

#include <QComboBox>
#include <QLineEdit>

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
        // Enter, or leaving the box, after typing an item's text would otherwise count as
        // picking that item. Enter still goes on to the dialog's OK button.
        QObject::disconnect(box->lineEdit(), &QLineEdit::returnPressed, box, nullptr);
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    }
    box->addItems(items);
    box->setCurrentIndex(-1);
    if (editable) box->clearEditText();
    return box;
}

} // namespace vek
