#pragma once
// The program's one question box: a text answered Yes (6), No (7) or Cancel (2). The box grows to
// its text, wrapped within the screen; the plain first letter of a button's caption presses it.

#include "platform/Seams.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vek
{

class TMessageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TMessageDialog(QWidget* parent = nullptr);

    QLabel* MsgLabel;
    QLabel* Image1;
    QPushButton* OKBtn;
    QPushButton* NoBtn;
    QPushButton* CancelBtn;

    // Sets the question, shows the box modally and returns 6, 7 or 2. Enter presses the button
    // of defaultAnswer: mrNo for a question whose Yes throws typing away.
    int ask(const QString& text, int defaultAnswer = mrYes);
    // Shows text with a single "&Ok" button, then restores the box for questions.
    void notice(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // Sets the text and sizes the label to show it whole.
    void setMessage(const QString& text);
    // The button Enter presses while the box is shown.
    QPushButton* defaultButton_ = nullptr;
};

} // namespace vek
