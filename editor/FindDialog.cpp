/*
 * Builds one of two search dialogs from a shared constructor and reports what the user asks for
 * through signals; no searching happens here. The owner connects to the signals, then reads the
 * text and options back from the controls when one arrives. Controls that belong to the other kind
 * stay null, and the methods that touch them test for that. Hiding the dialog does not destroy it,
 * so its controls still hold their values when it is shown again.
 */
#include "FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vek
{

TFindDialog::TFindDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    // This one flag decides the names, the rows, the buttons and the tab order below, so a new
    // control has to be placed in each of them.
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    setModal(false);

    FindTextEdit = new QLineEdit(this);
    FindTextEdit->setObjectName(QStringLiteral("FindTextEdit"));
    FindTextEdit->setMinimumWidth(220);
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findLabel->setBuddy(FindTextEdit);
    WholeWordCheckBox = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    WholeWordCheckBox->setObjectName(QStringLiteral("WholeWordCheckBox"));
    MatchCaseCheckBox = new QCheckBox(QStringLiteral("Match &case"), this);
    MatchCaseCheckBox->setObjectName(QStringLiteral("MatchCaseCheckBox"));

    FindNextBtn = new QPushButton(QStringLiteral("&Find Next"), this);
    FindNextBtn->setObjectName(QStringLiteral("FindNextBtn"));
    // Enter in a text box presses this button, so it searches rather than replaces.
    FindNextBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto* grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(FindTextEdit, 0, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(WholeWordCheckBox);
    options->addWidget(MatchCaseCheckBox);
    options->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(FindNextBtn);

    // Only one branch runs. The members set in the other one keep the null from their
    // declarations, which replaceText, options and updateButtons rely on.
    if (replace) {
        ReplaceTextEdit = new QLineEdit(this);
        ReplaceTextEdit->setObjectName(QStringLiteral("ReplaceTextEdit"));
        auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
        replaceLabel->setBuddy(ReplaceTextEdit);
        grid->addWidget(replaceLabel, 1, 0);
        grid->addWidget(ReplaceTextEdit, 1, 1);
        grid->addLayout(options, 2, 0, 1, 2);
        ReplaceBtn = new QPushButton(QStringLiteral("&Replace"), this);
        ReplaceBtn->setObjectName(QStringLiteral("ReplaceBtn"));
        ReplaceAllBtn = new QPushButton(QStringLiteral("Replace &All"), this);
        ReplaceAllBtn->setObjectName(QStringLiteral("ReplaceAllBtn"));
        buttons->addWidget(ReplaceBtn);
        buttons->addWidget(ReplaceAllBtn);
        connect(ReplaceBtn, &QPushButton::clicked, this, &TFindDialog::replaceOne);
        connect(ReplaceAllBtn, &QPushButton::clicked, this, &TFindDialog::replaceAll);
    } else {
        // The two radio buttons are children of the group box, so checking one unchecks the other.
        DirectionGroupBox = new QGroupBox(QStringLiteral("Direction"), this);
        DirectionGroupBox->setObjectName(QStringLiteral("DirectionGroupBox"));
        UpRadioButton = new QRadioButton(QStringLiteral("&Up"), DirectionGroupBox);
        UpRadioButton->setObjectName(QStringLiteral("UpRadioButton"));
        DownRadioButton = new QRadioButton(QStringLiteral("&Down"), DirectionGroupBox);
        DownRadioButton->setObjectName(QStringLiteral("DownRadioButton"));
        DownRadioButton->setChecked(true);
        auto* dir = new QHBoxLayout(DirectionGroupBox);
        dir->addWidget(UpRadioButton);
        dir->addWidget(DownRadioButton);
        auto* lower = new QHBoxLayout;
        lower->addLayout(options);
        lower->addWidget(DirectionGroupBox);
        grid->addLayout(lower, 1, 0, 1, 2);
    }
    buttons->addWidget(CancelBtn);
    buttons->addStretch();

    auto* top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back. The cast gives both arms of the choice a common pointer type.
    setTabOrder(FindTextEdit, replace ? static_cast<QWidget*>(ReplaceTextEdit) : WholeWordCheckBox);
    if (replace) setTabOrder(ReplaceTextEdit, WholeWordCheckBox);
    setTabOrder(WholeWordCheckBox, MatchCaseCheckBox);
    QWidget* last = MatchCaseCheckBox;
    if (!replace) {
        setTabOrder(MatchCaseCheckBox, UpRadioButton);
        setTabOrder(UpRadioButton, DownRadioButton);
        last = DownRadioButton;
    }
    setTabOrder(last, FindNextBtn);
    if (replace) {
        setTabOrder(FindNextBtn, ReplaceBtn);
        setTabOrder(ReplaceBtn, ReplaceAllBtn);
        setTabOrder(ReplaceAllBtn, CancelBtn);
    } else {
        setTabOrder(FindNextBtn, CancelBtn);
    }

    connect(FindNextBtn, &QPushButton::clicked, this, &TFindDialog::findNext);
    // Cancel and Escape both end in reject, which hides the dialog and so leads to hideEvent and
    // closed.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(FindTextEdit, &QLineEdit::textChanged, this, &TFindDialog::updateButtons);
    // textChanged has not fired yet for the empty box, so the first state of the buttons is set by
    // hand.
    updateButtons();
}

QString TFindDialog::findText() const
{
    return FindTextEdit->text();
}

QString TFindDialog::replaceText() const
{
    return ReplaceTextEdit ? ReplaceTextEdit->text() : QString();
}

SearchOptions TFindDialog::options() const
{
    SearchOptions o;
    // Without radio buttons, as in the Replace dialog, the first test alone makes this true;
    // otherwise it is false only while Up is checked.
    o.down = !UpRadioButton || !UpRadioButton->isChecked();
    o.matchCase = MatchCaseCheckBox->isChecked();
    o.wholeWord = WholeWordCheckBox->isChecked();
    return o;
}

void TFindDialog::showAndFocus()
{
    // On a dialog that is already visible show changes nothing, so raise and activateWindow bring
    // it forward. The old text is selected last, ready to be typed over.
    show();
    raise();
    activateWindow();
    FindTextEdit->setFocus();
    FindTextEdit->selectAll();
}

void TFindDialog::hideEvent(QHideEvent* e)
{
    // Sent from here rather than from the Cancel button, so that every way of hiding the dialog
    // reports it.
    QDialog::hideEvent(e);
    Q_EMIT closed();
}

// As in the common dialogs, nothing can be searched for while the search box is empty.
void TFindDialog::updateButtons()
{
    // Spaces count as text: a single blank enables the buttons.
    const bool any = !FindTextEdit->text().isEmpty();
    FindNextBtn->setEnabled(any);
    if (ReplaceBtn) ReplaceBtn->setEnabled(any);
    if (ReplaceAllBtn) ReplaceAllBtn->setEnabled(any);
}

} // namespace vek
