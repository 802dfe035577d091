#pragma once
// The table dialog: border, spacing, padding, size and alignment of a table, and its four colours
// taken from the colour picker.

#include "dialogs/Conventions.h"
#include "dialogs/tables/TableValues.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace vek
{

class RadioGroup;

class TTableDlg : public TElementDlg
{
    Q_OBJECT
public:
    explicit TTableDlg(QWidget* parent = nullptr);

    QCheckBox* BorderCheckBox;
    QLineEdit* BorderEdit;
    QLineEdit* CellPadEdit;
    QLineEdit* CellSpaceEdit;
    QLineEdit* HeightEdit;
    QLineEdit* WidthEdit;
    QComboBox* AlignComboBox;
    QComboBox* VAlignComboBox;
    RadioGroup* ColorsRadioGroup;
    QLabel* Image1;
    // The background colour is the panel's fill; the border colours are its labels' text colours.
    QFrame* ColorPanel;
    QLabel* BGColorLabel;
    QLabel* BorderColorLabel;
    QLabel* BorderColorLightLabel;
    QLabel* BorderColorDarkLabel;

    // Which colours were chosen since the dialog was opened; only those are written.
    bool BgColorChosen = false;
    bool BorderColorChosen = false;
    bool BorderColorLightChosen = false;
    bool BorderColorDarkChosen = false;

    // Chooses the colour of the item the radio group shows, whatever was clicked.
    void ColorsRadioGroupClick();

    TableValues values() const;
    // Sets every box, list, colour holder and chosen-colour mark as given; the colour group's
    // choice is left as it is.
    void setValues(const TableValues& v);

    // Forgets the chosen colours (the holders keep them) and puts the focus into the Border width
    // box, at every opening.
    void FormActivate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
};

} // namespace vek
