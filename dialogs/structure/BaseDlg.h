#pragma once
// The Base dialog: the document's base address, or the default target of its links.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace vek
{

// What the Base dialog's markup is built from.
struct BaseValues {
    QString url{};              // URLEdit, as typed
    bool targetChecked = false; // TargetCheckBox
    QString target{};           // TargetEdit, as typed

    bool operator==(const BaseValues&) const = default;
};

class TBaseDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TBaseDlg(QWidget* parent = nullptr);

    QLineEdit* URLEdit;
    QToolButton* URLBtn;
    QCheckBox* TargetCheckBox;
    QLineEdit* TargetEdit;
    QComboBox* TargetComboBox;

    BaseValues values() const;
    void setValues(const BaseValues& v);

    void FormActivate() override;
    void TargetComboBoxChange();
    void TargetCheckBoxClick();

private:
    void FormCreate();
};

// ` Target="..."` while Target is checked, else ` URL="..."`; each only when its box holds text.
QString BaseAttributes(const BaseValues& v);

// A base tag as the dialog shows it: Target checked with its value when the tag has one; the
// address in its box either way.
BaseValues baseValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editBaseTag(const StartTag& tag);

} // namespace vek
