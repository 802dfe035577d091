#pragma once
// The area dialog: address, shape and coordinates of one area of a client-side map, or an area
// without a link, or the map's default area.

#include "dialogs/Conventions.h"
#include "dialogs/maps/MapValues.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

class RadioGroup;

class TAreaDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TAreaDialog(QWidget* parent = nullptr);

    QLineEdit* SrcEdit;
    QToolButton* URLBtn;
    QComboBox* ShapeComboBox;
    QLineEdit* CoordsEdit;
    RadioGroup* DefaultRadioGroup;
    QLabel* Image1;
    QLabel* Image2;

    // The Shape item chosen from the list; empty when none is chosen or a shape was typed.
    QString chosenShape() const;
    // Chooses the item; a shape that is no item of the list goes into the box as if typed, so it
    // is not chosen.
    void setShape(QString shape);

    AreaValues values() const;
    // Sets every control as given.
    void setValues(const AreaValues& v);

    void URLBtnClick();
    void OKBtnClick() { done(mrOk); }
    void CancelBtnClick() { done(mrCancel); }
    void FormActivate() override;

private:
    void FormCreate();

    bool m_shapeTyped = false;
};

} // namespace vek
