// What every element dialog shares: results, first focus, "in capitals", colour holders and the
// URL button.

#include "dialogs/Conventions.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace vek;

namespace
{
// A dialog with one box and no activation step of its own.
struct PlainDlg : TElementDlg {
    QLineEdit* Edit;
    // The box comes before the Reset button so that the first focus has something to land on.
    // Although Reset is added last, the Tab test below expects it between Cancel and Help.
    PlainDlg()
    {
        Edit = new QLineEdit(this);
        bodyLayout()->addWidget(Edit);
        addResetButton();
    }
};
} // namespace

class ConventionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. The handlers capture locals
    // by reference, so none may stay installed once its function has returned.
    void cleanup() { seam::resetAll(); }
    void resultsAndFirstFocus();
    void capitals_data();
    void capitals();
    void colourHolder();
    void urlButton();
    void longPasteIsNotCut();
    void openDialogProposesPattern();
    void inputBoxShowsLongCommandLine();
};

void ConventionsTest::resultsAndFirstFocus()
{
    PlainDlg d;
    QWidget* focus = nullptr;
    // The handler takes the place of the modal loop: it gets the dialog that would be shown, and
    // what it returns becomes the result. Here 0 has to come back from execute() as mrCancel.
    seam::setModalHandler([&](QDialog& dlg) {
        focus = dlg.focusWidget();
        return 0; // closed some other way: counts as Cancel
    });
    QCOMPARE(d.execute(), int(mrCancel));
    QCOMPARE(focus, d.Edit);
    seam::setModalHandler([](QDialog&) { return int(mrOk); });
    QCOMPARE(d.execute(), int(mrOk));
    QVERIFY(d.OKBtn->isDefault());
    // Tab goes from the controls to the buttons in the row's order, and round again.
    auto nextStop = [](QWidget* w) {
        // The step comes before the test, so the walk leaves the widget it starts on. Widgets in
        // the chain that do not take Tab, such as the dialog itself, are passed over.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    QWidget* w = d.Edit;
    // Edit stands at the end again, which proves that the chain closes after Help.
    for (QWidget* expected : {static_cast<QWidget*>(d.OKBtn), static_cast<QWidget*>(d.CancelBtn),
                              static_cast<QWidget*>(d.ResetBtn), static_cast<QWidget*>(d.HelpBtn),
                              static_cast<QWidget*>(d.Edit)}) {
        w = nextStop(w);
        QCOMPARE(w, expected);
    }
}

void ConventionsTest::capitals_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("letters") << QStringLiteral("center") << QStringLiteral("CENTER");
    // The accented letter must stay as it is: only a to z change, so QString::toUpper() would fail
    // this row.
    QTest::newRow("only a to z") << QStringLiteral("r\u00e9sum\u00e9 _x1")
                                 << QStringLiteral("R\u00e9SUM\u00e9 _X1");
}

void ConventionsTest::capitals()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(upperAZ(in), out);
}

void ConventionsTest::colourHolder()
{
    // The picker is reached through its form slot, so the slot has to be filled before a colour is
    // asked for.
    formSlot<TColorTableDialog>() = new TColorTableDialog;
    QLabel label;
    QCOMPARE(holderColor(&label), clBlack);
    // Starts at a value other than black, so the comparison below fails if the picker never
    // opened.
    TColor shown = -1;
    seam::setModalHandler([&](QDialog& d) {
        auto& picker = static_cast<TColorTableDialog&>(d);
        shown = picker.CurrentColor;
        picker.CurrentColor = 0x123456;
        return int(mrOk);
    });
    QVERIFY(chooseHolderColor(&label));
    QCOMPARE(shown, clBlack);
    QCOMPARE(holderColor(&label), TColor(0x123456));
    // The picker's own colour does change here, but Cancel must keep it from reaching the holder,
    // which stays at 0x123456.
    seam::setModalHandler([](QDialog& d) {
        static_cast<TColorTableDialog&>(d).CurrentColor = clRed;
        return int(mrCancel);
    });
    QVERIFY(!chooseHolderColor(&label));
    QCOMPARE(holderColor(&label), TColor(0x123456));
    delete formSlot<TColorTableDialog>();
    // The slot outlives this test, so it must not keep the address of the deleted dialog.
    formSlot<TColorTableDialog>() = nullptr;
}

void ConventionsTest::urlButton()
{
    formSlot<TURLDlg>() = new TURLDlg;
    QLineEdit box;
    box.setText(QStringLiteral("old"));
    seam::setModalHandler([](QDialog& d) {
        static_cast<TURLDlg&>(d).URLEdit->setText(QStringLiteral("http://x/y.html"));
        return int(mrCancel);
    });
    URLBtnClick(&box);
    QCOMPARE(box.text(), QStringLiteral("old"));
    // This run types nothing. The address expected below is the one left in URLEdit by the
    // cancelled run, so the dialog keeps its text and OK alone copies it to the box.
    seam::setModalHandler([](QDialog&) { return int(mrOk); });
    URLBtnClick(&box);
    QCOMPARE(box.text(), QStringLiteral("http://x/y.html"));
    delete formSlot<TURLDlg>();
    formSlot<TURLDlg>() = nullptr;
}

void ConventionsTest::longPasteIsNotCut()
{
    PlainDlg d;
    // Added after the dialog's constructor has run, so a limit lifted only during construction
    // would miss this box.
    auto* combo = new QComboBox(&d);
    combo->setEditable(true);
    // Longer than the 32767 characters a QLineEdit accepts by default; with that limit in place
    // the paste would be cut.
    const QString text(40000, QLatin1Char('x'));
    QGuiApplication::clipboard()->setText(text);
    QStringList pasted;
    seam::setModalHandler([&](QDialog& dlg) {
        for (QLineEdit* box : dlg.findChildren<QLineEdit*>()) {
            box->clear();
            box->paste();
            pasted << box->text();
        }
        return int(mrOk);
    });
    QCOMPARE(d.execute(), int(mrOk));
    // The dialog's own box and the line edit inside the editable combo.
    QCOMPARE(pasted.size(), 2);
    for (const QString& p : pasted)
        QCOMPARE(p.size(), text.size());
}

void ConventionsTest::openDialogProposesPattern()
{
    FileDialog open(FileDialog::Open);
    open.Title = QStringLiteral("Abrindo...");
    open.FileName = QStringLiteral("*.htm");
    open.Filter = QStringLiteral("HTML files (*.htm) | *.htm |All (*.*) | *.*");
    QString shown;
    // The real dialog: read its name box once it is up, then close it.
    QTimer poll;
    // runFileDialog blocks in its own event loop, so the dialog can only be read from a timer
    // started beforehand. Ticks that come before it is up find no modal widget and return.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        if (auto* box = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            shown = box->text();
        // Ends the blocking call, which then reports that no file was chosen.
        dlg->reject();
    });
    poll.start(10);
    QVERIFY(!seam::runFileDialog(open, nullptr));
    QCOMPARE(shown, QStringLiteral("*.htm"));
}

void ConventionsTest::inputBoxShowsLongCommandLine()
{
    const QString line =
        QStringLiteral("/usr/bin/firefox --new-window --profile /home/someone/ff/x.default");
    int boxWidth = 0, textWidth = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // The width counts only once the dialog is on screen and laid out.
        if (!dlg || !dlg->isVisible()) return;
        if (auto* box = dlg->findChild<QLineEdit*>()) {
            boxWidth = box->width();
            textWidth = box->fontMetrics().horizontalAdvance(line);
        }
        dlg->reject();
    });
    poll.start(10);
    // The dialog is rejected, so this also checks that Cancel hands back the text passed in.
    QCOMPARE(
        seam::inputBox(QStringLiteral("Standard browser"), QStringLiteral("New browser"), line),
        line);
    // Both widths start at 0, so a box that was never found fails here too. The message gives the
    // two numbers.
    QVERIFY2(boxWidth > textWidth,
             qPrintable(QStringLiteral("%1 %2").arg(boxWidth).arg(textWidth)));
}

QTEST_MAIN(ConventionsTest)
#include "test_conventions.moc"
