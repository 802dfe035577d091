#pragma once
// The Meta dialog: name, HTTP equivalent, content and address of a meta element.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace vek
{

// What the Meta dialog's markup is built from. The HTTP-Equiv box is a list item chosen and the
// text it shows: the item is written only while the text is still its own.
struct MetaValues {
    QString name{};          // NameEdit, as typed
    int httpEquivIndex = -1; // HTTPComboBox's current list item, -1 for none
    QString httpEquivText{}; // what HTTPComboBox shows, typed or chosen
    QString content{};       // ContentEdit, as typed
    QString url{};           // URLEdit, as typed

    bool operator==(const MetaValues&) const = default;
};

class TMetaDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TMetaDlg(QWidget* parent = nullptr);

    QLineEdit* NameEdit;
    QComboBox* HTTPComboBox;
    QLineEdit* ContentEdit;
    QLineEdit* URLEdit;
    QToolButton* URLBtn;

    MetaValues values() const;
    void setValues(const MetaValues& v);

    void FormActivate() override;

private:
    void FormCreate();
};

// The list item the HTTP-Equiv box shows, or "" when its text is not the current item's.
QString selectedHTTPItem(const MetaValues& v);

// ` name=`, ` http-equiv=`, ` content=`, ` URL=`, all quoted, each only under its condition.
QString MetaAttributes(const MetaValues& v);

// A meta tag as the dialog shows it: an HTTP-Equiv value that names a list item, without regard
// to case, chooses it; any other value is shown as typed text, which the dialog never writes.
MetaValues metaValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editMetaTag(const StartTag& tag);

} // namespace vek
