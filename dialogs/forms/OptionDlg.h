#pragma once
// The Option dialog: a plain, selected or disabled item of a selection list.

#include "dialogs/Conventions.h"

namespace vek
{

class RadioGroup;

class TOptionDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TOptionDlg(QWidget* parent = nullptr);

    RadioGroup* OptionRadioGroup;

    // The focus starts on the chosen item at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// Empty for "Plain" (or nothing chosen), else " SELECTED" or " DISABLED".
QString OptionAttributes(const TOptionDlg& dlg);

} // namespace vek
