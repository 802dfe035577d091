#pragma once
// The one-line text dialog shared by Document Type, Next Id, Spot, Style and Comment. Each command
// sets the caption and the label; the box keeps its text from one command to the next.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QLabel;
class QLineEdit;

namespace vek
{

// What the one-line dialog's commands write from: the box's text, as typed.
struct DocTypeValues {
    QString text{};

    bool operator==(const DocTypeValues&) const = default;
};

class TDocTypeDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TDocTypeDlg(QWidget* parent = nullptr);

    QLabel* DocTypeLabel;
    QLineEdit* DocTypeEdit;

    DocTypeValues values() const;
    void setValues(const DocTypeValues& v);

    void FormActivate() override;

private:
    void FormCreate();
};

// What each of the five commands writes after its element name, from a box that is not empty
// (the three attributes write nothing for an empty one).
QString DocumentAttributes(const DocTypeValues& v); // the text itself, right after "="
QString NextIdAttributes(const DocTypeValues& v);   // ` N=` + the text, bare
QString SpotAttributes(const DocTypeValues& v);     // ` ID=` + the text, bare
QString StyleAttributes(const DocTypeValues& v);    // ` notation=` + the text, bare
QString CommentAttributes(const DocTypeValues& v);  // the text, then "--"

// The tags of the three commands that write an attribute, each shown in the box under its
// command's caption and label: nextid's N, spot's ID, style's notation. An emptied box takes the
// attribute away.
DocTypeValues nextIdValuesFrom(const StartTag& tag);
DocTypeValues spotValuesFrom(const StartTag& tag);
DocTypeValues styleValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editNextIdTag(const StartTag& tag);
std::optional<EditedAttributes> editSpotTag(const StartTag& tag);
std::optional<EditedAttributes> editStyleTag(const StartTag& tag);

} // namespace vek
