#pragma once
// The dialog of header cells, data cells and rows: alignment, no wrapping and the cell spans. Its
// caption names the element it is asked for; rows use the alignment only.

#include "dialogs/Conventions.h"
#include "dialogs/tables/TableValues.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vek
{

class RadioGroup;

class TTableHeaderDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TTableHeaderDlg(QWidget* parent = nullptr);

    RadioGroup* AlignRadioGroup;
    RadioGroup* VAlignRadioGroup;
    QCheckBox* NoWrapCheckBox;
    QLabel* RowSpanLabel;
    QLineEdit* RowSpanEdit;
    QLabel* ColSpanLabel;
    QLineEdit* ColSpanEdit;

    // The NoWrap box and the two span labels and boxes, which a row has no use for; their
    // contents stay.
    void EnableCellControls(bool enabled);

    TableCellValues values() const;
    // Sets every control as given; whether the cell controls are enabled is left as it is.
    void setValues(const TableCellValues& v);

    // The focus starts in the Align group at every showing.
    void FormActivate() override;
};

} // namespace vek
