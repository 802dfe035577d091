#pragma once
// The table caption dialog: horizontal and vertical alignment of a table's title.

#include "dialogs/Conventions.h"
#include "dialogs/tables/TableValues.h"

class QComboBox;

namespace vek
{

class TTableCaptionDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TTableCaptionDialog(QWidget* parent = nullptr);

    QComboBox* AlignComboBox;
    QComboBox* ValignComboBox;

    TableCaptionValues values() const;
    void setValues(const TableCaptionValues& v);

    // The focus starts in the first list at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
