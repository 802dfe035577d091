// The link and image commands and the GIF viewer reached from the real frame: the document's
// short-cuts, menu items and toolbar buttons, and the frame's toolbar button and Options item.

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "common/FrameFixture.h"
#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinksDlg.h"
#include "editor/EditForm.h"
#include "imaging/GifViewerDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vek;

// Opens the link dialog, the image dialog and the GIF viewer in one shared frame, each by several
// ways. A row packs the way and its target into one string, which the test function splits to find
// the key, action or button. One modal handler, installed for the whole run, plays the user and
// logs each dialog's class in a list that is emptied before every row. The document is not emptied
// between rows, so the caret is checked relative to where it stood before the command.
class LinksSurfaceTest : public QObject
{
    Q_OBJECT
    test::FrameFixture fixture;
    TVekForm* frame = nullptr;
    TEditForm* doc = nullptr;
    QStringList shown; // class names of the dialogs shown, in order

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.open());
        frame = fixture.frame;
        doc = fixture.doc;
        seam::setModalHandler([this](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            // The link dialog gets an address and a click on its anchor button. The result which
            // that click leaves in the dialog is handed back, so the button itself decides how the
            // dialog ends.
            if (auto* links = qobject_cast<TLinksDlg*>(&d)) {
                links->HREFedit->setText(QStringLiteral("n.htm"));
                links->AnchorBtn->click();
                return links->result();
            }
            if (auto* img = qobject_cast<TImgDlg*>(&d)) {
                img->SrcEdit->setText(QStringLiteral("a.gif"));
                return int(mrOk);
            }
            // Other dialogs, such as the GIF viewer, are only logged and then cancelled.
            return int(mrCancel);
        });
    }
    void cleanupTestCase() { fixture.close(); }
    void init() { shown.clear(); }

    void documentCommands_data();
    void documentCommands();
    void viewerFromTheFrame_data();
    void viewerFromTheFrame();
};

void LinksSurfaceTest::documentCommands_data()
{
    QTest::addColumn<QString>("how"); // "key:", "menu:" or "button:" and its name
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("written"); // what goes in front of the caret
    // The handler fills in nothing but the address, so the tag is expected with an empty Target.
    // It is 26 characters long, and the image tag below is 17.
    const QString link = QStringLiteral("<a href=\"n.htm\" Target=\"\">");
    const QString img = QStringLiteral("<img src=\"a.gif\">");
    QTest::newRow("Ctrl+K") << "key:Ctrl+K"
                            << "vek::TLinksDlg" << link;
    QTest::newRow("Links item") << "menu:ItemLinks"
                                << "vek::TLinksDlg" << link;
    QTest::newRow("Links toolbar button") << "button:LinksBtn"
                                          << "vek::TLinksDlg" << link;
    QTest::newRow("Ctrl+G") << "key:Ctrl+G"
                            << "vek::TImgDlg" << img;
    QTest::newRow("Images item") << "menu:ItemImages"
                                 << "vek::TImgDlg" << img;
    QTest::newRow("Images toolbar button") << "button:ImgBtn"
                                           << "vek::TImgDlg" << img;
}

void LinksSurfaceTest::documentCommands()
{
    QFETCH(QString, how);
    QFETCH(QString, dialog);
    QFETCH(QString, written);
    TagWriter& writer = doc->writer();
    // An end tag, if any, follows the caret; the start tag stands just before it.
    writer.InsertTag(QStringLiteral("p"), QString(), 0);
    // Taken after the paragraph tag goes in, so that only the command under test moves the caret
    // from here.
    const int before = writer.selectionStart();
    // Keeps all that follows the first colon: "key:Ctrl+K" gives "Ctrl+K".
    const QString target = how.section(QLatin1Char(':'), 1);
    if (how.startsWith(QLatin1String("key:"))) {
        QTest::keySequence(doc->Memo1->editorWidget(), QKeySequence::fromString(target));
    } else if (how.startsWith(QLatin1String("menu:"))) {
        QAction* a = doc->action(target);
        QVERIFY2(a, qPrintable(target));
        a->trigger();
    } else {
        QToolButton* b = doc->button(target);
        QVERIFY2(b, qPrintable(target));
        b->click();
    }
    QCOMPARE(shown, QStringList{dialog});
    // The start tag shows in how far the caret moved: 26 places for a link row, 17 for an image
    // row. An end tag placed after the caret does not change this sum.
    QCOMPARE(writer.selectionStart(), before + int(written.size()));
    QCOMPARE(writer.selectionLength(), 0);
}

void LinksSurfaceTest::viewerFromTheFrame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("toolbar button") << "button:GifViewerBtn";
    QTest::newRow("Options > Gif Viewer") << "menu:GifViewer1";
}

void LinksSurfaceTest::viewerFromTheFrame()
{
    QFETCH(QString, how);
    const QString target = how.section(QLatin1Char(':'), 1);
    if (how.startsWith(QLatin1String("menu:"))) {
        // The viewer's item and button are looked up on the frame, while the link and image
        // commands are looked up on the document.
        QAction* a = frame->action(target);
        QVERIFY2(a, qPrintable(target));
        a->trigger();
    } else {
        QToolButton* b = frame->button(target);
        QVERIFY2(b, qPrintable(target));
        // Only the button row checks the tool tip, and does so before the click opens the viewer.
        QCOMPARE(b->toolTip(), QStringLiteral("Image Viewer"));
        b->click();
    }
    QCOMPARE(shown, QStringList{QStringLiteral("vek::TGifViewerDlg")});
}

QTEST_MAIN(LinksSurfaceTest)
#include "test_links_surface.moc"
