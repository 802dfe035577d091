// The image map, map name, area, sound and marquee commands: the map from the editor inserted whole
// in front of the selection with the image dialog after it (its Usemap box given back afterwards),
// the editor's text and map name emptied after every client-side showing and nothing of a map file
// reaching the page, Map Name's Cancel writing nothing, and the markup each dialog state writes
// with the dialogs' handlers (Percent, Infinite, the sound file's name, the marquee's colour) and
// keyboard; the attribute rules on the dialogs' values alone, and each dialog loading and reading
// its values.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "common/Showings.h"
#include "common/Steps.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/links/ImgDlg.h"
#include "dialogs/maps/AreaDialog.h"
#include "dialogs/maps/MapCommands.h"
#include "dialogs/maps/MarqueeDialog.h"
#include "dialogs/maps/SoundDialog.h"
#include "imaging/MapDefDlg.h"
#include "imaging/MapDrawLabel.h"
#include "imaging/MapEditDlg.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace vek;
using namespace Qt::StringLiterals;
using vek::test::Answers;
using vek::test::apply;
using vek::test::MemoFixture;
using vek::test::pressInShownDialog;
using vek::test::S;
using vek::test::Showings;
using vek::test::tabChain;

// QFETCH and addColumn need these types registered. The macro specialises a Qt template, so it has
// to stand outside any namespace, with the type names qualified.
Q_DECLARE_METATYPE(vek::AreaValues)
Q_DECLARE_METATYPE(vek::SoundValues)
Q_DECLARE_METATYPE(vek::MarqueeValues)

namespace
{

// Sends half a click: a press or a release, by the last argument. As in real Qt events, the
// pressed button is among the held ones on a press and no longer on a release. sendEvent delivers
// at once, so whatever the handler opens has been answered when this returns.
void click(QWidget* w, Qt::MouseButton button, QPoint at, bool press)
{
    QMouseEvent e(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(at),
                  w->mapToGlobal(QPointF(at)), button,
                  press ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Drags one rectangle on the editor's picture as the author does: left down, move, right up.
void drag(TMapEditDlg& ed, QPoint from, QPoint to)
{
    click(ed.Image1, Qt::LeftButton, from, true);
    // The move reports no held button, and no release of the left button follows. The figure is
    // ended by the right button's press and release at the same point.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), ed.Image1->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ed.Image1, &move);
    click(ed.Image1, Qt::RightButton, to, true);
    click(ed.Image1, Qt::RightButton, to, false);
}

// The editor, as the author uses it: draws the given areas (each answered in the area dialog
// that follows), then closes with OK or Cancel.
vek::test::Answer editor(QList<std::pair<QRect, QString>> areas, bool ok)
{
    // The areas are captured by copy because the answer runs later, when the editor is shown and
    // the arguments of this call are gone. A dialog of another type gets -1 and is left untouched.
    return [areas, ok](QDialog& d) -> int {
        auto* ed = qobject_cast<TMapEditDlg*>(&d);
        if (!ed) return -1;
        for (const auto& [box, src] : areas) {
            // The address has to be in the area dialog before the drag, because that dialog opens
            // and is answered inside drag(). Its own answer is the next one in the test's list.
            test::dialog<TMapDefDlg>()->SrcEdit->setText(src);
            // QRect counts its last pixel as inside, so a box built from the points 1,2 and 30,40
            // gives back exactly these two, and the map has coords 1,2,30,40.
            drag(*ed, box.topLeft(), box.bottomRight());
        }
        // Cancel comes after the drawing, so the editor closes with lines in it that the command
        // has to clear. OK goes through the real button instead: its handler runs, and result()
        // passes on what it decided.
        if (!ok) return int(mrCancel);
        ed->OKBtn->click();
        return ed->result();
    };
}

} // namespace

// The commands and the tests reach the same dialogs through the form slots, which init() fills
// anew for every row. The tests run from whole commands on a marked document, through single
// dialogs, down to the attribute functions on plain values, so the level that fails shows where a
// rule broke.
class MapsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mapCommand_data();
    void mapCommand();
    void cancelledMapLeavesNothingForTheNext();
    void mapFileLinesNeverReachThePage();
    void longMapInsertedWhole();
    void mapName_data();
    void mapName();

    void areaMarkup_data();
    void areaMarkup();
    void areaUrlButton();
    void soundMarkup_data();
    void soundMarkup();
    void soundFileKeepsTheNameOnly();
    void marqueeMarkup_data();
    void marqueeMarkup();
    void marqueeColourThroughThePicker();
    void keyboard_data();
    void keyboard();
    void marqueeAccessKeys_data();
    void marqueeAccessKeys();

    void areaValuesMarkup_data();
    void areaValuesMarkup();
    void soundValuesMarkup_data();
    void soundValuesMarkup();
    void marqueeValuesMarkup_data();
    void marqueeValuesMarkup();
    void areaValuesRoundTrip_data();
    void areaValuesRoundTrip();
    void areaShapeNotListedIsTyped();
    void soundValuesRoundTrip_data();
    void soundValuesRoundTrip();
    void marqueeValuesRoundTrip_data();
    void marqueeValuesRoundTrip();

private:
    QString m_mapName; // the editor's map name box answers with this
};

// Runs before every row, not once for the class. The round trips rely on this: they first check
// that a new dialog's values equal a default struct.
void MapsTest::init()
{
    formSlot<TMapEditDlg>() = new TMapEditDlg;
    test::dialog<TMapEditDlg>()->PictureFolders = {QStringLiteral(VEK_ASSETS)};
    formSlot<TMapDefDlg>() = new TMapDefDlg;
    formSlot<TImgDlg>() = new TImgDlg;
    formSlot<TURLDlg>() = new TURLDlg;
    formSlot<TAreaDialog>() = new TAreaDialog;
    formSlot<TSoundDialog>() = new TSoundDialog;
    formSlot<TMarqueeDialog>() = new TMarqueeDialog;
    formSlot<TColorTableDialog>() = new TColorTableDialog;
    m_mapName = QStringLiteral("MAP1");
    // The handler reads m_mapName at the moment the box is shown, so a test can still change the
    // name after init(). The true in the answer stands for OK.
    seam::setInputHandler([this](const QString&, const QString&, const QString&) {
        return seam::InputAnswer{true, m_mapName};
    });
}

// The seams are reset first because the handlers may refer to locals of the test that has just
// returned, and none of them should run while the dialogs are being deleted.
void MapsTest::cleanup()
{
    seam::resetAll();
    delete formSlot<TMapEditDlg>();
    delete formSlot<TMapDefDlg>();
    delete formSlot<TImgDlg>();
    delete formSlot<TURLDlg>();
    delete formSlot<TAreaDialog>();
    delete formSlot<TSoundDialog>();
    delete formSlot<TMarqueeDialog>();
    delete formSlot<TColorTableDialog>();
}

void MapsTest::mapCommand_data()
{
    QTest::addColumn<QString>("name");    // typed into the editor's map name box
    QTest::addColumn<bool>("editorOk");   // the editor closed with OK
    QTest::addColumn<bool>("imageShown"); // the image dialog follows
    QTest::addColumn<bool>("imageOk");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("usemap"); // the image dialog's Usemap box before the command

    // The two blanks after Rect and the unquoted name are part of the expected text. The
    // coordinates are the corners that the test drags.
    const QString map = QStringLiteral("<map name=MAP1>\n"
                                       "<area shape=Rect  coords=\"1,2,30,40\" href=x.htm>\n"
                                       "</map>\n");
    // The insertion goes to the start of the selection, which is given up but not replaced: word
    // stays in the text, and the caret ends between the image and it.
    QTest::newRow("map, then its image, in front of the selection")
        << "MAP1" << true << true << true << "a{word}b"
        << QStringLiteral("a") + map + QStringLiteral("<img src=\"p.gif\" usemap=\"#MAP1\">|wordb")
        << QString();
    // Here the caret stands in front of word and the anchor behind it. The result equals the
    // forward case, so the insertion must go by the selection's start and not by its anchor.
    QTest::newRow("selection made backwards; an earlier Usemap comes back")
        << "MAP1" << true << true << true << "a}word{b"
        << QStringLiteral("a") + map + QStringLiteral("<img src=\"p.gif\" usemap=\"#MAP1\">|wordb")
        << "#nav";
    // Cancelling the image does not undo the map already inserted; the caret stays behind it.
    QTest::newRow("image cancelled: the map stays")
        << "MAP1" << true << true << false << "a|b"
        << QStringLiteral("a") + map + QStringLiteral("|b") << "#nav";
    QTest::newRow("editor cancelled: nothing") << "MAP1" << false << false << false << "a{word}b"
                                               << "a{word}b"
                                               << "#nav";
    // OK with an empty name counts as giving up: no map element is written and the image dialog
    // must not appear.
    QTest::newRow("empty map name: nothing, no image") << "" << true << false << false << "a|b"
                                                       << "a|b"
                                                       << "#nav";
}

// Runs the Map command once on a marked document with a scripted answer for each dialog, then
// checks the page, the Usemap box and the state the editor is left in. The last checks hold for
// every row, the cancelled ones included.
void MapsTest::mapCommand()
{
    QFETCH(QString, name);
    QFETCH(bool, editorOk);
    QFETCH(bool, imageShown);
    QFETCH(bool, imageOk);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, usemap);
    m_mapName = name;
    test::dialog<TImgDlg>()->UseMapEdit->setText(usemap);
    QString shownUsemap;
    // The answers are listed in the order the dialogs appear: the editor, then the area dialog
    // that opens while the editor is still being answered, then the image dialog if the row
    // expects one. Left out of the list, an image dialog that appears anyway is reported as a
    // problem.
    Answers answers{
        {editor({{QRect(QPoint(1, 2), QPoint(30, 40)), QStringLiteral("x.htm")}}, editorOk),
         vek::test::ok<TMapDefDlg>()}};
    if (imageShown)
        answers.list.push_back(vek::test::answer<TImgDlg>(
            [&shownUsemap](TImgDlg& d) {
                // The box has to be read while the dialog is up, because the command gives its
                // earlier content back before returning.
                shownUsemap = d.UseMapEdit->text();
                d.SrcEdit->setText(QStringLiteral("p.gif"));
            },
            imageOk ? mrOk : mrCancel));
    MemoFixture doc;
    doc.load(text);
    {
        Showings showings(answers);
        ItemMapClick(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    // The marks put text, caret and selection into one string, so a wrong caret fails as well as
    // wrong markup.
    QCOMPARE(doc.marked(), expected);
    // The box holds the bare name; the # appears only in the image's markup, as in usemap="#MAP1".
    if (imageShown) QCOMPARE(shownUsemap, QStringLiteral("MAP1"));
    // Later images do not use the map: the box holds what it held before.
    QCOMPARE(test::dialog<TImgDlg>()->UseMapEdit->text(), usemap);
    // The next showing starts from this state: client-side mode, no text and no name, whatever was
    // answered this time.
    QCOMPARE(test::dialog<TMapEditDlg>()->windowTitle(), QStringLiteral("Netscape 2 Map"));
    QCOMPARE(test::dialog<TMapEditDlg>()->MapMode, int(TMapEditDlg::ClientSideMode));
    QCOMPARE(test::dialog<TMapEditDlg>()->Memo1->text(), QString());
    QCOMPARE(test::dialog<TMapEditDlg>()->MapName, QString());
}

// Draws an area, cancels, then runs the command again without drawing. The second map must have no
// area line; old.htm in it would mean that the cancelled text survived.
void MapsTest::cancelledMapLeavesNothingForTheNext()
{
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    {
        Showings showings(Answers{{editor({{QRect(1, 1, 5, 5), QStringLiteral("old.htm")}}, false),
                                   vek::test::ok<TMapDefDlg>()}});
        ItemMapClick(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(doc.marked(), QStringLiteral("|"));
    {
        Showings showings(Answers{{editor({}, true), vek::test::cancel<TImgDlg>()}});
        ItemMapClick(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(doc.marked(), QStringLiteral("<map name=MAP1>\n</map>\n|"));
    // Then the frame's map-file showing proposes no name.
    QStringList proposed;
    // Replaces the handler from init() with one that records the proposed name and cancels. The
    // list compared at the end has one empty string, which shows both that the question came once
    // and that MAP1 was not carried over.
    seam::setInputHandler([&proposed](const QString&, const QString&, const QString& v) {
        proposed << v;
        return seam::InputAnswer{false, v};
    });
    test::dialog<TMapEditDlg>()->MapMode = TMapEditDlg::MapFileMode;
    test::dialog<TMapEditDlg>()->FormActivate();
    QCOMPARE(proposed, QStringList{QString()});
}

// Both kinds of map share the editor's memo. This fills it with lines in the map file's form
// first, so the command has to clear them before it builds the element for the page.
void MapsTest::mapFileLinesNeverReachThePage()
{
    // The frame's map-file showing leaves its lines in the editor, OK cancelled at the save.
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    ed->MapMode = TMapEditDlg::MapFileMode;
    ed->FormActivate();
    {
        // The comment is typed in the area dialog: it starts empty for each figure.
        Showings showings(Answers{{vek::test::ok<TMapDefDlg>(
            [](TMapDefDlg& def) { def.CommentEdit->setText(QStringLiteral("top")); })}});
        test::dialog<TMapDefDlg>()->SrcEdit->setText(QStringLiteral("a.htm"));
        // The drag runs up and to the left, from 110,80 to 10,20. The line expected below has the
        // corners in order, 10,20 before 110,80, with the typed comment on a line of its own
        // above.
        drag(*ed, QPoint(110, 80), QPoint(10, 20));
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(ed->Memo1->text(), QStringLiteral("#top\nrect a.htm 10,20 110,80\n"));
    // Then the document's Map command: only the map element goes into the page.
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    {
        Showings showings(Answers{{editor({}, true), vek::test::cancel<TImgDlg>()}});
        ItemMapClick(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(doc.marked(), QStringLiteral("<map name=MAP1>\n</map>\n|"));
}

// An address of 300 characters has to pass through the area dialog, the editor and the insertion
// without being cut. The image is cancelled, so the page holds nothing but the map and the x
// before it.
void MapsTest::longMapInsertedWhole()
{
    const QString src(300, QLatin1Char('s'));
    MemoFixture doc;
    doc.load(QStringLiteral("x|"));
    {
        Showings showings(Answers{{editor({{QRect(QPoint(1, 2), QPoint(3, 4)), src}}, true),
                                   vek::test::ok<TMapDefDlg>(), vek::test::cancel<TImgDlg>()}});
        ItemMapClick(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(doc.marked(),
             QStringLiteral("x<map name=MAP1>\n<area shape=Rect  coords=\"1,2,3,4\" href=") + src +
                 QStringLiteral(">\n</map>\n|"));
}

void MapsTest::mapName_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The element goes around the selected text, which is kept, and the caret ends behind the text
    // but inside the element. The name is quoted here, unlike in the map that the editor builds.
    QTest::newRow("a name around the selection") << true << "nav"
                                                 << "a{word}b"
                                                 << "a<map name=\"nav\">word|</map>b";
    QTest::newRow("the proposed name") << true << "MAP1"
                                       << "{w}"
                                       << "<map name=\"MAP1\">w|</map>";
    QTest::newRow("Cancel writes nothing") << false << "ignored"
                                           << "{w}"
                                           << "{w}";
    QTest::newRow("a quote in the name") << true << "a\"b"
                                         << "{w}"
                                         << "<map name=\"a&quot;b\">w|</map>";
    // OK with an empty name has the same effect as Cancel: the text is untouched and the selection
    // still stands.
    QTest::newRow("an emptied name writes nothing") << true << ""
                                                    << "{w}"
                                                    << "{w}";
}

// The handler set here takes the place of the one from init(), so the MAP1 it records is what the
// command itself proposes. Caption, prompt and proposal are stored together; three strings in the
// list therefore mean one question.
void MapsTest::mapName()
{
    QFETCH(bool, ok);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QStringList asked;
    seam::setInputHandler([&](const QString& c, const QString& p, const QString& v) {
        asked << c << p << v;
        return seam::InputAnswer{ok, typed};
    });
    MemoFixture doc;
    doc.load(text);
    ItemMapNameClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
    QCOMPARE(asked, S({"Map Name", "Define a map name", "MAP1"}));
}

// In the steps, = sets a box or picks a list item and ~ types into a combo box without picking.
// They are applied in the order given, which matters where a pick follows typing.
void MapsTest::areaMarkup_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the example, with href")
        << S({"ShapeComboBox=circle", "CoordsEdit=50,50,20", "SrcEdit=top.htm"})
        << "<area shape=\"circle\" coords=\"50,50,20\" href=\"top.htm\">|";
    QTest::newRow("rect chosen at creation, empty boxes written")
        << QStringList() << "<area shape=\"rect\" coords=\"\" href=\"\">|";
    // The group's first button writes nohref and the second makes the area the default one. Both
    // drop the coordinates although the box is filled; nohref drops the address too, while the
    // default area keeps it and replaces the picked shape.
    QTest::newRow("nohref: neither coords nor address")
        << S({"CoordsEdit=1,2", "SrcEdit=a.htm", "DefaultRadioGroup=0"})
        << "<area shape=\"rect\" nohref>|";
    QTest::newRow("default: shape default and the address")
        << S({"ShapeComboBox=poly", "CoordsEdit=1,2", "SrcEdit=a.htm", "DefaultRadioGroup=1"})
        << "<area shape=\"default\" href=\"a.htm\">|";
    QTest::newRow("a typed shape is not used")
        << S({"ShapeComboBox~hexagon", "CoordsEdit=1", "SrcEdit=a"})
        << "<area shape=\"\" coords=\"1\" href=\"a\">|";
    // What counts is the act of picking, not the text: circle is in the list, but typed by hand it
    // gives an empty shape like any other typed word.
    QTest::newRow("a typed item's text is no pick either")
        << S({"ShapeComboBox~circle", "SrcEdit=a"}) << "<area shape=\"\" coords=\"\" href=\"a\">|";
    QTest::newRow("picked again after typing")
        << S({"ShapeComboBox~x", "ShapeComboBox=polygon", "CoordsEdit=0,0,5,5,9,0"})
        << "<area shape=\"polygon\" coords=\"0,0,5,5,9,0\" href=\"\">|";
    QTest::newRow("quotes in the address and coordinates")
        << S({"CoordsEdit=1\"2", "SrcEdit=a\".htm"})
        << "<area shape=\"rect\" coords=\"1&quot;2\" href=\"a&quot;.htm\">|";
    QTest::newRow("a quote in the default area's address")
        << S({"SrcEdit=\"x\"", "DefaultRadioGroup=1"})
        << "<area shape=\"default\" href=\"&quot;x&quot;\">|";
    const QString longUrl(300, QLatin1Char('u'));
    QTest::newRow("long address whole")
        << QStringList{QStringLiteral("SrcEdit=") + longUrl}
        << QStringLiteral("<area shape=\"rect\" coords=\"\" href=\"") + longUrl +
               QStringLiteral("\">|");
}

// Runs the command twice on the same dialog. On the second run the boxes still hold the first
// run's entries, so an empty page shows that Cancel alone stops the writing.
void MapsTest::areaMarkup()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    vek::test::scriptDialog<TAreaDialog>([&steps](TAreaDialog& d) {
        apply(d, steps);
        return int(mrOk);
    });
    ItemAreaClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
    // Cancel writes nothing.
    doc.load(QStringLiteral("|"));
    vek::test::scriptDialog<TAreaDialog>([](TAreaDialog&) { return int(mrCancel); });
    ItemAreaClick(doc.writer);
    QCOMPARE(doc.marked(), QStringLiteral("|"));
}

// Tries the address picker from the area dialog, which is not shown itself. OK replaces the old
// address, and Cancel leaves the box alone even though the picker's own box was changed before it
// closed.
void MapsTest::areaUrlButton()
{
    TAreaDialog* dlg = test::dialog<TAreaDialog>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Area (Map)"));
    QCOMPARE(dlg->ShapeComboBox->count(), 6);
    dlg->SrcEdit->setText(QStringLiteral("old"));
    vek::test::scriptDialog<TURLDlg>([](TURLDlg& u) {
        u.URLEdit->setText(QStringLiteral("http://x/y.htm"));
        return int(mrOk);
    });
    dlg->URLBtn->click();
    QCOMPARE(dlg->SrcEdit->text(), QStringLiteral("http://x/y.htm"));
    vek::test::scriptDialog<TURLDlg>([](TURLDlg& u) {
        u.URLEdit->setText(QStringLiteral("other"));
        return int(mrCancel);
    });
    dlg->URLBtn->click();
    QCOMPARE(dlg->SrcEdit->text(), QStringLiteral("http://x/y.htm"));
}

void MapsTest::soundMarkup_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("loopBox"); // the Loop box afterwards
    QTest::addColumn<QString>("expected");

    // Ticking Infinite puts the word into the Loop box, which is why the box is checked beside the
    // markup.
    QTest::newRow("the example") << S({"SoundEdit=intro.mid", "LoopCheckBox=click"}) << "infinite"
                                 << "<bgsound src=\"intro.mid\" loop=infinite>|";
    QTest::newRow("empty Sound box still written") << QStringList() << ""
                                                   << "<bgsound src=\"\">|";
    QTest::newRow("a loop count") << S({"SoundEdit=a.wav", "LoopEdit=3"}) << "3"
                                  << "<bgsound src=\"a.wav\" loop=3>|";
    QTest::newRow("a quote in the sound's name") << S({"SoundEdit=my \"best\".mid"}) << ""
                                                 << "<bgsound src=\"my &quot;best&quot;.mid\">|";
    // Without quotes the blank would end the value, and x=3 would be read as another attribute.
    QTest::newRow("a count with a blank or = is quoted") << S({"LoopEdit=2 x=3"}) << "2 x=3"
                                                         << "<bgsound src=\"\" loop=\"2 x=3\">|";
    QTest::newRow("Infinite over a count") << S({"LoopEdit=3", "LoopCheckBox=click"}) << "infinite"
                                           << "<bgsound src=\"\" loop=infinite>|";
    // The tick overwrites 3 with infinite, and clearing does not bring the 3 back.
    QTest::newRow("cleared Infinite leaves infinite in the Loop box")
        << S({"LoopEdit=3", "LoopCheckBox=click", "LoopCheckBox=click"}) << "infinite"
        << "<bgsound src=\"\" loop=infinite>|";
    // The box goes from infinite to the typed 5 and back to infinite on the second click: the word
    // is written on clearing as well as on ticking.
    QTest::newRow("clearing writes infinite over a count typed after the tick")
        << S({"LoopCheckBox=click", "LoopEdit=5", "LoopCheckBox=click"}) << "infinite"
        << "<bgsound src=\"\" loop=infinite>|";
}

// The Loop box can be read after the command has returned because the dialog lives until cleanup()
// and keeps its content when closed.
void MapsTest::soundMarkup()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, loopBox);
    QFETCH(QString, expected);
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    vek::test::scriptDialog<TSoundDialog>([&steps](TSoundDialog& d) {
        apply(d, steps);
        return int(mrOk);
    });
    ItemSoundClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
    QCOMPARE(test::dialog<TSoundDialog>()->LoopEdit->text(), loopBox);
}

void MapsTest::soundFileKeepsTheNameOnly()
{
    TSoundDialog* dlg = test::dialog<TSoundDialog>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Sound"));
    QCOMPARE(dlg->FileBtn->text(), QStringLiteral("|||"));
    QStringList filters;
    QStringList proposed;
    QString answer = QStringLiteral("/home/author/sounds/intro.mid");
    // One handler serves both clicks: it reads answer by reference, so a path means a chosen file
    // and, once the string is cleared, the same handler acts as Cancel.
    seam::setFileHandler([&](FileDialog& f) {
        filters << f.Filter;
        proposed << f.FileName;
        if (answer.isEmpty()) return false;
        f.FileName = answer;
        return true;
    });
    dlg->FileBtn->click();
    // The folders are removed from the chosen path: /home/author/sounds/intro.mid leaves intro.mid
    // in the box.
    QCOMPARE(dlg->SoundEdit->text(), QStringLiteral("intro.mid"));
    QCOMPARE(proposed.first(), QStringLiteral("*.*"));
    QVERIFY(dlg->SoundOpenDialog.nameFilters().first().contains(QStringLiteral("*.wav *.mid")));
    answer.clear(); // Cancel keeps the box
    dlg->FileBtn->click();
    QCOMPARE(dlg->SoundEdit->text(), QStringLiteral("intro.mid"));
}

void MapsTest::marqueeMarkup_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    // The two Percent boxes are easily mixed up: VPercentCheckBox works on the width and
    // HPercentCheckBox on the height. Ticking adds the sign to the box's text, so 80 becomes 80%.
    QTest::newRow("the example")
        << S({"BehaviorComboBox=alternate", "WidthEdit=80", "VPercentCheckBox=click",
              "LoopCheckBox=click"})
        << "<marquee behavior=alternate loop=infinite width=80%>w|</marquee>";
    QTest::newRow("nothing chosen") << QStringList() << "<marquee>w|</marquee>";
    // The written order is not that of the boxes: vspace comes before hspace, and loop before the
    // scroll values. The steps fill the boxes in another order to show that it has no influence.
    QTest::newRow("every piece in its order")
        << S({"AlignComboBox=middle", "BehaviorComboBox=slide", "DirectionComboBox=right",
              "HSpaceEdit=1", "VSpaceEdit=2", "LoopEdit=3", "SAmountEdit=4", "SDelayEdit=5",
              "HeightEdit=6", "WidthEdit=7"})
        << "<marquee align=middle behavior=slide direction=right vspace=2 hspace=1 loop=3 "
           "scrollamount=4 scrolldelay=5 height=6 width=7>w|</marquee>";
    QTest::newRow("a blank, a quote or > in a box is quoted")
        << S({"HSpaceEdit=1 2", "LoopEdit=a\"b", "WidthEdit=9>"})
        << "<marquee hspace=\"1 2\" loop=\"a&quot;b\" width=\"9>\">w|</marquee>";
    // Three clicks are tick, clear, tick. Each tick adds a sign and clearing takes none away, so
    // 50 becomes 50% and then 50%%.
    QTest::newRow("Percent ticked twice: two signs")
        << S({"HeightEdit=50", "HPercentCheckBox=click", "HPercentCheckBox=click",
              "HPercentCheckBox=click"})
        << "<marquee height=50%%>w|</marquee>";
    QTest::newRow("clearing Percent removes nothing")
        << S({"WidthEdit=9", "VPercentCheckBox=click", "VPercentCheckBox=click"})
        << "<marquee width=9%>w|</marquee>";
    QTest::newRow("cleared Infinite keeps the Loop box")
        << S({"LoopCheckBox=click", "LoopCheckBox=click"}) << "<marquee loop=infinite>w|</marquee>";
    // The picker that the tick opens is cancelled, yet the tick stays and the panel's first colour
    // is written. That is a system colour, so the expected text is worked out with ColorToHex.
    QTest::newRow("background never picked: the button face as RGB")
        << S({"BgColorCheckBox=click"})
        << QStringLiteral("<marquee bgcolor=") + ColorToHex(clBtnFace) +
               QStringLiteral(">w|</marquee>");
}

void MapsTest::marqueeMarkup()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    MemoFixture doc;
    doc.load(QStringLiteral("{w}"));
    // The colour picker, if the background box opens it, is cancelled.
    seam::setModalHandler([&steps](QDialog& d) {
        if (qobject_cast<TColorTableDialog*>(&d)) return int(mrCancel);
        apply(d, steps);
        return int(mrOk);
    });
    ItemMarqueeClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
}

void MapsTest::marqueeColourThroughThePicker()
{
    TMarqueeDialog* dlg = test::dialog<TMarqueeDialog>();
    int shown = 0;
    vek::test::scriptDialog<TColorTableDialog>([&shown](TColorTableDialog& p) {
        ++shown;
        p.CurrentColor = 0x00336699; // BGR: red 0x99, green 0x66, blue 0x33
        return int(mrOk);
    });
    // Ticking the box opens the picker at once, even though the marquee dialog is not shown.
    dlg->BgColorCheckBox->click();
    QCOMPARE(shown, 1);
    QCOMPARE(holderColor(dlg->BGPanel), TColor(0x00336699));
    // The lowest byte is red, so 0x00336699 is written as 99, 66, 33, the reverse of how the
    // number reads.
    QCOMPARE(MarqueeAttributes(dlg->values()), QStringLiteral(" bgcolor=#996633"));
    // Clearing changes only the tick; ticking again opens the picker, whose Cancel keeps the
    // colour.
    TColor offered = -1;
    // The handler changes the picker's colour to 0 before cancelling, so a panel that took the
    // colour without looking at the result would be caught. offered starts at -1, a value that
    // differs from the colour expected.
    vek::test::scriptDialog<TColorTableDialog>([&](TColorTableDialog& p) {
        ++shown;
        offered = p.CurrentColor;
        p.CurrentColor = 0;
        return int(mrCancel);
    });
    dlg->BgColorCheckBox->click();
    // The count is still 1: clearing opened no picker. The attribute is gone although the panel
    // keeps its colour, which is why ticking again can offer it.
    QCOMPARE(shown, 1);
    QCOMPARE(MarqueeAttributes(dlg->values()), QString());
    dlg->BgColorCheckBox->click();
    QCOMPARE(shown, 2);
    QCOMPARE(offered, TColor(0x00336699)); // the panel's colour is offered
    QCOMPARE(MarqueeAttributes(dlg->values()), QStringLiteral(" bgcolor=#996633"));
}

// Each chain begins with the control that has the keyboard on opening and lists the stops in
// order. The lists are compared whole, so a control added to a dialog's tab order has to be added
// here too.
void MapsTest::keyboard_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("chain");

    QTest::newRow("area") << "AreaDialog"
                          << "SrcEdit"
                          << S({"SrcEdit", "URLBtn", "ShapeComboBox", "CoordsEdit",
                                "DefaultRadioGroup", "OKBtn", "CancelBtn", "HelpBtn"});
    QTest::newRow("sound") << "SoundDialog"
                           << "SoundEdit"
                           << S({"SoundEdit", "FileBtn", "LoopEdit", "LoopCheckBox", "OKBtn",
                                 "CancelBtn", "HelpBtn"});
    QTest::newRow("marquee") << "MarqueeDialog"
                             << "AlignComboBox"
                             << S({"AlignComboBox", "BehaviorComboBox", "DirectionComboBox",
                                   "HSpaceEdit", "VSpaceEdit", "HeightEdit", "HPercentCheckBox",
                                   "WidthEdit", "VPercentCheckBox", "SAmountEdit", "SDelayEdit",
                                   "LoopEdit", "LoopCheckBox", "BgColorCheckBox", "OKBtn",
                                   "CancelBtn", "HelpBtn"});
}

void MapsTest::keyboard()
{
    QFETCH(QString, dialog);
    QFETCH(QString, first);
    QFETCH(QStringList, chain);
    // The three dialogs are sibling types, so each branch is cast to their base to give the
    // expression one type. A name that is neither of the first two selects the marquee dialog.
    TElementDlg* dlg = dialog == QLatin1String("AreaDialog")
                           ? static_cast<TElementDlg*>(test::dialog<TAreaDialog>())
                       : dialog == QLatin1String("SoundDialog")
                           ? static_cast<TElementDlg*>(test::dialog<TSoundDialog>())
                           : static_cast<TElementDlg*>(test::dialog<TMarqueeDialog>());
    const auto enter = pressInShownDialog(*dlg, Qt::Key_Return);
    // Stops the test if nothing had the keyboard, before the pointer is used for the name.
    QVERIFY(enter.focus);
    QCOMPARE(enter.focus->objectName(), first);
    QCOMPARE(enter.closedWith, int(mrOk));
    const auto escape = pressInShownDialog(*dlg, Qt::Key_Escape);
    QCOMPARE(escape.closedWith, int(mrCancel));
    QStringList visited;
    // The chain is walked inside the handler, while execute() is running the dialog; Cancel then
    // closes it.
    seam::setModalHandler([&visited](QDialog& d) {
        visited = tabChain(d);
        return int(mrCancel);
    });
    dlg->execute();
    QCOMPARE(visited, chain);
}

void MapsTest::marqueeAccessKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("target"); // the box the key takes the keyboard to, or the button
                                         // it presses
    QTest::newRow("Alt+S: HSpace") << QKeySequence(u"Alt+S"_s) << u"HSpaceEdit"_s;
    QTest::newRow("Alt+H: Help") << QKeySequence(u"Alt+H"_s) << u"HelpBtn"_s;
    QTest::newRow("Alt+V: VSpace") << QKeySequence(u"Alt+V"_s) << u"VSpaceEdit"_s;
    QTest::newRow("Alt+Y: Scroll delay") << QKeySequence(u"Alt+Y"_s) << u"SDelayEdit"_s;
}

void MapsTest::marqueeAccessKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, target);
    TMarqueeDialog* dlg = test::dialog<TMarqueeDialog>();
    QString focus;
    bool helpPressed = false;
    seam::setModalHandler([&](QDialog& d) {
        // If the window cannot be made active, keys would not reach it. The handler gives up,
        // focus stays empty and the check at the end fails.
        if (!test::showActive(d)) return int(mrCancel);
        QSignalSpy help(dlg->HelpBtn, &QPushButton::clicked);
        // Pressed twice: a letter two controls share only moves the keyboard between them.
        for (int i = 0; i < 2; ++i) {
            QTest::keySequence(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        }
        // The name is taken before the dialog is hidden, because hiding it takes the keyboard away
        // from its controls.
        focus = test::controlName(QApplication::focusWidget());
        // A letter of its own presses a button, a moment later.
        helpPressed = target == QLatin1String("HelpBtn") &&
                      QTest::qWaitFor([&] { return !help.isEmpty(); }, 2000);
        d.hide();
        return int(mrCancel);
    });
    dlg->execute();
    // For Help the press itself is checked, not where the keyboard went; the focused control's
    // name serves as the failure message.
    if (target == QLatin1String("HelpBtn"))
        QVERIFY2(helpPressed, qPrintable(focus));
    else
        QCOMPARE(focus, target);
}

// ---- Attribute rules on the values alone

void MapsTest::areaValuesMarkup_data()
{
    // No dialog or document takes part in these rows: a failure here lies in AreaAttributes or in
    // the struct's defaults. Fields that a row does not name keep those defaults.
    QTest::addColumn<AreaValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as created: empty values written")
        << AreaValues{} << u" shape=\"rect\" coords=\"\" href=\"\""_s;
    QTest::newRow("the example") << AreaValues{.src = u"top.htm"_s,
                                               .shape = u"circle"_s,
                                               .coords = u"50,50,20"_s}
                                 << u" shape=\"circle\" coords=\"50,50,20\" href=\"top.htm\""_s;
    // The default shape is rect, so an unchosen one has to be cleared explicitly.
    QTest::newRow("no shape chosen")
        << AreaValues{.src = u"a"_s, .shape = {}} << u" shape=\"\" coords=\"\" href=\"a\""_s;
    // The struct names the special kinds by word, nohref or default, where the dialog's steps use
    // the radio group's index.
    QTest::newRow("nohref: no coords, no address")
        << AreaValues{.src = u"a"_s, .shape = u"poly"_s, .coords = u"1,2"_s, .special = u"nohref"_s}
        << u" shape=\"poly\" nohref"_s;
    QTest::newRow("default: shape default and the address, no coords")
        << AreaValues{.src = u"a.htm"_s,
                      .shape = u"circ"_s,
                      .coords = u"1"_s,
                      .special = u"default"_s}
        << u" shape=\"default\" href=\"a.htm\""_s;
    QTest::newRow("quotes written as &quot;")
        << AreaValues{.src = u"\"q\""_s, .coords = u"1\"2"_s}
        << u" shape=\"rect\" coords=\"1&quot;2\" href=\"&quot;q&quot;\""_s;
}

void MapsTest::areaValuesMarkup()
{
    QFETCH(AreaValues, values);
    QFETCH(QString, expected);
    QCOMPARE(AreaAttributes(values), expected);
}

void MapsTest::soundValuesMarkup_data()
{
    QTest::addColumn<SoundValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as created: an empty src written") << SoundValues{} << u" src=\"\""_s;
    QTest::newRow("the example") << SoundValues{.sound = u"intro.mid"_s, .infinite = true}
                                 << u" src=\"intro.mid\" loop=infinite"_s;
    // The flag wins over the text here: loop is 3, yet infinite is written. The marquee's function
    // treats the same pair of fields differently.
    QTest::newRow("Infinite over the count")
        << SoundValues{.loop = u"3"_s, .infinite = true} << u" src=\"\" loop=infinite"_s;
    QTest::newRow("a count") << SoundValues{.sound = u"a.wav"_s, .loop = u"3"_s}
                             << u" src=\"a.wav\" loop=3"_s;
    // The address is always in quotes, while the count gets them when a character in it requires
    // it. A quote inside either becomes a reference.
    QTest::newRow("quotes: &quot; in src, a quoted count")
        << SoundValues{.sound = u"a\"b"_s, .loop = u"\"2\""_s}
        << u" src=\"a&quot;b\" loop=\"&quot;2&quot;\""_s;
}

void MapsTest::soundValuesMarkup()
{
    QFETCH(SoundValues, values);
    QFETCH(QString, expected);
    QCOMPARE(SoundAttributes(values), expected);
}

void MapsTest::marqueeValuesMarkup_data()
{
    QTest::addColumn<MarqueeValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as created") << MarqueeValues{} << QString();
    // The sign in width=80% comes from the text. widthPercent is set as the ticked box would leave
    // it and adds no second sign.
    QTest::newRow("the example") << MarqueeValues{.behavior = u"alternate"_s,
                                                  .width = u"80%"_s,
                                                  .widthPercent = true,
                                                  .loop = u"infinite"_s,
                                                  .infinite = true}
                                 << u" behavior=alternate loop=infinite width=80%"_s;
    QTest::newRow("every piece in its order")
        << MarqueeValues{.align = u"middle"_s,
                         .behavior = u"slide"_s,
                         .direction = u"right"_s,
                         .hSpace = u"1"_s,
                         .vSpace = u"2"_s,
                         .height = u"6"_s,
                         .width = u"7"_s,
                         .scrollAmount = u"4"_s,
                         .scrollDelay = u"5"_s,
                         .loop = u"3"_s,
                         .bgColor = true,
                         .panelColor = 0x00336699}
        << u" align=middle behavior=slide direction=right vspace=2 hspace=1 loop=3 "
           "scrollamount=4 scrolldelay=5 height=6 width=7 bgcolor=#996633"_s;
    // These flags record the ticks and nothing more: a height of 5 stays 5 without a sign, and
    // infinite with an empty loop writes no loop attribute, unlike in a sound.
    QTest::newRow("the boxes write the values: Percent and Infinite alone add nothing")
        << MarqueeValues{.height = u"5"_s, .heightPercent = true, .infinite = true}
        << u" height=5"_s;
    // panelColor has red in its lowest byte, and the text begins with red, so clRed gives #FF0000.
    QTest::newRow("a colour name is written in hexadecimal, only when ticked")
        << MarqueeValues{.bgColor = true, .panelColor = clRed} << u" bgcolor=#FF0000"_s;
    QTest::newRow("the panel's colour unused while the box is clear")
        << MarqueeValues{.bgColor = false, .panelColor = clRed} << QString();
    QTest::newRow("a blank, = or a quote is quoted")
        << MarqueeValues{.vSpace = u"1 2"_s, .scrollAmount = u"a=b"_s, .scrollDelay = u"\""_s}
        << u" vspace=\"1 2\" scrollamount=\"a=b\" scrolldelay=\"&quot;\""_s;
}

void MapsTest::marqueeValuesMarkup()
{
    QFETCH(MarqueeValues, values);
    QFETCH(QString, expected);
    QCOMPARE(MarqueeAttributes(values), expected);
}

// ---- Loading and reading the values

// Each round trip starts from a dialog loaded with other values, so a control that setValues
// forgets shows up.
void MapsTest::areaValuesRoundTrip_data()
{
    // The rows cover both special kinds and the case with no shape, besides a dialog as it is
    // created.
    QTest::addColumn<AreaValues>("values");
    QTest::newRow("as created") << AreaValues{};
    QTest::newRow("everything set") << AreaValues{
        .src = u"a.htm"_s, .shape = u"polygon"_s, .coords = u"1,2,3"_s, .special = u"default"_s};
    QTest::newRow("no shape chosen") << AreaValues{.shape = {}, .special = u"nohref"_s};
}

void MapsTest::areaValuesRoundTrip()
{
    QFETCH(AreaValues, values);
    TAreaDialog& d = *test::dialog<TAreaDialog>();
    // Holds because init() made the dialog for this row. If it fails, the struct's defaults and
    // the dialog's starting state have drifted apart.
    QCOMPARE(d.values(), AreaValues{});
    d.setValues(
        AreaValues{.src = u"z"_s, .shape = u"circ"_s, .coords = u"9"_s, .special = u"nohref"_s});
    d.setValues(values);
    QCOMPARE(d.values(), values);
}

// An unlisted shape is shown in the box but counts as typed, so values() reports no shape: hexagon
// is visible and the field is empty.
void MapsTest::areaShapeNotListedIsTyped()
{
    TAreaDialog& d = *test::dialog<TAreaDialog>();
    d.setValues(AreaValues{.shape = u"hexagon"_s});
    QCOMPARE(d.ShapeComboBox->currentText(), u"hexagon"_s);
    QCOMPARE(d.values().shape, QString());
    // Picked from the list afterwards, an item counts again.
    d.ShapeComboBox->setCurrentIndex(3);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user. It is emitted by hand so that the dialog counts item 3, circle, as picked.
    emit d.ShapeComboBox->activated(3);
    QCOMPARE(d.values().shape, u"circle"_s);
}

void MapsTest::soundValuesRoundTrip_data()
{
    QTest::addColumn<SoundValues>("values");
    QTest::newRow("as created") << SoundValues{};
    // The count must come back as 2 although Infinite is on. If loading ran the tick's click
    // handler, the Loop box would read infinite instead.
    QTest::newRow("everything set")
        << SoundValues{.sound = u"a.wav"_s, .loop = u"2"_s, .infinite = true};
    QTest::newRow("a count") << SoundValues{.loop = u"7"_s};
}

void MapsTest::soundValuesRoundTrip()
{
    QFETCH(SoundValues, values);
    TSoundDialog& d = *test::dialog<TSoundDialog>();
    QCOMPARE(d.values(), SoundValues{});
    // The first load leaves a name and a count in the boxes, so the row with default values also
    // shows that loading can empty them.
    d.setValues(SoundValues{.sound = u"z.mid"_s, .loop = u"9"_s, .infinite = false});
    d.setValues(values);
    QCOMPARE(d.values(), values);
}

void MapsTest::marqueeValuesRoundTrip_data()
{
    QTest::addColumn<MarqueeValues>("values");
    QTest::newRow("as created") << MarqueeValues{};
    // The flags go with texts that a click would have changed: 3 and 4 must not gain a percent
    // sign, 7 must not turn into infinite, and the background tick must not open the picker.
    QTest::newRow("everything set: ticks add nothing, show no picker")
        << MarqueeValues{.align = u"bottom"_s,
                         .behavior = u"scroll"_s,
                         .direction = u"left"_s,
                         .hSpace = u"1"_s,
                         .vSpace = u"2"_s,
                         .height = u"3"_s,
                         .heightPercent = true,
                         .width = u"4"_s,
                         .widthPercent = true,
                         .scrollAmount = u"5"_s,
                         .scrollDelay = u"6"_s,
                         .loop = u"7"_s,
                         .infinite = true,
                         .bgColor = true,
                         .panelColor = clFuchsia};
    // The first load and the row above both use left; right differs from that, so it shows that
    // the direction is really loaded.
    QTest::newRow("direction alone") << MarqueeValues{.direction = u"right"_s};
}

void MapsTest::marqueeValuesRoundTrip()
{
    QFETCH(MarqueeValues, values);
    TMarqueeDialog& d = *test::dialog<TMarqueeDialog>();
    QCOMPARE(d.values(), MarqueeValues{});
    // No showing is expected: a picker opened by setValues would be reported.
    Showings showings(Answers{});
    // The ticks are off and the text boxes hold 9, which no row uses, so a box or tick left over
    // from this load differs from the values set everywhere in the full row.
    d.setValues(MarqueeValues{.align = u"top"_s,
                              .behavior = u"slide"_s,
                              .direction = u"left"_s,
                              .hSpace = u"9"_s,
                              .vSpace = u"9"_s,
                              .height = u"9"_s,
                              .heightPercent = false,
                              .width = u"9"_s,
                              .widthPercent = false,
                              .scrollAmount = u"9"_s,
                              .scrollDelay = u"9"_s,
                              .loop = u"9"_s,
                              .infinite = false,
                              .bgColor = false,
                              .panelColor = clTeal});
    d.setValues(values);
    QCOMPARE(d.values(), values);
    // Checked last, so that both loads count: neither the values set first nor the row's own may
    // bring up a dialog.
    QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
}

// Creates the application object that the dialogs need before the first init() runs.
QTEST_MAIN(MapsTest)
#include "test_maps.moc"
