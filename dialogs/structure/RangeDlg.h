#pragma once
// The Range dialog: the start and end marks of a range.

#include "dialogs/Conventions.h"

class QLineEdit;

namespace vek
{

class TRangeDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TRangeDlg(QWidget* parent = nullptr);

    QLineEdit* FromEdit;
    QLineEdit* UntilEdit;

    void FormActivate() override;
};

// ` from=`, then ` until=`, both bare, each only when its box holds text.
QString RangeAttributes(const TRangeDlg& dlg);

} // namespace vek
