#pragma once
// The paragraph dialog: alignment, clearing, no wrapping, and whether the selection is wrapped.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;

namespace vek
{

class RadioGroup;

// What the paragraph command writes from: each choice as its item text (empty for none), the
// check states, and Block, which decides whether the selection is wrapped.
struct PValues {
    QString align{};
    QString clear{};
    bool noWrap = false;
    bool block = false;

    bool operator==(const PValues&) const = default;
};

class TP_Dlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TP_Dlg(QWidget* parent = nullptr);

    RadioGroup* AlignRadioGroup;
    RadioGroup* ClearRadioGroup;
    QCheckBox* NoWrapCheckBox;
    QCheckBox* BlockCheckBox;

    PValues values() const;
    void setValues(const PValues& v);

    // Both groups to nothing chosen and NoWrap off; Block keeps its state.
    void ResetAll() override;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " align=X clear=Y nowrap", each piece when it applies.
QString PAttributes(const PValues& v);

// A p tag as the dialog shows it: the items its values name, without regard to case, and NoWrap
// when present. Block is not an attribute: it stays unchecked.
PValues pValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editPTag(const StartTag& tag);

} // namespace vek
