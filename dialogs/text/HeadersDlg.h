#pragma once
// The heading dialog shared by the six heading levels.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace vek {

class RadioGroupBox;

class THeadersDlg : public TElementDlg {
    Q_OBJECT
public:
    explicit THeadersDlg(QWidget* parent = nullptr);

    RadioGroupBox* AlignRadioGroup;
    RadioGroupBox* ClearRadioGroup;
    QLineEdit* SrcEdit;
    QToolButton* URLBtn;
    QLineEdit* MDEdit;
    QLineEdit* DingEdit;
    QLineEdit* SkipEdit;
    QLineEdit* SeqEdit;
    QCheckBox* NoWrapCheckBox;

    void ResetAll() override;

private:
    void FormCreate();
};

// align, clear, src, md (quoted), dingbat, skip, seqnum, nowrap: each piece when it applies.
QString HeaderAttributes(const THeadersDlg& dlg);

} // namespace vek
