#pragma once
// The area dialog of the image-map editor: the address of the area being recorded, its comment
// (map files only) and the map's default address. Its boxes keep their texts from one area to
// the next.

#include "platform/DialogBase.h"

class QLineEdit;
class QToolButton;

namespace vek
{

class TMapDefDlg : public TStandardDlg
{
    Q_OBJECT
public:
    explicit TMapDefDlg(QWidget* parent = nullptr);

    QLineEdit* SrcEdit;
    QToolButton* URLbtn;
    QLineEdit* CommentEdit;
    QLineEdit* DefaultNameEdit;
    QToolButton* SpeedButton1;

    // execute() shows the dialog modally (focus in the Src box); 1 after OK, 2 after Cancel.
    void FormActivate() override { FormShow(); }

    // Bound to both URL buttons: the composed address goes into the box on the clicked button's
    // own line (Src for URLbtn, Default for SpeedButton1); Cancel in the composer changes nothing.
    void URLbtnClick(QToolButton* clicked);
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vek
