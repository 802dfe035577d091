// The GIF viewer and its picture window: what the file controls list, selecting a file, the
// natural-size window following the selection (its minimum size, usable beside the modal viewer),
// Remove (OK, Cancel, failure, Cancel as the default), the full path given to callers, the state
// kept between showings, folders that vanish or cannot be read, and the keyboard.

#include "common/MemoFixture.h"
#include "imaging/DirectoryListBox.h"
#include "imaging/DriveComboBox.h"
#include "imaging/FileListBox.h"
#include "imaging/Form2.h"
#include "imaging/GifViewerDlg.h"
#include "imaging/ImageMan.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tests/imaging/GifFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace vek;
using vek::test::GifShape;
using vek::test::makeGif;
using vek::test::showActive;
using vek::test::tabChain;
using vek::test::writeFile;

namespace
{

// Drives the viewer dialog and its natural-size window against a fresh temporary folder of small
// GIFs. init() fills the folder, creates both forms, puts them in their form slots and installs
// handlers that record messages and questions in the fixture's lists; cleanup() undoes this. Tests
// then click, press keys or emit the controls' signals, and compare the forms with the files on
// disk and the recorded texts. Where execute() is called, a modal handler plays the user while the
// dialog counts as open.
GifShape sized(int w, int h)
{
    GifShape s;
    s.width = w;
    s.height = h;
    s.colors = 4;
    return s;
}

// Gives the texts in row order, so comparing with a list checks the sorting as well as the
// contents.
QStringList items(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Only the direct children are read, so a grandchild such as sub/deeper does not show up under the
// root folder.
QStringList subFolders(const QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

} // namespace

// One fixture serves all tests, but its contents are made anew for each run of a test function,
// data rows included. The two forms are plain pointers owned here and deleted in cleanup().
class GifViewerTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Held as a canonical path without a separator at its end; path() adds the separator, and
    // expected paths are built from it.
    QString root; // the folder the viewer shows
    TGifViewerDlg* viewer = nullptr;
    TForm2* window = nullptr;
    // Caption and text are joined by a bar, so one comparison covers both, as in
    // "Atention!!!!|Remove " followed by the path.
    QStringList messages; // "caption|text"
    QStringList questions;
    QList<int> defaults; // the default answer of each question
    // Read by the question handler at the time of the question, so a test may change it after
    // init() has installed the handler.
    int answer = mrOk;

    QString path(const QString& name) const { return root + QLatin1Char('/') + name; }

    // Selects a file as the author does with the mouse.
    void select(const QString& name)
    {
        // The name must match in full and in letter case: "B.GIF" is found, "b.gif" would not be.
        const QList<QListWidgetItem*> found =
            viewer->FileListBox1->findItems(name, Qt::MatchExactly);
        // A failed check returns only from this helper. The calling test is marked as failed but
        // carries on with its next statement.
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        const QRect r = viewer->FileListBox1->visualItemRect(found.first());
        // The click goes to the viewport because visualItemRect() is given in the viewport's
        // coordinates.
        QTest::mouseClick(viewer->FileListBox1->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(found.first()->isSelected());
    }

    // Asked anew at each use, because changing the folder also changes which item is current.
    QTreeWidgetItem* currentFolderItem() const { return viewer->DirectoryListBox1->currentItem(); }

private slots:
    void init();
    void cleanup();

    void captionsAndStartState();
    void listsTheFolder();
    void selectingAFileShowsIt();
    void keyboardSelectsFromTheFirstFile();
    void unreadableFileKeepsThePreview_data();
    void unreadableFileKeepsThePreview();
    void naturalSizeWindowFollowsTheSelection();
    void naturalSizeWindowSize_data();
    void naturalSizeWindowSize();
    void naturalSizeWindowBesideTheModalViewer();
    void naturalSizeReadErrorReported();
    void remove_data();
    void remove();
    void failedRemovalIsReported();
    void fullPath_data();
    void fullPath();
    void okWithoutSelection();
    void stateKeptBetweenShowings();
    void folderNavigation();
    void vanishedFolders();
    void unreadableFolder_data();
    void unreadableFolder();
    void driveBox();
    void keyboard_data();
    void keyboard();
    void tabOrder();
};

// Builds the state each test starts from: three names ending in gif, two files the mask must leave
// out, a visible and a hidden sub-folder, and a viewer already showing the folder with nothing
// selected.
void GifViewerTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // Resolves links in the temporary folder's path, so that comparisons are made with the real
    // path.
    root = QDir(dir->path()).canonicalPath();
    QVERIFY(writeFile(path(QStringLiteral("a.gif")), makeGif(sized(20, 10))));
    // The capital letters test both the mask and the sorting, which must ignore case.
    QVERIFY(writeFile(path(QStringLiteral("B.GIF")), makeGif(sized(8, 8))));
    // The name passes the mask but the bytes are no picture, so the file is listed and fails only
    // when it is selected.
    QVERIFY(writeFile(path(QStringLiteral("bad.gif")), QByteArray("no picture")));
    QVERIFY(writeFile(path(QStringLiteral("notes.txt")), QByteArray("x")));
    QVERIFY(writeFile(path(QStringLiteral("pic.png")), QByteArray("x")));
    QVERIFY(QDir(root).mkpath(QStringLiteral("sub/deeper")));
    QVERIFY(QDir(root).mkpath(QStringLiteral(".hidden")));
    QVERIFY(writeFile(path(QStringLiteral("sub/c.gif")), makeGif(sized(3, 3))));

    // The viewer is never handed the window directly; the form slot is the only link made between
    // the two here.
    formSlot<TForm2>() = window = new TForm2;
    formSlot<TGifViewerDlg>() = viewer = new TGifViewerDlg;
    viewer->setDirectory(root);
    messages.clear();
    questions.clear();
    defaults.clear();
    answer = mrOk;
    seam::setMessageHandler([this](const QString& c, const QString& t, seam::BoxIcon) {
        messages << c + QLatin1Char('|') + t;
    });
    // Records the question together with its default button, then replies. A question without the
    // warning icon gets -1 instead of the test's answer, so the icon is checked along the way.
    seam::setOkCancelHandler(
        [this](const QString& c, const QString& t, seam::BoxIcon icon, int defaultResult) {
            questions << c + QLatin1Char('|') + t;
            defaults << defaultResult;
            return icon == seam::BoxIcon::Warning ? answer : -1;
        });
}

// The handlers go first, as they capture this fixture. The slots are cleared so that they do not
// keep pointers to deleted forms, and the folder is removed last, when no form uses it any more.
void GifViewerTest::cleanup()
{
    seam::resetAll();
    delete viewer;
    delete window;
    formSlot<TGifViewerDlg>() = nullptr;
    formSlot<TForm2>() = nullptr;
    dir.reset();
}

// Checks the forms before any file is selected; showing a folder alone must not enable the picture
// buttons or fill the file label.
void GifViewerTest::captionsAndStartState()
{
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Image Viewer"));
    QStringList groups;
    for (const QGroupBox* g : viewer->findChildren<QGroupBox*>())
        groups << g->title();
    // findChildren() follows the object tree's order, so the titles are sorted to keep the check
    // independent of how the dialog is built. An ampersand sorts before letters, which puts
    // "Dri&ve" last.
    groups.sort();
    QCOMPARE(groups, (QStringList{QStringLiteral("&Arquivos"), QStringLiteral("&Diretório"),
                                  QStringLiteral("&Tipo"), QStringLiteral("Dri&ve")}));
    QCOMPARE(viewer->Label1->text(), QStringLiteral("*** Lê apenas Gifs Non-Interlaced"));
    QCOMPARE(viewer->BitBtn1->text(), QStringLiteral("Ok"));
    QCOMPARE(viewer->BitBtn2->text(), QStringLiteral("Cancela"));
    QCOMPARE(viewer->BitBtn3->text(), QStringLiteral("Help"));
    QVERIFY(!viewer->BitBtn3->isEnabled());
    QCOMPARE(viewer->NormalButton->toolTip(), QStringLiteral("Normal"));
    QCOMPARE(viewer->RemoveButton->toolTip(), QStringLiteral("Remove"));
    QVERIFY(!viewer->NormalButton->isEnabled());
    QVERIFY(!viewer->RemoveButton->isEnabled());
    QVERIFY(viewer->FileLabel1->text().isEmpty());
    QCOMPARE(viewer->FilterComboBox1->count(), 1);
    QCOMPARE(viewer->FilterComboBox1->itemText(0), QStringLiteral("Imagens (*.gif)"));
    QCOMPARE(viewer->FileListBox1->Mask(), QStringLiteral("*.gif"));
    // The preview: a single-line border, 185 x 129, the picture stretched into it.
    QCOMPARE(viewer->Image1->size(), QSize(185, 129));
    QCOMPARE(viewer->Image1->BorderStyle(), 1);
    // With automatic sizing off, the control keeps its 185 x 129 when a 20 x 10 picture is loaded.
    QVERIFY(!viewer->Image1->AutoSize());
    QCOMPARE(window->Image1->BorderStyle(), 0);
    QCOMPARE(window->Image1->pos(), QPoint(0, 0));
}

void GifViewerTest::listsTheFolder()
{
    // GIFs only, whatever the letter case, sorted without regard to it.
    QCOMPARE(
        items(viewer->FileListBox1),
        (QStringList{QStringLiteral("a.gif"), QStringLiteral("B.GIF"), QStringLiteral("bad.gif")}));
    // The folder is checked in three places that must agree: the viewer's own value, the label's
    // tool tip and the current item of the tree.
    QCOMPARE(viewer->Directory(), root);
    QCOMPARE(viewer->DirLabel2->toolTip(), root);
    QCOMPARE(TDirectoryListBox::itemPath(currentFolderItem()), root);
    // Sub-folders below the current folder, hidden ones left out; the chain above it up to the
    // drive's root.
    QCOMPARE(subFolders(currentFolderItem()), QStringList{QStringLiteral("sub")});
    // The first top-level item stands for the drive's root, and the current folder hangs somewhere
    // below it.
    const QTreeWidgetItem* top = viewer->DirectoryListBox1->topLevelItem(0);
    QCOMPARE(TDirectoryListBox::itemPath(top), viewer->DriveComboBox1->Drive());
    QCOMPARE(viewer->DriveComboBox1->Drive(),
             TDriveComboBox::driveOf(root, viewer->DriveComboBox1->drives()));
}

// A single click must update the label, the preview, the buttons and the file name given to
// callers, all without a message.
void GifViewerTest::selectingAFileShowsIt()
{
    select(QStringLiteral("a.gif"));
    QCOMPARE(viewer->FileLabel1->text(), QStringLiteral("a.gif"));
    QCOMPARE(viewer->Image1->Picture(), path(QStringLiteral("a.gif")));
    // The picture still reports its own width of 20 while the control stays 185 wide, so the
    // stretching is in the drawing only.
    QCOMPARE(viewer->Image1->ImageWidth(), 20);
    QCOMPARE(viewer->Image1->size(), QSize(185, 129));
    QVERIFY(viewer->NormalButton->isEnabled());
    QVERIFY(viewer->RemoveButton->isEnabled());
    QCOMPARE(viewer->FileName(), path(QStringLiteral("a.gif")));
    QVERIFY(messages.isEmpty());
    // Selecting alone does not open the natural-size window; that takes the Normal button.
    QVERIFY(!window->isVisible());
}

void GifViewerTest::keyboardSelectsFromTheFirstFile()
{
    // Keyboard focus needs an active window, so the viewer is really shown here, and the wait
    // below allows for focus arriving late.
    QVERIFY(showActive(*viewer));
    viewer->FileListBox1->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return viewer->FileListBox1->hasFocus(); }));
    QVERIFY(viewer->FileName().isEmpty()); // the focus alone selects nothing
    // The first Down must land on the first row, not skip to the second as it would if focusing
    // had already made the first row current.
    QTest::keyClick(viewer->FileListBox1, Qt::Key_Down);
    QCOMPARE(viewer->FileName(), path(QStringLiteral("a.gif")));
    QCOMPARE(viewer->Image1->Picture(), path(QStringLiteral("a.gif")));
    QTest::keyClick(viewer->FileListBox1, Qt::Key_Down);
    QCOMPARE(viewer->Image1->Picture(), path(QStringLiteral("B.GIF")));
    QVERIFY(viewer->FileListBox1->hasFocus());
    viewer->hide();
}

// Each row gives the bytes put into bad.gif and the message expected when it is selected.
void GifViewerTest::unreadableFileKeepsThePreview_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    GifShape huge = sized(4, 4);
    // Only the logical screen is huge; the picture inside stays 4 x 4. The file is therefore
    // small, and the size in the message, 5000 x 5000, is that of the screen.
    huge.screen = QSize(5000, 5000);
    QTest::newRow("not a GIF at all")
        << QByteArray("no picture") << "bad.gif is not a GIF picture.";
    QTest::newRow("empty") << QByteArray() << "bad.gif is not a GIF picture.";
    // The GIF signature is enough to get past the "not a GIF" message, so this row reaches the
    // failure in decoding.
    QTest::newRow("a GIF it cannot decode")
        << QByteArray("GIF89a not a picture") << "Cannot read file. Must be Interlaced!";
    QTest::newRow("a sound picture over the size limit")
        << makeGif(huge) << "The picture is too large (5000 x 5000 pixels).";
}

// After a failed read the two halves of the state part: the label and FileName() follow the
// selection to bad.gif, while the preview keeps the last picture that could be read, a.gif.
void GifViewerTest::unreadableFileKeepsThePreview()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // Only the contents change. The name is already in the list from init(), so the list needs no
    // update.
    QVERIFY(writeFile(path(QStringLiteral("bad.gif")), bytes));
    select(QStringLiteral("a.gif"));
    select(QStringLiteral("bad.gif"));
    QCOMPARE(messages, QStringList{QStringLiteral("Atention!!!!|") + message});
    QCOMPARE(viewer->FileLabel1->text(), QStringLiteral("bad.gif"));
    QCOMPARE(viewer->Image1->Picture(), path(QStringLiteral("a.gif")));
    QVERIFY(viewer->NormalButton->isEnabled());
    QVERIFY(viewer->RemoveButton->isEnabled());
    QCOMPARE(viewer->FileName(), path(QStringLiteral("bad.gif")));
}

// Follows the window through its states: opened by Normal, changed by a new selection, left alone
// by a file that fails, and closed.
void GifViewerTest::naturalSizeWindowFollowsTheSelection()
{
    select(QStringLiteral("a.gif"));
    viewer->NormalButton->click();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), path(QStringLiteral("a.gif")));
    QCOMPARE(window->Image1->size(), QSize(20, 10));
    QVERIFY(!window->Image1->AutoSize());

    // While it is open it follows the selection at once, showing each picture.
    select(QStringLiteral("B.GIF"));
    QCOMPARE(window->windowTitle(), path(QStringLiteral("B.GIF")));
    QCOMPARE(window->Image1->size(), QSize(8, 8));
    QCOMPARE(window->Image1->Picture(), path(QStringLiteral("B.GIF")));

    // An unreadable file is reported once, by the preview; the window keeps its picture.
    select(QStringLiteral("bad.gif"));
    // Both the preview and the open window show the selection, so without care the same failure
    // could be reported twice.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(window->windowTitle(), path(QStringLiteral("B.GIF")));
    QCOMPARE(window->Image1->size(), QSize(8, 8));

    // Closed, it no longer follows; it stays closed until Normal.
    window->close();
    select(QStringLiteral("a.gif"));
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), path(QStringLiteral("B.GIF")));
}

// Width and height are settled separately: each is the picture's own, but not less than the
// minimum.
void GifViewerTest::naturalSizeWindowSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("window"); // the inner area; the window manager adds the frame
    // Taken from the form's constants, so the rows follow a changed minimum as long as it stays
    // between the small and the large sizes used here.
    const QSize least(TForm2::MinimumWidth, TForm2::MinimumHeight);
    QTest::newRow("1 x 1: the minimum") << QSize(1, 1) << least;
    QTest::newRow("20 x 10: the minimum") << QSize(20, 10) << least;
    // Only the height is raised: 300 x 20 gives a width of 300 and the minimum height.
    QTest::newRow("wide and low") << QSize(300, 20) << QSize(300, least.height());
    QTest::newRow("narrow and tall") << QSize(30, 240) << QSize(least.width(), 240);
    QTest::newRow("larger: the picture") << QSize(260, 130) << QSize(260, 130);
}

void GifViewerTest::naturalSizeWindowSize()
{
    QFETCH(QSize, picture);
    // This local hides the member of the same name, so the form has to be written as this->window
    // in the rest of the test.
    QFETCH(QSize, window);
    QVERIFY(writeFile(path(QStringLiteral("p.gif")),
                      makeGif(sized(picture.width(), picture.height()))));
    // The file was written after init() had filled the list, so the list must be read again before
    // p.gif can be selected.
    viewer->FileListBox1->Update();
    select(QStringLiteral("p.gif"));
    viewer->NormalButton->click();
    QCOMPARE(this->window->size(), window);
    QCOMPARE(this->window->Image1->size(), picture);
    // The picture in the middle of the window, at its natural size.
    QCOMPARE(this->window->Image1->geometry().center(), this->window->rect().center());
    // The window does not keep the size of a larger picture shown before.
    select(QStringLiteral("B.GIF"));
    // The 8 x 8 picture brings the window back to the minimum in both directions, for instance
    // from 300 wide.
    QCOMPARE(this->window->size(), QSize(TForm2::MinimumWidth, TForm2::MinimumHeight));
}

void GifViewerTest::naturalSizeWindowBesideTheModalViewer()
{
    // The viewer shown modally, as the program shows it; the picture window opened from it
    // takes mouse input (it can be moved and closed) while the viewer is still open, and stays
    // open after it.
    select(QStringLiteral("a.gif"));
    // Set before show(), since a change of modality takes effect when the window is next shown.
    // Unlike an exec() call, show() returns at once and leaves the test free to click.
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    viewer->NormalButton->click();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    int presses = 0;
    // Counts mouse presses and returns false, so each event still reaches its receiver. Being a
    // local class it cannot have Q_OBJECT, but overriding eventFilter() does not need it.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) ++*count;
            return false;
        }
    } counter(&presses);
    window->installEventFilter(&counter);
    // Whether the click lands on the window or on the centred picture depends on the minimum size,
    // so both are watched.
    window->Image1->installEventFilter(&counter);
    // Sent to the window handle, not to the widget, so that it takes the path on which Qt holds
    // back input to windows blocked by a modal one.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(presses, 1);
    // The viewer itself still blocks the windows behind it.
    QWidget behind;
    behind.setWindowFlags(Qt::Window);
    behind.resize(50, 50);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    behind.installEventFilter(&counter);
    QTest::mouseClick(behind.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    // Still 1: the press on the ordinary window never arrived. Without this check, the earlier
    // count could also come from a viewer that is not modal at all.
    QCOMPARE(presses, 1);
    viewer->hide();
    QVERIFY(window->isVisible());
    window->removeEventFilter(&counter);
    window->Image1->removeEventFilter(&counter);
    behind.removeEventFilter(&counter);
    window->hide();
}

// Normal reads the file again on each click, so a file that was sound when selected can still fail
// here.
void GifViewerTest::naturalSizeReadErrorReported()
{
    select(QStringLiteral("a.gif"));
    viewer->NormalButton->click();
    // Kept to show that a failed read leaves the open window's size alone, along with its title
    // and picture.
    const QSize size = window->size();
    // The file turns unreadable behind the viewer's back.
    QVERIFY(writeFile(path(QStringLiteral("a.gif")), QByteArray("GIF89a")));
    viewer->NormalButton->click();
    QCOMPARE(messages.size(), 1);
    // Only the path and the colon are checked; what follows is the reason, which is not fixed
    // here.
    QVERIFY2(messages.first().contains(path(QStringLiteral("a.gif")) + QStringLiteral(": ")),
             qPrintable(messages.first()));
    QCOMPARE(window->windowTitle(), path(QStringLiteral("a.gif")));
    QCOMPARE(window->size(), size);
    QCOMPARE(window->Image1->size(), QSize(20, 10));
}

// The answers are cast to int because a data column accepts only values of its declared type.
void GifViewerTest::remove_data()
{
    QTest::addColumn<int>("reply");
    QTest::newRow("OK deletes") << int(mrOk);
    QTest::newRow("Cancel keeps") << int(mrCancel);
}

// Both answers run the same steps up to the question; the branches then compare the disk, the list
// and the selection.
void GifViewerTest::remove()
{
    QFETCH(int, reply);
    answer = reply;
    select(QStringLiteral("B.GIF"));
    viewer->RemoveButton->click();
    QCOMPARE(questions,
             QStringList{QStringLiteral("Atention!!!!|Remove ") + path(QStringLiteral("B.GIF"))});
    // Deleting cannot be undone: Enter answers Cancel.
    QCOMPARE(defaults, QList<int>{int(mrCancel)});
    QVERIFY(messages.isEmpty());
    if (reply == mrOk) {
        QVERIFY(!QFile::exists(path(QStringLiteral("B.GIF"))));
        // The list has been read again after the deletion, and nothing takes over the selection.
        QCOMPARE(items(viewer->FileListBox1),
                 (QStringList{QStringLiteral("a.gif"), QStringLiteral("bad.gif")}));
        QVERIFY(viewer->FileName().isEmpty());
    } else {
        QVERIFY(QFile::exists(path(QStringLiteral("B.GIF"))));
        QCOMPARE(items(viewer->FileListBox1).size(), 3);
        QCOMPARE(viewer->FileName(), path(QStringLiteral("B.GIF")));
    }
    // The preview shows the picture until another file is selected; the buttons stay enabled.
    QCOMPARE(viewer->Image1->Picture(), path(QStringLiteral("B.GIF")));
    QVERIFY(viewer->NormalButton->isEnabled());
    QVERIFY(viewer->RemoveButton->isEnabled());
    // With nothing selected, the buttons have nothing to act on and ask nothing.
    questions.clear();
    // Needed for the Cancel row, where B.GIF is still selected. The buttons stay enabled, so
    // click() does reach them and they must check for an empty name themselves.
    viewer->FileListBox1->selectName(QString());
    viewer->RemoveButton->click();
    viewer->NormalButton->click();
    QVERIFY(questions.isEmpty());
    QVERIFY(messages.isEmpty());
}

void GifViewerTest::failedRemovalIsReported()
{
    select(QStringLiteral("a.gif"));
    // The list is not told, so a.gif stays selected and Remove still has a name to ask about.
    QVERIFY(QFile::remove(path(QStringLiteral("a.gif")))); // gone before Remove gets to it
    viewer->RemoveButton->click();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(messages.size(), 1);
    // The line break ends the fixed part of the message; the reason after it is left out of the
    // comparison.
    QVERIFY2(messages.first().startsWith(QStringLiteral("Atention!!!!|Cannot remove ") +
                                         path(QStringLiteral("a.gif")) + QLatin1Char('\n')),
             qPrintable(messages.first()));
    // The list is read again even though the removal failed, so the missing file disappears from
    // it.
    QCOMPARE(items(viewer->FileListBox1),
             (QStringList{QStringLiteral("B.GIF"), QStringLiteral("bad.gif")}));
}

// The paths are only joined as text, so neither the folders nor the files have to exist.
void GifViewerTest::fullPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file in a folder") << "/home/web"
                                      << "logo.gif"
                                      << "/home/web/logo.gif";
    QTest::newRow("folder ending with its separator") << "/home/web/"
                                                      << "logo.gif"
                                                      << "/home/web/logo.gif";
    // Simply adding a separator here would give "//logo.gif".
    QTest::newRow("root folder: one separator") << "/"
                                                << "logo.gif"
                                                << "/logo.gif";
    QTest::newRow("drive root: one separator") << "C:/"
                                               << "LOGO.GIF"
                                               << "C:/LOGO.GIF";
    // An empty name gives an empty result, not the folder's path, so callers can tell that nothing
    // was chosen.
    QTest::newRow("nothing selected") << "/home/web"
                                      << ""
                                      << "";
}

void GifViewerTest::fullPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(TFileListBox::joinFileName(folder, name), expected);
}

// Ok is accepted with nothing selected, so a caller must look at FileName() as well as the result.
void GifViewerTest::okWithoutSelection()
{
    seam::setModalHandler([](QDialog&) { return int(mrOk); });
    QCOMPARE(viewer->execute(), int(mrOk));
    QVERIFY(viewer->FileName().isEmpty());
}

void GifViewerTest::stateKeptBetweenShowings()
{
    seam::setModalHandler([this](QDialog& d) {
        if (&d != viewer) return -1;
        // The signal is emitted directly, in place of the user's choice in the tree. The selection
        // that follows needs the new folder's list to be filled already.
        emit viewer->DirectoryListBox1->folderChosen(path(QStringLiteral("sub")));
        select(QStringLiteral("c.gif"));
        return int(mrCancel);
    });
    QCOMPARE(viewer->execute(), int(mrCancel));
    // A file made meanwhile is listed at the next showing; the rest is as it was left.
    QVERIFY(writeFile(path(QStringLiteral("sub/new.gif")), makeGif(sized(2, 2))));
    QString seenFolder, seenFile, seenPreview;
    QStringList seenItems;
    // This showing only looks. The values are copied out and compared later, because the checking
    // macros return without a value and cannot be used in a handler that returns an int.
    seam::setModalHandler([&](QDialog&) {
        seenFolder = viewer->Directory();
        seenFile = viewer->FileName();
        seenPreview = viewer->Image1->Picture();
        seenItems = items(viewer->FileListBox1);
        return int(mrOk);
    });
    QCOMPARE(viewer->execute(), int(mrOk));
    QCOMPARE(seenFolder, path(QStringLiteral("sub")));
    QCOMPARE(seenFile, path(QStringLiteral("sub/c.gif")));
    QCOMPARE(seenPreview, path(QStringLiteral("sub/c.gif")));
    // The new file has appeared although the folder did not change, and c.gif kept its selection
    // while the list was read again.
    QCOMPARE(seenItems, (QStringList{QStringLiteral("c.gif"), QStringLiteral("new.gif")}));
    QVERIFY(viewer->NormalButton->isEnabled());
}

// Goes down by an activated item and back up by the keyboard, checking that the folder, the file
// list and the tree move together.
void GifViewerTest::folderNavigation()
{
    select(QStringLiteral("a.gif"));
    // Into a sub-folder: its files, its own sub-folders, no selection.
    QTreeWidgetItem* sub = currentFolderItem()->child(0);
    emit viewer->DirectoryListBox1->itemActivated(sub, 0);
    QCOMPARE(viewer->Directory(), path(QStringLiteral("sub")));
    QCOMPARE(items(viewer->FileListBox1), QStringList{QStringLiteral("c.gif")});
    QCOMPARE(subFolders(currentFolderItem()), QStringList{QStringLiteral("deeper")});
    QVERIFY(viewer->FileName().isEmpty());
    // Back up through the chain with the keyboard: Enter opens the item and the dialog stays.
    QVERIFY(showActive(*viewer));
    viewer->DirectoryListBox1->setFocus();
    // Moving to the parent item changes nothing yet; the folder is opened by the key press.
    viewer->DirectoryListBox1->setCurrentItem(currentFolderItem()->parent());
    QTest::keyClick(viewer->DirectoryListBox1, Qt::Key_Return);
    // In a dialog, Return can also press the default button. The tree must use the key up itself,
    // or the viewer would close with Ok.
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->Directory(), root);
    QCOMPARE(items(viewer->FileListBox1).size(), 3);
    viewer->hide();
}

// Covers three moments at which a folder can be missing: when its item is chosen, when the viewer
// is shown again, and when a file listed from it is selected.
void GifViewerTest::vanishedFolders()
{
    // A folder removed while its item is shown: choosing it goes to what is left of its path.
    QTreeWidgetItem* sub = currentFolderItem()->child(0);
    QVERIFY(QDir(path(QStringLiteral("sub"))).removeRecursively());
    emit viewer->DirectoryListBox1->itemActivated(sub, 0);
    QCOMPARE(viewer->Directory(), root);
    // The current folder itself removed between showings: the next showing starts above it.
    QVERIFY(QDir(root).mkpath(QStringLiteral("gone/away")));
    viewer->setDirectory(path(QStringLiteral("gone/away")));
    // Removes two levels at once, so going up a single step from gone/away would not be enough to
    // reach an existing folder.
    QVERIFY(QDir(path(QStringLiteral("gone"))).removeRecursively());
    seam::setModalHandler([](QDialog&) { return int(mrCancel); });
    viewer->execute();
    QCOMPARE(viewer->Directory(), root);
    QCOMPARE(items(viewer->FileListBox1).size(), 3);
    // A file selected in a folder that has gone: reading it fails with the viewer's message.
    QVERIFY(QDir(root).mkpath(QStringLiteral("brief")));
    QVERIFY(writeFile(path(QStringLiteral("brief/x.gif")), makeGif(sized(2, 2))));
    viewer->setDirectory(path(QStringLiteral("brief")));
    // The list is not read again after this, so x.gif can still be clicked although it no longer
    // exists.
    QVERIFY(QDir(path(QStringLiteral("brief"))).removeRecursively());
    select(QStringLiteral("x.gif"));
    // A missing file gets the message for a failed decoding, not the one saying that it is not a
    // GIF picture.
    QCOMPARE(messages,
             QStringList{QStringLiteral("Atention!!!!|Cannot read file. Must be Interlaced!")});
}

// The reasons are the system's own error texts for these two cases, so the rows depend on the
// platform's wording.
void GifViewerTest::unreadableFolder_data()
{
    QTest::addColumn<QString>("name"); // what is chosen as a folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file in the folder's place") << "notes.txt"
                                                  << "Not a directory";
    QTest::newRow("a link to itself") << "loop"
                                      << "Too many levels of symbolic links";
}

void GifViewerTest::unreadableFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // The link's target is its own path, so following it never ends. It is made for both rows,
    // though only one uses it.
    QVERIFY(QFile::link(path(QStringLiteral("loop")), path(QStringLiteral("loop"))));
    select(QStringLiteral("a.gif"));
    emit viewer->DirectoryListBox1->folderChosen(path(name));
    QCOMPARE(messages, QStringList{QStringLiteral("Atention!!!!|Cannot read the folder ") +
                                   path(name) + QLatin1Char('\n') + reason});
    // The viewer stays where it was.
    QCOMPARE(viewer->Directory(), root);
    QCOMPARE(viewer->FileName(), path(QStringLiteral("a.gif")));
    QCOMPARE(items(viewer->FileListBox1).size(), 3);
}

void GifViewerTest::driveBox()
{
    const QStringList drives = viewer->DriveComboBox1->drives();
    QVERIFY(drives.contains(QStringLiteral("/")));
    // Both drives contain this path; the more specific one must win over "/".
    QCOMPARE(TDriveComboBox::driveOf(QStringLiteral("/media/usb/pics"),
                                     {QStringLiteral("/"), QStringLiteral("/media/usb")}),
             QStringLiteral("/media/usb"));
    // The text "/media/usb" begins this path too, but usbstick is a different folder, so the match
    // has to end at a separator.
    QCOMPARE(TDriveComboBox::driveOf(QStringLiteral("/media/usbstick"),
                                     {QStringLiteral("/"), QStringLiteral("/media/usb")}),
             QStringLiteral("/"));
    // Choosing a drive goes to its root.
    const int index = viewer->DriveComboBox1->findText(QStringLiteral("/"));
    viewer->DriveComboBox1->setCurrentIndex(index);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user, so it is emitted by hand.
    emit viewer->DriveComboBox1->activated(index);
    QCOMPARE(viewer->Directory(), QStringLiteral("/"));
    // At the root there is no chain above, so the top item and the current folder are the same.
    QCOMPARE(viewer->DirectoryListBox1->topLevelItemCount(), 1);
    QCOMPARE(TDirectoryListBox::itemPath(currentFolderItem()), QStringLiteral("/"));
    QCOMPARE(viewer->FileName(), QString());
}

void GifViewerTest::keyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter is Ok") << int(Qt::Key_Return) << int(mrOk);
    QTest::newRow("Escape is Cancela") << int(Qt::Key_Escape) << int(mrCancel);
}

// Opens the viewer through execute() and presses the key on whichever widget has the focus at that
// moment, as a user would.
void GifViewerTest::keyboard()
{
    QFETCH(int, key);
    QFETCH(int, result);
    select(QStringLiteral("a.gif"));
    QWidget* focus = nullptr;
    seam::setModalHandler([&](QDialog& d) {
        // The value -1 stands for a showing that went wrong: here the dialog never became active,
        // and further down the key did not close it.
        if (!showActive(d)) return -1;
        focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key(key));
        const int r = d.isVisible() ? -1 : d.result();
        d.hide();
        return r;
    });
    QCOMPARE(viewer->execute(), result);
    // The file list has the focus on opening, so it must let both Return and Escape through to the
    // dialog.
    QCOMPARE(focus, viewer->FileListBox1);
    // Cancel does not clear the selection, so callers have to go by the result and not by the name
    // alone.
    QCOMPARE(viewer->FileName(), path(QStringLiteral("a.gif")));
}

void GifViewerTest::tabOrder()
{
    select(QStringLiteral("a.gif")); // the picture buttons take the focus once enabled
    viewer->FileListBox1->setFocus();
    // BitBtn3 is missing from the chain because that button is disabled.
    QCOMPARE(tabChain(*viewer),
             (QStringList{QStringLiteral("FileListBox1"), QStringLiteral("FilterComboBox1"),
                          QStringLiteral("DirectoryListBox1"), QStringLiteral("DriveComboBox1"),
                          QStringLiteral("NormalButton"), QStringLiteral("RemoveButton"),
                          QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")}));
}

// Creates the application object the widgets need and runs the private slots. The moc file is
// included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(GifViewerTest)
#include "test_gifviewer.moc"
