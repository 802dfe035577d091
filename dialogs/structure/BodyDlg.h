#pragma once
// The Body dialog: background picture, the five document colours, margins and a fixed background.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vek
{

class RadioGroup;

// What the Body dialog's markup is built from: each optional colour and the background with the
// flag that says the author set it since the last Reset.
struct BodyValues {
    QString background{}; // BgEdit, as typed
    bool bgChanged = false;
    TColor bgColor = clBtnFace; // the panel
    bool bgColorChanged = false;
    TColor textColor = clBlack; // the four labels' font colours
    bool textColorChanged = false;
    TColor linkColor = clBlack;
    bool linkColorChanged = false;
    TColor vLinkColor = clBlack;
    bool vLinkColorChanged = false;
    TColor aLinkColor = clBlack;
    bool aLinkColorChanged = false;
    QString leftMargin{}; // LMarginEdit, as typed
    QString topMargin{};  // TMarginEdit, as typed
    bool bgPropFixed = false;
    // Colours by name rather than "#RRGGBB": how the colour picker's last showing chose.
    bool colorsByName = false;

    bool operator==(const BodyValues&) const = default;
};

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
    // Colours by name: the form the colour picker chose at its last showing, given by the command
    // before the dialog opens and taken from each colour choice.
    bool ColorsByName = false;

    BodyValues values() const;
    void setValues(const BodyValues& v);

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

// The attribute text in its fixed order; colours by name when v.colorsByName, else "#RRGGBB".
QString BodyAttributes(const BodyValues& v);

// A body tag as the dialog shows it: each attribute present is set with its flag, the margins
// without their "#", and the colours by name when every colour of the tag is written by name.
BodyValues bodyValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editBodyTag(const StartTag& tag);

} // namespace vek
