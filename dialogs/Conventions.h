#pragma once
// What every element dialog shares: OK (default, result 1), Cancel (Escape and the close box,
// result 2), a Help button that does nothing, an optional Reset button, showing through the modal
// seam with the activation step first, colour holders and URL buttons.

#include "platform/Seams.h"
#include "tags/Color.h"

#include <QDialog>
#include <QPushButton>

class QBoxLayout;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace vek
{


// "In capitals": the letters a to z become A to Z; every other character stays.
QString upperAZ(const QString& text);

class TElementDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TElementDlg(QWidget* parent = nullptr);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* ResetBtn = nullptr; // only in dialogs that have one

    // Runs FormActivate, shows the dialog modally and returns 1 (OK) or 2 (Cancel).
    int execute();

    virtual void FormActivate() {}
    virtual void ResetAll() {}
    void ResetBtnClick() { ResetAll(); }

    void reject() override;

protected:
    // The area above the button row where a dialog lays out its controls.
    QVBoxLayout* bodyLayout() const { return body_; }
    // Adds the "Reset" button (wired to ResetAll) to the button row.
    QPushButton* addResetButton(const QString& caption = QStringLiteral("&Reset"));
    // Adds a button to the button row right after `after`; the caller connects it.
    QPushButton* addButton(const QString& caption, const char* name, QPushButton* after);

private:
    void moveButtonsToEnd();

    bool buttonsMoved_ = false;
    QVBoxLayout* body_;
    QBoxLayout* buttons_;
};

// A colour holder keeps its colour as its text (label, check box, radio button) or fill (panel)
// colour; the value itself is kept exactly, system colours included.
void setHolderColor(QWidget* holder, TColor color);
TColor holderColor(const QWidget* holder);
// The colour choice: CurrentColor := the holder's colour, show the picker; after OK the holder
// takes CurrentColor and true is returned; after Cancel nothing changes.
bool chooseHolderColor(QWidget* holder);

// A speed button captioned "URL" that fills target from the URL composer after OK.
QToolButton* makeURLButton(QWidget* parent, QLineEdit* target);
void URLBtnClick(QLineEdit* target);

} // namespace vek
