#pragma once
// The marquee dialog: alignment, behaviour, direction, spacing, size, scrolling, loop count and
// background colour of the scrolling text around the selection.

#include "dialogs/Conventions.h"
#include "dialogs/maps/MapValues.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;

namespace vek
{

class TMarqueeDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TMarqueeDialog(QWidget* parent = nullptr);

    QComboBox* AlignComboBox;
    QComboBox* BehaviorComboBox;
    QComboBox* DirectionComboBox;
    QLineEdit* HSpaceEdit;
    QLineEdit* VSpaceEdit;
    QLineEdit* HeightEdit;
    QCheckBox* HPercentCheckBox;
    QLineEdit* WidthEdit;
    QCheckBox* VPercentCheckBox;
    QLineEdit* SAmountEdit;
    QLineEdit* SDelayEdit;
    QLineEdit* LoopEdit;
    QCheckBox* LoopCheckBox;
    QCheckBox* BgColorCheckBox;
    QFrame* BGPanel;

    // A tick appends "%" to the box beside it; clearing removes nothing.
    void HPercentCheckBoxClick();
    void VPercentCheckBoxClick();
    void LoopCheckBoxClick();
    // A tick opens the colour picker on the panel's colour; OK gives the panel the new colour.
    void BgColorCheckBoxClick();

    MarqueeValues values() const;
    // Sets every control as given; ticking a box here adds no "%", writes no loop and shows no
    // picker.
    void setValues(const MarqueeValues& v);

    void FormActivate() override;
};

} // namespace vek
