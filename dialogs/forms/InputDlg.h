#pragma once
// The Input dialog: name, type, size, check state and value of a form's input field. Which of the
// size and check controls can be used follows the type picked from the list.

#include "dialogs/Conventions.h"
#include "dialogs/forms/FieldValues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vek
{

class RadioGroup;

class TInputDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TInputDlg(QWidget* parent = nullptr);

    QLineEdit* NameEdit;
    QComboBox* TypeComboBox;
    QCheckBox* DisabledCheckBox;
    QCheckBox* CheckedCheckBox;
    QLabel* WidthLabel;
    QLineEdit* WidthEdit;
    QLabel* HeightLabel;
    QLineEdit* HeightEdit;
    QLabel* MaxLabel;
    QLineEdit* MaxEdit;
    RadioGroup* ValueRadioGroup;

    InputValues values() const;
    // Sets every control as given, which controls can be used included.
    void setValues(const InputValues& v);

    // Runs when a type is picked from the list, never for typed text: radio and check box types
    // get Checked and Disabled, text and password types the size and length boxes.
    void TypeComboBoxClick();
    // The Checked and Disabled boxes.
    void EnableControl(bool enabled);
    // The Width, Height and MaxLength labels and boxes.
    void EnableText(bool enabled);
    // Whether the Checked and Disabled boxes, and the size boxes, can be used.
    bool checksUsable() const;
    bool sizesUsable() const;

    // The focus goes to the Name box at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
