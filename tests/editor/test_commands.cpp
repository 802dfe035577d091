// The document window's command surface on the real frame: menu items, short-cut routing,
// palette pages and status texts, Edit item enabling, alignment and word wrap.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "common/FrameFixture.h"
#include "common/SeamScript.h"
#include "editor/Commands.h"
#include "editor/EditForm.h"
#include "editor/Icons.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "tags/PlainElements.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vek;

// Drives one document window inside the real frame by triggering actions, clicking buttons and
// sending keys to the memo's editor widget, then compares the resulting text, caret, modified flag
// and item states. The window is opened once in initTestCase and shared by every test, so text,
// clipboard, current page and enabled items carry over from one test to the next. Tests that edit
// therefore begin with setText, which loads the text and selection they need. Expectations that
// cover a whole table take their rows from the program's own lists, such as plainElements() and
// PageNames().
class CommandsTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    // Both pointers are borrowed from the fixture and stay null until initTestCase has opened it.
    TVekForm* frame = nullptr;
    TEditForm* doc = nullptr;

    // The first position is the anchor and the second the caret, so selFrom may be the larger: 10,
    // 5 is a selection made backwards with the caret at 5. Equal values place the caret with
    // nothing selected.
    void setText(const QString& text, int selFrom, int selTo)
    {
        doc->Memo1->setText(text);
        doc->Memo1->setSelection(selFrom, selTo);
    }
    QString text() const { return doc->Memo1->text(); }
    // The key goes to the inner editor widget, as typing does, so it passes through short-cut
    // handling first and reaches the memo as a plain key only if no enabled action takes it.
    void key(const QKeySequence& k) { QTest::keySequence(doc->Memo1->editorWidget(), k); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fixture.open());
        frame = fixture.frame;
        doc = fixture.doc;
    }
    void cleanupTestCase() { fixture.close(); }
    // The window is shared, and SetEditItems leaves items disabled behind it. A disabled QAction
    // ignores trigger() and its key, so without this a test's result would depend on which test
    // ran before it.
    void init()
    {
        // Every item enabled again, as before the first opening of a menu.
        for (const char* n : {"Cut1", "Copy1", "Paste1", "Delete1", "Cut2", "Copy2", "Paste2"})
            doc->action(QLatin1String(n))->setEnabled(true);
    }

    // Qt Test runs these slots in the order declared here, and calls the slot with the _data
    // suffix first to fill the rows of its test.
    void plainCommandsFromTheirMenuItems_data();
    void plainCommandsFromTheirMenuItems();
    void shortcutRouting_data();
    void shortcutRouting();
    void doubledKeysGoToTheFirstItem();
    void disabledItemsPassKeysToTheMemo();
    void editItemEnabling();
    void redoAfterUndo();
    void palettePagesAndStatus();
    void paletteButtons();
    void disabledToolbarPicturesLookDisabled();
    void menuCaptions();
    void alignmentAndWordWrapKeepModified_data();
    void alignmentAndWordWrapKeepModified();
    void commandIsOneUndoStep();
    void noKeyIsAmbiguous();
    void matchingTagJumps_data();
    void matchingTagJumps();
};

void CommandsTest::plainCommandsFromTheirMenuItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("kind");
    // One row for each entry of the program's table, so an element added there is covered without
    // a change here.
    for (const PlainElement& p : plainElements())
        QTest::newRow(p.menuItem) << QString::fromLatin1(p.menuItem)
                                  << QString::fromLatin1(p.element) << p.kind;
}

void CommandsTest::plainCommandsFromTheirMenuItems()
{
    QFETCH(QString, item);
    QFETCH(QString, element);
    QFETCH(int, kind);
    QAction* a = doc->action(item);
    QVERIFY2(a, qPrintable(item));
    // The element name goes in exactly as the table spells it, and only kind 1 gets an end tag.
    const QString start = QLatin1Char('<') + element + QLatin1Char('>');
    const QString end = kind == 1 ? QStringLiteral("</") + element + QLatin1Char('>') : QString();
    setText(QStringLiteral("a word b"), 2, 6);
    a->trigger();
    QCOMPARE(text(),
             QStringLiteral("a ") + start + QStringLiteral("word") + end + QStringLiteral(" b"));
    // The caret ends behind the wrapped word and before the end tag. With a three-character start
    // tag such as <b> that is 2 + 3 + 4 = 9.
    QCOMPARE(doc->Memo1->caret(), 2 + int(start.size()) + 4);
    QVERIFY(doc->modified());
    // With nothing selected the tags go in at the caret with nothing between them: for <b> and
    // kind 1, "ab" becomes "a<b></b>b".
    setText(QStringLiteral("ab"), 1, 1);
    a->trigger();
    QCOMPARE(text(), QStringLiteral("a") + start + end + QStringLiteral("b"));
}

void CommandsTest::shortcutRouting_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+B bold") << QKeySequence(Qt::CTRL | Qt::Key_B)
                                 << QStringLiteral("x<b>word</b>y");
    QTest::newRow("Ctrl+S strikeout, not save")
        << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("x<s>word</s>y");
    QTest::newRow("Ctrl+Y byline, not redo")
        << QKeySequence(Qt::CTRL | Qt::Key_Y) << QStringLiteral("x<byline>word</byline>y");
    // An element with no end tag goes in front of the selection and must leave the selected word
    // in place, not replace it.
    QTest::newRow("Ctrl+W wbr") << QKeySequence(Qt::CTRL | Qt::Key_W)
                                << QStringLiteral("x<wbr>wordy");
    QTest::newRow("Shift+Ctrl+H head")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H) << QStringLiteral("x<head>word</head>y");
    QTest::newRow("Alt+F6 html") << QKeySequence(Qt::ALT | Qt::Key_F6)
                                 << QStringLiteral("x<html>word</html>y");
    QTest::newRow("Del deletes the selection")
        << QKeySequence(Qt::Key_Delete) << QStringLiteral("xy");
    QTest::newRow("Ctrl+X cuts") << QKeySequence(Qt::CTRL | Qt::Key_X) << QStringLiteral("xy");
}

void CommandsTest::shortcutRouting()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, expected);
    // Positions 1 to 5 select "word", leaving x and y outside to show that nothing beyond the
    // selection is touched.
    setText(QStringLiteral("xwordy"), 1, 5);
    // The fetched variable key hides the method of the same name, hence this->.
    this->key(key);
    QCOMPARE(text(), expected);
}

// Qt runs neither action when two enabled ones hold the same key in the same context. So only the
// first item owns the key, and the second shows it as plain text after a tab in its caption.
void CommandsTest::doubledKeysGoToTheFirstItem()
{
    const struct {
        QKeySequence key;
        const char* expected;
        const char* second; // the item that only shows the key
    } rows[] = {{QKeySequence(Qt::ALT | Qt::Key_V), "<abbrev></abbrev>", "ItemVar"},
                {QKeySequence(Qt::ALT | Qt::Key_L), "<lit></lit>", "ItemBlink"},
                {QKeySequence(Qt::ALT | Qt::Key_U), "<sup></sup>", "ItemU"}};
    for (const auto& r : rows) {
        setText(QString(), 0, 0);
        key(r.key);
        QCOMPARE(text(), QLatin1String(r.expected));
        QAction* second = doc->action(QLatin1String(r.second));
        QVERIFY(second->shortcut().isEmpty());
        QVERIFY(
            second->text().endsWith(QLatin1Char('\t') + r.key.toString(QKeySequence::NativeText)));
    }
}

void CommandsTest::disabledItemsPassKeysToTheMemo()
{
    setText(QStringLiteral("abc"), 1, 1);
    doc->SetEditItems(); // nothing selected: Cut, Copy and Delete disabled
    QVERIFY(!doc->action(QStringLiteral("Delete1"))->isEnabled());
    // Selecting afterwards does not enable them; Del reaches the memo as a plain key.
    setText(QStringLiteral("abcd"), 1, 3);
    key(QKeySequence(Qt::Key_Delete));
    // Characters 1 to 3, "bc", are gone, so the memo handled Del itself. Had the disabled item
    // swallowed the key, the text would still be "abcd".
    QCOMPARE(text(), QStringLiteral("ad"));
    setText(QStringLiteral("abc"), 1, 1);
    key(QKeySequence(Qt::Key_Delete));
    // With no selection Del removes the character after the caret, here "b".
    QCOMPARE(text(), QStringLiteral("ac"));
}

void CommandsTest::editItemEnabling()
{
    // The clipboard outlives a single test: the Ctrl+X row of shortcutRouting leaves "word" on it,
    // and Paste would then be enabled.
    QApplication::clipboard()->clear();
    setText(QStringLiteral("abc"), 0, 0);
    doc->SetEditItems();
    for (const char* n : {"Cut1", "Copy1", "Delete1", "Cut2", "Copy2", "Paste1", "Paste2"})
        QVERIFY2(!doc->action(QLatin1String(n))->isEnabled(), n);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    setText(QStringLiteral("abc"), 0, 2);
    // The first half goes through SetEditItems and this one through SetPopUpItems. Both are
    // checked against the items ending in 1 and those ending in 2, as either call must set both
    // groups.
    doc->SetPopUpItems();
    for (const char* n : {"Cut1", "Copy1", "Delete1", "Cut2", "Copy2", "Paste1", "Paste2"})
        QVERIFY2(doc->action(QLatin1String(n))->isEnabled(), n);
    QVERIFY(doc->action(QStringLiteral("SelectAll1"))->isEnabled());
}

void CommandsTest::redoAfterUndo()
{
    QAction* undo = doc->action(QStringLiteral("Undo1"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = doc->action(QStringLiteral("Redo1"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo"));
    QCOMPARE(redo->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    setText(QStringLiteral("abc"), 3, 3);
    // The enabled states are brought up to date by this call, not by the edit itself, so it is
    // repeated after each change. It also has to come before trigger(), which does nothing on a
    // disabled action.
    doc->SetEditItems();
    // Loading a text must leave no undo step, or Undo could bring back the text of the test
    // before.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    doc->Memo1->replaceSelection(QStringLiteral("de"));
    doc->SetEditItems();
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(text(), QStringLiteral("abc"));
    doc->SetEditItems();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(text(), QStringLiteral("abcde"));
    QVERIFY(doc->Memo1->isModified());
    doc->SetEditItems();
    QVERIFY(!redo->isEnabled());
}

void CommandsTest::palettePagesAndStatus()
{
    QCOMPARE(PageNames(),
             (QStringList{QStringLiteral("Structured"), QStringLiteral("Blocks"),
                          QStringLiteral("Logic Styles"), QStringLiteral("Formating"),
                          QStringLiteral("Heading"), QStringLiteral("Lists & Lines"),
                          QStringLiteral("Forms"), QStringLiteral("Tables"),
                          QStringLiteral("Netscape 2.0"), QStringLiteral("Explorer 2.0")}));
    // The page numbers are indexes into PageNames(), so the buttons, the pages and the names must
    // keep the same order.
    const struct {
        const char* button;
        int page;
    } buttons[] = {{"StructBtn", 0},   {"BlockBtn", 1},   {"FormatBtn", 2}, {"FontsBtn", 3},
                   {"HdrBtn", 4},      {"ListBtn", 5},    {"FormBtn", 6},   {"TableBtn", 7},
                   {"NetscapeBtn", 8}, {"ExplorerBtn", 9}};
    for (const auto& b : buttons) {
        // Hidden first, so that the click itself has to bring the palette back, even when its page
        // is already the current one.
        doc->NotePanel->hide();
        doc->button(QLatin1String(b.button))->click();
        QCOMPARE(doc->currentPage(), b.page);
        QCOMPARE(doc->StatusBarPanel->text(), PageNames().at(b.page));
        QVERIFY(doc->NotePanel->isVisibleTo(doc));
    }
    // Show/Hide keeps the page and writes its name each time.
    doc->GoToPage(3);
    // Emptied so that the text found after the click must have been written by that click and is
    // not left over from GoToPage.
    doc->StatusBarPanel->clear();
    doc->button(QStringLiteral("ShowBtn"))->click();
    QVERIFY(!doc->NotePanel->isVisibleTo(doc));
    QCOMPARE(doc->StatusBarPanel->text(), QStringLiteral("Formating"));
    doc->button(QStringLiteral("ShowBtn"))->click();
    QVERIFY(doc->NotePanel->isVisibleTo(doc));
    // Hiding and showing again must not move to another page.
    QCOMPARE(doc->currentPage(), 3);
    // Id hides the palette and shows its hint; Show/Hide brings the page back.
    doc->button(QStringLiteral("IdBtn"))->click();
    QVERIFY(!doc->NotePanel->isVisibleTo(doc));
    QCOMPARE(doc->StatusBarPanel->text(), QStringLiteral("Id, Class & Language"));
    doc->button(QStringLiteral("ShowBtn"))->click();
    QVERIFY(doc->NotePanel->isVisibleTo(doc));
    QCOMPARE(doc->StatusBarPanel->text(), QStringLiteral("Formating"));
    // The tooltip holds both ampersands, while the page name of the same button has one.
    QCOMPARE(doc->button(QStringLiteral("ListBtn"))->toolTip(), QStringLiteral("Lists && Lines"));
    QCOMPARE(doc->button(QStringLiteral("BrowserBtn"))->toolTip(),
             QStringLiteral("Test document (Call browser)"));
}

void CommandsTest::paletteButtons()
{
    QCOMPARE(doc->NoteBook1->count(), 10);
    const struct {
        const char* name;
        int top;
        const char* caption;
    } sample[] = {{"BannerBtn", 2, "Banner"},         {"TitleBtn", 210, "Title"},
                  {"PlainTextBtn", 118, "Plaintext"}, {"XMPBtn", 134, "XMP"},
                  {"FontBtn", 186, "Font"},           {"CommentBtn", 228, "Comment"},
                  {"MapNameBtn", 2, "Map Name"},      {"MarqueeBtn", 66, "Marquee"}};
    for (const auto& s : sample) {
        QToolButton* b = doc->button(QLatin1String(s.name));
        QVERIFY2(b, s.name);
        QCOMPARE(b->y(), s.top);
        QCOMPARE(b->x(), 2);
        QCOMPARE(b->size(), QSize(49, 17));
        QCOMPARE(b->text(), QLatin1String(s.caption));
    }
    QCOMPARE(doc->button(QStringLiteral("BQuoteBtn"))->font().pointSize(), 6);
    // Every caption fits its button with room on both sides, and every button its page.
    const QList<QToolButton*> all = doc->NoteBook1->findChildren<QToolButton*>();
    // palettePagesAndStatus has opened all ten pages by now, so buttons made only at a page's
    // first showing are counted too.
    QCOMPARE(all.size(), 84);
    for (const QToolButton* b : all) {
        const int w = QFontMetrics(b->font()).horizontalAdvance(b->text());
        // With buttons 49 wide, a caption may take at most 43 pixels in the button's own font.
        QVERIFY2(w + 6 <= b->width(), qPrintable(b->text()));
        // QRect::right() is the last column inside the rectangle: 2 + 49 - 1 = 50 for a button at
        // x 2. The page must then be at least 52 wide, which leaves one free column.
        QVERIFY2(b->parentWidget()->width() >= b->geometry().right() + 2, qPrintable(b->text()));
    }
    // The notebook's rectangle in the panel's coordinates. contentsRect() leaves out the panel's
    // frame, so the notebook may not cover the border.
    const QRect page(doc->NoteBook1->mapTo(doc->NotePanel, QPoint(0, 0)), doc->NoteBook1->size());
    QVERIFY(doc->NotePanel->contentsRect().contains(page));
    QCOMPARE(doc->NoteBook1->width(), 53);
    // The palette's XMP button writes plain-text elements; the menu's XMP writes XMP.
    setText(QString(), 0, 0);
    doc->button(QStringLiteral("XMPBtn"))->click();
    QCOMPARE(text(), QStringLiteral("<plaintext></plaintext>"));
    setText(QString(), 0, 0);
    doc->action(QStringLiteral("ItemXMP"))->trigger();
    QCOMPARE(text(), QStringLiteral("<XMP></XMP>"));
    setText(QStringLiteral("w"), 0, 1);
    doc->button(QStringLiteral("BBtn"))->click();
    QCOMPARE(text(), QStringLiteral("<b>w</b>"));
}

void CommandsTest::disabledToolbarPicturesLookDisabled()
{
    // Print is grey on white, which a grey copy does not change.
    for (const char* name : {"PrtBtn", "FileSaveBtn", "CutBtn"}) {
        const QIcon icon = toolbarIcon(QLatin1String(name));
        const QImage on = icon.pixmap(18, QIcon::Normal).toImage();
        const QImage off = icon.pixmap(18, QIcon::Disabled).toImage();
        // Counts the pixels whose alpha differs by more than 64 between the two states. Colour is
        // not compared, as a grey picture would show no difference there. A pixel going from 255
        // to 128 counts, one going from 255 to 200 does not.
        int changed = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                changed += qAbs(qAlpha(on.pixel(x, y)) - qAlpha(off.pixel(x, y))) > 64;
        QVERIFY2(changed > 40, name);
    }
}

void CommandsTest::menuCaptions()
{
    // In a caption a single ampersand marks the access key and a doubled one shows as one
    // ampersand. Spaces count as well, including the one at the end of the ItemFrame caption.
    const struct {
        const char* item;
        const char* caption;
    } rows[] = {{"SaveAs1", "Salve &as..."},      {"ItemFormat", "&Fonts &&  formating"},
                {"ItemLists", "&Lists && Lines"}, {"ItemId", "I&d, Class && Language..."},
                {"ItemFrame", "&Frames "},        {"Text1", "Te&xt"},
                {"Cut2", "Corta (Cut)"}};
    for (const auto& r : rows)
        QCOMPARE(doc->action(QLatin1String(r.item))->text(), QLatin1String(r.caption));
    QCOMPARE(doc->action(QStringLiteral("Save1"))->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F2));
    QCOMPARE(doc->action(QStringLiteral("ItemH3"))->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(doc->action(QStringLiteral("ItemDd"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    // Menu order of the Edit menu, as it opens.
    Q_EMIT doc->Edit1->aboutToShow();
    // Items are listed by object name and separators as "-", so the order is checked apart from
    // the captions.
    QStringList edit;
    for (QAction* a : doc->Edit1->actions())
        edit << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(edit.join(QLatin1Char(' ')),
             QStringLiteral(
                 "Undo1 Redo1 - Cut1 Copy1 Paste1 Delete1 - SelectAll1 - Find1 Replace1 Next1 "
                 "GoToLine1 - FindInSite1 UndoSiteReplace1 - MatchingTag1 NextMisspelt1"));
}

void CommandsTest::alignmentAndWordWrapKeepModified_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("modified") << true;
    QTest::newRow("saved") << false;
}

void CommandsTest::alignmentAndWordWrapKeepModified()
{
    QFETCH(bool, modified);
    TMemo* memo = doc->Memo1;
    // Characters the plain view must keep as they are, and a selection made backwards.
    const QString body = QStringLiteral("caf\u00E9 \u00A0x\n\U0001F600 text\n");
    // Positions count UTF-16 units, and the emoji takes two, 8 and 9. The selection from 10 back
    // to 5 therefore covers the no-break space, x, the line break and the whole emoji.
    setText(body, 10, 5);
    // Set after setText, so that the row alone decides the flag the commands start with.
    memo->setModified(modified);
    QAction* right = doc->action(QStringLiteral("Right1"));
    right->trigger();
    QVERIFY(right->isChecked());
    QVERIFY(!doc->action(QStringLiteral("Left1"))->isChecked());
    QVERIFY(!doc->action(QStringLiteral("Center1"))->isChecked());
    QCOMPARE(memo->alignment(), Qt::AlignRight);
    // Right and centred text is shown without Scintilla, and Left1 goes back to it. Text, anchor,
    // caret and modified flag must all survive both changes of view.
    QVERIFY(!memo->usesScintilla());
    QCOMPARE(std::pair(memo->anchor(), memo->caret()), std::pair(10, 5));
    QCOMPARE(memo->isModified(), modified);
    QCOMPARE(text(), body);

    // Every command goes on working on the aligned text.
    doc->action(QStringLiteral("ItemBold"))->trigger();
    QCOMPARE(text(), QStringLiteral("caf\u00E9 <b>\u00A0x\n\U0001F600</b> text\n"));
    memo->undo();
    QCOMPARE(text(), body);
    // The bold command and its undo may have moved the selection and changed the flag, so both are
    // set again before the way back is checked.
    setText(body, 10, 5);
    memo->setModified(modified);

    doc->action(QStringLiteral("Center1"))->trigger();
    QVERIFY(!right->isChecked());
    QCOMPARE(memo->alignment(), Qt::AlignHCenter);
    doc->action(QStringLiteral("Left1"))->trigger();
    // Ending with left alignment, and below with wrapping off, also gives the next row the same
    // starting state.
    QVERIFY(memo->usesScintilla());
    QCOMPARE(std::pair(memo->anchor(), memo->caret()), std::pair(10, 5));
    QCOMPARE(memo->isModified(), modified);
    QCOMPARE(text(), body);

    QAction* wrap = doc->action(QStringLiteral("WordWrap1"));
    // The item toggles: the first trigger turns wrapping on, the second turns it off. Neither may
    // count as a change of the document.
    wrap->trigger();
    QVERIFY(wrap->isChecked());
    QVERIFY(memo->wordWrap());
    wrap->trigger();
    QVERIFY(!wrap->isChecked());
    QVERIFY(!memo->wordWrap());
    QCOMPARE(memo->isModified(), modified);
    QCOMPARE(text(), body);
}

void CommandsTest::commandIsOneUndoStep()
{
    setText(QStringLiteral("w"), 0, 1);
    doc->action(QStringLiteral("ItemBold"))->trigger();
    QCOMPARE(text(), QStringLiteral("<b>w</b>"));
    // The command writes two tags, yet one undo must take out both. If each were its own step, one
    // tag would remain here.
    doc->Memo1->undo();
    QCOMPARE(text(), QStringLiteral("w"));
}

namespace
{
// Whether a key of the action can fire: it is on a widget, or in a menu the menu bar reaches.
bool live(const QAction* a, int depth = 0)
{
    // Bounds the climb, so menus that contain each other cannot make it endless.
    if (depth > 8) return false;
    for (QObject* o : a->associatedObjects()) {
        // QMenu is itself a QWidget, so this has to be asked first. In the other order every
        // action in any menu would count as live.
        if (auto* m = qobject_cast<QMenu*>(o)) {
            if (live(m->menuAction(), depth + 1)) return true;
        } else if (qobject_cast<QWidget*>(o)) {
            return true;
        }
    }
    return false;
}
} // namespace

// A second live action holding a key under another object name fails here with the key and both
// names. This is why the second items in doubledKeysGoToTheFirstItem must only show their key.
void CommandsTest::noKeyIsAmbiguous()
{
    // Every key of the active window's menus, the frame and the MDI machinery has one owner.
    QHash<QKeySequence, QString> owner;
    const QList<QAction*> all = frame->findChildren<QAction*>();
    for (QAction* a : all) {
        if (!live(a)) continue;
        for (const QKeySequence& k : a->shortcuts()) {
            QVERIFY2(!owner.contains(k) || owner.value(k) == a->objectName(),
                     qPrintable(k.toString() + QStringLiteral(": ") + owner.value(k) +
                                QStringLiteral(" and ") + a->objectName()));
            owner.insert(k, a->objectName());
        }
    }
    // Guards against passing because hardly any live action was found.
    QVERIFY(owner.size() > 60);
}

void CommandsTest::matchingTagJumps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("expected");
    // The tags start at 0, 4, 10, 14, 19 and 25. The outer list has to skip the inner pair at 10
    // and 14 and match the end tag at 25.
    const QString nested = QStringLiteral("<ul><li>ab<ul></ul></li>\n</ul>");
    // The casts to int are needed: indexOf() and size() give qsizetype, while a value must have
    // exactly the type of its column.
    QTest::newRow("start to end") << nested << 2 << 1 << int(nested.lastIndexOf(u"</ul>"));
    QTest::newRow("end to start") << nested << int(nested.size()) - 2 << 1 << 0;
    // A jump lands on the "<" of the other tag, so from 2 the caret goes to 25 and then to 0, not
    // back to 2. It also shows that a caret right before a tag counts as being on it.
    QTest::newRow("there and back") << nested << 2 << 2 << 0;
    QTest::newRow("inner element") << nested << 5 << 1 << int(nested.indexOf(u"</li>"));
    // Position 9 lies between "a" and "b", in no tag, so there is nothing to jump from.
    QTest::newRow("text: caret stays") << nested << 9 << 1 << 9;
    QTest::newRow("void: caret stays") << QStringLiteral("<br><br>") << 1 << 1 << 1;
}

void CommandsTest::matchingTagJumps()
{
    QFETCH(QString, text);
    // The fetched variable text hides the method, which is why the memo's text is read through
    // this-> at the end.
    const QString before = text;
    QFETCH(int, caret);
    QFETCH(int, presses);
    QFETCH(int, expected);
    setText(before, caret, caret);
    for (int i = 0; i < presses; ++i)
        key(QKeySequence(Qt::CTRL | Qt::Key_M));
    QCOMPARE(doc->Memo1->caret(), expected);
    // Jumping moves the caret only; the document must stay as it was.
    QCOMPARE(this->text(), before);
}

QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
