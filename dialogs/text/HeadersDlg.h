#pragma once
// The heading dialog shared by the six heading levels.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace vek
{

class RadioGroup;

// What the heading commands write from: each choice as its item text (empty for none), the boxes
// as typed and the check state.
struct HeaderValues {
    QString align{};
    QString clear{};
    QString src{};
    QString md{};
    QString dingbat{};
    QString skip{};
    QString seq{};
    bool noWrap = false;

    bool operator==(const HeaderValues&) const = default;
};

class THeadersDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit THeadersDlg(QWidget* parent = nullptr);

    RadioGroup* AlignRadioGroup;
    RadioGroup* ClearRadioGroup;
    QLineEdit* SrcEdit;
    QToolButton* URLBtn;
    QLineEdit* MDEdit;
    QLineEdit* DingEdit;
    QLineEdit* SkipEdit;
    QLineEdit* SeqEdit;
    QCheckBox* NoWrapCheckBox;

    HeaderValues values() const;
    void setValues(const HeaderValues& v);

    void ResetAll() override;

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// align, clear, src, md (quoted), dingbat, skip, seqnum, nowrap: each piece when it applies.
QString HeaderAttributes(const HeaderValues& v);

// A heading tag of any level as the dialog shows it (the dialog has no level of its own).
HeaderValues headerValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editHeaderTag(const StartTag& tag);

} // namespace vek
