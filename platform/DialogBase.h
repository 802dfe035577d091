#pragma once
// One way to build a dialog: the OK/Cancel/Help button row under the dialog's own controls,
// showing through the modal seam with an activation step first, and the small helpers every
// dialog builds its controls with (object names, labelled grid rows, the Tab chain).

#include <QDialog>
#include <QString>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

namespace vek
{

// How a dialog's button row differs from the usual one.
struct ButtonRow {
    QString ok = QStringLiteral("OK");
    QString cancel = QStringLiteral("Cancel");
    QString help = QStringLiteral("&Help");
    bool helpEnabled = true;
    // False when the dialog connects OK itself (to check its values before closing).
    bool okCloses = true;
    // True when the dialog places the three buttons itself (in a layout of its own, with a Tab
    // chain of its own); there is no body layout and no row then.
    bool placedByDialog = false;
};

// OK (default, result 1), Cancel (Escape and the close box, result 2) and Help (which does
// nothing) in a row under bodyLayout().
class TStandardDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TStandardDlg(QWidget* parent = nullptr, const ButtonRow& row = {});

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Runs FormActivate, shows the dialog modally and returns 1 (OK) or 2 (Cancel).
    int execute();
    // The same, with afterActivate run between the activation step and the showing (a dialog
    // loaded with a tag's values, after the step that clears it for a new insertion).
    int execute(const std::function<void()>& afterActivate);

    virtual void FormActivate() {}

    void reject() override;

protected:
    // The area above the button row where a dialog lays out its controls (none when the dialog
    // places the buttons itself).
    QVBoxLayout* bodyLayout() const { return body_; }
    // The row itself, for a dialog that puts a control of its own beside the buttons.
    QBoxLayout* buttonRow() const { return buttons_; }
    // Adds a button to the row right after `after`; the caller connects it.
    QPushButton* addButton(const QString& caption, const char* name, QPushButton* after);

private:
    void moveButtonsToEnd();

    bool buttonsMoved_ = false;
    QVBoxLayout* body_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
};

// Gives a control its object name (the same as its member name) and returns it.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A row of a grid: the caption as a label whose access key leads to the box, then the box.
void addLabelledRow(QGridLayout* grid, int row, const char* caption, QWidget* box);

// Makes Tab visit the given widgets in this order. A container that takes no focus itself (a
// radio group) stands for the focusable controls inside it.
void setTabChain(std::initializer_list<QWidget*> widgets);

} // namespace vek
