#pragma once
// The Text Area dialog: name, rows, columns and line wrapping of a multi-line form field.

#include "dialogs/Conventions.h"
#include "dialogs/forms/FieldValues.h"

class QLineEdit;

namespace vek
{

class RadioGroup;

class TTextAreaDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TTextAreaDlg(QWidget* parent = nullptr);

    QLineEdit* NameEdit;
    QLineEdit* RowsEdit;
    QLineEdit* ColsEdit;
    RadioGroup* WrapRadioGroup;

    TextAreaValues values() const;
    void setValues(const TextAreaValues& v);

    // A click on the dialog's free area puts the focus into the Name box.
    void FormClick();

    // The focus starts in the Name box at every showing.
    void FormActivate() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FormCreate();
};

} // namespace vek
