#pragma once
// The horizontal-rule dialog: size, width (optionally in percent), alignment and shading.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLineEdit;

namespace vek {

class RadioGroupBox;

class THRDlg : public TElementDlg {
    Q_OBJECT
public:
    explicit THRDlg(QWidget* parent = nullptr);

    QLineEdit* SizeEdit;
    QLineEdit* WidthEdit;
    QCheckBox* PercentCheckBox;
    RadioGroupBox* AlignRadioGroup;
    QCheckBox* NoShadeCheckBox;

private:
    void FormCreate();
};

// " size=S width=W[%] align=A noshade", each piece when it applies; "%" only after a width.
QString HRAttributes(const THRDlg& dlg);

} // namespace vek
