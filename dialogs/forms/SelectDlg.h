#pragma once
// The Select dialog: name, visible size and multiple choice of a selection list.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLineEdit;

namespace vek
{

class TSelectDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TSelectDlg(QWidget* parent = nullptr);

    QLineEdit* NameEdit;
    QLineEdit* SizeEdit;
    QCheckBox* MultiCheckBox;

    // The focus goes to the Name box at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// ` name="N" size=S multiple`; empty when the Name box is, since a list needs its name.
QString SelectAttributes(const TSelectDlg& dlg);

} // namespace vek
