#pragma once
// The font dialog: a relative font size and a font colour.

#include "dialogs/Conventions.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace vek
{

class RadioGroup;

class TFontDialog : public TElementDlg
{
    Q_OBJECT
public:
    explicit TFontDialog(QWidget* parent = nullptr);

    RadioGroup* FontGroup;
    QSpinBox* FSizeSpin;
    QSpinBox* BaseFSizeSpin;
    // Its text colour is the chosen font colour.
    QCheckBox* FontColorCheckBox;
    QLabel* FontImage;

    void OKBtnClick();
    void CancelBtnClick();
    // A click that leaves the box checked offers the colour picker on the box's colour.
    void FontColorCheckBoxClick(bool checked);

    // The focus starts in the first control at every showing.
    void FormActivate() override;

private:
    void FormCreate();
};

// The size piece only after OK with "Font Size:" chosen; the colour piece whenever the colour
// box is checked, whatever the dialog's result.
QString FontAttributes(const TFontDialog& dlg, int modalResult);

} // namespace vek
