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

    // While on, the address box stays enabled beside a checked Target: a base tag on the page
    // can hold both attributes, and each box edits its own.
    void setBothBoxes(bool on);

private:
    void FormCreate();
    bool bothBoxes_ = false;
};

// ` Target="..."` while Target is checked, else ` URL="..."`; each only when its box holds text.
QString BaseAttributes(const BaseValues& v);

// The attribute text a base tag on the page is rewritten from: the address under `address` (the
// name the tag gives it) while its box holds text, and ` Target="..."` while Target is checked
// and its box holds text. Both may be written.
QString BaseTagAttributes(const BaseValues& v, const QString& address);

// A base tag as the dialog shows it: Target checked with its value when the tag has one; the
// address (`href`, else the dialog's own `URL`) in its box either way.
BaseValues baseValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editBaseTag(const StartTag& tag);

} // namespace vek
