#pragma once
// The ordered-list dialog: numbering type, start number and compact spacing.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vek {

class RadioGroupBox;

class TOrdListDlg : public TElementDlg {
    Q_OBJECT
public:
    explicit TOrdListDlg(QWidget* parent = nullptr);

    RadioGroupBox* ListRadioBox;
    QLabel* StartLabel;
    QLineEdit* StartEdit;
    QCheckBox* CompactCheckBox;

    // "Default" empties the Start box; the box is usable exactly while another type is chosen.
    void ListRadioBoxClick();

private:
    void FormCreate();
};

// " compact", " type=A|a|I|i", " start=N", each when it applies.
QString OrdListAttributes(const TOrdListDlg& dlg);

} // namespace vek
