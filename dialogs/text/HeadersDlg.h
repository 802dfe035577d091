#pragma once
// The heading dialog shared by the six heading levels.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace vek
{

class RadioGroup;

class THeadersDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit THeadersDlg(QWidget* parent = nullptr);

    RadioGroup* AlignRadioGroup;
    RadioGroup* ClearRadioGroup;
    QLineEdit* SrcEdit;
    QToolButton* URLBtn;
    QLineEdit* MDEdit;
    QLineEdit* DingEdit;
    QLineEdit* SkipEdit;
    QLineEdit* SeqEdit;
    QCheckBox* NoWrapCheckBox;

    void ResetAll() override;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// align, clear, src, md (quoted), dingbat, skip, seqnum, nowrap: each piece when it applies.
QString HeaderAttributes(const THeadersDlg& dlg);

} // namespace vek
