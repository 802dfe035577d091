// The command tables walked through the real program: every menu item, popup item, palette and
// toolbar button and every short-cut of the document window runs exactly its own row, every
// menu item and toolbar button of the frame runs its own frame row, every row of both tables is
// reached by something, and a dialog is made at its first showing, once, and kept.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "common/FrameFixture.h"
#include "common/SeamScript.h"
#include "dialogs/structure/BodyDlg.h"
#include "editor/Commands.h"
#include "editor/EditForm.h"
#include "platform/Forms.h"
#include "platform/Memo.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <map>

using namespace vek;

namespace
{

// Menu items whose handler is not their name followed by "Click".
const QHash<QString, QString>& otherHandlers()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("Cut1"), QStringLiteral("CutToClipboard")},
        {QStringLiteral("Copy1"), QStringLiteral("CopyToClipboard")},
        {QStringLiteral("Paste1"), QStringLiteral("PasteFromClipboard")},
        {QStringLiteral("Cut2"), QStringLiteral("CutToClipboard")},
        {QStringLiteral("Copy2"), QStringLiteral("CopyToClipboard")},
        {QStringLiteral("Paste2"), QStringLiteral("PasteFromClipboard")},
        {QStringLiteral("SelectAll1"), QStringLiteral("SelectAll")},
        {QStringLiteral("Left1"), QStringLiteral("AlignClick")},
        {QStringLiteral("Right1"), QStringLiteral("AlignClick")},
        {QStringLiteral("Center1"), QStringLiteral("AlignClick")},
        {QStringLiteral("WordWrap1"), QStringLiteral("SetWordWrap")},
        {QStringLiteral("Map1"), QStringLiteral("ItemMapClick")},
        {QStringLiteral("ItemArea2"), QStringLiteral("ItemAreaClick")},
        {QStringLiteral("EditTag2"), QStringLiteral("EditTag1Click")},
    };
    return names;
}

QString handlerOf(const QString& item)
{
    return otherHandlers().value(item, item + QStringLiteral("Click"));
}

// The frame's items and buttons whose handler is not their name followed by "Click"; an empty
// handler: the item runs nothing.
QString frameHandlerOf(const QString& item)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("New1"), QStringLiteral("NewChild")},
        {QStringLiteral("Open1"), QStringLiteral("OpenChild")},
        {QStringLiteral("Help1"), QString()},
        {QStringLiteral("FileNewBtn"), QStringLiteral("NewChild")},
        {QStringLiteral("FileOpenBtn"), QStringLiteral("OpenChild")},
        {QStringLiteral("GifViewerBtn"), QStringLiteral("GifViewer1Click")},
        {QStringLiteral("MapEditBtn"), QStringLiteral("MapEdit1Click")},
        {QStringLiteral("HelpBtn"), QString()},
    };
    return names.value(item, item + QStringLiteral("Click"));
}

// The items of a menu and its submenus that run something (no separators, no submenus).
void collectItems(const QMenu* menu, QList<QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            collectItems(a->menu(), out);
        else
            out << a;
    }
}

} // namespace

class CommandTableTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    TVekForm* frame = nullptr;
    test::SeamScript script;
    QSet<QString> reached; // handlers run by the walk so far

    // A fresh document window; ran collects the rows it starts.
    TEditForm* openDocument(QList<const Command*>& ran)
    {
        if (!frame->isVisible()) frame->show();
        frame->NewChild();
        TEditForm* doc = frame->activeDocument();
        connect(doc, &TEditForm::commandStarted, this, [&ran](const Command* row) { ran << row; });
        frame->activateWindow();
        doc->Memo1->setFocus();
        return doc;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fixture.open());
        frame = fixture.frame;
        // Start-up makes the frame and the splash only.
        QVERIFY(formSlot<TBodyDlg>().isNull());
    }
    void init()
    {
        // Every dialog and file dialog is cancelled; nothing is printed or started.
        script.install();
        seam::setPrintDialogHandler([](QPrinter&, seam::PrintDialogKind) { return false; });
        seam::setStartHandler([](const QString&, const QStringList&) { return false; });
        seam::setInputHandler(
            [](const QString&, const QString&, const QString&) { return seam::InputAnswer{}; });
        seam::setOkCancelHandler(
            [](const QString&, const QString&, seam::BoxIcon, int) { return 2; });
        seam::setColorHandler([](QColor&) { return false; });
        seam::setFontHandler([](QFont&) { return false; });
    }
    void cleanup()
    {
        fixture.closeDocuments();
        seam::resetAll();
    }
    void cleanupTestCase()
    {
        fixture.close();
        // The frame took the dialogs made for it along.
        QVERIFY(formSlot<TBodyDlg>().isNull());
    }

    void everyItemRunsItsRow_data();
    void everyItemRunsItsRow();
    void everyButtonRunsOneRow_data();
    void everyButtonRunsOneRow();
    void everyKeyRunsItsItemsRow_data();
    void everyKeyRunsItsItemsRow();
    void keyRunsOnlyTheActiveWindowsRow_data();
    void keyRunsOnlyTheActiveWindowsRow();
    void everyRowIsReached();
    void everyRowHasItsOwnFunction();
    void everyFrameItemRunsItsRow_data();
    void everyFrameItemRunsItsRow();
    void everyFrameRowIsReached();
    void dialogMadeAtFirstShowingAndKept();
};

void CommandTableTest::everyItemRunsItsRow_data()
{
    QTest::addColumn<QString>("item");
    QList<const Command*> ran;
    TEditForm* probe = openDocument(ran);
    // Each menu fills itself when first opened, as a user would open it.
    QList<QAction*> items;
    for (QMenu* m : {probe->File1, probe->Edit1, probe->Tag1, probe->Text1, probe->MemoPopUp}) {
        Q_EMIT m->aboutToShow();
        collectItems(m, items);
    }
    QVERIFY(items.size() > 100);
    for (const QAction* a : items)
        QTest::newRow(qPrintable(a->objectName())) << a->objectName();
    cleanup();
}

void CommandTableTest::everyItemRunsItsRow()
{
    QFETCH(QString, item);
    QList<const Command*> ran;
    TEditForm* doc = openDocument(ran);
    QAction* a = doc->action(item);
    QVERIFY(a);
    a->setEnabled(true);
    a->trigger();
    QCOMPARE(ran.size(), 1);
    QCOMPARE(QLatin1String(ran.first()->handler), handlerOf(item));
    QCOMPARE(ran.first(), &command(QLatin1StringView(ran.first()->handler)));
    QCOMPARE(a->isCheckable(), ran.first()->checkable);
    reached.insert(QLatin1String(ran.first()->handler));
}

void CommandTableTest::everyButtonRunsOneRow_data()
{
    QTest::addColumn<QString>("button");
    QList<const Command*> ran;
    TEditForm* probe = openDocument(ran);
    // Each palette page shown once, as a user would, so its buttons exist.
    for (int i = 0; i < probe->NoteBook1->count(); ++i)
        probe->GoToPage(i);
    const QList<QToolButton*> buttons = probe->findChildren<QToolButton*>();
    QVERIFY(buttons.size() > 90);
    for (const QToolButton* b : buttons)
        QTest::newRow(qPrintable(b->objectName())) << b->objectName();
    cleanup();
}

void CommandTableTest::everyButtonRunsOneRow()
{
    QFETCH(QString, button);
    QList<const Command*> ran;
    TEditForm* doc = openDocument(ran);
    QToolButton* b = doc->button(button);
    QVERIFY2(b, "every button of the window is one of its bound buttons");
    b->click();
    QCOMPARE(ran.size(), 1);
    QVERIFY(ran.first()->run);
    reached.insert(QLatin1String(ran.first()->handler));
}

void CommandTableTest::everyKeyRunsItsItemsRow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QList<const Command*> ran;
    TEditForm* probe = openDocument(ran);
    int keys = 0;
    for (const QAction* a : probe->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || a->objectName().isEmpty()) continue;
        // Alt+F4 belongs to the frame's own Exit item as well; it is not the window's to test.
        if (a->objectName() == QLatin1String("Exit2")) continue;
        QTest::newRow(qPrintable(a->objectName())) << a->objectName() << a->shortcut();
        ++keys;
    }
    QVERIFY(keys > 60);
    cleanup();
}

void CommandTableTest::everyKeyRunsItsItemsRow()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    QList<const Command*> ran;
    TEditForm* doc = openDocument(ran);
    QVERIFY(QTest::qWaitForWindowActive(frame));
    // With a selection, so the Edit items that need one are enabled.
    doc->Memo1->setText(QStringLiteral("some text"));
    doc->Memo1->setSelection(0, 4);
    QTest::keySequence(doc->Memo1->editorWidget(), key);
    QCOMPARE(ran.size(), 1);
    QCOMPARE(ran.first(), &command(QLatin1StringView(handlerOf(item).toLatin1())));
}

void CommandTableTest::keyRunsOnlyTheActiveWindowsRow_data()
{
    QTest::addColumn<QString>("item");
    // Items of the Tags and Edit menus, each filled when first opened.
    for (const char* item : {"ItemBold", "ItemH3", "GoToLine1"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void CommandTableTest::keyRunsOnlyTheActiveWindowsRow()
{
    QFETCH(QString, item);
    QList<const Command*> ranFirst;
    QList<const Command*> ranSecond;
    TEditForm* first = openDocument(ranFirst);
    // The first window's menus are filled, the second's are not.
    Q_EMIT first->Tag1->aboutToShow();
    Q_EMIT first->Edit1->aboutToShow();
    TEditForm* second = openDocument(ranSecond);
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QCOMPARE(frame->activeDocument(), second);
    const QKeySequence key = first->action(item)->shortcut();
    QVERIFY(!key.isEmpty());
    const Command* row = &command(QLatin1StringView(handlerOf(item).toLatin1()));
    QTest::keySequence(second->Memo1->editorWidget(), key);
    QCOMPARE(ranFirst, QList<const Command*>());
    QCOMPARE(ranSecond, QList<const Command*>{row});

    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    QCOMPARE(frame->activeDocument(), first);
    first->Memo1->setFocus();
    QTest::keySequence(first->Memo1->editorWidget(), key);
    QCOMPARE(ranFirst, QList<const Command*>{row});
    QCOMPARE(ranSecond, QList<const Command*>{row});
}

void CommandTableTest::everyRowIsReached()
{
    QStringList unreached;
    for (const Command& c : commands())
        if (!reached.contains(QLatin1String(c.handler))) unreached << QLatin1String(c.handler);
    QCOMPARE(unreached, QStringList());
}

// One function under two names is a copying slip (the names themselves are checked when
// Commands.cpp is compiled).
void CommandTableTest::everyRowHasItsOwnFunction()
{
    std::map<void (*)(TEditForm&, QAction*), QString> firstOf;
    QStringList shared;
    for (const Command& c : commands()) {
        const auto [at, isNew] = firstOf.emplace(c.run, QLatin1String(c.handler));
        if (!isNew) shared << at->second + QStringLiteral(" = ") + QLatin1String(c.handler);
    }
    QCOMPARE(shared, QStringList());
}

void CommandTableTest::everyFrameItemRunsItsRow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("isButton");
    QList<QAction*> items;
    for (const QMenu* m : {frame->File1, frame->Options1, frame->Windows1, frame->Hints1})
        collectItems(m, items);
    QVERIFY(items.size() >= 13);
    for (const QAction* a : items)
        QTest::newRow(qPrintable(a->objectName())) << a->objectName() << false;
    const QList<QToolButton*> buttons = frame->MDIToolBar->findChildren<QToolButton*>();
    QVERIFY(buttons.size() >= 12);
    for (const QToolButton* b : buttons)
        QTest::newRow(qPrintable(b->objectName())) << b->objectName() << true;
}

void CommandTableTest::everyFrameItemRunsItsRow()
{
    QFETCH(QString, item);
    QFETCH(bool, isButton);
    QList<const Command*> unused;
    openDocument(unused);
    QList<const FrameCommand*> ran;
    connect(frame, &TVekForm::frameCommandStarted, this,
            [&ran](const FrameCommand* row) { ran << row; });
    if (isButton) {
        QToolButton* b = frame->button(item);
        QVERIFY2(b, "every button of the toolbar is one of the frame's bound buttons");
        b->setEnabled(true);
        b->click();
    } else {
        QAction* a = frame->action(item);
        QVERIFY(a);
        a->setEnabled(true);
        a->trigger();
    }
    disconnect(frame, &TVekForm::frameCommandStarted, this, nullptr);
    const QString handler = frameHandlerOf(item);
    if (handler.isEmpty()) {
        QCOMPARE(ran.size(), 0);
        return;
    }
    QCOMPARE(ran.size(), 1);
    QCOMPARE(QLatin1String(ran.first()->handler), handler);
    QCOMPARE(ran.first(), &frameCommand(QLatin1StringView(ran.first()->handler)));
    reached.insert(QStringLiteral("frame:") + QLatin1String(ran.first()->handler));
}

void CommandTableTest::everyFrameRowIsReached()
{
    QStringList unreached;
    for (const FrameCommand& c : frameCommands())
        if (!reached.contains(QStringLiteral("frame:") + QLatin1String(c.handler)))
            unreached << QLatin1String(c.handler);
    QCOMPARE(unreached, QStringList());
}

void CommandTableTest::dialogMadeAtFirstShowingAndKept()
{
    QVERIFY2(formSlot<TBodyDlg>().isNull() || formSlot<TBodyDlg>()->parent() == frame,
             "a dialog made before belongs to the frame");
    QList<const Command*> ran;
    TEditForm* doc = openDocument(ran);
    // Shown once, with a value typed in, then cancelled.
    TBodyDlg* first = nullptr;
    script.dialogs.push_back(test::cancel<TBodyDlg>([&first](TBodyDlg& d) {
        first = &d;
        d.BgEdit->setText(QStringLiteral("paper.gif"));
    }));
    doc->action(QStringLiteral("ItemBody"))->trigger();
    QVERIFY(first);
    QCOMPARE(first->parent(), frame);
    QCOMPARE(formSlot<TBodyDlg>().data(), first);
    // The second showing is the same dialog, with the value it had.
    TBodyDlg* second = nullptr;
    QString kept;
    script.dialogs.push_back(test::cancel<TBodyDlg>([&second, &kept](TBodyDlg& d) {
        second = &d;
        kept = d.BgEdit->text();
    }));
    doc->button(QStringLiteral("BodyBtn"))->click();
    QCOMPARE(second, first);
    QCOMPARE(kept, QStringLiteral("paper.gif"));
    QCOMPARE(script.wrongDialogs, QStringList());
}

QTEST_MAIN(CommandTableTest)
#include "test_command_table.moc"
