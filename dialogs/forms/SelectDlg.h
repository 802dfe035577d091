#pragma once
// The Select dialog: name, visible size and multiple choice of a selection list.

#include "dialogs/Conventions.h"
#include "dialogs/forms/FieldValues.h"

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

    SelectValues values() const;
    void setValues(const SelectValues& v);

    // The focus goes to the Name box at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
