#pragma once
// The document window's own modeless Find and Replace dialogs, laid out as the common ones:
// "Fi&nd what:", for Replace "Re&place with:", Match whole word only, Match case, for Find the
// direction Up or Down; Find Next (the default button), Replace, Replace All and Cancel. Each
// keeps its text and options while the window lives; Escape and Cancel hide it.

#include "tags/Search.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace vek
{

class TFindDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Find, Replace };
    TFindDialog(Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    QString findText() const;
    QString replaceText() const;
    // The options as the controls hold them now; the Replace dialog always searches down.
    SearchOptions options() const;

    QLineEdit* FindTextEdit;
    QLineEdit* ReplaceTextEdit = nullptr; // Replace only
    QCheckBox* WholeWordCheckBox;
    QCheckBox* MatchCaseCheckBox;
    QGroupBox* DirectionGroupBox = nullptr; // Find only
    QRadioButton* UpRadioButton = nullptr;
    QRadioButton* DownRadioButton = nullptr;
    QPushButton* FindNextBtn;
    QPushButton* ReplaceBtn = nullptr; // Replace only
    QPushButton* ReplaceAllBtn = nullptr;
    QPushButton* CancelBtn;

    // Shows the dialog (or brings it to the front) with the keyboard in the search box.
    void showAndFocus();

Q_SIGNALS:
    void findNext();
    void replaceOne();
    void replaceAll();
    // The dialog was closed; the document window takes the keyboard back.
    void closed();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void updateButtons();

    Kind kind_;
};

} // namespace vek
