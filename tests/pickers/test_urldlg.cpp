#include "pickers/URLDlg.h"
#include "platform/FileDialog.h"
#include "platform/Seams.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace vek
{

// The tests for the dialog work on m_dlg, except the one for its place on the screen, which needs
// a parent and builds its own. The tests for the two path functions at the end of the list call
// plain functions.
class URLDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithHttpAndEmptyBoxes();
    void compose_data();
    void compose();
    void composesOnEveryKeystroke();
    void typedAddressSurvivesUntilNextCompose_data();
    void typedAddressSurvivesUntilNextCompose();
    void okReturnsTypedAddress();
    void cancelKeepsEveryBox();
    void enterIsOkEscapeIsCancel_data();
    void enterIsOkEscapeIsCancel();
    void eachShowingStartsAtTheListMidScreen();

    void fileButton_data();
    void fileButton();
    void fileButtonCancelledChangesNothing();
    void fileDialogRemembersLastChoice();

    void drivePathToURL_data();
    void drivePathToURL();
    void fileURLPath_data();
    void fileURLPath();

private:
    void chooseScheme(const QString& scheme);

    // Created in init() and destroyed in cleanup(), so the contents of the boxes and the last file
    // chosen last for one row. Showings within a test share them, which some of the tests rely on.
    std::unique_ptr<TURLDlg> m_dlg;
};

void URLDlgTest::init()
{
    m_dlg = std::make_unique<TURLDlg>();
}

// Handlers are cleared for the next row as well, since those set by the tests can hold references
// to variables that no longer exist.
void URLDlgTest::cleanup()
{
    m_dlg.reset();
    seam::resetAll();
}

// Selects a scheme by its exact text, so the rows don't depend on positions in the list. If the
// text isn't found, QCOMPARE marks the test as failed but returns just from this helper.
void URLDlgTest::chooseScheme(const QString& scheme)
{
    const auto found = m_dlg->RTypeListBox->findItems(scheme, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    m_dlg->RTypeListBox->setCurrentItem(found.constFirst());
}

void URLDlgTest::startsWithHttpAndEmptyBoxes()
{
    QStringList schemes;
    for (int i = 0; i < m_dlg->RTypeListBox->count(); ++i)
        schemes << m_dlg->RTypeListBox->item(i)->text();
    QCOMPARE(schemes, (QStringList{u"afs://"_s, u"http://"_s, u"gopher://"_s, u"file://"_s,
                                   u"ftp://"_s, u"mailto:"_s, u"news:"_s, u"newsrc:"_s,
                                   u"nntp://"_s, u"telnet://"_s, u"wais://"_s}));
    QCOMPARE(m_dlg->RTypeListBox->currentItem()->text(), u"http://"_s);
    // The object name goes into the failure message, to tell which of the five boxes wasn't empty.
    for (QLineEdit* e :
         {m_dlg->ServerEdit, m_dlg->PortEdit, m_dlg->FileEdit, m_dlg->AnchorEdit, m_dlg->URLEdit})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(m_dlg->windowTitle(), u"URL"_s);
    QCOMPARE(m_dlg->CancelBtn->text(), u"Cancela"_s);
    QVERIFY(!m_dlg->HelpBtn->isEnabled());
    QCOMPARE(m_dlg->FileBtn->text(), u"|||"_s);
}

void URLDlgTest::compose_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("url");

    // Long enough to show a fixed length limit in any of the boxes or in the composed address.
    const QString longServer = QString(70, u'h');
    const QString longFile = u"dir/"_s + QString(300, u'f') + u".htm"_s;
    QTest::newRow("all four pieces") << u"http://"_s << u"host"_s << u"80"_s << u"dir/p.htm"_s
                                     << u"top"_s << u"http://host:80/dir/p.htm#top"_s;
    QTest::newRow("all boxes empty: the scheme alone")
        << u"http://"_s << QString() << QString() << QString() << QString() << u"http://"_s;
    QTest::newRow("port without server")
        << u"http://"_s << QString() << u"80"_s << QString() << QString() << u"http://:80"_s;
    QTest::newRow("file without server") << u"http://"_s << QString() << QString() << u"dir/p.htm"_s
                                         << QString() << u"http:///dir/p.htm"_s;
    QTest::newRow("anchor alone") << u"ftp://"_s << QString() << QString() << QString() << u"a"_s
                                  << u"ftp://#a"_s;
    // The scheme text is used as it stands in the list, so mailto: gets no slashes added.
    QTest::newRow("mailto takes no slashes") << u"mailto:"_s << u"someone"_s << QString()
                                             << QString() << QString() << u"mailto:someone"_s;
    QTest::newRow("news group") << u"news:"_s << u"comp.lang.c"_s << QString() << QString()
                                << QString() << u"news:comp.lang.c"_s;
    QTest::newRow("file scheme with a drive path")
        << u"file://"_s << QString() << QString() << u"C|\\WEB\\A.HTM"_s << QString()
        << u"file:///C|\\WEB\\A.HTM"_s;
    QTest::newRow("last scheme of the list") << u"wais://"_s << u"w.org"_s << u"210"_s << QString()
                                             << QString() << u"wais://w.org:210"_s;
    // Blanks are neither trimmed nor encoded, at the ends of a box or inside the address.
    QTest::newRow("blanks are kept")
        << u"http://"_s << u" h "_s << QString() << u" f"_s << QString() << u"http:// h / f"_s;
    QTest::newRow("70-character server written whole")
        << u"http://"_s << longServer << QString() << QString() << QString()
        << u"http://"_s + longServer;
    QTest::newRow("long file and anchor written whole")
        << u"gopher://"_s << u"g"_s << QString() << longFile << QString(100, u'a')
        << u"gopher://g/"_s + longFile + u"#"_s + QString(100, u'a');
}

// QLineEdit signals a change just when its text differs. The x put into each box first makes the
// later setText() calls real changes, even for rows that set an empty text.
void URLDlgTest::compose()
{
    QFETCH(QString, scheme);
    QFETCH(QString, server);
    QFETCH(QString, port);
    QFETCH(QString, file);
    QFETCH(QString, anchor);
    QFETCH(QString, url);

    // Every change recomposes the whole address, so the last one (emptying a box included)
    // gives the address of all five choices.
    for (QLineEdit* e : {m_dlg->ServerEdit, m_dlg->PortEdit, m_dlg->FileEdit, m_dlg->AnchorEdit})
        e->setText(u"x"_s);
    chooseScheme(scheme);
    m_dlg->ServerEdit->setText(server);
    m_dlg->PortEdit->setText(port);
    m_dlg->FileEdit->setText(file);
    m_dlg->AnchorEdit->setText(anchor);
    QCOMPARE(m_dlg->URLEdit->text(), url);
}

// Keys are sent one by one to show that the address is up to date after each, deletion included.
void URLDlgTest::composesOnEveryKeystroke()
{
    QSignalSpy spy(m_dlg->URLEdit, &QLineEdit::textChanged);
    QTest::keyClick(m_dlg->ServerEdit, Qt::Key_W);
    QCOMPARE(m_dlg->URLEdit->text(), u"http://w"_s);
    QTest::keyClicks(m_dlg->PortEdit, u"81"_s);
    QCOMPARE(m_dlg->URLEdit->text(), u"http://w:81"_s);
    QTest::keyClick(m_dlg->PortEdit, Qt::Key_Backspace);
    QCOMPARE(m_dlg->URLEdit->text(), u"http://w:8"_s);
    // One change for each of w, 8, 1 and Backspace. An address built up in several writes to
    // URLEdit would give a higher count.
    QCOMPARE(spy.count(), 4);
}

// Six ways to trigger a new address, each of which replaces the typed text with what the list and
// boxes hold. The click on the chosen scheme is the special one: the current item doesn't change,
// so the click itself has to count.
void URLDlgTest::typedAddressSurvivesUntilNextCompose_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("url");
    QTest::newRow("key in the server box") << u"server"_s << u"http://hx"_s;
    QTest::newRow("key in the port box") << u"port"_s << u"http://h:x"_s;
    QTest::newRow("key in the file box") << u"file"_s << u"http://h/x"_s;
    QTest::newRow("key in the anchor box") << u"anchor"_s << u"http://h#x"_s;
    QTest::newRow("click on the scheme already chosen") << u"click"_s << u"http://h"_s;
    QTest::newRow("arrow down in the scheme list") << u"down"_s << u"gopher://h"_s;
}

void URLDlgTest::typedAddressSurvivesUntilNextCompose()
{
    QFETCH(QString, next);
    QFETCH(QString, url);

    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    // The server comes first because setting it composes an address, which would overwrite the
    // text typed below.
    m_dlg->ServerEdit->setText(u"h"_s);
    m_dlg->URLEdit->clear();
    QTest::keyClicks(m_dlg->URLEdit, u"mine.htm"_s);
    QCOMPARE(m_dlg->URLEdit->text(), u"mine.htm"_s);

    if (next == u"server"_s)
        QTest::keyClick(m_dlg->ServerEdit, Qt::Key_X);
    else if (next == u"port"_s)
        QTest::keyClick(m_dlg->PortEdit, Qt::Key_X);
    else if (next == u"file"_s)
        QTest::keyClick(m_dlg->FileEdit, Qt::Key_X);
    else if (next == u"anchor"_s)
        QTest::keyClick(m_dlg->AnchorEdit, Qt::Key_X);
    else if (next == u"click"_s) {
        // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport
        // and not to the list widget around it.
        const QRect r = m_dlg->RTypeListBox->visualItemRect(m_dlg->RTypeListBox->currentItem());
        QTest::mouseClick(m_dlg->RTypeListBox->viewport(), Qt::LeftButton, {}, r.center());
    } else {
        m_dlg->RTypeListBox->setFocus();
        QTest::keyClick(m_dlg->RTypeListBox, Qt::Key_Down);
    }
    QCOMPARE(m_dlg->URLEdit->text(), url);
}

void URLDlgTest::okReturnsTypedAddress()
{
    m_dlg->ServerEdit->setText(u"host"_s);
    seam::setModalHandler([](QDialog& d) {
        auto& dlg = static_cast<TURLDlg&>(d);
        dlg.URLEdit->setText(u"http://typed/by/hand"_s);
        dlg.OKBtn->click();
        return dlg.result();
    });
    QCOMPARE(seam::showModal(*m_dlg), int(mrOk));
    QCOMPARE(m_dlg->URLEdit->text(), u"http://typed/by/hand"_s);
    QCOMPARE(m_dlg->ServerEdit->text(), u"host"_s);
}

// Closes with Cancel and opens the same dialog again. The values are read inside the second
// showing, so an opening that cleared or reset a box would be caught too.
void URLDlgTest::cancelKeepsEveryBox()
{
    seam::setModalHandler([](QDialog& d) {
        auto& dlg = static_cast<TURLDlg&>(d);
        dlg.RTypeListBox->setCurrentRow(4); // "ftp://"
        dlg.ServerEdit->setText(u"s"_s);
        dlg.PortEdit->setText(u"21"_s);
        dlg.FileEdit->setText(u"f"_s);
        dlg.AnchorEdit->setText(u"a"_s);
        dlg.CancelBtn->click();
        return dlg.result();
    });
    QCOMPARE(seam::showModal(*m_dlg), int(mrCancel));

    QStringList seen;
    // Gathers the contents before OK is clicked; the comparison waits until showModal() has
    // returned, where a failure can leave the test itself.
    seam::setModalHandler([&seen](QDialog& d) {
        auto& dlg = static_cast<TURLDlg&>(d);
        seen << dlg.RTypeListBox->currentItem()->text() << dlg.ServerEdit->text()
             << dlg.PortEdit->text() << dlg.FileEdit->text() << dlg.AnchorEdit->text()
             << dlg.URLEdit->text();
        dlg.OKBtn->click();
        return dlg.result();
    });
    QCOMPARE(seam::showModal(*m_dlg), int(mrOk));
    QCOMPARE(seen,
             (QStringList{u"ftp://"_s, u"s"_s, u"21"_s, u"f"_s, u"a"_s, u"ftp://s:21/f#a"_s}));
}

// Both keys have to reach the dialog from whatever holds the focus. The URL box and the scheme
// list are included because a line edit and a list could each treat Enter as their own.
void URLDlgTest::enterIsOkEscapeIsCancel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter in the server box") << int(Qt::Key_Return) << u"ServerEdit"_s << int(mrOk);
    QTest::newRow("Enter in the URL box") << int(Qt::Key_Return) << u"URLEdit"_s << int(mrOk);
    QTest::newRow("Enter in the scheme list")
        << int(Qt::Key_Return) << u"RTypeListBox"_s << int(mrOk);
    QTest::newRow("Escape in the file box")
        << int(Qt::Key_Escape) << u"FileEdit"_s << int(mrCancel);
}

void URLDlgTest::enterIsOkEscapeIsCancel()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(int, result);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    // The object names of the widgets equal their member names, which lets a row name its widget
    // as text.
    auto* w = m_dlg->findChild<QWidget*>(focus);
    QVERIFY(w);
    w->setFocus();
    QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(m_dlg->result(), result);
    QVERIFY(!m_dlg->isVisible());
}

void URLDlgTest::eachShowingStartsAtTheListMidScreen()
{
    // Called from a dialog in a corner of the screen: the composer still stands mid-screen.
    QWidget caller;
    // The corner matters: a dialog centred on its parent would land here, far from the middle of
    // the screen.
    caller.setGeometry(0, 0, 200, 150);
    caller.show();
    TURLDlg dlg(&caller);
    // Twice, because the first showing can't tell a focus that is set at each opening from one
    // that is merely the initial focus.
    for (int showing = 0; showing < 2; ++showing) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.focusWidget(), dlg.RTypeListBox);
        const QPoint offCentre =
            dlg.geometry().center() - dlg.screen()->availableGeometry().center();
        // Allows 4 pixels of distance, x and y added together, so that rounding in the two centres
        // doesn't fail the test.
        QVERIFY2(offCentre.manhattanLength() <= 4,
                 qPrintable(u"%1, %2"_s.arg(offCentre.x()).arg(offCentre.y())));
        // Moves the focus off the list, so the second showing has something to put back.
        dlg.AnchorEdit->setFocus();
        dlg.hide();
    }
}

void URLDlgTest::fileButton_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::newRow("absolute Linux path: three slashes")
        << u"/home/ana/web/a.htm"_s << u"home/ana/web/a.htm"_s << u"file:///home/ana/web/a.htm"_s;
    QTest::newRow("drive path") << u"C:\\WEB\\A.HTM"_s << u"C|\\WEB\\A.HTM"_s
                                << u"file:///C|\\WEB\\A.HTM"_s;
    QTest::newRow("path with blanks kept as it is")
        << u"/srv/my pages/x.htm"_s << u"srv/my pages/x.htm"_s << u"file:///srv/my pages/x.htm"_s;
}

void URLDlgTest::fileButton()
{
    QFETCH(QString, chosen);
    QFETCH(QString, file);
    QFETCH(QString, url);

    chooseScheme(u"file://"_s);
    QString filterSeen;
    QString proposed;
    // Takes the place of the file dialog. Filter and FileName are noted before FileName is
    // overwritten, since on entry they hold what the dialog would have offered.
    seam::setFileHandler([&](FileDialog& d) {
        filterSeen = d.Filter;
        proposed = d.FileName;
        d.FileName = chosen;
        return true;
    });
    // A real click, so the link from the button to its handler is tested too; the two tests below
    // call FileBtnClick() directly.
    QTest::mouseClick(m_dlg->FileBtn, Qt::LeftButton);
    QCOMPARE(proposed, u"*.*"_s);
    QCOMPARE(filterSeen,
             u"HTML files (*.htm) | *.htm |Text files (*.txt) | *.txt |VRML files (*.wrl) | "
             "*.wrl |Audio files (*.mid,*.wav) | *.wav;*.mid |Video files (*.avi)| *.avi |All "
             "(*.*) | *.*"_s);
    QCOMPARE(m_dlg->FileEdit->text(), file);
    QCOMPARE(m_dlg->URLEdit->text(), url);
    // Four slashes would mean that the path kept its leading slash beside the one added by
    // composing.
    QVERIFY(!url.startsWith(u"file:////"_s));
}

void URLDlgTest::fileButtonCancelledChangesNothing()
{
    m_dlg->FileEdit->setText(u"old.htm"_s);
    // Set after the file box, whose change composes an address. In the other order, typed would be
    // overwritten before the button is pressed.
    m_dlg->URLEdit->setText(u"typed"_s);
    // Leaves a new name behind but returns false, so the name must not reach the boxes.
    seam::setFileHandler([](FileDialog& d) {
        d.FileName = u"/tmp/other.htm"_s;
        return false;
    });
    m_dlg->FileBtnClick();
    QCOMPARE(m_dlg->FileEdit->text(), u"old.htm"_s);
    QCOMPARE(m_dlg->URLEdit->text(), u"typed"_s);
}

// The same handler answers both calls. The first is offered the starting pattern, the second the
// whole path chosen before, with its leading slash, so what is remembered is the path and not the
// text of the file box.
void URLDlgTest::fileDialogRemembersLastChoice()
{
    QStringList proposals;
    seam::setFileHandler([&proposals](FileDialog& d) {
        proposals << d.FileName;
        d.FileName = u"/var/www/index.htm"_s;
        return true;
    });
    m_dlg->FileBtnClick();
    m_dlg->FileBtnClick();
    QCOMPARE(proposals, (QStringList{u"*.*"_s, u"/var/www/index.htm"_s}));
}

// A path counts as a drive path by a colon in second place, and that colon alone becomes a bar. In
// /a:b the colon comes third and stays. Texts of one character or none have no second place and
// come back as they are.
void URLDlgTest::drivePathToURL_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive path, backslashes kept") << u"C:\\WEB\\A.HTM"_s << u"C|\\WEB\\A.HTM"_s;
    QTest::newRow("lower-case drive, slashes") << u"d:/x/y.gif"_s << u"d|/x/y.gif"_s;
    QTest::newRow("drive alone") << u"C:"_s << u"C|"_s;
    QTest::newRow("absolute Linux path unchanged") << u"/home/a.htm"_s << u"/home/a.htm"_s;
    QTest::newRow("relative path unchanged") << u"web/a.htm"_s << u"web/a.htm"_s;
    QTest::newRow("colon further on unchanged") << u"/a:b"_s << u"/a:b"_s;
    QTest::newRow("one character") << u"C"_s << u"C"_s;
    QTest::newRow("empty") << QString() << QString();
}

void URLDlgTest::drivePathToURL()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(DrivePathToURL(path), expected);
}

void URLDlgTest::fileURLPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("absolute path") << u"/home/a.gif"_s << u"file:///home/a.gif"_s;
    QTest::newRow("doubled leading slash") << u"//home/a.gif"_s << u"file:///home/a.gif"_s;
    QTest::newRow("drive path") << u"C:\\WEB\\LOGO.GIF"_s << u"file:///C|\\WEB\\LOGO.GIF"_s;
    QTest::newRow("relative path") << u"a.gif"_s << u"file:///a.gif"_s;
    QTest::newRow("empty") << QString() << u"file:///"_s;
}

void URLDlgTest::fileURLPath()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    // The prefix is joined on here so that the rows can show whole addresses, in which a slash too
    // many is easy to see.
    QCOMPARE(u"file:///"_s + FileURLPath(path), address);
}

} // namespace vek

// Builds a program of its own for this class, with main() and the application object. The moc
// output is included below because the class with Q_OBJECT has no header.
QTEST_MAIN(vek::URLDlgTest)
#include "test_urldlg.moc"
