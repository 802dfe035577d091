#pragma once
// The horizontal-rule dialog: size, width (optionally in percent), alignment and shading.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLineEdit;

namespace vek
{

class RadioGroup;

class THRDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit THRDlg(QWidget* parent = nullptr);

    QLineEdit* SizeEdit;
    QLineEdit* WidthEdit;
    QCheckBox* PercentCheckBox;
    RadioGroup* AlignRadioGroup;
    QCheckBox* NoShadeCheckBox;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " size=S width=W[%] align=A noshade", each piece when it applies; "%" only after a width.
QString HRAttributes(const THRDlg& dlg);

} // namespace vek
