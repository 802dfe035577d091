#pragma once
// The font dialog: a relative font size and a font colour.

#include "dialogs/Conventions.h"
#include "dialogs/TagEditing.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace vek
{

class RadioGroup;

// What the font command writes from. The base font size writes nothing, so it is not here.
struct FontValues {
    int sizeItem = -1; // FontGroup's chosen item: 0 "Font Size:", 1 "Base Font Size:", -1 none
    int fontSize = 0;  // FSizeSpin
    bool colorChecked = false;
    TColor color = clBlack; // FontColorCheckBox's text colour

    bool operator==(const FontValues&) const = default;
};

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

    FontValues values() const;
    void setValues(const FontValues& v);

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
QString FontAttributes(const FontValues& v, int modalResult);

// A font tag as the dialog shows it: a size the spin box can hold ("+3", "-2", "4") chooses
// "Font Size:" with that value; a colour the check box can hold checks it.
FontValues fontValuesFrom(const StartTag& tag);
std::optional<EditedAttributes> editFontTag(const StartTag& tag);

} // namespace vek
