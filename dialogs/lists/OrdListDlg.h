#pragma once
// The ordered-list dialog: numbering type, start number and compact spacing.

#include "dialogs/Conventions.h"
#include "dialogs/lists/ListValues.h"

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

    OrdListValues values() const;
    // Sets every control as given, the Start box as typed; the box is usable exactly while a
    // type other than "Default" is chosen.
    void setValues(const OrdListValues& v);

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
    // The Start box and its label are usable exactly while a numbering is chosen.
    void enableStart();
};

} // namespace vek
