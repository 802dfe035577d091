#pragma once
// The three-way Frames dialog: a frameset with its row or column sizes, one frame with its
// attributes, or the noframes element. Each section is enabled only while it is chosen.

#include "dialogs/Conventions.h"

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

private:
    void FormCreate();

    QList<QLabel*> subFrameLabels_;
};

// The element the dialog's choice writes, its attribute text and its insertion kind.
struct FrameMarkup {
    QString element;
    QString attributes;
    int kind = 0;
};
FrameMarkup FrameAttributes(const TFrameDialog& dlg);

// The unit rule: the suffix before each comma and once at the end ("10,20" -> "10%,20%").
QString withUnitSuffix(const QString& sizes, const QString& unit);

} // namespace vek
