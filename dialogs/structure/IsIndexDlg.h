#pragma once
// The Is Index dialog: the search address and the prompt of a searchable index.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QLineEdit;
class QToolButton;

namespace vek
{

// What the Is Index dialog's markup is built from: both boxes as typed.
struct IsIndexValues {
    QString href{};
    QString prompt{};

    bool operator==(const IsIndexValues&) const = default;
};

class TIsIndexDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TIsIndexDlg(QWidget* parent = nullptr);

    QLineEdit* HREFEdit;
    QToolButton* URLBtn;
    QLineEdit* PromptEdit;

    IsIndexValues values() const;
    void setValues(const IsIndexValues& v);

    void FormActivate() override;
};

// ` href=` (bare), then ` prompt="..."`; each only when its box holds text.
QString IsIndexAttributes(const IsIndexValues& v);

IsIndexValues isIndexValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editIsIndexTag(const StartTag& tag);

} // namespace vek
