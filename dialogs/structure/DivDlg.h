#pragma once
// The Division dialog: class, alignment, clearing and no-wrap of a division.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;

namespace vek
{

class RadioGroup;

// What the Division dialog's markup is built from: each choice as its item text, empty for none.
struct DivValues {
    QString classItem{};
    QString align{};
    QString clear{};
    bool noWrap = false;

    bool operator==(const DivValues&) const = default;
};

class TDivDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TDivDlg(QWidget* parent = nullptr);

    RadioGroup* ClassRadioGroup;
    RadioGroup* AlignRadioGroup;
    RadioGroup* ClearRadioGroup;
    QCheckBox* NoWrapCheckBox;

    DivValues values() const;
    void setValues(const DivValues& v);

    void FormActivate() override;
    void ResetAll() override;

private:
    void FormCreate();
};

// ` class=`, ` align="..."`, ` clear=`, ` nowrap`: each only when chosen, items as listed.
QString DivAttributes(const DivValues& v);

// A div tag as the dialog shows it: each group's item that the value names, without regard to
// case (a value no item names chooses nothing), NoWrap when present.
DivValues divValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editDivTag(const StartTag& tag);

} // namespace vek
