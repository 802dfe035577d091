#pragma once
// The links dialog: address, target, name, title, relations and hints of an anchor or a link
// element. It closes with OK through one of two buttons, Anchor (the default) or Link, which also
// say which element the command writes.

#include "dialogs/Conventions.h"
#include "dialogs/links/LinkValues.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace vek
{

class TLinksDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TLinksDlg(QWidget* parent = nullptr);

    QLineEdit* HREFedit;
    QToolButton* URLbtn;
    QLineEdit* TargetEdit;
    QLineEdit* NameEdit;
    QLineEdit* TitleEdit;
    QComboBox* RelComboBox;
    QComboBox* RevComboBox;
    QComboBox* PrintComboBox;
    QComboBox* EffectsComboBox;
    QLineEdit* UrnEdit;
    QLineEdit* MethodsEdit;
    QPushButton* AnchorBtn; // the base dialog's OK button, captioned "&Anchor"
    QPushButton* LinkBtn;

    // The element the command writes with an address: "a" after Anchor, "link" after Link. It
    // starts as "a", the default button's choice.
    QString LinkKind = QStringLiteral("a");

    // The boxes, the lists' texts and LinkKind.
    LinksValues values() const;
    void setValues(const LinksValues& v);

    void URLbtnClick();
    void LinkBtnClick();
    void AnchorBtnClick();
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
