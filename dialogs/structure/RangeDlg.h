#pragma once
// The Range dialog: the start and end marks of a range.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QLineEdit;

namespace vek
{

// What the Range dialog's markup is built from: both boxes as typed.
struct RangeValues {
    QString from{};
    QString until{};

    bool operator==(const RangeValues&) const = default;
};

class TRangeDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TRangeDlg(QWidget* parent = nullptr);

    QLineEdit* FromEdit;
    QLineEdit* UntilEdit;

    RangeValues values() const;
    void setValues(const RangeValues& v);

    void FormActivate() override;
};

// ` from=`, then ` until=`, both bare, each only when its box holds text.
QString RangeAttributes(const RangeValues& v);

RangeValues rangeValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editRangeTag(const StartTag& tag);

} // namespace vek
