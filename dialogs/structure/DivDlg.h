#pragma once
// The Division dialog: class, alignment, clearing and no-wrap of a division.

#include "dialogs/Conventions.h"

class QCheckBox;

namespace vek
{

class RadioGroup;

class TDivDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TDivDlg(QWidget* parent = nullptr);

    RadioGroup* ClassRadioGroup;
    RadioGroup* AlignRadioGroup;
    RadioGroup* ClearRadioGroup;
    QCheckBox* NoWrapCheckBox;

    void FormActivate() override;
    void ResetAll() override;

private:
    void FormCreate();
};

// ` class=`, ` align="..."`, ` clear=`, ` nowrap`: each only when chosen, items as listed.
QString DivAttributes(const TDivDlg& dlg);

} // namespace vek
