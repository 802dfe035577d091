#pragma once
// The horizontal-rule dialog: size, width (optionally in percent), alignment and shading.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;
class QLineEdit;

namespace vek
{

class RadioGroup;

// What the rule command writes from: the boxes as typed, the check states and the alignment as
// its item text (empty for none).
struct HRValues {
    QString size{};
    QString width{};
    bool percent = false;
    QString align{};
    bool noShade = false;

    bool operator==(const HRValues&) const = default;
};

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

    HRValues values() const;
    void setValues(const HRValues& v);

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " size=S width=W[%] align=A noshade", each piece when it applies; "%" only after a width.
QString HRAttributes(const HRValues& v);

// An hr tag as the dialog shows it: a width that ends in "%" checks Percent and shows the rest.
HRValues hrValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editHrTag(const StartTag& tag);

} // namespace vek
