#pragma once
// The Form dialog: the action address, encoding, method and target frame of a fill-in form.

#include "dialogs/Conventions.h"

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

// ` action="A" method="M" enctype=E target=T`, each piece when its box holds text; the method in
// capitals.
QString FormAttributes(const TFormDlg& dlg);

} // namespace vek
