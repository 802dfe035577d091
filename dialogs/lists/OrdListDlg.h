#pragma once
// The ordered-list dialog: numbering type, start number and compact spacing.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vek
{

class RadioGroup;

class TOrdListDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TOrdListDlg(QWidget* parent = nullptr);

    RadioGroup* ListRadioBox;
    QLabel* StartLabel;
    QLineEdit* StartEdit;
    QCheckBox* CompactCheckBox;

    // "Default" empties the Start box; the box is usable exactly while another type is chosen.
    void ListRadioBoxClick();

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " compact", " type=A|a|I|i", " start=N", each when it applies.
QString OrdListAttributes(const TOrdListDlg& dlg);

} // namespace vek
