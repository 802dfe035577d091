#pragma once
// The Option dialog: a plain, selected or disabled item of a selection list.

#include "dialogs/Conventions.h"
#include "dialogs/forms/FieldValues.h"

namespace vek
{

class RadioGroup;

class TOptionDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TOptionDlg(QWidget* parent = nullptr);

    RadioGroup* OptionRadioGroup;

    OptionValues values() const;
    void setValues(const OptionValues& v);

    // The focus starts on the chosen item at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
