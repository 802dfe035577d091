// The confirmation dialog: captions, answers by button and key, the notice use and its restore.

#include "pickers/MessageDialog.h"
#include "platform/Seams.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vek;

class MessageDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captions();
    void answers_data();
    void answers();
    void noticeRestoresTheQuestionBox();
};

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
}

void MessageDialogTest::answers()
{
    QFETCH(int, how);
    QFETCH(int, result);
    TMessageDialog d;
    int answer = -1;
    bool okHadFocus = false;
    // The box is really shown; the handler acts on it as the user would.
    seam::setModalHandler([&](QDialog& dlg) -> int {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        if (!QTest::qWaitForWindowActive(&dlg)) return -1;
        okHadFocus = QApplication::focusWidget() == d.OKBtn;
        switch (how) {
        case 0:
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
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        }
        // A mnemonic presses its button the way a click does, a moment later.
        QTest::qWaitFor([&] { return !dlg.isVisible(); }, 2000);
        return dlg.result();
    });
    answer = d.ask(QStringLiteral("Save changes to 'NONAME'?"));
    seam::resetAll();
    QVERIFY(okHadFocus);
    QCOMPARE(answer, result);
    QCOMPARE(d.MsgLabel->text(), QStringLiteral("Save changes to 'NONAME'?"));
}

void MessageDialogTest::noticeRestoresTheQuestionBox()
{
    TMessageDialog d;
    bool sawNotice = false;
    seam::setModalHandler([&](QDialog&) {
        sawNotice = d.OKBtn->text() == QStringLiteral("&Ok") && d.NoBtn->isHidden() &&
                    d.CancelBtn->isHidden() && d.MsgLabel->text() == QStringLiteral("Done.");
        return int(mrYes);
    });
    d.notice(QStringLiteral("Done."));
    QVERIFY(sawNotice);
    QCOMPARE(d.MsgLabel->text(), QStringLiteral("Atention!!!!"));
    QCOMPARE(d.OKBtn->text(), QStringLiteral("&Yes"));
    QVERIFY(!d.NoBtn->isHidden());
    QVERIFY(!d.CancelBtn->isHidden());
    seam::resetAll();
}

QTEST_MAIN(MessageDialogTest)
#include "test_messagedialog.moc"
