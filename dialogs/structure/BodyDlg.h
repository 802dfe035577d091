#pragma once
// The Body dialog: background picture, the five document colours, margins and a fixed background.

#include "dialogs/Conventions.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

class RadioGroup;

class TBodyDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TBodyDlg(QWidget* parent = nullptr);

    QLineEdit* BgEdit;
    QToolButton* URLBtn;
    RadioGroup* ColorsRadioGroup;
    QFrame* ColorPanel;
    QLabel* TextColorLabel;
    QLabel* LinkColorLabel;
    QLabel* vLinkColorLabel;
    QLabel* aLinkColorLabel;
    QLineEdit* LMarginEdit;
    QLineEdit* TMarginEdit;
    QCheckBox* BgPropCheckBox;

    // Which optional attributes the author has set since the last Reset.
    bool BgChanged = false;
    bool BgColorChanged = false;
    bool TextColorChanged = false;
    bool LinkColorChanged = false;
    bool VLinkColorChanged = false;
    bool ALinkColorChanged = false;

    void FormActivate() override;
    void ResetAll() override;
    void BgEditChange();
    void URLBtnClick();
    // Chooses the colour of the item the radio group shows, whatever was clicked.
    void ColorsRadioGroupClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
};

// The attribute text in its fixed order; colours by name when colorsByName, else as "#RRGGBB".
QString BodyAttributes(const TBodyDlg& dlg, bool colorsByName);

} // namespace vek
