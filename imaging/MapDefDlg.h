#pragma once
// The area dialog of the image-map editor: the address of the area being recorded, its comment
// (map files only) and the map's default address. The address and default boxes keep their texts
// from one area to the next; the editor empties the comment box for each.

#include "platform/DialogBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

// An address as a map file holds it: its readers end the address at a blank, so each blank is
// written as its %-code (a space as %20). Everything else stays as typed.
QString mapFileAddress(const QString& address);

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
    // Under the Src box in map-file mode, while the address holds a blank: how it is written.
    QLabel* BlankLabel;

    // Set by the editor at each opening: the lines go to a map file.
    void setMapFileMode(bool on);

    // execute() shows the dialog modally (focus in the Src box); 1 after OK, 2 after Cancel.
    void FormActivate() override { FormShow(); }

    // Bound to both URL buttons: the composed address goes into the box on the clicked button's
    // own line (Src for URLbtn, Default for SpeedButton1); Cancel in the composer changes nothing.
    void URLbtnClick(QToolButton* clicked);
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showBlankNote();

    bool mapFile_ = false;
};

} // namespace vek
