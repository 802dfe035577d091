#pragma once
// The Form dialog: the action address, encoding, method and target frame of a fill-in form.

#include "dialogs/Conventions.h"
#include "dialogs/forms/FieldValues.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

class TFormDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TFormDlg(QWidget* parent = nullptr);

    QLineEdit* ActionEdit;
    QToolButton* URLbtn;
    QLineEdit* EncEdit;
    QComboBox* MethodComboBox;
    QLabel* TargetLabel;
    QLineEdit* TargetEdit;
    QComboBox* TargetComboBox;
    QLabel* Image1;

    FormValues values() const;
    // The target goes into the Target box; the list shows it when it is one of its items.
    void setValues(const FormValues& v);

    // The URL composer fills the Action box after OK.
    void URLbtnClick();
    // A target picked from the list goes into the Target box, which cannot be typed into.
    void TargetComboBoxClick();
    // Delete or Backspace on the list takes the target away again.
    void ClearTarget();

    void FormActivate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
};

} // namespace vek
