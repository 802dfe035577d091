// The confirmation dialog: captions, answers by button and key, the notice use and its restore,
// its size; and the letters of the other message boxes.

#include "pickers/MessageDialog.h"
#include "platform/Seams.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace vek;

// There is no init() or cleanup() here: tests build their own dialog on the stack, and those that
// install a modal handler call seam::resetAll() themselves, since the handler captures their local
// variables.
class MessageDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captions();
    void answers_data();
    void answers();
    void noticeRestoresTheQuestionBox();
    void noticeAnsweredByItsLetter();
    void messageShownWhole_data();
    void messageShownWhole();
    void messageBoxesTakeTheirLetters_data();
    void messageBoxesTakeTheirLetters();
};

// The captions are compared letter for letter, so the window title has to keep its spelling. The
// ampersands give Yes and No their Alt letters, and Cancel has none.
void MessageDialogTest::captions()
{
    TMessageDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Atention!!!!"));
    QCOMPARE(d.OKBtn->text(), QStringLiteral("&Yes"));
    QCOMPARE(d.NoBtn->text(), QStringLiteral("&No"));
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Cancel"));
    QVERIFY(d.OKBtn->isDefault());
    QVERIFY(!d.MsgLabel->wordWrap());
}

// The numbers select a case in answers(). Past the ones listed below, 7 to 9 type a plain y, n or
// c, 10 types N with Shift, and 11 types x before Escape.
void MessageDialogTest::answers_data()
{
    // 0 Enter, 1 Escape, 2 close box, 3 No, 4 Cancel, 5 Alt+N, 6 Tab then Enter
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter right away answers Yes") << 0 << int(mrYes);
    QTest::newRow("Escape is Cancel") << 1 << int(mrCancel);
    QTest::newRow("close box is Cancel") << 2 << int(mrCancel);
    QTest::newRow("No button") << 3 << int(mrNo);
    QTest::newRow("Cancel button") << 4 << int(mrCancel);
    QTest::newRow("Alt+N") << 5 << int(mrNo);
    QTest::newRow("Enter on the focused No answers No") << 6 << int(mrNo);
    QTest::newRow("plain y") << 7 << int(mrYes);
    QTest::newRow("plain n") << 8 << int(mrNo);
    QTest::newRow("plain c") << 9 << int(mrCancel);
    QTest::newRow("capital N") << 10 << int(mrNo);
    QTest::newRow("another letter does nothing; then Escape") << 11 << int(mrCancel);
}

void MessageDialogTest::answers()
{
    QFETCH(int, how);
    QFETCH(int, result);
    TMessageDialog d;
    // -1 is none of the expected results, so a handler that gives up early shows as a wrong
    // answer.
    int answer = -1;
    bool okHadFocus = false;
    bool closed = false;
    // The box is really shown; the handler acts on it as the user would.
    seam::setModalHandler([&](QDialog& dlg) -> int {
        dlg.show();
        // Most cases send keys to QApplication::focusWidget(), which is null until one of the
        // program's windows is active, hence the request and the wait before any key is sent.
        QApplication::setActiveWindow(&dlg);
        if (!QTest::qWaitForWindowActive(&dlg)) return -1;
        // Read before the switch, because the Tab case moves the focus away from Yes.
        okHadFocus = QApplication::focusWidget() == d.OKBtn;
        switch (how) {
        case 0:
            // Sent to the dialog itself, so Enter has to find the default button without help from
            // the focus.
            QTest::keyClick(&dlg, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(&dlg, Qt::Key_Escape);
            break;
        case 2:
            dlg.close();
            break;
        case 3:
            d.NoBtn->click();
            break;
        case 4:
            d.CancelBtn->click();
            break;
        case 5:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            break;
        case 6:
            // Tab takes the focus from Yes to No. The focus widget is asked for again for Enter,
            // which then answers No although Yes is the default button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case 7:
        case 8:
        case 9:
            // Picks the letter by case number: 7 gives "ync"[0], which is y, 8 gives n and 9 gives
            // c.
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char("ync"[how - 7])));
            break;
        case 10:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ShiftModifier);
            break;
        case 11:
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
            // If x had closed the box, -1 is returned here, so the Escape that follows can't hide
            // the mistake.
            if (!dlg.isVisible()) return -1;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        }
        // A mnemonic presses its button the way a click does, a moment later.
        closed = QTest::qWaitFor([&] { return !dlg.isVisible(); }, 2000);
        // Covers the case where nothing closed the box in the two seconds allowed; closed has
        // already kept that failure for the checks below.
        dlg.hide();
        return dlg.result();
    });
    answer = d.ask(QStringLiteral("Save changes to 'NONAME'?"));
    // The handler is removed before the checks, because a failing check returns from the test at
    // once and would leave a handler pointing at dead variables.
    seam::resetAll();
    QVERIFY(okHadFocus);
    QVERIFY(closed);
    QCOMPARE(answer, result);
    QCOMPARE(d.MsgLabel->text(), QStringLiteral("Save changes to 'NONAME'?"));
}

// A notice borrows the question box: it changes the caption of Yes, hides No and Cancel, and puts
// them back afterwards. The same dialog can then ask again.
void MessageDialogTest::noticeRestoresTheQuestionBox()
{
    TMessageDialog d;
    bool sawNotice = false;
    seam::setModalHandler([&](QDialog&) {
        // isHidden() reads the state of the button itself, so it works although the handler
        // doesn't show the dialog. isVisible() would be false for the buttons in any case.
        sawNotice = d.OKBtn->text() == QStringLiteral("&Ok") && d.NoBtn->isHidden() &&
                    d.CancelBtn->isHidden() && d.MsgLabel->text() == QStringLiteral("Done.");
        return int(mrYes);
    });
    d.notice(QStringLiteral("Done."));
    QVERIFY(sawNotice);
    // The label goes back to its standing text, not to the notice just shown.
    QCOMPARE(d.MsgLabel->text(), QStringLiteral("Atention!!!!"));
    QCOMPARE(d.OKBtn->text(), QStringLiteral("&Yes"));
    QVERIFY(!d.NoBtn->isHidden());
    QVERIFY(!d.CancelBtn->isHidden());
    seam::resetAll();
}

void MessageDialogTest::noticeAnsweredByItsLetter()
{
    TMessageDialog d;
    bool closed = false;
    seam::setModalHandler([&](QDialog& dlg) -> int {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        if (!QTest::qWaitForWindowActive(&dlg)) return -1;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("o"));
        // Read at once, without the wait used in answers(): a plain letter has to close the box
        // while the key is being handled.
        closed = !dlg.isVisible();
        dlg.hide();
        return dlg.result();
    });
    d.notice(QStringLiteral("BODY Tag found."));
    seam::resetAll();
    QVERIFY(closed);
}

// The lengths test two ways of growing. The 60 letters have no blank where a line could break,
// while the 40 words, 199 characters with their blanks, can be wrapped.
void MessageDialogTest::messageShownWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("Save changes to 'NONAME'?");
    QTest::newRow("the BODY notice") << QStringLiteral(
        "BODY Tag found. Cannot run FRAME whith a BODY TAG. Remove BODY tag and try again");
    QTest::newRow("a long name")
        << QStringLiteral("Save changes to '%1.htm'?").arg(QString(60, QLatin1Char('n')));
    QTest::newRow("a long name with blanks")
        << QStringLiteral("Save changes to '%1.htm'?")
               .arg(QStringList(40, QStringLiteral("word")).join(QLatin1Char(' ')));
}

void MessageDialogTest::messageShownWhole()
{
    QFETCH(QString, text);
    TMessageDialog d;
    // The sizes are taken while the box is on screen and checked after it has closed, so a failing
    // check doesn't leave the handler early.
    QRect needed, label, box, screen;
    seam::setModalHandler([&](QDialog& dlg) -> int {
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg)) return -1;
        const QLabel* l = d.MsgLabel;
        label = l->contentsRect();
        // Measures the room the text needs inside the label's own rectangle. The wrap flag follows
        // the label, since measuring one long line for a label that wraps would give a width it
        // doesn't need.
        needed = l->fontMetrics().boundingRect(label, l->wordWrap() ? int(Qt::TextWordWrap) : 0,
                                               l->text());
        box = dlg.geometry();
        screen = dlg.screen()->availableGeometry();
        dlg.hide();
        return int(mrCancel);
    });
    d.ask(text);
    seam::resetAll();
    // Compares the text itself too, so a message shortened to fit would fail.
    QCOMPARE(d.MsgLabel->text(), text);
    // Every line of the text fits in the label, and the box on the screen.
    QVERIFY2(needed.width() <= label.width(), qPrintable(QString::number(needed.width())));
    QVERIFY2(needed.height() <= label.height(), qPrintable(QString::number(needed.height())));
    // Also catches a box that was never exposed: the rectangles then stay empty with width 0, and
    // the two checks above would pass with 0 against 0.
    QVERIFY(label.width() >= 300);
    QVERIFY(screen.contains(box));
}

void MessageDialogTest::messageBoxesTakeTheirLetters_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("result"); // of the OK/Cancel box; -1: the letter left it open
    QTest::newRow("o is OK") << QStringLiteral("o") << int(mrOk);
    QTest::newRow("c is Cancel") << QStringLiteral("c") << int(mrCancel);
    QTest::newRow("x does nothing") << QStringLiteral("x") << -1;
}

// okCancelBox() doesn't return until its box is closed, so the typing is set up beforehand with
// timers that fire inside the box's event loop.
void MessageDialogTest::messageBoxesTakeTheirLetters()
{
    QFETCH(QString, letter);
    QFETCH(int, result);
    // The program's other question boxes, the seam's own: the letter is typed into it once it is
    // up; a box the letter leaves open is closed at a deadline with a result of its own.
    bool typed = false;
    bool leftOpen = false;
    // Limits the search for the box to ten seconds; after that the function stops calling itself.
    const QDeadlineTimer deadline(10000);
    // Looks for the modal box and tries again every 10 ms until it is up. The function captures
    // itself by reference, which works because okCancelBox() keeps this scope alive meanwhile.
    std::function<void()> type = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (!deadline.hasExpired()) QTimer::singleShot(10, type);
            return;
        }
        QTest::keyClicks(box, letter);
        typed = true;
        // The box is the timer's context, so the timer is dropped if the box is destroyed first. A
        // letter that closes the box therefore leaves leftOpen false.
        QTimer::singleShot(3000, box, [box, &leftOpen] {
            leftOpen = true;
            box->done(QMessageBox::Cancel);
        });
    };
    QTimer::singleShot(0, type);
    const int r = seam::okCancelBox(QStringLiteral("Salvando..."), QStringLiteral("Replace?"));
    QVERIFY(typed);
    QCOMPARE(leftOpen, result < 0);
    // With -1 the box was closed by the timer above, so its result says nothing about the letter
    // and isn't compared.
    if (result >= 0) QCOMPARE(r, result);
}

QTEST_MAIN(MessageDialogTest)
#include "test_messagedialog.moc"
