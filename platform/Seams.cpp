/*
 * Shows the program's windows and starts programs, each time asking a file-level handler slot
 * first: a filled slot answers in place of the window, an empty one leads to the Qt dialog or to
 * QProcess. The setters swap a slot and hand back the former handler, so a caller can restore it
 * later. errorBox, inputBox and the read-only warning in realFileDialog call other functions here,
 * so the handlers catch them as well. Both print dialogs work on one shared QPrinter. The slots
 * are plain globals without a lock and belong to one thread.
 */
#include "Seams.h"
#include "FileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace vek::seam
{
namespace
{
// An empty std::function tests as false, which tells the functions below to show the real window.
ModalHandler modalHandler;
MessageHandler messageHandler;
OkCancelHandler okCancelHandler;
InputHandler inputHandler;
FileHandler fileHandler;
PrintDialogHandler printHandler;
ColorHandler colorHandler;
FontHandler fontHandler;
StartHandler startHandler;

// A marker: showModal lifts only a limit that still equals this default, so a box that was given
// its own, say 80, keeps it.
constexpr int kQtDefaultMaxLength = 32767;
constexpr int kNoMaxLength = std::numeric_limits<int>::max();

template <typename T> T swapIn(T& slot, T handler)
{
    // The former handler has to move out before the new one goes in, or it would be lost. Passing
    // an empty handler brings the real window back.
    T old = std::move(slot);
    slot = std::move(handler);
    return old;
}

// The buttons' first letters as access keys: a message box takes the plain letter too (O, C).
void letterButtons(QMessageBox& box)
{
    // button() gives null for a button the box lacks, so one helper serves both the box with OK
    // alone and the one with Cancel too.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("&OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("&Cancel"));
}

// Loads the dialog from d and runs it; FileName and FilterIndex are written back only on
// acceptance.
bool realFileDialog(FileDialog& d, QWidget* parent)
{
    QFileDialog dlg(parent, d.Title);
    // Qt's own dialog, whose name box can be given a proposal such as "*.htm".
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // A folder choice passes here as AcceptSave with AnyFile; the block below then replaces its
    // file mode.
    dlg.setAcceptMode(d.kind == FileDialog::Open ? QFileDialog::AcceptOpen
                                                 : QFileDialog::AcceptSave);
    dlg.setFileMode(d.kind == FileDialog::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (d.kind == FileDialog::Folder) {
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        // The proposed folder stands in the name box, so Enter chooses it.
        if (QFileInfo(d.FileName).isDir()) {
            dlg.setDirectory(d.FileName);
            // The box is found by the object name Qt gives it inside its own dialog. If there is
            // none, findChild returns null and the proposal is simply not shown.
            if (auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                box->setText(d.FileName);
        }
    }
    // Save does not ask before replacing a file, as the old dialog did not.
    if (d.kind == FileDialog::Save) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (d.HideReadOnly) dlg.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = d.nameFilters();
    dlg.setNameFilters(filters);
    // FilterIndex counts from 1, so 2 selects filters.at(1). Zero or a number past the list leaves
    // Qt's own first choice.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size())
        dlg.selectNameFilter(filters.at(d.FilterIndex - 1));
    dlg.setDefaultSuffix(d.DefaultExt);
    const QFileInfo proposed(d.FileName);
    if (!d.FileName.isEmpty() && d.kind != FileDialog::Folder) {
        // "/docs/page.htm" opens in /docs with page.htm selected; a bare "page.htm" leaves the
        // starting directory alone.
        if (proposed.isAbsolute()) dlg.setDirectory(proposed.absolutePath());
        // A wildcard proposal such as "*.htm" is a pattern, not a name.
        if (!proposed.fileName().contains(QLatin1Char('*'))) {
            dlg.selectFile(proposed.fileName());
        } else {
            // It still stands in the name box, where the user sees and can change it.
            if (auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                box->setText(proposed.fileName());
        }
    }
    // The same dialog object runs again after a refusal, so the user is back in the same directory
    // with the same filter.
    for (;;) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
        const QString chosen = dlg.selectedFiles().constFirst();
        // A name that does not exist yet passes, since only an existing file can be read-only
        // here.
        if (d.NoReadOnlyReturn && QFileInfo::exists(chosen) && isReadOnlyFile(chosen)) {
            messageBox(d.Title,
                       QFileInfo(chosen).fileName() +
                           QStringLiteral(" is read-only.\nChoose another name."),
                       BoxIcon::Warning);
            continue;
        }
        d.FileName = chosen;
        // indexOf gives -1 for a filter not in the list, which is stored as 0, the "none" the
        // range test above skips.
        d.FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
        return true;
    }
}
} // namespace

// The limits are lifted before the handler is asked, so a test fills the same boxes a user would.
int showModal(QDialog& dialog)
{
    // Edit boxes take text of any length; Qt's default stops at 32,767 characters.
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (box->maxLength() == kQtDefaultMaxLength) box->setMaxLength(kNoMaxLength);
    if (modalHandler) return modalHandler(dialog);
    return dialog.exec();
}
ModalHandler setModalHandler(ModalHandler h)
{
    return swapIn(modalHandler, std::move(h));
}

void messageBox(const QString& caption, const QString& text, BoxIcon icon)
{
    if (messageHandler) {
        messageHandler(caption, text, icon);
        return;
    }
    const auto qicon = icon == BoxIcon::Critical  ? QMessageBox::Critical
                       : icon == BoxIcon::Warning ? QMessageBox::Warning
                                                  : QMessageBox::Information;
    // With no active window the parent is null and the box stands by itself.
    QMessageBox box(qicon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    letterButtons(box);
    box.exec();
}
MessageHandler setMessageHandler(MessageHandler h)
{
    return swapIn(messageHandler, std::move(h));
}

void errorBox(const QString& text)
{
    // Goes through messageBox, so an installed message handler also receives the errors.
    messageBox(QApplication::applicationName(), text, BoxIcon::Critical);
}

int okCancelBox(const QString& caption, const QString& text, BoxIcon icon, int defaultResult)
{
    // Whatever the handler returns is reduced to two results: mrNone or mrYes, for example, counts
    // as mrCancel.
    if (okCancelHandler)
        return okCancelHandler(caption, text, icon, defaultResult) == mrOk ? mrOk : mrCancel;
    const auto qicon = icon == BoxIcon::Critical  ? QMessageBox::Critical
                       : icon == BoxIcon::Warning ? QMessageBox::Warning
                                                  : QMessageBox::Information;
    QMessageBox box(qicon, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    // Any value other than mrCancel makes OK the default.
    box.setDefaultButton(defaultResult == mrCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    letterButtons(box);
    // exec() returns Qt's own button value, so it is translated to the program's modal results.
    return box.exec() == QMessageBox::Ok ? mrOk : mrCancel;
}
OkCancelHandler setOkCancelHandler(OkCancelHandler h)
{
    return swapIn(okCancelHandler, std::move(h));
}

QString inputBox(const QString& caption, const QString& prompt, const QString& value)
{
    QString text = value;
    return inputQuery(caption, prompt, text) ? text : value;
}

bool inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    // Handler and dialog both fill the same answer, so the rule that `value` changes only on OK is
    // kept in one place below.
    InputAnswer a;
    if (inputHandler) {
        a = inputHandler(caption, prompt, value);
    } else {
        QInputDialog dlg(QApplication::activeWindow());
        dlg.setWindowTitle(caption);
        dlg.setLabelText(prompt);
        dlg.setTextValue(value);
        // Wide enough to read a long command line whole, within the screen.
        const QScreen* screen = dlg.screen();
        // On a screen 1920 pixels wide this allows 1536.
        const int most = screen ? screen->availableGeometry().width() * 4 / 5 : 1000;
        const int wanted = dlg.fontMetrics().horizontalAdvance(value) + 140;
        // std::clamp needs its low bound at or under its high one; the inner max sees to that
        // where `most` is under 500, as 480 is on a 600-pixel screen. Text 900 pixels wide asks
        // for 1040.
        dlg.resize(std::clamp(wanted, 500, std::max(500, most)), dlg.sizeHint().height());
        a.ok = dlg.exec() == QDialog::Accepted;
        a.text = dlg.textValue();
    }
    if (a.ok) value = a.text;
    return a.ok;
}
InputHandler setInputHandler(InputHandler h)
{
    return swapIn(inputHandler, std::move(h));
}

FileHandler setFileHandler(FileHandler h)
{
    return swapIn(fileHandler, std::move(h));
}
bool runFileDialog(FileDialog& dialog, QWidget* parent)
{
    if (fileHandler) return fileHandler(dialog);
    return realFileDialog(dialog, parent);
}

PrintDialogHandler setPrintDialogHandler(PrintDialogHandler h)
{
    return swapIn(printHandler, std::move(h));
}
bool runPrintDialog(QWidget* parent)
{
    // One handler serves both print dialogs and tells them apart by the kind.
    if (printHandler) return printHandler(currentPrinter(), PrintDialogKind::Print);
    QPrintDialog dlg(&currentPrinter(), parent);
    return dlg.exec() == QDialog::Accepted;
}
bool runPrinterSetup(QWidget* parent)
{
    if (printHandler) return printHandler(currentPrinter(), PrintDialogKind::Setup);
    QPrintDialog dlg(&currentPrinter(), parent);
    dlg.setWindowTitle(QStringLiteral("Printer setup"));
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dlg.exec() == QDialog::Accepted;
}
QPrinter& currentPrinter()
{
    // Built at the first call and not at program load, because a QPrinter needs the application
    // object to exist.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

ColorHandler setColorHandler(ColorHandler h)
{
    return swapIn(colorHandler, std::move(h));
}
bool runColorDialog(QColor& color, QWidget* parent)
{
    if (colorHandler) return colorHandler(color);
    const QColor c = QColorDialog::getColor(color, parent);
    // Cancel comes back as an invalid colour; the caller's colour then stays as it was.
    if (!c.isValid()) return false;
    color = c;
    return true;
}

StartHandler setStartHandler(StartHandler h)
{
    return swapIn(startHandler, std::move(h));
}
bool startProgram(const QString& program, const QStringList& arguments)
{
    // The handler comes before the test for an empty name, so it sees such calls too.
    if (startHandler) return startHandler(program, arguments);
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

FontHandler setFontHandler(FontHandler h)
{
    return swapIn(fontHandler, std::move(h));
}
bool runFontDialog(QFont& font, QWidget* parent)
{
    if (fontHandler) return fontHandler(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok) font = chosen;
    return ok;
}

// A new slot needs its line here, or its handler would live on into the next test.
void resetAll()
{
    modalHandler = {};
    messageHandler = {};
    okCancelHandler = {};
    inputHandler = {};
    fileHandler = {};
    printHandler = {};
    colorHandler = {};
    fontHandler = {};
    startHandler = {};
}

} // namespace vek::seam
