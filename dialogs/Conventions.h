#pragma once
// What every element dialog shares: the button row and showing of every dialog (OK, Cancel and a
// Help button that does nothing), an optional Reset button, colour holders and URL buttons.

#include "platform/DialogBase.h"
#include "platform/Seams.h"
#include "tags/Color.h"

#include <QDialog>
#include <QPushButton>

class QLineEdit;
class QToolButton;

namespace vek
{

// "In capitals": the letters a to z become A to Z; every other character stays.
QString upperAZ(const QString& text);

// An element dialog: the shared button row, with an optional Reset button.
class TElementDlg : public TStandardDlg
{
    Q_OBJECT
public:
    explicit TElementDlg(QWidget* parent = nullptr);

    QPushButton* ResetBtn = nullptr; // only in dialogs that have one

    virtual void ResetAll() {}
    void ResetBtnClick() { ResetAll(); }

protected:
    // Adds the "Reset" button (wired to ResetAll) to the button row.
    QPushButton* addResetButton(const QString& caption = QStringLiteral("&Reset"));
};

// A colour holder keeps its colour as its text (label, check box, radio button) or fill (panel)
// colour; the value itself is kept exactly, system colours included.
void setHolderColor(QWidget* holder, TColor color);
TColor holderColor(const QWidget* holder);
// The colour choice: CurrentColor := the holder's colour, show the picker; after OK the holder
// takes CurrentColor and true is returned; after Cancel nothing changes.
// byName, when given, takes whether the picker chose by name, whatever the answer.
bool chooseHolderColor(QWidget* holder, bool* byName = nullptr);

// Whether the colour picker's last showing chose by name (false before its first showing): the
// form in which Body and Table write their colours. Their commands read it and pass it to the
// dialog or the attribute text; a tag edited in its dialog sets it for the showing.
bool pickerChoseByName();
void setPickerChoseByName(bool byName);

// A speed button captioned "URL" that fills target from the URL composer after OK.
QToolButton* makeURLButton(QWidget* parent, QLineEdit* target);
void URLBtnClick(QLineEdit* target);

} // namespace vek
