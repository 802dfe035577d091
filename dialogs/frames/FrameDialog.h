#pragma once
// The three-way Frames dialog: a frameset with its row or column sizes, one frame with its
// attributes, or the noframes element. Each section is enabled only while it is chosen.

#include "dialogs/Conventions.h"
#include "dialogs/frames/FrameValues.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace vek
{

class RadioGroup;

class TFrameDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TFrameDialog(QWidget* parent = nullptr);

    RadioGroup* FramesRadioGroup;
    RadioGroup* FrameSetRadioGroup;
    QLineEdit* FrameRowEdit;
    QComboBox* FrameRowComboBox;
    QLineEdit* FrameColEdit;
    QComboBox* FrameColComboBox;
    QGroupBox* SubFrameGroupBox;
    QLineEdit* SrcEdit;
    QLineEdit* NameEdit;
    QLineEdit* MarginWidthEdit;
    QLineEdit* MarginHeightEdit;
    QComboBox* ScrollingComboBox;
    QCheckBox* NoResizeCheckBox;

    void FormActivate() override;
    void EnableFrameSet(bool enabled);
    void EnableSubFrame(bool enabled);
    void EnableNoFrames(bool) {}
    void FramesRadioGroupClick();
    void FrameSetRadioGroupClick();
    void FrameRowComboBoxChange();
    void FrameColComboBoxChange();

    FrameValues values() const;
    // Sets every control as given (a unit is chosen without adding its suffix to the sizes) and
    // enables the sections for the main choice.
    void setValues(const FrameValues& v);

private:
    void FormCreate();
    // Enables the section of the main choice and disables the others.
    void enableChosenSection();

    QList<QLabel*> subFrameLabels_;
};

} // namespace vek
