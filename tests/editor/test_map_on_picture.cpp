// Edit Tag on a page's map, driven by the keyboard in the map editor: Tab through the areas, the
// arrows move the chosen one, Delete removes it, Enter edits its address, OK writes the map back
// with every other byte kept, as one undo step; Cancel writes nothing; with the option off the
// area's own dialog opens as before.

#include "common/FrameFixture.h"
#include "editor/EditForm.h"
#include "imaging/ImageMan.h"
#include "imaging/MapDefDlg.h"
#include "imaging/MapDrawLabel.h"
#include "imaging/MapEditDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "platform/Settings.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

using namespace vek;
using namespace Qt::StringLiterals;

// Runs the EditTag1 action of one shared document window against real map dialogs, with a modal
// handler playing the user. Each test loads the same page, puts the caret inside a tag, installs
// its handler and only then triggers the action, because the handler runs during the trigger. What
// the handler saw is gathered in locals and compared afterwards, together with the memo's text.
// The window is opened once for the whole class, so every test sets text and caret anew.
class MapOnPictureTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    TEditForm* doc = nullptr;
    QTemporaryDir dir;

    // Quotes, letter case and spacing differ from tag to tag on purpose: a map written out afresh
    // in one style would not match the expected text.
    const QString page =
        u"<p>Map:</p>\r\n<img src=\"pic.gif\" usemap=\"#m\" alt=x>\r\n<MAP NAME=\"m\">\r\n"
        "  <area shape=rect coords=\"10,20,110,80\" href=a.htm>\r\n"
        "  <AREA SHAPE='circle' COORDS='150,60,20' HREF='b.htm'>\r\n"
        "  <area shape=poly coords=\"200,10,250,10,225,50\" href=c.htm>\r\n</MAP>\r\n"_s;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(fixture.open());
        doc = fixture.doc;
        QVERIFY(QFile::copy(QStringLiteral(VEK_ASSETS "/vek.gif"), dir.filePath(u"pic.gif"_s)));
        // The page's picture address is relative, so the document gets a path in the folder that
        // holds the copied pic.gif.
        doc->FileName = dir.filePath(u"page.htm"_s);
    }
    void cleanupTestCase() { fixture.close(); }
    // Runs after each test function; the handlers capture that function's locals by reference and
    // must not be called once it has returned.
    void cleanup() { seam::resetAll(); }

    void keyboardEditsTheMap();
    void cancelWritesNothing();
    void optionOffOpensTheAreaDialog();
};

void MapOnPictureTest::keyboardEditsTheMap()
{
    doc->Memo1->setText(page);
    doc->Memo1->setCaret(int(page.indexOf(u"<img"_s)) + 3);
    QStringList shown;
    // Entered twice, the second time from within the first: Return in the map editor opens the
    // area's dialog, which lands here before the key click returns. Hence "area:" is listed ahead
    // of "chosen:".
    seam::setModalHandler([&](QDialog& d) {
        if (auto* def = qobject_cast<TMapDefDlg*>(&d)) {
            shown << u"area:"_s + def->SrcEdit->text();
            def->SrcEdit->setText(u"new.htm"_s);
            return int(mrOk);
        }
        auto* ed = qobject_cast<TMapEditDlg*>(&d);
        if (!ed) return int(mrCancel);
        shown << u"editor:%1x%2:%3"_s.arg(ed->MapImage->ImageWidth())
                     .arg(ed->MapImage->ImageHeight())
                     .arg(ed->Areas.size());
        // Keys reach a widget on the screen only.
        ed->show();
        if (!QTest::qWaitForWindowExposed(ed)) return int(mrCancel);
        QWidget* label = ed->Image1;
        QTest::keyClick(label, Qt::Key_Tab);
        QTest::keyClick(label, Qt::Key_Tab); // the circle
        // Three plain steps of 1 take the circle's x from 150 to 153; one Shift step of 10 takes y
        // from 60 to 70. The radius stays 20.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(label, Qt::Key_Right);
        QTest::keyClick(label, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(label, Qt::Key_Tab); // the polygon
        QTest::keyClick(label, Qt::Key_Delete);
        QTest::keyClick(label, Qt::Key_Tab); // the rectangle again
        QTest::keyClick(label, Qt::Key_Return);
        shown << u"chosen:%1"_s.arg(ed->Chosen);
        ed->hide();
        return int(mrOk);
    });
    doc->action(u"EditTag1"_s)->trigger();
    QCOMPARE(shown, QStringList({u"editor:320x200:3"_s, u"area:a.htm"_s, u"chosen:0"_s}));
    QString expected = page;
    // The line ends are changed last, since the text to remove still contains \r\n.
    expected.replace(u"href=a.htm"_s, u"href=new.htm"_s)
        .replace(u"COORDS='150,60,20'"_s, u"COORDS='153,70,20'"_s)
        .remove(u"  <area shape=poly coords=\"200,10,250,10,225,50\" href=c.htm>\r\n"_s)
        .replace(u"\r\n"_s, u"\n"_s);
    QCOMPARE(doc->Memo1->text(), expected);
    doc->Memo1->undo();
    QCOMPARE(doc->Memo1->text(), QString(page).replace(u"\r\n"_s, u"\n"_s));
}

void MapOnPictureTest::cancelWritesNothing()
{
    doc->Memo1->setText(page);
    doc->Memo1->setCaret(int(page.indexOf(u"<AREA"_s)) + 2);
    // Adds 1 for each showing and 10 when Delete leaves two of the three areas, so one number
    // checks both.
    int editors = 0;
    seam::setModalHandler([&](QDialog& d) {
        if (auto* ed = qobject_cast<TMapEditDlg*>(&d)) {
            ++editors;
            ed->show();
            if (QTest::qWaitForWindowExposed(ed)) {
                QTest::keyClick(ed->Image1, Qt::Key_Tab);
                QTest::keyClick(ed->Image1, Qt::Key_Delete);
                editors += ed->Areas.size() == 2 ? 10 : 0;
            }
            ed->hide();
        }
        return int(mrCancel);
    });
    doc->action(u"EditTag1"_s)->trigger();
    QCOMPARE(editors, 11); // shown once, the area removed there
    QCOMPARE(doc->Memo1->text(), QString(page).replace(u"\r\n"_s, u"\n"_s));
    // Writing back identical text would pass the comparison above; the modified flag can tell.
    QVERIFY(!doc->Memo1->isModified());
}

void MapOnPictureTest::optionOffOpensTheAreaDialog()
{
    MapsOnPicture() = false;
    doc->Memo1->setText(page);
    doc->Memo1->setCaret(int(page.indexOf(u"<AREA"_s)) + 2);
    QStringList shown;
    seam::setModalHandler([&](QDialog& d) {
        shown << QString::fromLatin1(d.metaObject()->className());
        return int(mrCancel);
    });
    doc->action(u"EditTag1"_s)->trigger();
    // Restored before the comparison, because a failing QCOMPARE leaves the function at once and
    // the option would stay off.
    MapsOnPicture() = true;
    QCOMPARE(shown, QStringList({u"vek::TAreaDialog"_s}));
}

QTEST_MAIN(MapOnPictureTest)
#include "test_map_on_picture.moc"
