#pragma once
// The one-line text dialog shared by Document Type, Next Id, Spot, Style and Comment. Each command
// sets the caption and the label; the box keeps its text from one command to the next.

#include "dialogs/Conventions.h"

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

// What each of the five commands writes after its element name, from a box that is not empty.
QString DocumentAttributes(const DocTypeValues& v); // the text itself, right after "="
QString NextIdAttributes(const DocTypeValues& v);   // ` N=` + the text, bare
QString SpotAttributes(const DocTypeValues& v);     // ` ID=` + the text, bare
QString StyleAttributes(const DocTypeValues& v);    // ` notation=` + the text, bare
QString CommentAttributes(const DocTypeValues& v);  // the text, then "--"

} // namespace vek
