#pragma once
// The line-break dialog: alignment and clearing, chosen afresh at every showing.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QComboBox;

namespace vek
{

// What the line-break command writes from: the selected list items' texts, empty for none.
struct BRValues {
    QString align{};
    QString clear{};

    bool operator==(const BRValues&) const = default;
};

class TBRDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TBRDialog(QWidget* parent = nullptr);

    QComboBox* AlignComboBox;
    QComboBox* ClearComboBox;

    BRValues values() const;
    void setValues(const BRValues& v);

    // Both lists start with nothing chosen at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// " align=x clear=y" with the chosen items as listed, each when chosen.
QString BRAttributes(const BRValues& v);

// A br tag as the dialog shows it, loaded after the step that clears both lists: the items its
// values name, without regard to case.
BRValues brValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editBrTag(const StartTag& tag);

} // namespace vek
