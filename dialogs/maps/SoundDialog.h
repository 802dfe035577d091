#pragma once
// The background sound dialog: the sound file and how often it plays.

#include "dialogs/Conventions.h"
#include "dialogs/maps/MapValues.h"
#include "platform/FileDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

class TSoundDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TSoundDialog(QWidget* parent = nullptr);

    QLabel* SoundLabel;
    QLineEdit* SoundEdit;
    QToolButton* FileBtn;
    QLineEdit* LoopEdit;
    QCheckBox* LoopCheckBox;
    FileDialog SoundOpenDialog{FileDialog::Open};

    // Puts the chosen file's name, without its folders, into the Sound box.
    void FileBtnClick();
    // Every click, ticking or clearing, writes "infinite" into the Loop box.
    void LoopCheckBoxClick();
    SoundValues values() const;
    void setValues(const SoundValues& v);

    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
