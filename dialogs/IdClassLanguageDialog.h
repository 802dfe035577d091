#pragma once
// The attributes every element may carry: id, class, language, text direction, title and style,
// edited on the tag at the caret whatever its element.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace vek
{

struct CommonAttributeValues {
    QString id{};
    QString className{};
    QString lang{};
    QString dir{}; // "", "ltr", "rtl", or another value as written
    QString title{};
    QString style{};
    bool operator==(const CommonAttributeValues&) const = default;
};

// ` id=I class="C" lang=L dir=D title="T" style="S"`, each when its box is not empty.
QString CommonAttributes(const CommonAttributeValues& v);
// Each box takes its attribute's value as written; Dir chooses its item without regard to case,
// and keeps any other value as typed text.
CommonAttributeValues commonAttributeValuesFrom(const StartTag& tag);

class IdClassLanguageDialog : public TStandardDlg
{
    Q_OBJECT
public:
    explicit IdClassLanguageDialog(QWidget* parent = nullptr);

    QLineEdit* IdEdit;
    QLineEdit* ClassEdit;
    QLineEdit* LangEdit;
    QComboBox* DirComboBox;
    QLineEdit* TitleEdit;
    QLineEdit* StyleEdit;

    CommonAttributeValues values() const;
    void setValues(const CommonAttributeValues& v);

    // The focus starts in the Id box at every showing.
    void FormActivate() override;
};

// The dialog shown for a tag's common attributes; nothing when the author cancelled.
std::optional<EditedAttributes> editCommonAttributes(const StartTag& tag);

} // namespace vek
