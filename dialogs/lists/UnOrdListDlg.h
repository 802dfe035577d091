#pragma once
// The unordered-list dialog: bullet type and compact spacing.

#include "dialogs/Conventions.h"
#include "dialogs/lists/ListValues.h"

class QCheckBox;

namespace vek
{

class RadioGroup;

class TUnOrdListDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TUnOrdListDlg(QWidget* parent = nullptr);

    RadioGroup* ListRadioBox;
    QCheckBox* CompactCheckBox;

    UnOrdListValues values() const;
    void setValues(const UnOrdListValues& v);

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
