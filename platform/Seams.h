#pragma once
// Every outside effect of the program goes through one of these functions: modal showing, message
// boxes, the one-line input box, file dialogs, print and printer-setup dialogs, the colour dialog
// and the font dialog and program start. In the program each does the real thing; a test installs a
// handler that answers instead (sets the dialog's controls, returns the result) so no test waits on
// a window.

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;
class QPrinter;
class QColor;
class QFont;

namespace vek
{

// Modal results as every dialog of the program reports them.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class FileDialog;

namespace seam
{

// Shows a dialog modally and returns its modal result.
using ModalHandler = std::function<int(QDialog&)>;
int showModal(QDialog& dialog);
ModalHandler setModalHandler(ModalHandler handler);

// A message box with one OK button.
enum class BoxIcon { Information, Warning, Critical };
using MessageHandler =
    std::function<void(const QString& caption, const QString& text, BoxIcon icon)>;
void messageBox(const QString& caption, const QString& text, BoxIcon icon = BoxIcon::Information);
MessageHandler setMessageHandler(MessageHandler handler);
// The standard error box for input and output errors; captioned with the program's name.
void errorBox(const QString& text);

// A message box with the buttons OK and Cancel; returns 1 (OK) or 2 (Cancel, Escape, close box).
// `defaultResult` names the button Enter presses: mrCancel for a question that destroys something.
using OkCancelHandler = std::function<int(const QString& caption, const QString& text, BoxIcon icon,
                                          int defaultResult)>;
int okCancelBox(const QString& caption, const QString& text, BoxIcon icon = BoxIcon::Warning,
                int defaultResult = mrOk);
OkCancelHandler setOkCancelHandler(OkCancelHandler handler);

// The one-line input box. Returns the edited text after OK, the given text after Cancel.
// A handler returns the text the user would leave in the box, or an empty optional for Cancel.
struct InputAnswer {
    bool ok = false;
    QString text;
};
using InputHandler =
    std::function<InputAnswer(const QString& caption, const QString& prompt, const QString& value)>;
QString inputBox(const QString& caption, const QString& prompt, const QString& value);
// The same box, telling Cancel apart: true and the edited text in `value` after OK, false and
// `value` untouched after Cancel.
bool inputQuery(const QString& caption, const QString& prompt, QString& value);
InputHandler setInputHandler(InputHandler handler);

// File dialogs: the handler reads and sets the dialog's fields and returns whether it was accepted.
using FileHandler = std::function<bool(FileDialog&)>;
FileHandler setFileHandler(FileHandler handler);
bool runFileDialog(FileDialog& dialog, QWidget* parent);

// Print and printer-setup dialogs work on the current printer.
enum class PrintDialogKind { Print, Setup };
using PrintDialogHandler = std::function<bool(QPrinter& printer, PrintDialogKind kind)>;
PrintDialogHandler setPrintDialogHandler(PrintDialogHandler handler);
bool runPrintDialog(QWidget* parent);
bool runPrinterSetup(QWidget* parent);
// The printer every print job goes to (the one the last print or setup dialog chose).
QPrinter& currentPrinter();

// The system colour dialog; returns whether a colour was chosen.
using ColorHandler = std::function<bool(QColor& color)>;
ColorHandler setColorHandler(ColorHandler handler);
bool runColorDialog(QColor& color, QWidget* parent);

// The system font dialog, starting at `font`; returns whether a font was chosen (then in font).
using FontHandler = std::function<bool(QFont& font)>;
FontHandler setFontHandler(FontHandler handler);
bool runFontDialog(QFont& font, QWidget* parent);

// Starts an independent program without a shell; false when it could not be started.
using StartHandler = std::function<bool(const QString& program, const QStringList& arguments)>;
StartHandler setStartHandler(StartHandler handler);
bool startProgram(const QString& program, const QStringList& arguments);

// Drops every installed handler (tests call it between cases).
void resetAll();

} // namespace seam
} // namespace vek
