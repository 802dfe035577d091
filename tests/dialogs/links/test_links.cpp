// The link and image commands: the markup each dialog state writes (the examples and edge cases
// of both commands, the link element written alone), the closing buttons and LinkKind, the URL
// buttons, the Gifs button through the viewer, the Infinite box, and the keyboard.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "common/Steps.h"
#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/links/LinksDlg.h"
#include "imaging/FileListBox.h"
#include "imaging/GifViewerDlg.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <memory>

using namespace vek;
using vek::test::apply;
using vek::test::KeyOutcome;
using vek::test::MemoFixture;
using vek::test::pressInShownDialog;
using vek::test::S;
using vek::test::scriptDialog;
using vek::test::tabChain;

namespace
{

// The items come back in box order, so comparing two lists checks the order as well as the
// spelling.
QStringList comboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The Active colour group is read explicitly, because these dialogs are inspected while hidden and
// the result must not depend on which window has the focus.
QColor textColor(const QWidget* w, QPalette::ColorRole role)
{
    return w->palette().color(QPalette::Active, role);
}

// Long enough to show a length limit on an address: the rows that use it in both markup tables
// expect all 300 letters back.
const QString kLong = QString(300, QLatin1Char('x'));

// The controls Tab visits in a dialog opened as its command opens it.
QStringList chainOf(TElementDlg& dlg)
{
    QStringList visited;
    // The handler stands in for the user. It records the Tab order of the dialog it is given and
    // answers Cancel, so execute() returns at once.
    seam::setModalHandler([&visited](QDialog& d) {
        visited = tabChain(d);
        return int(mrCancel);
    });
    dlg.execute();
    // The handler holds a reference to the local list, so it is taken out before this function
    // returns.
    seam::setModalHandler({});
    return visited;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so a row
// starts with new dialogs and can't see what an earlier row typed. A function named with _data
// fills the table for the function without that ending.
class LinksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkMarkup_data();
    void linkMarkup();
    void cancelLeavesDocumentAndLinkKind();
    void linksDialog();
    void linksKeyboard_data();
    void linksKeyboard();
    void hrefFromTheComposer();

    void imageMarkup_data();
    void imageMarkup();
    void infiniteFillsTheLoopBox();
    void imageDialog();
    void urlButtonsFillTheirOwnLine_data();
    void urlButtonsFillTheirOwnLine();
    void gifsButton_data();
    void gifsButton();
    void imageKeyboard_data();
    void imageKeyboard();
    void stateKeptAcrossUses();
    void typedWordKeptAndEnterCloses_data();
    void typedWordKeptAndEnterCloses();
};

// The commands find their dialogs through these slots, so the slots are filled before a test body
// runs. The Gif viewer is not made here; gifsButton() makes its own.
void LinksTest::init()
{
    formSlot<TLinksDlg>() = new TLinksDlg;
    formSlot<TImgDlg>() = new TImgDlg;
    formSlot<TURLDlg>() = new TURLDlg;
}

void LinksTest::cleanup()
{
    // The handlers go first: many of them capture locals of a test that has already ended, and
    // none may be called while the dialogs are being deleted.
    seam::resetAll();
    delete formSlot<TLinksDlg>();
    delete formSlot<TImgDlg>();
    delete formSlot<TURLDlg>();
    delete formSlot<TGifViewerDlg>();
    formSlot<TLinksDlg>() = nullptr;
    formSlot<TImgDlg>() = nullptr;
    formSlot<TURLDlg>() = nullptr;
    // Null matters most for this slot. init() doesn't refill it, so a pointer left here would be
    // deleted a second time by the next cleanup.
    formSlot<TGifViewerDlg>() = nullptr;
}

void LinksTest::linkMarkup_data()
{
    QTest::addColumn<QString>("button"); // which closing button the author presses
    // Each step is a control's name, an equals sign and the value for it. They are applied from
    // left to right, which counts where one control changes another.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // With a name, the button decides the attribute: Anchor writes a reference to the name,
    // href="#top", and Link writes the target itself, name="top". Both wrap the selection and
    // leave the caret before the end tag.
    QTest::newRow("Anchor with a name") << "Anchor" << S({"NameEdit=top"}) << "a {word} b"
                                        << "a <a href=\"#top\">word|</a> b";
    // The markup is an a element although Link was pressed; linkMarkup() still expects LinkKind to
    // be "link", so LinkKind follows the button and not the element written.
    QTest::newRow("Link with a name") << "Link" << S({"NameEdit=top"}) << "{word}"
                                      << "<a name=\"top\">word|</a>";
    // In the address form Target is written even when empty, while the other empty boxes leave no
    // trace. The Rel word goes out in capitals and without quotes: Next becomes rel=NEXT.
    QTest::newRow("Anchor with an address, empty Target, Rel")
        << "Anchor" << S({"HREFedit=next.htm", "RelComboBox=Next"}) << "{word}"
        << "<a href=\"next.htm\" Target=\"\" rel=NEXT>word|</a>";
    // A link element has no end tag, so it is put in front of the selection instead of around it.
    // The selected word stays as plain text and the caret moves to its end.
    QTest::newRow("Link with an address: the start tag alone")
        << "Link" << S({"HREFedit=style.htm"}) << "x{word}y"
        << "x<link href=\"style.htm\" Target=\"\">word|y";
    QTest::newRow("Link element with its pieces, nothing selected")
        << "Link" << S({"HREFedit=s.css", "RelComboBox=StyleSheet"}) << "a|b"
        << "a<link href=\"s.css\" Target=\"\" rel=STYLESHEET>|b";
    QTest::newRow("Target written as typed")
        << "Anchor" << S({"HREFedit=a.htm", "TargetEdit=main"}) << "|"
        << "<a href=\"a.htm\" Target=\"main\">|</a>";
    // A name takes precedence: the address a.htm and the target main are both dropped, and only
    // href="#n" remains.
    QTest::newRow("name and address: the name form only")
        << "Anchor" << S({"HREFedit=a.htm", "TargetEdit=main", "NameEdit=n"}) << "{w}"
        << "<a href=\"#n\">w|</a>";
    // The words from the four combo boxes are put in capitals, but the URN and the methods keep
    // the case they were typed in.
    QTest::newRow("every piece in its order")
        << "Anchor"
        << S({"HREFedit=h", "RelComboBox=next", "RevComboBox=Prev", "UrnEdit=urn:x",
              "MethodsEdit=get", "EffectsComboBox=Overlay", "PrintComboBox=Silent"})
        << "{w}"
        << "<a href=\"h\" Target=\"\" rel=NEXT rev=PREV URN=urn:x methods=get effect=OVERLAY "
           "print=SILENT>w|</a>";
    // Only ASCII letters change: über-1x becomes üBER-1X. A general upper-case conversion would
    // also turn ü into Ü and fail this row.
    QTest::newRow("capitals change a to z only")
        << "Anchor" << S({"HREFedit=h", "RevComboBox=über-1x"}) << "|"
        << "<a href=\"h\" Target=\"\" rev=üBER-1X>|</a>";
    // Print is filled in after the title here, yet the title comes last in the tag, so the order
    // is fixed by the writer and not by the typing.
    QTest::newRow("title written quoted after the other pieces")
        << "Anchor" << S({"HREFedit=h", "TitleEdit=Next page", "PrintComboBox=Footnote"}) << "|"
        << "<a href=\"h\" Target=\"\" print=FOOTNOTE title=\"Next page\">|</a>";
    // A bare quote would end the attribute value early, so it is replaced. The blanks at both ends
    // of the address are part of the value and are kept.
    QTest::newRow("a quote inside quotes written &quot;")
        << "Anchor" << S({"HREFedit= a\"b "}) << "|"
        << "<a href=\" a&quot;b \" Target=\"\">|</a>";
    QTest::newRow("long address written whole")
        << "Anchor" << QStringList{QStringLiteral("HREFedit=") + kLong} << "|"
        << QStringLiteral("<a href=\"") + kLong + QStringLiteral("\" Target=\"\">|</a>");
    // The line break stays inside the element: the end tag follows b on the second line, and the
    // unselected c comes after it.
    QTest::newRow("selection over a line break") << "Anchor" << S({"NameEdit=n"}) << "{a\nb}c"
                                                 << "<a href=\"#n\">a\nb|</a>c";
}

void LinksTest::linkMarkup()
{
    QFETCH(QString, button);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    // The lambda refers to the fetched columns, which live until the command below has returned.
    // Clicking the button closes the dialog as a user would, so the result handed back is the
    // button's own.
    scriptDialog<TLinksDlg>([&](TLinksDlg& d) {
        apply(d, steps);
        (button == QLatin1String("Link") ? d.LinkBtn : d.AnchorBtn)->click();
        return d.result();
    });
    ItemLinksClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
    // Every row in this table writes some markup, so the document has to count as changed in each
    // of them.
    QVERIFY(doc.modified());
    QCOMPARE(test::dialog<TLinksDlg>()->LinkKind,
             button == QLatin1String("Link") ? QStringLiteral("link") : QStringLiteral("a"));
}

void LinksTest::cancelLeavesDocumentAndLinkKind()
{
    // Nothing without a name and an address, whatever else the boxes hold.
    MemoFixture doc;
    doc.load(QStringLiteral("a{b}c"));
    scriptDialog<TLinksDlg>([](TLinksDlg& d) {
        apply(d, {QStringLiteral("RelComboBox=Next"), QStringLiteral("UrnEdit=u"),
                  QStringLiteral("TitleEdit=t")});
        // The dialog is new, so Name and HREF are empty. The button accepts the dialog, but the
        // command has nothing to point to and leaves the text, the selection and the modified flag
        // alone.
        d.LinkBtn->click();
        return d.result();
    });
    ItemLinksClick(doc.writer);
    QCOMPARE(doc.marked(), QStringLiteral("a{b}c"));
    QVERIFY(!doc.modified());
    // The button's choice is remembered even though no markup came of it.
    QCOMPARE(test::dialog<TLinksDlg>()->LinkKind, QStringLiteral("link"));

    // Cancel writes nothing and keeps the element of the last OK.
    scriptDialog<TLinksDlg>([](TLinksDlg& d) {
        // The same dialog is used again, now with an address that would be enough to write a tag.
        // If the text still doesn't change, it is because of Cancel and not because of an empty
        // box.
        apply(d, {QStringLiteral("HREFedit=x.htm")});
        d.CancelBtn->click();
        return d.result();
    });
    ItemLinksClick(doc.writer);
    QCOMPARE(doc.marked(), QStringLiteral("a{b}c"));
    QVERIFY(!doc.modified());
    QCOMPARE(test::dialog<TLinksDlg>()->LinkKind, QStringLiteral("link"));
}

// No command has run on this dialog yet, so the boxes are checked in the state a new dialog gives
// them.
void LinksTest::linksDialog()
{
    const TLinksDlg& d = *test::dialog<TLinksDlg>();
    QCOMPARE(d.windowTitle(), QStringLiteral("Links"));
    const QStringList words =
        S({"Approves",   "Banner",      "Bookmark",    "Contents",   "Copyright", "Embbed",
           "Glossary",   "Help",        "History",     "Home",       "Includes",  "Index",
           "Interested", "Made",        "Next",        "Owns",       "Parent",    "Precedes",
           "Present",    "Previous",    "Refutes",     "Rel",        "Reply",     "Rev",
           "Search",     "StyleSheet",  "Subdocument", "Supercedes", "Supports",  "ToC",
           "Up",         "UseGlossary", "UseIndex"});
    // Guards the expected list itself: a word lost or doubled in this test shows up here before
    // the boxes are compared with it.
    QCOMPARE(words.size(), 33);
    QCOMPARE(comboItems(d.RelComboBox), words);
    QCOMPARE(comboItems(d.RevComboBox), words);
    QCOMPARE(comboItems(d.PrintComboBox),
             (S({"Footnote", "Reference", "Section", "Sidebar", "Silent"})));
    QCOMPARE(comboItems(d.EffectsComboBox), (S({"New", "Overlay", "Replace"})));
    for (const QComboBox* box :
         {d.RelComboBox, d.RevComboBox, d.PrintComboBox, d.EffectsComboBox}) {
        QVERIFY(box->isEditable());
        // No item may be selected at the start. A box resting on its first item would add a word
        // such as rel=APPROVES to a link whose author never touched it.
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(box->currentText().isEmpty());
    }
    QCOMPARE(d.AnchorBtn->text(), QStringLiteral("&Anchor"));
    // The default button is the one Enter presses, which linksKeyboard() relies on when it expects
    // an a element.
    QVERIFY(d.AnchorBtn->isDefault());
    QCOMPARE(d.LinkBtn->text(), QStringLiteral("&Link"));
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Cancela"));
    QCOMPARE(d.HelpBtn->text(), QStringLiteral("&Help"));
    QVERIFY(!d.HelpBtn->isEnabled());
    QCOMPARE(d.URLbtn->text(), QStringLiteral("URL"));
    // The Target line in maroon.
    QCOMPARE(textColor(d.TargetEdit, QPalette::Text), QColor(0x80, 0, 0));
    const QList<QLabel*> labels = d.findChildren<QLabel*>();
    const auto target = std::find_if(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text() == QLatin1String("Target:");
    });
    // The iterator is dereferenced below, so a missing label has to stop the test here.
    QVERIFY(target != labels.end());
    QCOMPARE((*target)->buddy(), d.TargetEdit);
    QCOMPARE(textColor(*target, QPalette::WindowText), QColor(0x80, 0, 0));
    // The disabled Help button is missing from the expected chain, since Tab passes over disabled
    // controls. The chain begins at HREFedit, where the focus is on opening.
    QCOMPARE(chainOf(*test::dialog<TLinksDlg>()),
             (S({"HREFedit", "URLbtn", "TargetEdit", "NameEdit", "TitleEdit", "RelComboBox",
                 "RevComboBox", "PrintComboBox", "EffectsComboBox", "UrnEdit", "MethodsEdit",
                 "AnchorBtn", "LinkBtn", "CancelBtn"})));
}

void LinksTest::linksKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter presses Anchor") << int(Qt::Key_Return) << int(mrOk);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(mrCancel);
}

void LinksTest::linksKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, result);
    TLinksDlg& d = *test::dialog<TLinksDlg>();
    // Set to the other element beforehand, so both outcomes can be seen: Enter has to change it to
    // "a", and Escape has to leave "link" in place.
    d.LinkKind = QStringLiteral("link");
    const KeyOutcome out = pressInShownDialog(d, key);
    QCOMPARE(out.focus, d.HREFedit);
    QCOMPARE(out.closedWith, result);
    QCOMPARE(d.LinkKind, result == mrOk ? QStringLiteral("a") : QStringLiteral("link"));
}

void LinksTest::hrefFromTheComposer()
{
    TLinksDlg& d = *test::dialog<TLinksDlg>();
    d.HREFedit->setText(QStringLiteral("old"));
    // One reply for each of the two clicks below, in order. A third showing would read from an
    // empty queue.
    std::deque<int> replies{mrCancel, mrOk};
    seam::setModalHandler([&](QDialog& shown) {
        auto* composer = qobject_cast<TURLDlg*>(&shown);
        if (!composer) return -1;
        // The composer is given the same address both times, so the reply alone decides whether
        // HREFedit takes it: Cancel keeps "old" and OK replaces it.
        composer->URLEdit->setText(QStringLiteral("http://host/p.htm"));
        const int r = replies.front();
        replies.pop_front();
        return r;
    });
    d.URLbtn->click();
    QCOMPARE(d.HREFedit->text(), QStringLiteral("old"));
    d.URLbtn->click();
    QCOMPARE(d.HREFedit->text(), QStringLiteral("http://host/p.htm"));
}

void LinksTest::imageMarkup_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The file and the alternative text are quoted, the alignment goes to capitals without quotes,
    // and a plain number such as the border is written bare.
    QTest::newRow("logo example") << S({"SrcEdit=logo.gif", "AltEdit=Logo", "AlignComboBox=Middle",
                                        "BorderEdit=0"})
                                  << "|"
                                  << "<img src=\"logo.gif\" alt=\"Logo\" align=MIDDLE border=0>|";
    // The image address is the one required value. Without it OK writes nothing, whatever the
    // other boxes hold.
    QTest::newRow("no Src: nothing, even with a clip")
        << S({"DynSrcEdit=clip.avi", "AltEdit=x"}) << "a|b"
        << "a|b";
    // StartComboBox rests on its first item, FileOpen, so a clip gets a start attribute even if
    // the author never opens that box.
    QTest::newRow("clip untouched otherwise: start=FileOpen")
        << S({"SrcEdit=a.gif", "DynSrcEdit=clip.avi"}) << "|"
        << "<img src=\"a.gif\" dynsrc=\"clip.avi\" start=FileOpen>|";
    // The Loop box counts only while Infinite is ticked, so the 3 is ignored here.
    QTest::newRow("Loop box without Infinite: no loop")
        << S({"SrcEdit=a.gif", "DynSrcEdit=c.avi", "LoopEdit=3"}) << "|"
        << "<img src=\"a.gif\" dynsrc=\"c.avi\" start=FileOpen>|";
    QTest::newRow("Infinite ticked: loop=infinite")
        << S({"SrcEdit=a.gif", "DynSrcEdit=c.avi", "LoopCheckBox=click"}) << "|"
        << "<img src=\"a.gif\" dynsrc=\"c.avi\" loop=infinite start=FileOpen>|";
    // The order of the steps matters. The click puts "infinite" in the Loop box, then 3 replaces
    // it; the tick is still set, so the text in the box is written as loop=3.
    QTest::newRow("Infinite ticked, then 3 typed over it")
        << S({"SrcEdit=a.gif", "DynSrcEdit=c.avi", "LoopCheckBox=click", "LoopEdit=3"}) << "|"
        << "<img src=\"a.gif\" dynsrc=\"c.avi\" loop=3 start=FileOpen>|";
    // The value comes from the box and not from the tick: ticked with an empty box gives no loop
    // attribute at all.
    QTest::newRow("Infinite ticked, Loop box emptied: no loop")
        << S({"SrcEdit=a.gif", "DynSrcEdit=c.avi", "LoopCheckBox=click", "LoopEdit="}) << "|"
        << "<img src=\"a.gif\" dynsrc=\"c.avi\" start=FileOpen>|";
    // These three describe the clip, so they depend on DynSrcEdit having an address.
    QTest::newRow("no clip: controls, loop and start left out")
        << S({"SrcEdit=a.gif", "ControlsCheckBox=click", "LoopCheckBox=click",
              "StartComboBox=MouseOver"})
        << "|"
        << "<img src=\"a.gif\">|";
    QTest::newRow("clip with controls, started by the mouse")
        << S({"SrcEdit=a.gif", "DynSrcEdit=c.avi", "ControlsCheckBox=click",
              "StartComboBox=MouseOver"})
        << "|"
        << "<img src=\"a.gif\" dynsrc=\"c.avi\" controls start=MouseOver>|";
    // Start values keep their case, and the comma doesn't bring quotes with it.
    QTest::newRow("both start events")
        << S({"SrcEdit=a.gif", "DynSrcEdit=c.avi", "StartComboBox=FileOpen,MouseOver"}) << "|"
        << "<img src=\"a.gif\" dynsrc=\"c.avi\" start=FileOpen,MouseOver>|";
    QTest::newRow("usemap gets its #") << S({"SrcEdit=m.gif", "UseMapEdit=map1"}) << "|"
                                       << "<img src=\"m.gif\" usemap=\"#map1\">|";
    // Fixes the complete order. The attributes that belong to the clip stand between dynsrc and
    // alt, and controls and ismap are bare words without a value.
    QTest::newRow("every attribute in its order")
        << S({"SrcEdit=s.gif", "DynSrcEdit=d.avi", "ControlsCheckBox=click", "LoopCheckBox=click",
              "AltEdit=A", "AlignComboBox=absmiddle", "WidthEdit=10", "HeightEdit=20",
              "HSpaceEdit=3", "VSpaceEdit=4", "BorderEdit=1", "IsMapCheckBox=click",
              "UseMapEdit=m"})
        << "|"
        << "<img src=\"s.gif\" dynsrc=\"d.avi\" controls loop=infinite start=FileOpen alt=\"A\" "
           "align=ABSMIDDLE width=10 height=20 hspace=3 vspace=4 border=1 ismap usemap=\"#m\">|";
    QTest::newRow("a quote in alt written &quot;")
        << S({"SrcEdit=l.gif", "AltEdit=Logo \"big\""}) << "|"
        << "<img src=\"l.gif\" alt=\"Logo &quot;big&quot;\">|";
    QTest::newRow("ismap alone") << S({"SrcEdit=i.gif", "IsMapCheckBox=click"}) << "|"
                                 << "<img src=\"i.gif\" ismap>|";
    // Numbers are normally written without quotes, but blanks would split the value, so " 5 " is
    // quoted and not trimmed. The alignment still precedes the width although it was filled in
    // later.
    QTest::newRow("a size with blanks quoted")
        << S({"SrcEdit=i.gif", "WidthEdit= 5 ", "AlignComboBox=Absbottom"}) << "|"
        << "<img src=\"i.gif\" align=ABSBOTTOM width=\" 5 \">|";
    // An image has no end tag to wrap text with, so it goes in at the start of the selection and
    // the selected word is kept after it.
    QTest::newRow("before a selection, caret after it") << S({"SrcEdit=i.gif"}) << "a{word}b"
                                                        << "a<img src=\"i.gif\">word|b";
    QTest::newRow("long address written whole")
        << QStringList{QStringLiteral("SrcEdit=") + kLong} << "|"
        << QStringLiteral("<img src=\"") + kLong + QStringLiteral("\">|");
}

void LinksTest::imageMarkup()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    doc.load(text);
    scriptDialog<TImgDlg>([&](TImgDlg& d) {
        apply(d, steps);
        d.OKBtn->click();
        return d.result();
    });
    ItemImagesClick(doc.writer);
    QCOMPARE(doc.marked(), expected);
    // A row whose expected text equals its input is one where the command must do nothing, so the
    // document must not be marked as changed either.
    QCOMPARE(doc.modified(), text != expected);
}

// The tick acts on the box in one direction: setting it replaces 3 by "infinite", and clearing it
// leaves the 5 typed since then.
void LinksTest::infiniteFillsTheLoopBox()
{
    TImgDlg& d = *test::dialog<TImgDlg>();
    d.LoopEdit->setText(QStringLiteral("3"));
    d.LoopCheckBox->click();
    QCOMPARE(d.LoopEdit->text(), QStringLiteral("infinite"));
    d.LoopEdit->setText(QStringLiteral("5"));
    d.LoopCheckBox->click(); // cleared: the box is not touched
    QVERIFY(!d.LoopCheckBox->isChecked());
    QCOMPARE(d.LoopEdit->text(), QStringLiteral("5"));
}

void LinksTest::imageDialog()
{
    TImgDlg& d = *test::dialog<TImgDlg>();
    QCOMPARE(d.windowTitle(), QStringLiteral("Imagem"));
    QCOMPARE(comboItems(d.AlignComboBox), (S({"Left", "Right", "Top", "Text", "Middle", "Absmiddle",
                                              "Baseline", "Bottom", "Absbottom"})));
    QVERIFY(d.AlignComboBox->isEditable());
    QVERIFY(d.AlignComboBox->currentText().isEmpty());
    // Unlike the alignment, this box takes no free text and always has an item selected. That is
    // where start=FileOpen in the markup rows comes from.
    QCOMPARE(comboItems(d.StartComboBox), (S({"FileOpen", "MouseOver", "FileOpen,MouseOver"})));
    QVERIFY(!d.StartComboBox->isEditable());
    QCOMPARE(d.StartComboBox->currentIndex(), 0);
    QCOMPARE(d.OKBtn->text(), QStringLiteral("OK"));
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Cancela"));
    QCOMPARE(d.HelpBtn->text(), QStringLiteral("&Help"));
    QVERIFY(!d.HelpBtn->isEnabled());
    QCOMPARE(d.GifViewerBtn->text(), QStringLiteral("Gifs"));
    QVERIFY(!d.GifViewerBtn->icon().isNull());
    QVERIFY(!d.Image2->pixmap().isNull());
    QCOMPARE(d.URLbtn->text(), QStringLiteral("URL"));
    // Both address buttons carry the same caption. This one belongs to the clip's line, as
    // urlButtonsFillTheirOwnLine() shows.
    QCOMPARE(d.SpeedButton1->text(), QStringLiteral("URL"));
    QCOMPARE(d.IsMapCheckBox->text(), QStringLiteral("IsMap"));
    QCOMPARE(d.ControlsCheckBox->text(), QStringLiteral("Controls"));
    QCOMPARE(d.LoopCheckBox->text(), QStringLiteral("Infinite"));
    QCOMPARE(textColor(d.UseMapEdit, QPalette::Text), QColor(0x80, 0, 0));
    // The image's own controls come first, then those of the clip, then the closing buttons. Help
    // is disabled and therefore left out.
    QCOMPARE(
        chainOf(d),
        (S({"SrcEdit",       "URLbtn",       "GifViewerBtn",  "AltEdit",      "BorderEdit",
            "AlignComboBox", "WidthEdit",    "HeightEdit",    "HSpaceEdit",   "VSpaceEdit",
            "IsMapCheckBox", "UseMapEdit",   "DynSrcEdit",    "SpeedButton1", "ControlsCheckBox",
            "LoopEdit",      "LoopCheckBox", "StartComboBox", "OKBtn",        "CancelBtn"})));
}

void LinksTest::urlButtonsFillTheirOwnLine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("reply");
    // This column and the next give both address lines as they should be afterwards, so a button
    // that fills the wrong line, or both, fails its row.
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dynSrc");
    QTest::newRow("Src line, OK") << "URLbtn" << int(mrOk) << "http://h/a.gif"
                                  << "old.avi";
    QTest::newRow("DynSrc line, OK") << "SpeedButton1" << int(mrOk) << "old.gif"
                                     << "http://h/a.gif";
    QTest::newRow("Src line, Cancel") << "URLbtn" << int(mrCancel) << "old.gif"
                                      << "old.avi";
    QTest::newRow("DynSrc line, Cancel") << "SpeedButton1" << int(mrCancel) << "old.gif"
                                         << "old.avi";
}

void LinksTest::urlButtonsFillTheirOwnLine()
{
    QFETCH(QString, button);
    QFETCH(int, reply);
    QFETCH(QString, src);
    QFETCH(QString, dynSrc);
    TImgDlg& d = *test::dialog<TImgDlg>();
    d.SrcEdit->setText(QStringLiteral("old.gif"));
    d.DynSrcEdit->setText(QStringLiteral("old.avi"));
    // Counts the showings of the composer. Without it the Cancel rows would also pass if the
    // button did nothing.
    int shown = 0;
    seam::setModalHandler([&](QDialog& dlg) {
        auto* composer = qobject_cast<TURLDlg*>(&dlg);
        if (!composer) return -1;
        ++shown;
        composer->URLEdit->setText(QStringLiteral("http://h/a.gif"));
        return reply;
    });
    // The button is looked up by its Qt object name, so that name has to match the member name
    // used in the table.
    d.findChild<QToolButton*>(button)->click();
    QCOMPARE(shown, 1);
    QCOMPARE(d.SrcEdit->text(), src);
    QCOMPARE(d.DynSrcEdit->text(), dynSrc);
}

void LinksTest::gifsButton_data()
{
    QTest::addColumn<QString>("selected"); // a file name in the viewer's folder, or none
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("changed");
    QTest::newRow("OK with a file") << "logo.gif" << int(mrOk) << true;
    // An empty name stands for no selection. OK then has no file to offer, and the old address
    // must survive.
    QTest::newRow("OK without a file: the address as it was") << "" << int(mrOk) << false;
    QTest::newRow("Cancel") << "logo.gif" << int(mrCancel) << false;
}

void LinksTest::gifsButton()
{
    QFETCH(QString, selected);
    QFETCH(int, reply);
    QFETCH(bool, changed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The canonical path has symbolic links resolved. A temporary folder may lie behind one, and
    // the address built from the viewer's folder is compared with this path letter by letter.
    const QString root = QDir(folder.path()).canonicalPath();
    QFile logo(root + QStringLiteral("/logo.gif"));
    QVERIFY(logo.open(QIODevice::WriteOnly));
    // The file stays empty: only its name has to exist for the viewer to list it.
    logo.close();
    // Made here because only this test uses the viewer; cleanup() deletes it and clears the slot.
    formSlot<TGifViewerDlg>() = new TGifViewerDlg;
    test::dialog<TGifViewerDlg>()->setDirectory(root);

    TImgDlg& d = *test::dialog<TImgDlg>();
    d.SrcEdit->setText(QStringLiteral("old.gif"));
    seam::setModalHandler([&](QDialog& shown) {
        auto* viewer = qobject_cast<TGifViewerDlg*>(&shown);
        if (!viewer) return -1;
        viewer->FileListBox1->selectName(selected);
        return reply;
    });
    d.GifViewerBtn->click();
    const QString expected = !changed
                                 ? QStringLiteral("old.gif")
                                 : QStringLiteral("file://") + root + QStringLiteral("/logo.gif");
    QCOMPARE(d.SrcEdit->text(), expected);
    // "file:" and exactly three slashes.
    if (changed) QVERIFY(!d.SrcEdit->text().startsWith(QLatin1String("file:////")));
}

void LinksTest::imageKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter is OK") << int(Qt::Key_Return) << int(mrOk);
    QTest::newRow("Escape is Cancel") << int(Qt::Key_Escape) << int(mrCancel);
}

void LinksTest::imageKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, result);
    TImgDlg& d = *test::dialog<TImgDlg>();
    d.DynSrcEdit->setFocus(); // where the last use left the focus
    const KeyOutcome out = pressInShownDialog(d, key);
    // Opening the dialog has to bring the focus back to the first box, wherever it was before.
    QCOMPARE(out.focus, d.SrcEdit);
    QCOMPARE(out.closedWith, result);
}

// Both commands run on the one dialog in the slot. What the first use typed has to be there in the
// second, although the two documents have nothing in common.
void LinksTest::stateKeptAcrossUses()
{
    MemoFixture first;
    first.load(QStringLiteral("|"));
    scriptDialog<TImgDlg>([](TImgDlg& d) {
        apply(d, {QStringLiteral("SrcEdit=a.gif"), QStringLiteral("LoopCheckBox=click"),
                  QStringLiteral("StartComboBox=MouseOver")});
        // Answers Cancel without clicking the button, so the first document stays empty while the
        // boxes keep their contents.
        return int(mrCancel);
    });
    ItemImagesClick(first.writer);
    QCOMPARE(first.marked(), QStringLiteral("|"));
    // Another document, the dialog as it was left, also after Cancel.
    MemoFixture second;
    second.load(QStringLiteral("|"));
    scriptDialog<TImgDlg>([](TImgDlg& d) {
        // Only the clip is added. The image address, the infinite loop and MouseOver in the
        // expected tag all come from the cancelled use.
        apply(d, {QStringLiteral("DynSrcEdit=c.avi")});
        return int(mrOk);
    });
    ItemImagesClick(second.writer);
    QCOMPARE(second.marked(),
             QStringLiteral("<img src=\"a.gif\" dynsrc=\"c.avi\" loop=infinite start=MouseOver>|"));
}

// Each typed text is the beginning of an item in its box, in lower case. An editable combo box in
// Qt completes such text by itself, which would turn pre into Precedes and write rel=PRECEDES
// instead of rel=PRE.
void LinksTest::typedWordKeptAndEnterCloses_data()
{
    QTest::addColumn<bool>("image"); // the image dialog, else the links dialog
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Rel pre, not Precedes") << false << "RelComboBox"
                                           << "pre"
                                           << "<a href=\"h\" Target=\"\" rel=PRE>|</a>";
    QTest::newRow("Rev su, not Supercedes") << false << "RevComboBox"
                                            << "su"
                                            << "<a href=\"h\" Target=\"\" rev=SU>|</a>";
    QTest::newRow("Print s, not Section") << false << "PrintComboBox"
                                          << "s"
                                          << "<a href=\"h\" Target=\"\" print=S>|</a>";
    QTest::newRow("Effects o, not Overlay") << false << "EffectsComboBox"
                                            << "o"
                                            << "<a href=\"h\" Target=\"\" effect=O>|</a>";
    QTest::newRow("Align abs, not Absmiddle") << true << "AlignComboBox"
                                              << "abs"
                                              << "<img src=\"h\" align=ABS>|";
}

void LinksTest::typedWordKeptAndEnterCloses()
{
    QFETCH(bool, image);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    // The two dialog types share only their base class, so one branch is cast to it to give the
    // conditional a common type.
    TElementDlg& dlg =
        image ? static_cast<TElementDlg&>(*test::dialog<TImgDlg>()) : *test::dialog<TLinksDlg>();
    (image ? test::dialog<TImgDlg>()->SrcEdit : test::dialog<TLinksDlg>()->HREFedit)
        ->setText(QStringLiteral("h"));
    auto* combo = dlg.findChild<QComboBox*>(box);
    QVERIFY(combo);
    // Stays at -1 unless Enter itself closes the dialog, so the check below can tell a closing key
    // from one that was swallowed.
    int closedWith = -1;
    seam::setModalHandler([&](QDialog& d) {
        // Key events need a shown and active window. If that can't be had, the dialog is cancelled
        // and closedWith stays at -1, which fails the test.
        if (!vek::test::showActive(d)) return int(mrCancel);
        combo->setFocus();
        QTest::keyClicks(combo, typed);
        QTest::keyClick(combo, Qt::Key_Return); // one Enter closes
        if (!d.isVisible()) closedWith = d.result();
        // Puts the dialog away even when Enter didn't close it, so a failing row doesn't leave a
        // window open.
        d.hide();
        return d.result();
    });
    MemoFixture doc;
    doc.load(QStringLiteral("|"));
    if (image)
        ItemImagesClick(doc.writer);
    else
        ItemLinksClick(doc.writer);
    QCOMPARE(closedWith, int(mrOk));
    // Checked apart from the markup, because a completion could change the text in the box as the
    // dialog closes.
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(doc.marked(), expected);
}

// Creates the application object that the widgets need. The include after it brings in the
// meta-object code, as a Q_OBJECT class defined in a source file requires.
QTEST_MAIN(LinksTest)
#include "test_links.moc"
