#pragma once
// The area dialog of the image-map editor: the address of the area being recorded, its comment
// (map files only) and the map's default address. The address and default boxes keep their texts
// from one area to the next; the editor empties the comment box for each.

#include "platform/DialogBase.h"
#include "tags/PageMaps.h"

class QLabel;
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
    // Shown while a map already written is edited on its picture (page maps only).
    QLineEdit* AltEdit;
    QLineEdit* TargetEdit;
    // Under the Src box in map-file mode, while the address holds a blank: how it is written.
    QLabel* BlankLabel;

    // Set by the editor at each opening: the lines go to a map file.
    void setMapFileMode(bool on);
    // While a map already written is edited: the address alone (a map file), or the address,
    // alt and target (a page's map); the comment and default boxes are hidden then.
    enum class Editing { None, MapFile, PageMap };
    void setEditing(Editing editing);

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
    QList<QWidget*> drawingRows_; // the comment and default rows
    QList<QWidget*> pageRows_;    // the alt and target rows
};

} // namespace vek
