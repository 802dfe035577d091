// Frameset, frame and script tags already on the page in their dialogs: the values each tag
// gives the dialog, the attribute text the dialog shows and gives back after an untouched OK (a
// tag as the dialog writes it comes back byte for byte), and the values the dialog remembers for
// the next insertion kept through an edit.

#include "common/TagTables.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/frames/FrameCommands.h"
#include "dialogs/frames/FrameDialog.h"
#include "dialogs/frames/JavaDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagReader.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;

// Both tests are table-driven: QTest calls the _data slot to fill the table, then runs the test
// slot once a row, with init and cleanup around each row. The bodies sit in shared helpers, so a
// new case is just a row whose values follow the columns that tagInDialogColumns or editColumns
// declare, in that order.
class TestFrameTags : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tagInDialog_data();
    void tagInDialog() { test::checkTagInDialog(); }
    void editKeepsTheRememberedValues_data();
    void editKeepsTheRememberedValues() { test::runEdit(); }
};

void TestFrameTags::init()
{
    // The type list must stay the same as the one in cleanup, or a dialog made here is not dropped
    // there.
    test::makeDialogs<TFrameDialog, TJavaDialog>();
}

void TestFrameTags::cleanup()
{
    // QTest runs cleanup after a failed row too, so a failure does not carry its seams or dialogs
    // into the next row.
    seam::resetAll();
    test::dropDialogs<TFrameDialog, TJavaDialog>();
}

void TestFrameTags::tagInDialog_data()
{
    // The columns must exist before the first newRow. The closing flag of a row is true where the
    // tag already equals the element name plus the expected attribute text, and false where an
    // untouched OK would spell it differently.
    test::tagInDialogColumns();
    // A row names only the values that differ from a default FrameValues, which stands for a
    // frameset with Rows chosen; the fields left out are still compared at their defaults.
    const auto frame = [](const FrameValues& v) {
        return test::opens(&frameValuesFrom, TagEditor(&editFrameTag), v);
    };
    const auto script = [](const JavaValues& v) {
        return test::opens(&javaValuesFrom, TagEditor(&editJavaTag), v);
    };

    QTest::newRow("frameset rows in percent, as written")
        << u"<frameset rows=\"30%,70%\">"_s
        << frame({.rows = u"30%,70%"_s, .rowUnit = u"Percent"_s}) << u" rows=\"30%,70%\""_s << true;
    // Without rows the choice moves to Cols:, and as both sizes end in a star the unit is
    // Relative-sized. Capitals and single quotes are not kept, hence false.
    QTest::newRow("frameset cols alone, relative sizes")
        << u"<FRAMESET COLS='1*,2*'>"_s
        << frame({.frameSet = u"Cols:"_s, .cols = u"1*,2*"_s, .colUnit = u"Relative-sized"_s})
        << u" cols=\"1*,2*\""_s << false;
    // Both size lists reach the values, but only the chosen line is written, so cols is absent
    // from the text. 50,* and 10,20% each mix kinds of size, so neither unit leaves its default.
    QTest::newRow("frameset with both: rows shown, mixed sizes numeric")
        << u"<frameset cols=\"10,20%\" rows=50,*>"_s
        << frame({.rows = u"50,*"_s, .cols = u"10,20%"_s}) << u" rows=\"50,*\""_s << false;
    // The chosen line is written even when empty, so a bare frameset gains rows="".
    QTest::newRow("frameset without sizes")
        << u"<frameset>"_s << frame({}) << u" rows=\"\""_s << false;
    QTest::newRow("frame with every attribute, as written")
        << u"<frame src=\"menu.htm\" name=\"menu\" marginwidth=\"4\" marginheight=\"5\" "
           "scrolling=\"no\" noresize>"_s
        << frame({.frames = u"SubFrame"_s,
                  .src = u"menu.htm"_s,
                  .name = u"menu"_s,
                  .marginWidth = u"4"_s,
                  .marginHeight = u"5"_s,
                  .scrolling = u"no"_s,
                  .noResize = true})
        << u" src=\"menu.htm\" name=\"menu\" marginwidth=\"4\" marginheight=\"5\" "
           "scrolling=\"no\" noresize"_s
        << true;
    // YES is matched to the list item and comes out in the item's spelling, yes. The class
    // attribute has no place in the values and is not in the text.
    QTest::newRow("frame: names and items without regard to case")
        << u"<FRAME SRC=a.htm Scrolling=YES class=x>"_s
        << frame({.frames = u"SubFrame"_s, .src = u"a.htm"_s, .scrolling = u"yes"_s})
        << u" src=\"a.htm\" scrolling=\"yes\""_s << false;
    // The value is empty here, not the default auto; either way no scrolling attribute is written.
    QTest::newRow("frame: a scrolling value no item reads chooses none")
        << u"<frame scrolling=maybe>"_s << frame({.frames = u"SubFrame"_s, .scrolling = u""_s})
        << u""_s << false;
    // The reference is neither decoded on reading nor escaped a second time on writing, so &quot;
    // does not turn into &amp;quot;.
    QTest::newRow("frame: a character reference stays as written")
        << u"<frame name=\"a&quot;b\">"_s << frame({.frames = u"SubFrame"_s, .name = u"a&quot;b"_s})
        << u" name=\"a&quot;b\""_s << true;
    QTest::newRow("bare frame") << u"<frame>"_s << frame({.frames = u"SubFrame"_s}) << u""_s
                                << true;
    QTest::newRow("script, as written") << u"<script language=\"JavaScript\" src=\"app.js\">"_s
                                        << script({u"JavaScript"_s, u"app.js"_s})
                                        << u" language=\"JavaScript\" src=\"app.js\""_s << true;
    // The expected language is empty, not the LiveScript of a default JavaValues, so OK adds no
    // language the tag never had.
    QTest::newRow("script without a language: the box stays empty")
        << u"<script src=app.js type=\"text/javascript\">"_s << script({u""_s, u"app.js"_s})
        << u" src=\"app.js\""_s << false;
    QTest::newRow("bare script") << u"<script>"_s << script({u""_s, u""_s}) << u""_s << true;
}

void TestFrameTags::editKeepsTheRememberedValues_data()
{
    test::editColumns();
    // The id has no box in the dialog and appears in neither expected attribute text.
    const QString tag = u"<frame src=\"menu.htm\" id=m noresize>"_s;
    // Every Frames item can be chosen again once the edit is over.
    const Remember remember =
        test::remembers<TFrameDialog>(FrameValues{.frameSet = u"Cols:"_s,
                                                  .cols = u"1%,2%"_s,
                                                  .colUnit = u"Percent"_s,
                                                  .src = u"old.htm"_s,
                                                  .scrolling = u"no"_s},
                                      std::function<void(TFrameDialog&)>([](TFrameDialog& d) {
                                          for (int i = 0; i < d.FramesRadioGroup->count(); ++i)
                                              QVERIFY(d.FramesRadioGroup->button(i)->isEnabled());
                                      }));
    // Runs inside the open dialog, for OK and Cancel alike. It first checks that the tag's values
    // are shown and not the remembered ones (menu.htm, not old.htm), then makes the edit.
    const auto nameIt = [](TFrameDialog& d) {
        QStringList shown;
        RadioGroup* g = d.FramesRadioGroup;
        shown << g->currentText() << d.SrcEdit->text()
              << (d.NoResizeCheckBox->isChecked() ? u"noresize"_s : u"-"_s)
              << d.focusWidget()->objectName();
        // Only enabled items are added, so the comparison fails if FrameSet or NoFrames could be
        // chosen while a frame tag is edited.
        for (int i = 0; i < g->count(); ++i)
            if (g->button(i)->isEnabled()) shown << u"can choose "_s + g->itemText(i);
        QCOMPARE(shown, QStringList({u"SubFrame"_s, u"menu.htm"_s, u"noresize"_s, u"SrcEdit"_s,
                                     u"can choose SubFrame"_s}));
        // Reached only if the comparison held, since a failing QCOMPARE returns from the lambda.
        d.NameEdit->setText(u"menu"_s);
    };
    // The two texts are the attributes before and after the edit; name lands between src and
    // noresize because the attributes are written in a fixed order.
    QTest::newRow("OK") << tag << TagEditor(&editFrameTag) << remember
                        << test::ok<TFrameDialog>(nameIt) << true << u" src=\"menu.htm\" noresize"_s
                        << u" src=\"menu.htm\" name=\"menu\" noresize"_s;
    QTest::newRow("Cancel") << tag << TagEditor(&editFrameTag) << remember
                            << test::cancel<TFrameDialog>(nameIt) << false << QString()
                            << QString();
}

QTEST_MAIN(TestFrameTags)
#include "test_frame_tags.moc"
