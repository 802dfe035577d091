// The document window's Find, Replace and Next: the dialogs' texts, keys and options, Next
// before any Find, the not-found box, and a Replace All of 100,000 occurrences painted once.

#include "common/Fixtures.h"
#include "common/IdleWork.h"
#include "editor/EditForm.h"
#include "editor/FindDialog.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace vek;

namespace
{

struct Box {
    QString caption;
    QString text;
};

// Counts the paints of the whole of a widget. A blinking caret repaints its own line only, and
// comes whenever the clock says; the text painted again is the whole view.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject* object, QEvent* e) override
    {
        if (e->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(e)->rect() == static_cast<QWidget*>(object)->rect())
            ++paints;
        return false;
    }
};

} // namespace

class TestFindWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { seam::resetAll(); }
    void dialogs();
    void nextBeforeAnyFind();
    void findNextAndNext();
    void replaceButtons();
    void replaceAllPaintsOnce();
};

void TestFindWindow::dialogs()
{
    test::FakeHost host;
    TEditForm w(&host);
    TFindDialog* f = w.FindDialog1();
    TFindDialog* r = w.ReplaceDialog1();
    QCOMPARE(f->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(r->windowTitle(), QStringLiteral("Replace"));
    QVERIFY(!f->isModal());
    auto labels = [](QDialog* d) {
        QStringList l;
        for (QLabel* x : d->findChildren<QLabel*>())
            l << x->text();
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            l << b->text();
        return l;
    };
    for (const char* t : {"Fi&nd what:", "Match &whole word only", "Match &case", "&Up", "&Down",
                          "&Find Next", "Cancel"})
        QVERIFY2(labels(f).contains(QLatin1String(t)), t);
    for (const char* t : {"Fi&nd what:", "Re&place with:", "Match &whole word only", "Match &case",
                          "&Find Next", "&Replace", "Replace &All", "Cancel"})
        QVERIFY2(labels(r).contains(QLatin1String(t)), t);
    QVERIFY(!r->findChild<QRadioButton*>());
    // Down, no match case, no whole word; buttons off while the search box is empty.
    QVERIFY(f->options().down);
    QVERIFY(!f->options().matchCase);
    QVERIFY(!f->options().wholeWord);
    QVERIFY(!f->FindNextBtn->isEnabled());
    QVERIFY(!r->ReplaceAllBtn->isEnabled());
    r->FindTextEdit->setText(QStringLiteral("x"));
    QVERIFY(r->ReplaceAllBtn->isEnabled());
    QVERIFY(f->FindNextBtn->isDefault());

    // Shown modeless with the search box focused; Enter is Find Next; Escape hides it.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Memo1->setText(QStringLiteral("one two two"));
    w.Find1Click();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QTRY_COMPARE(QApplication::focusWidget(), f->FindTextEdit);
    QTest::keyClicks(f->FindTextEdit, QStringLiteral("two"));
    QTest::keyClick(f->FindTextEdit, Qt::Key_Return);
    QCOMPARE(w.Memo1->selectionStart(), 4);
    QTest::keyClick(f->FindTextEdit, Qt::Key_Return);
    QCOMPARE(w.Memo1->selectionStart(), 8);
    QTest::keyClick(f->FindTextEdit, Qt::Key_Escape);
    QVERIFY(f->isHidden());
    // Its text stays for the next showing.
    w.Find1Click();
    QCOMPARE(f->FindTextEdit->text(), QStringLiteral("two"));
    f->hide();
}

void TestFindWindow::nextBeforeAnyFind()
{
    test::FakeHost host;
    TEditForm w(&host);
    QList<Box> boxes;
    seam::setMessageHandler([&](const QString& c, const QString& t, seam::BoxIcon) {
        boxes.append({c, t});
    });
    w.Next1Click();
    QCOMPARE(boxes.size(), 1);
    // Captioned with the program file's name ("vek" in the program).
    QCOMPARE(boxes[0].caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(boxes[0].text, QStringLiteral("Not found \"\"."));
}

void TestFindWindow::findNextAndNext()
{
    test::FakeHost host;
    TEditForm w(&host);
    QList<Box> boxes;
    seam::setMessageHandler([&](const QString& c, const QString& t, seam::BoxIcon) {
        boxes.append({c, t});
    });
    w.Memo1->setText(QStringLiteral("Html and HTML and html"));
    w.Memo1->setCaret(w.Memo1->length());
    w.FindDialog1()->FindTextEdit->setText(QStringLiteral("html"));
    w.FindDialog1()->UpRadioButton->setChecked(true);
    w.FindDialog1()->MatchCaseCheckBox->setChecked(true);
    // Next repeats the closed dialog's search with its options: up, match case.
    w.Next1Click();
    QCOMPARE(w.Memo1->selectionStart(), 18);
    w.Next1Click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Not found \"html\"."));
    QCOMPARE(w.Memo1->selectionStart(), 18);
    // The document as it is now: an edit before the next request is searched.
    w.Memo1->setCaret(0);
    w.Memo1->insert(0, QStringLiteral("html "));
    w.FindDialog1()->DownRadioButton->setChecked(true);
    w.Memo1->setCaret(0);
    w.Next1Click();
    QCOMPARE(w.Memo1->selectionStart(), 0);
}

void TestFindWindow::replaceButtons()
{
    test::FakeHost host;
    TEditForm w(&host);
    QList<Box> boxes;
    seam::setMessageHandler([&](const QString& c, const QString& t, seam::BoxIcon) {
        boxes.append({c, t});
    });
    TFindDialog* r = w.ReplaceDialog1();
    w.Memo1->setText(QStringLiteral("a foo b foo"));
    w.Memo1->setCaret(0);
    r->FindTextEdit->setText(QStringLiteral("foo"));
    r->ReplaceTextEdit->setText(QStringLiteral("bar"));
    r->ReplaceBtn->click(); // selects the first
    QCOMPARE(w.Memo1->selectedText(), QStringLiteral("foo"));
    QCOMPARE(w.Memo1->text(), QStringLiteral("a foo b foo"));
    r->ReplaceBtn->click(); // replaces it, selects the second
    QCOMPARE(w.Memo1->text(), QStringLiteral("a bar b foo"));
    QCOMPARE(w.Memo1->selectionStart(), 8);
    r->ReplaceBtn->click(); // replaces the last: not found
    QCOMPARE(w.Memo1->text(), QStringLiteral("a bar b bar"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Not found \"foo\"."));
    // Replace All: no box, one undo step.
    w.Memo1->setText(QStringLiteral("x x x"));
    r->FindTextEdit->setText(QStringLiteral("x"));
    r->ReplaceTextEdit->setText(QStringLiteral("xx"));
    r->ReplaceAllBtn->click();
    QCOMPARE(w.Memo1->text(), QStringLiteral("xx xx xx"));
    QCOMPARE(boxes.size(), 1);
    w.Memo1->undo();
    QCOMPARE(w.Memo1->text(), QStringLiteral("x x x"));
}

void TestFindWindow::replaceAllPaintsOnce()
{
    test::FakeHost host;
    TEditForm w(&host);
    w.resize(800, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString text;
    text.reserve(100000 * 8);
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("ab cd\n");
    // Without highlighting and spelling: the colours and the marks of misspelt words, made in
    // idle time, would repaint the text again.
    test::IdleWork idle;
    w.Memo1->setHighlighting(false);
    w.setSpelling(false);
    w.Memo1->setText(text);
    w.Memo1->setCaret(0);
    QVERIFY(idle.ends());
    PaintCounter counter;
    QWidget* view = w.Memo1->editorWidget();
    QWidget* viewport = view->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    QWidget* painted = viewport ? viewport : view;
    painted->installEventFilter(&counter);
    w.ReplaceDialog1()->FindTextEdit->setText(QStringLiteral("cd"));
    w.ReplaceDialog1()->ReplaceTextEdit->setText(QStringLiteral("xyz"));
    w.ReplaceDialog1()->ReplaceAllBtn->click();
    // Done at once, and nothing painted while the replacements were made.
    QCOMPARE(w.Memo1->text().count(QStringLiteral("xyz")), 100000);
    QCOMPARE(counter.paints, 0);
    QTRY_VERIFY(counter.paints >= 1);
    QVERIFY(idle.ends());
    QCOMPARE(counter.paints, 1);

    // With highlighting the colours come in idle time: the view is painted again after an idle
    // styling step at most, never once an occurrence.
    w.Memo1->setHighlighting(true);
    QVERIFY(idle.ends());
    w.ReplaceDialog1()->FindTextEdit->setText(QStringLiteral("xyz"));
    w.ReplaceDialog1()->ReplaceTextEdit->setText(QStringLiteral("cd"));
    w.Memo1->setCaret(0);
    QVERIFY(idle.ends());
    counter.paints = 0;
    idle.steps = 0;
    w.ReplaceDialog1()->ReplaceAllBtn->click();
    QCOMPARE(w.Memo1->text().count(QStringLiteral("cd")), 100000);
    QCOMPARE(counter.paints, 0);
    QTRY_VERIFY(counter.paints >= 1);
    QVERIFY(idle.ends());
    QVERIFY2(
        counter.paints <= idle.steps + 1,
        qPrintable(QStringLiteral("%1 paints, %2 idle steps").arg(counter.paints).arg(idle.steps)));
    painted->removeEventFilter(&counter);
}

QTEST_MAIN(TestFindWindow)
#include "test_find_window.moc"
