// The image-map editor: the opening steps and the initial picture's check, drawing by mouse events
// on the picture (anchor, move, discard, record; drags in every direction; both shapes; empty
// figures ignored) and the lines each mode writes, the five-line example with circles as centre
// and radius, the window laid out around the picture at every opening and kept on the screen, the
// text box's look, and OK saving the map file with CR LF.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "imaging/ImageMan.h"
#include "imaging/MapDefDlg.h"
#include "imaging/MapDrawLabel.h"
#include "imaging/MapEditDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tests/common/SeamScript.h"
#include "tests/imaging/GifFiles.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace vek;
using vek::test::GifShape;
using vek::test::makeGif;
using vek::test::SeamScript;
using vek::test::writeFile;

namespace
{

// Takes the three values the tests vary; the remaining members of GifShape keep their defaults, so
// a test that needs another one, such as screen, sets it on the result.
GifShape gif(int w, int h, int colors)
{
    GifShape s;
    s.width = w;
    s.height = h;
    s.colors = colors;
    return s;
}

// Delivers one event to the widget with `at` in the widget's own coordinates. sendEvent() returns
// after the event has been handled, so an area dialog that a right release brings up has been
// answered by the time this returns, and the caller can check the text box at once.
void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // Qt reports the pressed button among the held ones at a press and no longer at its release.
    // Moves are sent with nothing held, so a pending figure has to follow the pointer without a
    // button being down.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Mouse events on the drawing label: "L" left down, "l" left up, "M" move, "R" right down and up,
// "r" right up alone, "C" middle down and up, each with "x,y".
void play(QWidget* label, const QString& events)
{
    for (const QString& token : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "L10,20" gives the letter L and the pair "10" and "20"; a token without a comma would
        // have no second part to read.
        const QStringList xy = token.mid(1).split(QLatin1Char(','));
        const QPoint at(xy.at(0).toInt(), xy.at(1).toInt());
        switch (token.at(0).toLatin1()) {
        case 'L':
            mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, at);
            break;
        case 'l':
            mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, at);
            break;
        case 'M':
            mouse(label, QEvent::MouseMove, Qt::NoButton, at);
            break;
        case 'R':
            mouse(label, QEvent::MouseButtonPress, Qt::RightButton, at);
            mouse(label, QEvent::MouseButtonRelease, Qt::RightButton, at);
            break;
        case 'r':
            mouse(label, QEvent::MouseButtonRelease, Qt::RightButton, at);
            break;
        case 'C':
            mouse(label, QEvent::MouseButtonPress, Qt::MiddleButton, at);
            mouse(label, QEvent::MouseButtonRelease, Qt::MiddleButton, at);
            break;
        default:
            // Stops the playing here and marks the running test as failed, so a mistyped letter in
            // a data row cannot pass unnoticed.
            QFAIL("unknown mouse event");
        }
    }
}

// Splits the box's text at line feeds. Text ending in a line feed yields one empty piece at the
// end, which is dropped: "a\nb\n" gives a and b, and an empty box gives an empty list. Just one
// such piece is removed, so a stray blank line still shows up in a comparison.
QStringList lines(const TMemo* memo)
{
    QStringList out = memo->text().split(QLatin1Char('\n'));
    if (out.last().isEmpty()) out.removeLast();
    return out;
}

// The pixels where the label's canvas differs from the picture.
QList<QPoint> changed(const TMapEditDlg& ed)
{
    // A GIF is read with a colour table or with transparency; in RGB32 pixel() yields opaque
    // colours, which can be compared directly with those of the canvas.
    const QImage picture = ed.MapImage->image().convertToFormat(QImage::Format_RGB32);
    const QImage& canvas = ed.Image1->canvas();
    QList<QPoint> out;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != picture.pixel(x, y)) out << QPoint(x, y);
    return out;
}

// Where the picture control stands in the editor's window, as shown (a hidden scroll area has not
// placed its contents yet).
QRect pictureRect(TMapEditDlg& ed)
{
    const bool shown = ed.isVisible();
    ed.show();
    // The empty rectangle equals none of the expected ones, so a window that does not come up
    // fails the caller's comparison.
    if (!QTest::qWaitForWindowExposed(&ed)) return {};
    const QRect r(ed.MapImage->mapTo(&ed, QPoint()), ed.MapImage->size());
    if (!shown) ed.hide();
    return r;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and does so
// again for each row of the matching _data slot. A test opens the editor with open(), queues
// dialog answers with answerAreas(), sends mouse events with play() and then reads the text box or
// the canvas. The forms are new for each run, but the test object itself is shared by the whole
// run, so whatever is stored in its members has to be reset in init().
class MapEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deliveredPicturePassesTheCheck();
    void initialPicture_data();
    void initialPicture();
    void openingByMode_data();
    void openingByMode();

    void drawing_data();
    void drawing();
    void areaDialogForEachFigure_data();
    void areaDialogForEachFigure();
    void outlineShowsWhatIsWritten_data();
    void outlineShowsWhatIsWritten();
    void discardedAndRecordedFigures();
    void examplesOfBothModes();
    void shapeFollowsTheGroup();
    void emptyFiguresAreIgnored_data();
    void emptyFiguresAreIgnored();

    void openedPictureLayout_data();
    void openedPictureLayout();
    void layoutFollowsThePictureAtEveryOpening();
    void largePictureScrollsInsideTheScreen();
    void unreadablePictureKeepsTheLayout_data();
    void unreadablePictureKeepsTheLayout();
    void textBoxLook();

    void okSavesTheMapFile();
    void saveCancelledStillCloses();
    void saveFailureIsReported();
    void linesStayFromOneShowingToTheNext();
    void keyboard();

private:
    // Opens the editor as execute() does, answering the map name box with `name`.
    void open(int mode, const QString& name = QStringLiteral("MAP1"));
    // Answers for the area dialog: "src" or "src|comment", "cancel" for Cancel.
    void answerAreas(const QStringList& answers);

    std::unique_ptr<QTemporaryDir> m_dir; // a new folder for each test
    // Scripted answers and records for the seams: dialogs and fileNames are queues that the tests
    // fill, while messages, proposedNames and wrongDialogs are read back. fileNames takes an empty
    // string for Cancel.
    SeamScript m_script;
    QStringList m_inputs; // the map name boxes shown: "caption|prompt|value"
    // For each area dialog answered: its comment box as it opened, and the note under the
    // address after the address was typed ("" when none shows).
    QStringList m_commentsShown;
    QStringList m_notes;
};

// Builds a fresh folder with the delivered picture and a fresh pair of dialogs. A failed check
// here makes Qt Test skip the test body, so the tests can rely on the folder and the picture being
// there.
void MapEditTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(VEK_ASSETS "/vek.gif"),
                        m_dir->filePath(QStringLiteral("vek.gif"))));
    // Both dialogs have to be in their slots before the editor is opened: the opening changes the
    // comment box of the area dialog as well as the editor's own controls.
    formSlot<TMapDefDlg>() = new TMapDefDlg;
    formSlot<TMapEditDlg>() = new TMapEditDlg;
    // Points the editor at the test's folder for its initial picture, so that a test can replace
    // or remove "vek.gif" without touching the delivered file.
    test::dialog<TMapEditDlg>()->PictureFolders = {m_dir->path()};
    // Replaces the script of the previous test, with its left-over answers and recorded messages,
    // before its handlers are installed.
    m_script = SeamScript();
    m_script.install();
    m_inputs.clear();
    m_commentsShown.clear();
    m_notes.clear();
}

// Takes the handlers away before the forms. Some tests install handlers that refer to their own
// local variables, which no longer exist at this point.
void MapEditTest::cleanup()
{
    seam::resetAll();
    delete formSlot<TMapEditDlg>();
    delete formSlot<TMapDefDlg>();
    // Leaves no pointer to a deleted form in the slots; init() fills them again for the next test.
    formSlot<TMapEditDlg>() = nullptr;
    formSlot<TMapDefDlg>() = nullptr;
    // Whatever else a test wrote goes with the folder, which QTemporaryDir removes when init()
    // replaces it or when the test object is destroyed.
    QFile::remove(m_dir->filePath(QStringLiteral("vek.gif")));
}

// Calls FormActivate() directly, so the opening steps run without a visible window or a modal
// loop; tests that need real placement show the window themselves. The mode has to be set first,
// because it decides the proposed name, the opening line and the state of the comment box.
void MapEditTest::open(int mode, const QString& name)
{
    // The name is captured by value because the handler stays installed after this function
    // returns.
    seam::setInputHandler([this, name](const QString& c, const QString& p, const QString& v) {
        // Recorded as one string, for example "Map Name|Define a map name|MAP1", so that a test
        // can compare the whole box, and can see from the count whether it was shown at all.
        m_inputs << c + QLatin1Char('|') + p + QLatin1Char('|') + v;
        return seam::InputAnswer{true, name};
    });
    test::dialog<TMapEditDlg>()->MapMode = mode;
    test::dialog<TMapEditDlg>()->FormActivate();
}

// Queues one handler for each answer, used up in order as figures are finished. Nothing is checked
// here; the tests look afterwards whether the queue is empty, which tells that enough dialogs came
// up.
void MapEditTest::answerAreas(const QStringList& answers)
{
    for (const QString& a : answers) {
        if (a == QLatin1String("cancel")) {
            m_script.dialogs.push_back(test::cancel<TMapDefDlg>());
            continue;
        }
        // "b.htm" gives one part and leaves the comment box as the dialog opened it, while
        // "b.htm|" gives two and sets the comment to an empty string. The first form therefore
        // reveals a comment carried over from an earlier figure.
        const QStringList parts = a.split(QLatin1Char('|'));
        // The parts are captured by value, since the handler runs later, when the dialog is shown.
        m_script.dialogs.push_back(test::ok<TMapDefDlg>([this, parts](TMapDefDlg& def) {
            // Read before anything is typed, so it records what the editor put into the box and
            // not this handler's own text.
            m_commentsShown << def.CommentEdit->text();
            def.SrcEdit->setText(parts.at(0));
            // Setting the address above may show or hide the note, so it is read afterwards.
            // isVisibleTo() asks whether the label would show if the dialog did, which gives an
            // answer even when the dialog is not on the screen.
            m_notes << (def.BlankLabel->isVisibleTo(&def) ? def.BlankLabel->text() : QString());
            if (parts.size() > 1) def.CommentEdit->setText(parts.at(1));
        }));
    }
}

// Ties the delivered picture to the constants the editor compares it with. If one were changed
// without the other, the editor would open with drawing disabled and, as the rows of
// initialPicture() show, without a message.
void MapEditTest::deliveredPicturePassesTheCheck()
{
    TImageMan control;
    QVERIFY(control.setPicture(QStringLiteral(VEK_ASSETS "/vek.gif")));
    QCOMPARE(control.ImageWidth(), TMapEditDlg::InitialWidth);
    QCOMPARE(control.ImageHeight(), TMapEditDlg::InitialHeight);
    QCOMPARE(control.ImageColors(), TMapEditDlg::InitialColors);
}

void MapEditTest::initialPicture_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the file "vek.gif"; empty: no such file
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("messages");

    // There are two kinds of refusal: a file that is missing or cannot be read brings the message,
    // while a readable picture of another width, height or number of colours disables the controls
    // silently.
    const QStringList none;
    const QStringList missing{QStringLiteral("Atention!!!!|Cannot find initial image!")};
    // "copy" is a marker and not file contents: the test then leaves the picture that init() put
    // into the folder.
    QTest::newRow("the delivered picture") << QByteArray("copy") << true << none;
    QTest::newRow("same size and colours") << makeGif(gif(320, 200, 16)) << true << none;
    QTest::newRow("missing") << QByteArray() << false << missing;
    QTest::newRow("unreadable") << QByteArray("GIF89a broken") << false << missing;
    QTest::newRow("another width") << makeGif(gif(321, 200, 16)) << false << none;
    QTest::newRow("another height") << makeGif(gif(320, 199, 16)) << false << none;
    QTest::newRow("other colours") << makeGif(gif(320, 200, 256)) << false << none;
}

// Prepares "vek.gif" as the row wants it, opens the editor and checks the messages, the enabled
// controls and whether the name was asked. The file has to be changed before open(), which is when
// it is read.
void MapEditTest::initialPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, enabled);
    QFETCH(QStringList, messages);
    const QString path = m_dir->filePath(QStringLiteral("vek.gif"));
    if (bytes != "copy") {
        // The copy made by init() goes first in either case; with empty bytes nothing is written
        // in its place, which makes the "missing" row.
        QFile::remove(path);
        if (!bytes.isEmpty()) QVERIFY(writeFile(path, bytes));
    }
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode);
    QCOMPARE(m_script.messages, messages);
    for (QWidget* w : std::initializer_list<QWidget*>{ed->OKBtn, ed->FileSaveBtn, ed->FileOpenBtn,
                                                      ed->TypeRadioGroup, ed->Image1})
        QCOMPARE(w->isEnabled(), enabled);
    // Cancel stays usable even when the picture was refused, so the user can still leave the
    // editor.
    QVERIFY(ed->CancelBtn->isEnabled());
    // The name is asked only when drawing is possible.
    QCOMPARE(m_inputs.size(), enabled ? 1 : 0);
}

// The proposed name, the opening line, the save button and the comment box depend on the mode.
// Client-side mode starts the box with a map tag; map-file mode adds no line of its own.
void MapEditTest::openingByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");     // the answer in the map name box
    QTest::addColumn<QString>("proposed"); // what the box proposed
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("saveShown");
    QTest::addColumn<bool>("commentEnabled");
    QTest::addColumn<QString>("earlier"); // lines an earlier showing left in the text box

    const QString mapFileLines = QStringLiteral("#top\nrect a.htm 10,20 110,80\n");
    QTest::newRow("client-side") << int(TMapEditDlg::ClientSideMode) << "MAP1"
                                 << "MAP1" << QStringList{QStringLiteral("<map name=MAP1>")}
                                 << false << false << QString();
    // The name goes into the tag as typed, with its blank and without quotes.
    QTest::newRow("client-side, name unquoted")
        << int(TMapEditDlg::ClientSideMode) << "my map"
        << "MAP1" << QStringList{QStringLiteral("<map name=my map>")} << false << false
        << QString();
    // An empty name drops the whole name attribute instead of writing one without a value.
    QTest::newRow("client-side, empty name")
        << int(TMapEditDlg::ClientSideMode) << ""
        << "MAP1" << QStringList{QStringLiteral("<map>")} << false << false << QString();
    // Lines of the map-file form do not belong in a client-side map, so this opening clears the
    // box before it writes the map tag.
    QTest::newRow("client-side after map-file lines: an empty box first")
        << int(TMapEditDlg::ClientSideMode) << "MAP1"
        << "MAP1" << QStringList{QStringLiteral("<map name=MAP1>")} << false << false
        << mapFileLines;
    QTest::newRow("map file") << int(TMapEditDlg::MapFileMode) << "x.map"
                              << "NONAME.MAP" << QStringList() << true << true << QString();
    // Map-file mode keeps what an earlier showing left, so that a user can add to the same map.
    QTest::newRow("map file keeps earlier lines")
        << int(TMapEditDlg::MapFileMode) << "x.map"
        << "NONAME.MAP"
        << QStringList{QStringLiteral("#top"), QStringLiteral("rect a.htm 10,20 110,80")} << true
        << true << mapFileLines;
}

void MapEditTest::openingByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, proposed);
    QFETCH(QStringList, lines);
    QFETCH(bool, saveShown);
    QFETCH(bool, commentEnabled);
    QFETCH(QString, earlier);
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    // The earlier lines and the old comment are set before the opening, because it is the opening
    // that keeps or clears them.
    ed->Memo1->setText(earlier);
    test::dialog<TMapDefDlg>()->CommentEdit->setText(QStringLiteral("old"));
    open(mode, name);
    QCOMPARE(m_inputs, QStringList{QStringLiteral("Map Name|Define a map name|") + proposed});
    QCOMPARE(ed->MapName, name);
    // The leading colons reach the helper function, as the fetched local variable of the same name
    // hides it here.
    QCOMPARE(::lines(ed->Memo1), lines);
    // The editor is not shown in this test, so isVisible() would be false for every control;
    // isVisibleTo() tells whether the button itself was hidden.
    QCOMPARE(ed->FileSaveBtn->isVisibleTo(ed), saveShown);
    QCOMPARE(test::dialog<TMapDefDlg>()->CommentEdit->isEnabled(), commentEnabled);
    // Client-side opening empties the comment box as well as disabling it. Map-file opening leaves
    // the old text at this point; areaDialogForEachFigure() shows that it is gone by the time the
    // area dialog comes up.
    QCOMPARE(test::dialog<TMapDefDlg>()->CommentEdit->text(),
             commentEnabled ? QStringLiteral("old") : QString());
    if (mode == TMapEditDlg::MapFileMode)
        QCOMPARE(ed->windowTitle(), QStringLiteral("NCSA Map Edit"));
}

// Each row gives the mouse events, the answers for the dialogs they bring up and the lines
// expected. Client-side rows leave out the opening map tag, which the test takes off before
// comparing.
void MapEditTest::drawing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("circ");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("areas"); // the area dialog's answers, in order
    QTest::addColumn<QStringList>("lines"); // the lines after the opening line

    const int client = TMapEditDlg::ClientSideMode;
    const int file = TMapEditDlg::MapFileMode;
    // Makes a string list from plain literals, so that the rows stay short.
    const auto L = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* s : l)
            out << QString::fromUtf8(s);
        return out;
    };
    QTest::newRow("rectangle") << client << false << "L10,20 M50,50 M110,80 R110,80" << L({"a.htm"})
                               << L({"<area shape=Rect  coords=\"10,20,110,80\" href=a.htm>"});
    // Client-side rectangles keep the order in which they were drawn: the anchor 110,80 comes
    // first, although it is the lower right corner.
    QTest::newRow("right to left, bottom to top: unsorted")
        << client << false << "L110,80 M60,40 M10,20 R10,20" << L({"a.htm"})
        << L({"<area shape=Rect  coords=\"110,80,10,20\" href=a.htm>"});
    // The last move was at 30,30, but the figure ends where the right button goes up, at 40,45.
    QTest::newRow("the release point is the second corner")
        << client << false << "L10,20 M30,30 R40,45" << L({"a.htm"})
        << L({"<area shape=Rect  coords=\"10,20,40,45\" href=a.htm>"});
    // The box from 150,30 to 200,90 has its centre at 175,60. Its sides are 50 and 60, and the
    // radius is half the shorter one, 25, so the circle stays inside the box.
    QTest::newRow("circle: centre and radius of the inscribed circle")
        << client << true << "L150,30 M200,90 R200,90" << L({"b.htm"})
        << L({"<area shape=circ  coords=\"175,60,25\" href=b.htm>"});
    QTest::newRow("circle dragged upwards to the left")
        << client << true << "L200,90 M150,30 R150,30" << L({"b.htm"})
        << L({"<area shape=circ  coords=\"175,60,25\" href=b.htm>"});
    // The box from 10,10 to 41,20 has its centre at 25.5,15, written 25,15. Its sides are 31 and
    // 10, so the radius is 5.
    QTest::newRow("circle, odd sides: halves rounded down")
        << client << true << "L10,10 M41,20 R41,20" << L({"c"})
        << L({"<area shape=circ  coords=\"25,15,5\" href=c>"});
    QTest::newRow("map file rectangle: lower case, two corners")
        << file << false << "L10,20 M110,80 R110,80" << L({"a.htm"})
        << L({"rect a.htm 10,20 110,80"});
    // Unlike client-side mode, map-file mode sorts the corners, so a drag from 110,80 back to
    // 10,20 is written as if it had been drawn the other way.
    QTest::newRow("map file rectangle right to left, bottom to top: upper left first")
        << file << false << "L110,80 M60,40 R10,20" << L({"a.htm"})
        << L({"rect a.htm 10,20 110,80"});
    // The two coordinates are sorted separately: from 10,80 and 110,20 come the smaller values
    // 10,20 and the larger ones 110,80, neither of which is a point that was clicked.
    QTest::newRow("map file rectangle from the lower left: upper left first")
        << file << false << "L10,80 M60,40 R110,20" << L({"a"}) << L({"rect a 10,20 110,80"});
    // Map files take a point on the circle instead of a radius: centre 175,60 and radius 25 give
    // the rightmost point, 175 + 25 = 200, at the height of the centre.
    QTest::newRow("map file circle: centre and a point on the edge")
        << file << true << "L150,30 M200,90 R200,90" << L({"b.htm"})
        << L({"circle b.htm 175,60 200,60"});
    QTest::newRow("map file comment line first")
        << file << false << "L1,2 R3,4" << L({"a.htm|top"}) << L({"#top", "rect a.htm 1,2 3,4"});
    // The left down at 55,65 ends the pending figure and does not start another, so the move to
    // 70,70 has no figure to stretch. The left down at 5,6 is the new anchor.
    QTest::newRow("second left down discards; the next one anchors")
        << client << false << "L10,20 M50,60 L55,65 M70,70 L5,6 M7,8 R7,8" << L({"a"})
        << L({"<area shape=Rect  coords=\"5,6,7,8\" href=a>"});
    // The right button comes up with no figure pending. The row queues no answer and expects no
    // line, so nothing may be recorded.
    QTest::newRow("discarded figure records nothing")
        << client << false << "L10,20 M50,60 L50,60 R60,70" << QStringList() << QStringList();
    QTest::newRow("right up, left up and middle without a figure do nothing")
        << client << false << "r10,10 R10,10 l5,5 C5,5 M9,9" << QStringList() << QStringList();
    // The left button may come up again and the middle one may be clicked between the anchor and
    // the right release; the figure remains anchored at 10,10.
    QTest::newRow("middle and left up keep the figure pending")
        << client << false << "L10,10 C20,20 l20,20 M30,30 R30,30" << L({"a"})
        << L({"<area shape=Rect  coords=\"10,10,30,30\" href=a>"});
    QTest::newRow("cancelled area records nothing; the next figure does")
        << client << false << "L10,10 R20,20 L30,30 R40,40" << L({"cancel", "b"})
        << L({"<area shape=Rect  coords=\"30,30,40,40\" href=b>"});
    // A value with a blank needs quotes in HTML, since an unquoted one ends there. A quotation
    // mark inside the value is written as &quot; so that it does not end the value early.
    QTest::newRow("two areas, an address with a blank quoted")
        << client << false << "L1,1 R2,2 L3,3 R4,4" << L({"a b", "\"c\""})
        << L({"<area shape=Rect  coords=\"1,1,2,2\" href=\"a b\">",
              "<area shape=Rect  coords=\"3,3,4,4\" href=\"&quot;c&quot;\">"});
    QTest::newRow("addresses with > or =, or empty, quoted")
        << client << false << "L1,1 R2,2 L3,3 R4,4 L5,5 R6,6" << L({"a>b", "?x=1", ""})
        << L({"<area shape=Rect  coords=\"1,1,2,2\" href=\"a>b\">",
              "<area shape=Rect  coords=\"3,3,4,4\" href=\"?x=1\">",
              "<area shape=Rect  coords=\"5,5,6,6\" href=\"\">"});
    QTest::newRow("map file: a blank in the address written %20")
        << file << false << "L1,2 R3,4" << L({"my page.htm"}) << L({"rect my%20page.htm 1,2 3,4"});
    // Each blank becomes %20 and the tab %09. The percent sign of the %20 already there is left
    // alone, since escaping it again would give %2520 and so another address.
    QTest::newRow("map file circle: blanks and a tab, an earlier %20 kept")
        << file << true << "L150,30 M200,90 R200,90" << L({"a b\tc%20d.htm"})
        << L({"circle a%20b%09c%20d.htm 175,60 200,60"});
    // The second answer has no comment part, so "top" would be written twice if the comment box
    // were not emptied between figures.
    QTest::newRow("map file: a comment goes with its own figure only")
        << file << false << "L1,2 R3,4 L5,6 R7,8" << L({"a.htm|top", "b.htm"})
        << L({"#top", "rect a.htm 1,2 3,4", "rect b.htm 5,6 7,8"});
    // 300 letters without a blank: neither wrapping in the text box nor any fixed length may cut
    // or split the line that is recorded.
    const QString longSrc(300, QLatin1Char('u'));
    QTest::newRow("long address written whole")
        << file << false << "L1,1 R2,2" << QStringList{longSrc}
        << QStringList{QStringLiteral("rect ") + longSrc + QStringLiteral(" 1,1 2,2")};
}

// Opens in the row's mode, picks the shape, queues the answers and plays the events, then compares
// the lines. The shape is clicked after the opening, which reads the group itself.
void MapEditTest::drawing()
{
    QFETCH(int, mode);
    QFETCH(bool, circ);
    QFETCH(QString, events);
    QFETCH(QStringList, areas);
    QFETCH(QStringList, lines);
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(mode);
    (circ ? ed->CircRadio : ed->RectRadio)->click();
    answerAreas(areas);
    play(ed->Image1, events);
    // An answer left in the queue means that fewer dialogs came up than the row expects, even if
    // the lines happen to match.
    QVERIFY2(m_script.dialogs.empty(), "an area dialog was not shown");
    QCOMPARE(m_script.wrongDialogs, QStringList());
    QStringList all = ::lines(ed->Memo1);
    if (mode == TMapEditDlg::ClientSideMode)
        QCOMPARE(all.takeFirst(), QStringLiteral("<map name=MAP1>"));
    QCOMPARE(all, lines);
    // Whatever the row did, whether it recorded, cancelled or discarded, no figure may still be
    // pending at the end.
    QVERIFY(!ed->drawing());
}

// Looks at the area dialog itself, not at the lines written: the comment box as it opens, and the
// note that tells the user how a blank in the address will be written.
void MapEditTest::areaDialogForEachFigure_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("areas");    // the answers, "src|comment"
    QTest::addColumn<QStringList>("comments"); // the comment box as each dialog opened
    QTest::addColumn<QStringList>("notes");    // the note under the address, "" for none
    const QString note =
        QStringLiteral("A blank ends an address in a map file, so this one is written ");
    QTest::newRow("map file: the comment box empty each time, a blank noted")
        << int(TMapEditDlg::MapFileMode)
        << QStringList{QStringLiteral("a.htm|top"), QStringLiteral("my page.htm|second")}
        << QStringList{QString(), QString()}
        << QStringList{QString(), note + QStringLiteral("my%20page.htm")};
    QTest::newRow("client-side: no note, the address is quoted in the page")
        << int(TMapEditDlg::ClientSideMode) << QStringList{QStringLiteral("my page.htm")}
        << QStringList{QString()} << QStringList{QString()};
}

void MapEditTest::areaDialogForEachFigure()
{
    QFETCH(int, mode);
    QFETCH(QStringList, areas);
    QFETCH(QStringList, comments);
    QFETCH(QStringList, notes);
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    // Set before the opening, to show that a comment from earlier work does not reach the first
    // area dialog either.
    test::dialog<TMapDefDlg>()->CommentEdit->setText(QStringLiteral("from an earlier map"));
    open(mode);
    answerAreas(areas);
    // Draws one small figure per answer, side by side: 1,1 to 5,9, then 11,1 to 15,9. None is
    // empty, so each brings up its dialog.
    for (int i = 0; i < int(areas.size()); ++i)
        play(ed->Image1, QStringLiteral("L%1,1 R%2,9").arg(10 * i + 1).arg(10 * i + 5));
    QVERIFY2(m_script.dialogs.empty(), "an area dialog was not shown");
    QCOMPARE(m_commentsShown, comments);
    QCOMPARE(m_notes, notes);
}

void MapEditTest::outlineShowsWhatIsWritten_data()
{
    QTest::addColumn<bool>("circ");
    QTest::addColumn<QList<QPoint>>("on");  // pixels of the outline
    QTest::addColumn<QList<QPoint>>("off"); // pixels that stay the picture's

    // Box from (150,30) to (200,90): the rectangle's edges, or the circle centred (175,60)
    // with radius 25 touching the box's left and right sides only.
    QTest::newRow("rectangle") << false << QList<QPoint>{{150, 30}, {200, 90}, {175, 30}, {150, 60}}
                               << QList<QPoint>{{175, 60}, {151, 31}, {201, 90}};
    // With centre 175,60 and radius 25 the outermost points are 150 and 200 across and 35 and 85
    // down. The box's own corners and its top edge at 175,30 must stay untouched, so neither the
    // box nor an ellipse filling it may be drawn.
    QTest::newRow("circle") << true << QList<QPoint>{{150, 60}, {200, 60}, {175, 35}, {175, 85}}
                            << QList<QPoint>{{150, 30}, {175, 30}, {175, 60}, {200, 90}};
}

// Compares the canvas with the picture pixel by pixel, to check that what the user sees is the
// figure that will be written, and that earlier stages of the drag leave no trace.
void MapEditTest::outlineShowsWhatIsWritten()
{
    QFETCH(bool, circ);
    QFETCH(QList<QPoint>, on);
    QFETCH(QList<QPoint>, off);
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::ClientSideMode);
    (circ ? ed->CircRadio : ed->RectRadio)->click();
    play(ed->Image1, QStringLiteral("L150,30"));
    QVERIFY(changed(*ed).isEmpty()); // nothing is drawn at the anchor
    // The box passes through two other sizes before it ends at 200,90. Each move has to take the
    // previous outline off before it draws the next.
    play(ed->Image1, QStringLiteral("M120,120 M170,50 M200,90"));
    const QList<QPoint> outline = changed(*ed);
    for (const QPoint& p : on)
        QVERIFY2(outline.contains(p),
                 qPrintable(QStringLiteral("not drawn at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : off)
        QVERIFY2(!outline.contains(p),
                 qPrintable(QStringLiteral("drawn at %1,%2").arg(p.x()).arg(p.y())));
    // Only the last figure is on the picture: drawing it once more gives the picture back.
    ed->Image1->invertFigure(circ ? ShapeCirc : ShapeRect, QPoint(150, 30), QPoint(200, 90));
    QVERIFY(changed(*ed).isEmpty());
}

// Tells apart the ways a figure can end: discarding takes its outline off the picture, while
// finishing it leaves the outline there whatever the area dialog returns.
void MapEditTest::discardedAndRecordedFigures()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::ClientSideMode);
    play(ed->Image1, QStringLiteral("L10,10 M60,40 M80,50"));
    QVERIFY(ed->drawing());
    QVERIFY(!changed(*ed).isEmpty());
    // This left down is at the point of the last move, so it is the second click itself that
    // discards the figure and not a change of position.
    play(ed->Image1, QStringLiteral("L80,50"));
    QVERIFY(!ed->drawing());
    QVERIFY(changed(*ed).isEmpty()); // discarded: the picture is back
    play(ed->Image1, QStringLiteral("M90,90"));
    QVERIFY(changed(*ed).isEmpty()); // no figure pending, moves draw nothing

    // A cancelled area leaves its figure drawn, as does a recorded one.
    answerAreas({QStringLiteral("cancel")});
    play(ed->Image1, QStringLiteral("L10,10 M60,40 R60,40"));
    const QList<QPoint> cancelled = changed(*ed);
    QVERIFY(!cancelled.isEmpty());
    answerAreas({QStringLiteral("a")});
    // This figure, 100,100 to 120,130, does not touch the cancelled one, 10,10 to 60,40, so its
    // outline can only add changed pixels.
    play(ed->Image1, QStringLiteral("L100,100 M120,130 R120,130"));
    QVERIFY(changed(*ed).size() > cancelled.size());
    QVERIFY(changed(*ed).contains(QPoint(10, 10)));
}

// Runs three whole sessions on the same pair of dialogs, so what one session leaves behind has to
// be cleared by hand before the next.
void MapEditTest::examplesOfBothModes()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    TMapDefDlg* def = test::dialog<TMapDefDlg>();
    open(TMapEditDlg::ClientSideMode);
    answerAreas({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
    play(ed->Image1, QStringLiteral("L10,20 M110,80 R110,80"));
    ed->CircRadio->click();
    play(ed->Image1, QStringLiteral("L150,30 M200,90 R200,90"));
    // The default address belongs to the whole map and not to one figure, so it is not written
    // until OK, followed by the closing tag.
    def->DefaultNameEdit->setText(QStringLiteral("c.htm"));
    ed->OKBtn->click();
    QCOMPARE(ed->result(), int(mrOk));
    QCOMPARE(
        lines(ed->Memo1),
        (QStringList{QStringLiteral("<map name=MAP1>"),
                     QStringLiteral("<area shape=Rect  coords=\"10,20,110,80\" href=a.htm>"),
                     QStringLiteral("<area shape=circ  coords=\"175,60,25\" href=b.htm>"),
                     QStringLiteral("<area shape=default href=c.htm>"), QStringLiteral("</map>")}));

    // Map-file mode: the same areas, the first with a comment; the comment box is enabled again.
    ed->Memo1->setText(QString());
    def->DefaultNameEdit->clear();
    open(TMapEditDlg::MapFileMode, QStringLiteral("x.map"));
    answerAreas({QStringLiteral("a.htm|top"), QStringLiteral("b.htm|")});
    ed->RectRadio->click();
    play(ed->Image1, QStringLiteral("L10,20 M110,80 R110,80"));
    def->CommentEdit->clear();
    ed->CircRadio->click();
    play(ed->Image1, QStringLiteral("L150,30 M200,90 R200,90"));
    QCOMPARE(lines(ed->Memo1),
             (QStringList{QStringLiteral("#top"), QStringLiteral("rect a.htm 10,20 110,80"),
                          QStringLiteral("circle b.htm 175,60 200,60")}));

    // Client-side, no default and no name: "<map>" first, "</map>" always last.
    ed->Memo1->setText(QString());
    open(TMapEditDlg::ClientSideMode, QString());
    ed->OKBtn->click();
    QCOMPARE(lines(ed->Memo1), (QStringList{QStringLiteral("<map>"), QStringLiteral("</map>")}));
}

void MapEditTest::shapeFollowsTheGroup()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    // setChecked() does not emit clicked(), so an editor that learned the shape from clicks alone
    // would still hold the rectangle here.
    ed->CircRadio->setChecked(true); // chosen without a click: the opening reads the group
    open(TMapEditDlg::ClientSideMode);
    // 2 stands for the circle and 1 for the rectangle.
    QCOMPARE(ed->shape(), 2);
    ed->RectRadio->click();
    QCOMPARE(ed->shape(), 1);
    // Changing the shape while a figure is pending does not change that figure.
    answerAreas({QStringLiteral("a")});
    // The shape is fixed when the figure is anchored. The click on the circle button between the
    // two moves applies to later figures, and the rectangle goes on to 40,40.
    play(ed->Image1, QStringLiteral("L10,10 M30,30"));
    ed->CircRadio->click();
    play(ed->Image1, QStringLiteral("M40,40 R40,40"));
    QCOMPARE(lines(ed->Memo1).last(),
             QStringLiteral("<area shape=Rect  coords=\"10,10,40,40\" href=a>"));
}

// A rectangle needs both a width and a height, and a circle a radius of at least one pixel after
// rounding.
void MapEditTest::emptyFiguresAreIgnored_data()
{
    QTest::addColumn<bool>("circ");
    QTest::addColumn<QString>("events");
    QTest::newRow("left then right click at one point") << false << "L300,10 R300,10";
    QTest::newRow("rectangle without width") << false << "L10,10 M10,50 R10,50";
    QTest::newRow("rectangle without height") << false << "L10,10 M60,10 R60,10";
    // The drag does draw an outline, but the release point replaces 60,40 as the second corner and
    // makes the figure empty, so that outline has to come off again.
    QTest::newRow("released on the anchor after a drag") << false << "L10,10 M60,40 R10,10";
    QTest::newRow("circle at one point") << true << "L300,10 R300,10";
    // The box from 10,10 to 11,40 is one pixel wide; half of that rounds down to a radius of 0.
    QTest::newRow("circle in a box one pixel wide") << true << "L10,10 M11,40 R11,40";
}

// Plays an empty figure and then a sound one in both modes. The first may not bring up a dialog,
// change the text or stay on the picture; the second shows that the editor goes on working.
void MapEditTest::emptyFiguresAreIgnored()
{
    QFETCH(bool, circ);
    QFETCH(QString, events);
    for (int mode : {int(TMapEditDlg::ClientSideMode), int(TMapEditDlg::MapFileMode)}) {
        TMapEditDlg* ed = test::dialog<TMapEditDlg>();
        // The same editor serves both passes, and the map-file pass would otherwise keep the lines
        // of the client-side one.
        ed->Memo1->setText(QString());
        open(mode);
        (circ ? ed->CircRadio : ed->RectRadio)->click();
        const QString before = ed->Memo1->text();
        const qsizetype lineCount = lines(ed->Memo1).size();
        bool asked = false;
        // A trap in the queue: if a dialog does come up, it is noted and cancelled, so the test
        // fails with a clear message instead of waiting for input.
        m_script.dialogs.push_back([&asked](QDialog&) {
            asked = true;
            return int(mrCancel);
        });
        play(ed->Image1, events);
        QVERIFY2(!asked, "the area dialog was shown for an empty figure");
        // The unused trap has to go, or it would cancel the dialog of the next figure instead of
        // letting the queued answer through. It also refers to a variable that ends with this
        // pass.
        m_script.dialogs.clear();
        QCOMPARE(ed->Memo1->text(), before);
        QVERIFY(!ed->drawing());
        QVERIFY(changed(*ed).isEmpty()); // its outline is taken off the picture
        QVERIFY2(ed->StatusLabel->text().contains(QStringLiteral("ignored")),
                 qPrintable(ed->StatusLabel->text()));
        // The next figure clears the word and is recorded as usual.
        answerAreas({QStringLiteral("a")});
        play(ed->Image1, QStringLiteral("L20,20"));
        QVERIFY(ed->StatusLabel->text().isEmpty());
        play(ed->Image1, QStringLiteral("M40,40 R40,40"));
        // The client-side pass starts with the map tag, the other with an empty box, so the count
        // is taken relative to the start. The answer has no comment, so one figure adds one line
        // in either mode.
        QCOMPARE(lines(ed->Memo1).size(), lineCount + 1);
    }
}

// The picture control is two pixels larger than the picture each way. Up to 367 wide it is centred
// in a window 375 wide; from 368 on it stands at the left edge and the window is the picture's
// width plus 6. Just past the limit this makes the window narrower: 366 + 6 = 372.
void MapEditTest::openedPictureLayout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("left");

    QTest::newRow("400 wide: at the left edge") << 400 << 150 << 406 << 0;
    QTest::newRow("200 wide: centred") << 200 << 100 << 375 << 83;
    QTest::newRow("365 wide: control 367, still centred") << 365 << 50 << 375 << 1;
    QTest::newRow("366 wide: control 368, at the left") << 366 << 50 << 372 << 0;
}

// Opens a second picture with the open button and checks the window, the control, the drawing
// label and its canvas against the row, then draws on the new picture.
void MapEditTest::openedPictureLayout()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, windowWidth);
    QFETCH(int, left);
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode);
    const QString file = m_dir->filePath(QStringLiteral("other.gif"));
    QVERIFY(writeFile(file, makeGif(gif(w, h, 4))));
    m_script.fileNames.push_back(file);
    ed->FileOpenBtn->click();
    QCOMPARE(m_script.proposedNames, QStringList{QStringLiteral("*.gif")});
    QCOMPARE(ed->width(), windowWidth);
    // The height follows the picture without a lower limit: 120 pixels are added to it for the
    // bars and margins.
    QCOMPARE(ed->height(), h + 120);
    // The top stays at 34 for the pictures of all the rows; just the left position depends on the
    // width.
    QCOMPARE(pictureRect(*ed), QRect(left, 34, w + 2, h + 2));
    QCOMPARE(ed->Image1->size(), QSize(w, h));
    QCOMPARE(ed->Image1->canvas().size(), QSize(w, h));
    QVERIFY(m_script.messages.isEmpty());
    // Drawing goes on on the new picture, in its coordinates.
    answerAreas({QStringLiteral("a")});
    // Drags to the last pixel of the new picture, 399,149 for the 400 by 150 one, so both the
    // drawing and the lines must use its size and not that of the initial picture.
    play(ed->Image1, QStringLiteral("L1,2 M%1,%2 R%1,%2").arg(w - 1).arg(h - 1));
    QCOMPARE(lines(ed->Memo1).last(), QStringLiteral("rect a 1,2 %1,%2").arg(w - 1).arg(h - 1));
}

void MapEditTest::unreadablePictureKeepsTheLayout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The frame is 4 by 4 but the GIF's logical screen is 5000 by 5000. The limit applies to the
    // screen, so a tiny file can still be refused, with the screen size in the message.
    GifShape huge = gif(4, 4, 4);
    huge.screen = QSize(5000, 5000);
    QTest::newRow("not a picture")
        << QByteArray("GIF89a not a picture") << "Cannot read file. Must be Interlaced!";
    QTest::newRow("a sound picture over the size limit")
        << makeGif(huge) << "The picture is too large (5000 x 5000 pixels).";
}

// Cancelling the file dialog and choosing a file that is refused must both leave the old picture
// and its layout in place; the second also brings a message.
void MapEditTest::unreadablePictureKeepsTheLayout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode);
    const QRect before = ed->MapImage->geometry();
    const QSize window = ed->size();
    const QString file = m_dir->filePath(QStringLiteral("bad.gif"));
    QVERIFY(writeFile(file, bytes));
    m_script.fileNames = {QString(), file}; // Cancel first, then the file refused
    ed->FileOpenBtn->click();
    // Checked between the two clicks, so that a message caused by Cancel is not mistaken for the
    // one that belongs to the refused file.
    QVERIFY(m_script.messages.isEmpty());
    ed->FileOpenBtn->click();
    QCOMPARE(m_script.messages, QStringList{QStringLiteral("Atention!!!!|") + message});
    QCOMPARE(ed->MapImage->geometry(), before);
    QCOMPARE(ed->size(), window);
    QCOMPARE(ed->MapImage->ImageWidth(), 320);
}

// Opens a wide picture between two openings of the editor, to see that the layout is computed
// again each time and not kept from the last picture.
void MapEditTest::layoutFollowsThePictureAtEveryOpening()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode);
    const QSize initial = ed->size();
    // 320 + 6 would be 326, so the window keeps its width of 375; the height is 200 + 120 = 320.
    QCOMPARE(initial, QSize(375, 320));
    QCOMPARE(pictureRect(*ed), QRect(23, 34, 322, 202));
    const QString file = m_dir->filePath(QStringLiteral("wide.gif"));
    QVERIFY(writeFile(file, makeGif(gif(400, 150, 4))));
    m_script.fileNames.push_back(file);
    ed->FileOpenBtn->click();
    QCOMPARE(ed->size(), QSize(406, 270));
    // The next opening shows the initial picture again, laid out for it, whatever the mode.
    for (int mode : {int(TMapEditDlg::ClientSideMode), int(TMapEditDlg::MapFileMode)}) {
        open(mode);
        QCOMPARE(ed->MapImage->ImageWidth(), TMapEditDlg::InitialWidth);
        QCOMPARE(ed->size(), initial);
        QCOMPARE(pictureRect(*ed), QRect(23, 34, 322, 202));
        QCOMPARE(ed->Image1->size(), QSize(TMapEditDlg::InitialWidth, TMapEditDlg::InitialHeight));
    }
}

// Unlimited, the window for this picture would be 1606 by 1320. It has to stop at the screen
// instead, with the picture scrolling inside it and both bars still in reach.
void MapEditTest::largePictureScrollsInsideTheScreen()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode);
    const QString file = m_dir->filePath(QStringLiteral("large.gif"));
    QVERIFY(writeFile(file, makeGif(gif(1600, 1200, 4))));
    m_script.fileNames.push_back(file);
    ed->FileOpenBtn->click();
    QVERIFY(m_script.messages.isEmpty());
    const QRect screen = ed->screen()->availableGeometry();
    // On a larger screen the window would fit and nothing would have to scroll, so the test would
    // pass without having checked anything.
    QVERIFY2(screen.width() < 1606 && screen.height() < 1320, "the test screen is too large");
    // The window, its frame included, stays on the screen.
    QVERIFY(ed->width() <= screen.width() && ed->height() <= screen.height());
    QVERIFY2(screen.contains(ed->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(ed->x())
                                                             .arg(ed->y())
                                                             .arg(ed->width())
                                                             .arg(ed->height())));
    // OK and Cancel are inside it.
    for (QWidget* b : {static_cast<QWidget*>(ed->OKBtn), static_cast<QWidget*>(ed->CancelBtn)})
        QVERIFY(ed->rect().contains(QRect(b->mapTo(ed, QPoint()), b->size())));
    // The picture scrolls between the bars, at its natural size, to its far corner.
    QCOMPARE(ed->Image1->size(), QSize(1600, 1200));
    // The scroll bars get their final ranges when the contents are laid out, which happens once
    // the window is shown.
    ed->show();
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    QScrollBar* across = ed->PictureArea->horizontalScrollBar();
    QScrollBar* down = ed->PictureArea->verticalScrollBar();
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    // The visible part of the picture and its last pixel, 1599,1199, are both mapped to the
    // window, so they can be compared although the label is larger than the viewport.
    const QRect seen(ed->PictureArea->viewport()->mapTo(ed, QPoint()),
                     ed->PictureArea->viewport()->size());
    const QPoint farCorner = ed->Image1->mapTo(ed, QPoint(1599, 1199));
    QVERIFY2(seen.contains(farCorner), "the picture's far corner cannot be scrolled into view");
    // The scrolling part has to end above the bottom bar, or the bar would cover the last rows of
    // the picture.
    QVERIFY(seen.bottom() < ed->BottomBar->mapTo(ed, QPoint()).y());
    ed->hide();
    // Back to a small picture at the next opening.
    open(TMapEditDlg::MapFileMode);
    QCOMPARE(ed->size(), QSize(375, 320));
}

// Checks colours by grabbing the widgets and reading single pixels at places where no text or
// control is drawn. The window has to be shown first, so that the scroll bars and the layout have
// settled.
void MapEditTest::textBoxLook()
{
    // The text box: button face, a vertical scroll bar, long lines wrapped (no horizontal scroll
    // bar).
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    QVERIFY(ed->Memo1->wordWrap());
    auto* area = qobject_cast<QAbstractScrollArea*>(ed->Memo1->editorWidget());
    QVERIFY(area);
    ed->show();
    QVERIFY(QTest::qWaitForWindowExposed(ed));
    ed->Memo1->setText(QStringLiteral("<map>"));
    // Layout changes arrive through the event loop, so the check is repeated for a while instead
    // of being made once.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible()); // shown even for one short line
    // The second line is one word of 300 letters. It can be wrapped only inside the word; wrapping
    // at blanks alone would need a horizontal scroll bar.
    ed->Memo1->setText(QStringLiteral("<map name=MAP1>\n") + QString(300, QLatin1Char('u')));
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(ed->Memo1->displayLineStarts(1).size() > 1);
    // Beside the short first line: the paper.
    const QImage shot = area->viewport()->grab().toImage();
    // The expected colour is taken from the palette, so the check holds under whatever style or
    // colours the tests run with.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QCOMPARE(QColor(shot.pixel(shot.width() - 3, 5)), face);
    // The bars around it have the button face too, the window around the picture dark grey.
    const QImage top = ed->TopBar->grab().toImage();
    QCOMPARE(QColor(top.pixel(top.width() / 2, top.height() / 2)), face);
    const QImage bottom = ed->BottomBar->grab().toImage();
    const QPoint free = ed->StatusLabel->geometry().center(); // the label is empty
    QCOMPARE(QColor(bottom.pixel(free)), face);
    // The point 2,40 lies below the top bar and left of the initial picture, which starts at
    // 23,34, so it shows the window's own background.
    const QImage around = ed->grab().toImage();
    QCOMPARE(QColor(around.pixel(2, 40)), QColor(0x80, 0x80, 0x80));
    ed->hide();
}

// Records two areas, clicks OK and compares the saved file byte by byte, line ends included; the
// text box separates lines with a bare line feed.
void MapEditTest::okSavesTheMapFile()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode, QStringLiteral("my.map"));
    answerAreas({QStringLiteral("a.htm|top"), QStringLiteral("b.htm|")});
    play(ed->Image1, QStringLiteral("L10,20 M110,80 R110,80"));
    test::dialog<TMapDefDlg>()->CommentEdit->clear();
    ed->CircRadio->click();
    play(ed->Image1, QStringLiteral("L150,30 M200,90 R200,90"));
    const QString file = m_dir->filePath(QStringLiteral("saved.map"));
    // The file exists already and is longer than the new text, so a save that wrote over it
    // without cutting it off would leave old bytes at the end.
    QVERIFY(writeFile(file, QByteArray("old contents that are longer than the new ones\r\n")));
    m_script.fileNames.push_back(file);
    ed->OKBtn->click();
    QCOMPARE(ed->result(), int(mrOk));
    // The name given at the opening is proposed as the file name.
    QCOMPARE(m_script.proposedNames, QStringList{QStringLiteral("my.map")});
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(),
             QByteArray("#top\r\nrect a.htm 10,20 110,80\r\ncircle b.htm 175,60 200,60\r\n"));
    // No line is added at OK in this mode.
    QCOMPARE(lines(ed->Memo1).size(), 3);
}

// Cancelling the save dialog that OK brings up does not keep the editor open: it closes with OK's
// result and the recorded lines remain in the text box.
void MapEditTest::saveCancelledStillCloses()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode);
    answerAreas({QStringLiteral("a")});
    play(ed->Image1, QStringLiteral("L1,1 R5,5"));
    m_script.fileNames.push_back(QString()); // Cancel
    ed->OKBtn->click();
    QCOMPARE(ed->result(), int(mrOk));
    QCOMPARE(lines(ed->Memo1), QStringList{QStringLiteral("rect a 1,1 5,5")});
    // The folder still holds just the initial picture, so not even an empty file was created.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("vek.gif")});
}

// Saves to a path that is a folder, which cannot be opened for writing whatever rights the test
// runs with. The message has to name the file that failed.
void MapEditTest::saveFailureIsReported()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    QStringList errors;
    open(TMapEditDlg::MapFileMode);
    // Set after open(), so that only messages from the saving are collected. It takes the place of
    // the script's handler until cleanup().
    seam::setMessageHandler(
        [&errors](const QString&, const QString& t, seam::BoxIcon) { errors << t; });
    const QString folder = m_dir->filePath(QStringLiteral("a folder.map"));
    QVERIFY(QDir().mkdir(folder));
    m_script.fileNames.push_back(folder);
    ed->FileSaveBtn->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("a folder.map")), qPrintable(errors.first()));
}

// Opens the same editor three times to see what carries over: the lines do, and the last map name
// becomes the next proposal, while a pending figure does not.
void MapEditTest::linesStayFromOneShowingToTheNext()
{
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    open(TMapEditDlg::MapFileMode, QStringLiteral("a.map"));
    answerAreas({QStringLiteral("a")});
    play(ed->Image1, QStringLiteral("L1,1 R5,5"));
    open(TMapEditDlg::MapFileMode, QStringLiteral("b.map"));
    QCOMPARE(m_inputs.last(), QStringLiteral("Map Name|Define a map name|a.map"));
    answerAreas({QStringLiteral("b")});
    play(ed->Image1, QStringLiteral("L2,2 R6,6"));
    QCOMPARE(lines(ed->Memo1),
             (QStringList{QStringLiteral("rect a 1,1 5,5"), QStringLiteral("rect b 2,2 6,6")}));
    // A figure left pending when the editor closed goes with the reloaded picture.
    play(ed->Image1, QStringLiteral("L10,10 M20,20"));
    open(TMapEditDlg::MapFileMode);
    QVERIFY(!ed->drawing());
    QVERIFY(changed(*ed).isEmpty());
}

// Checks the keys on both dialogs: where the focus starts, what Enter and Escape return, and the
// Tab order of the area dialog.
void MapEditTest::keyboard()
{
    using vek::test::pressInShownDialog;
    using vek::test::tabChain;
    TMapDefDlg* def = test::dialog<TMapDefDlg>();
    auto out = pressInShownDialog(*def, Qt::Key_Return);
    QVERIFY(out.focus);
    QCOMPARE(out.focus->objectName(), QStringLiteral("SrcEdit"));
    QCOMPARE(out.closedWith, int(mrOk));
    QCOMPARE(pressInShownDialog(*def, Qt::Key_Escape).closedWith, int(mrCancel));
    QStringList chain;
    // The modal handler is called in place of the dialog's own loop, so it can read the Tab order
    // from the dialog that execute() has prepared, and then end it as Cancel.
    seam::setModalHandler([&chain](QDialog& d) {
        chain = tabChain(d);
        return int(mrCancel);
    });
    def->execute();
    QCOMPARE(chain, (QStringList{QStringLiteral("SrcEdit"), QStringLiteral("URLbtn"),
                                 QStringLiteral("CommentEdit"), QStringLiteral("DefaultNameEdit"),
                                 QStringLiteral("SpeedButton1"), QStringLiteral("OKBtn"),
                                 QStringLiteral("CancelBtn")}));

    // The editor: the shape group has the focus; Enter is OK (here the save dialog, cancelled,
    // follows), Escape is Cancel.
    TMapEditDlg* ed = test::dialog<TMapEditDlg>();
    // Accepts the proposed map name; the editor asks for one at each of the two showings below.
    seam::setInputHandler([](const QString&, const QString&, const QString& v) {
        return seam::InputAnswer{true, v};
    });
    // Answers the file dialog with Cancel; as in saveCancelledStillCloses(), the editor still
    // closes with OK.
    seam::setFileHandler([](FileDialog&) { return false; });
    ed->MapMode = TMapEditDlg::MapFileMode;
    out = pressInShownDialog(*ed, Qt::Key_Return);
    QCOMPARE(out.focus, static_cast<QWidget*>(ed->RectRadio));
    QCOMPARE(out.closedWith, int(mrOk));
    QCOMPARE(pressInShownDialog(*ed, Qt::Key_Escape).closedWith, int(mrCancel));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(MapEditTest)
#include "test_mapedit.moc"
