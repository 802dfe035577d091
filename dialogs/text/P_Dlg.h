#pragma once
// The paragraph dialog: alignment, clearing, no wrapping, and whether the selection is wrapped.

#include "dialogs/Conventions.h"

class QCheckBox;

namespace vek {

class RadioGroupBox;

class TP_Dlg : public TElementDlg {
    Q_OBJECT
public:
    explicit TP_Dlg(QWidget* parent = nullptr);

    RadioGroupBox* AlignRadioGroup;
    RadioGroupBox* ClearRadioGroup;
    QCheckBox* NoWrapCheckBox;
    QCheckBox* BlockCheckBox;

    // Both groups to nothing chosen and NoWrap off; Block keeps its state.
    void ResetAll() override;

private:
    void FormCreate();
};

// " align=X clear=Y nowrap", each piece when it applies.
QString PAttributes(const TP_Dlg& dlg);

} // namespace vek
