#pragma once
// The paragraph dialog: alignment, clearing, no wrapping, and whether the selection is wrapped.

#include "dialogs/Conventions.h"

class QCheckBox;

namespace vek
{

class RadioGroup;

class TP_Dlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TP_Dlg(QWidget* parent = nullptr);

    RadioGroup* AlignRadioGroup;
    RadioGroup* ClearRadioGroup;
    QCheckBox* NoWrapCheckBox;
    QCheckBox* BlockCheckBox;

    // Both groups to nothing chosen and NoWrap off; Block keeps its state.
    void ResetAll() override;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " align=X clear=Y nowrap", each piece when it applies.
QString PAttributes(const TP_Dlg& dlg);

} // namespace vek
