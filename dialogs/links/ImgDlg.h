#pragma once
// The image dialog: picture address, alternative text, alignment, size, spacing, border, the
// server- and client-side maps, and a video clip (DynSrc) with its controls, loop count and start
// event. The Gifs button picks a picture in the GIF viewer.

#include "dialogs/Conventions.h"
#include "dialogs/links/LinkValues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

class TImgDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TImgDlg(QWidget* parent = nullptr);

    QLineEdit* SrcEdit;
    QToolButton* URLbtn;
    QLineEdit* AltEdit;
    QLineEdit* BorderEdit;
    QComboBox* AlignComboBox;
    QLineEdit* WidthEdit;
    QLineEdit* HeightEdit;
    QLineEdit* HSpaceEdit;
    QLineEdit* VSpaceEdit;
    QCheckBox* IsMapCheckBox;
    QLineEdit* UseMapEdit;
    QLineEdit* DynSrcEdit;
    QToolButton* SpeedButton1;
    QCheckBox* ControlsCheckBox;
    QLineEdit* LoopEdit;
    QCheckBox* LoopCheckBox;
    QComboBox* StartComboBox;
    QLabel* Image2;
    QToolButton* GifViewerBtn;

    ImgValues values() const;
    void setValues(const ImgValues& v);

    // Bound to both URL buttons: the composed address goes into the box on the clicked button's
    // own line (Src for URLbtn, DynSrc for SpeedButton1).
    void URLbtnClick(QToolButton* clicked);
    void GifViewerBtnClick();
    void LoopCheckBoxClick();
    void FormActivate() override;

private:
    void FormCreate();
};

} // namespace vek
