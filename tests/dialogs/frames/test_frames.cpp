// The frames and scripts commands: the markup rules on the dialogs' values alone, each dialog
// loading and reading its values, the markup each dialog state writes (the examples and edge
// cases), the BODY refusal through the confirmation dialog's notice use, the unit lists' suffix
// rule, and the enabling and focus rules of the three-way dialog.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/frames/FrameCommands.h"
#include "dialogs/frames/FrameDialog.h"
#include "dialogs/frames/JavaDialog.h"
#include "pickers/MessageDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;
using vek::test::MemoFixture;

// Qt's metatype macro belongs outside any namespace, hence the qualified names. With it the two
// value structs can be test data columns, and the type in QFETCH should be the one given to
// addColumn.
Q_DECLARE_METATYPE(vek::FrameValues)
Q_DECLARE_METATYPE(vek::JavaValues)

class TestFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void frameValuesMarkup_data();
    void frameValuesMarkup();
    void javaValuesMarkup_data();
    void javaValuesMarkup();
    void frameValuesRoundTrip_data();
    void frameValuesRoundTrip();
    void javaValuesRoundTrip_data();
    void javaValuesRoundTrip();
    void frameMarkup_data();
    void frameMarkup();
    void bodyRefusal_data();
    void bodyRefusal();
    void unitSuffix_data();
    void unitSuffix();
    void unitListsDoubleSuffixes();
    void enablingAndFocus();
    void focusAtOpening_data();
    void focusAtOpening();
    void scriptMarkup_data();
    void scriptMarkup();

private:
    // A click, unlike setChecked, sends the clicked signal as a user would, and does nothing on a
    // disabled button. Index 0, 1, 2 is FrameSet, SubFrame, NoFrames in the main group, and 0, 1
    // is Rows, Cols in the other.
    void choose(RadioGroup* g, int index) { g->button(index)->click(); }
};

void TestFrames::init()
{
    // The dialogs remember their values between showings, so each row gets new ones. The message
    // dialog is needed as well, because ItemFrameClick shows it in place of the frame dialog when
    // it finds a BODY tag.
    formSlot<TFrameDialog>() = new TFrameDialog;
    formSlot<TJavaDialog>() = new TJavaDialog;
    formSlot<TMessageDialog>() = new TMessageDialog;
}

void TestFrames::cleanup()
{
    // The handlers the tests install capture locals of the test by reference, and those are gone
    // once cleanup runs, so the seams are reset before anything else.
    seam::resetAll();
    delete formSlot<TFrameDialog>();
    delete formSlot<TJavaDialog>();
    delete formSlot<TMessageDialog>();
    // The slots hold raw pointers that this class owns; clearing them leaves no pointer to a
    // deleted dialog behind.
    formSlot<TFrameDialog>() = nullptr;
    formSlot<TJavaDialog>() = nullptr;
    formSlot<TMessageDialog>() = nullptr;
}

// ---- Markup rules on the values alone

void TestFrames::frameValuesMarkup_data()
{
    QTest::addColumn<FrameValues>("values");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attributes");
    // In these rows kind is 1 for frameset and noframes, which frameMarkup shows wrapped around
    // the selection with an end tag, and 0 for frame, which is a lone start tag.
    QTest::addColumn<int>("kind");

    // Boxes of the sections not chosen, which must not be written.
    const FrameValues frame{.src = u"s.htm"_s, .name = u"n"_s, .noResize = true};
    FrameValues rowsExample = frame;
    rowsExample.rows = u"30%,70%"_s;
    rowsExample.cols = u"1,2"_s;
    FrameValues cols = rowsExample;
    // Only the choice changes: rows still holds 30%,70%, so the expected cols="1,2" proves that
    // the line not chosen is left out.
    cols.frameSet = u"Cols:"_s;

    // An empty rows is written, unlike the empty boxes of a frame, which are skipped.
    QTest::newRow("as created: empty rows") << FrameValues{} << "frameset"
                                            << " rows=\"\"" << 1;
    QTest::newRow("rows example, the other boxes unused") << rowsExample << "frameset"
                                                          << " rows=\"30%,70%\"" << 1;
    QTest::newRow("cols") << cols << "frameset"
                          << " cols=\"1,2\"" << 1;
    // The quote has to be escaped, or it would end the attribute value after the 1.
    QTest::newRow("a quote in the sizes") << FrameValues{.rows = u"1\"2"_s} << "frameset"
                                          << " rows=\"1&quot;2\"" << 1;
    // rows is filled to show that a frame ignores it, and the two margins are left empty to show
    // that they are skipped.
    QTest::newRow("frame example")
        << FrameValues{.frames = u"SubFrame"_s,
                       .rows = u"9"_s,
                       .src = u"menu.htm"_s,
                       .name = u"menu"_s,
                       .scrolling = u"no"_s,
                       .noResize = true}
        << "frame"
        << " src=\"menu.htm\" name=\"menu\" scrolling=\"no\" noresize" << 0;
    QTest::newRow("bare frame: auto is not written")
        << FrameValues{.frames = u"SubFrame"_s} << "frame"
        << "" << 0;
    QTest::newRow("frame: every box in order, yes")
        << FrameValues{.frames = u"SubFrame"_s,
                       .src = u"a b.htm"_s,
                       .name = u"x"_s,
                       .marginWidth = u"4"_s,
                       .marginHeight = u"5"_s,
                       .scrolling = u"yes"_s}
        << "frame"
        << " src=\"a b.htm\" name=\"x\" marginwidth=\"4\" marginheight=\"5\" scrolling=\"yes\""
        << 0;
    FrameValues noFrames = cols;
    // The copy still has both size lists, src, name and noresize filled, so the empty attribute
    // text shows that none of them is written.
    noFrames.frames = u"NoFrames"_s;
    QTest::newRow("noframes writes no attribute") << noFrames << "noframes"
                                                  << "" << 1;
}

void TestFrames::frameValuesMarkup()
{
    QFETCH(FrameValues, values);
    QFETCH(QString, element);
    QFETCH(QString, attributes);
    QFETCH(int, kind);
    const FrameMarkup m = FrameAttributes(values);
    QCOMPARE(m.element, element);
    QCOMPARE(m.attributes, attributes);
    QCOMPARE(m.kind, kind);
}

void TestFrames::javaValuesMarkup_data()
{
    QTest::addColumn<JavaValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as created") << JavaValues{} << " language=\"LiveScript\"";
    // The language has to be emptied by hand here, because a default JavaValues carries
    // LiveScript.
    QTest::newRow("no language") << JavaValues{.language = {}, .src = u"app.js"_s}
                                 << " src=\"app.js\"";
    QTest::newRow("both, a quote inside")
        << JavaValues{.language = u"Java\"Script"_s, .src = u"a.js"_s}
        << " language=\"Java&quot;Script\" src=\"a.js\"";
    QTest::newRow("neither") << JavaValues{.language = {}} << "";
}

void TestFrames::javaValuesMarkup()
{
    QFETCH(JavaValues, values);
    QFETCH(QString, expected);
    QCOMPARE(JavaAttributes(values), expected);
}

// ---- Loading and reading the values

// Each round trip starts from a dialog loaded with other values, so a control that setValues
// forgets shows up; the section of the main choice is the one enabled.
void TestFrames::frameValuesRoundTrip_data()
{
    QTest::addColumn<FrameValues>("values");
    QTest::newRow("as created") << FrameValues{};
    // The sizes are plain numbers although the units are Percent and Relative-sized. They must
    // come back as 1,2 and 3,4, so loading a unit may not add the suffix that choosing it in the
    // list adds.
    QTest::newRow("cols, units as given") << FrameValues{.frameSet = u"Cols:"_s,
                                                         .rows = u"1,2"_s,
                                                         .rowUnit = u"Percent"_s,
                                                         .cols = u"3,4"_s,
                                                         .colUnit = u"Relative-sized"_s};
    QTest::newRow("a frame, every box") << FrameValues{.frames = u"SubFrame"_s,
                                                       .src = u"a.htm"_s,
                                                       .name = u"a"_s,
                                                       .marginWidth = u"1"_s,
                                                       .marginHeight = u"2"_s,
                                                       .scrolling = u"yes"_s,
                                                       .noResize = true};
    QTest::newRow("noframes") << FrameValues{.frames = u"NoFrames"_s};
}

void TestFrames::frameValuesRoundTrip()
{
    QFETCH(FrameValues, values);
    TFrameDialog& d = *test::dialog<TFrameDialog>();
    // Ties the dialog's state at creation to the defaults of FrameValues; if one of them changes,
    // the other has to follow.
    QCOMPARE(d.values(), FrameValues{});
    // SubFrame and Cols: also leave the frameset section and the rows line off, so the second load
    // has to enable again whatever its own choice needs.
    d.setValues(FrameValues{.frames = u"SubFrame"_s,
                            .frameSet = u"Cols:"_s,
                            .rows = u"9"_s,
                            .rowUnit = u"Relative-sized"_s,
                            .cols = u"9"_s,
                            .colUnit = u"Percent"_s,
                            .src = u"z"_s,
                            .name = u"z"_s,
                            .marginWidth = u"9"_s,
                            .marginHeight = u"9"_s,
                            .scrolling = u"no"_s,
                            .noResize = false});
    d.setValues(values);
    QCOMPARE(d.values(), values);
    // The expected enabling is worked out from the values. For the cols row the group and
    // FrameColEdit are on and FrameRowEdit is off; for a frame or noframes both size boxes are
    // off, whatever frameSet says.
    const bool frameSet = values.frames == "FrameSet"_L1;
    const bool cols = values.frameSet == "Cols:"_L1;
    QCOMPARE(d.FrameSetRadioGroup->isEnabled(), frameSet);
    QCOMPARE(d.FrameRowEdit->isEnabled(), frameSet && !cols);
    QCOMPARE(d.FrameColEdit->isEnabled(), frameSet && cols);
    QCOMPARE(d.SrcEdit->isEnabled(), values.frames == "SubFrame"_L1);
    QCOMPARE(d.NoResizeCheckBox->isEnabled(), values.frames == "SubFrame"_L1);
}

void TestFrames::javaValuesRoundTrip_data()
{
    QTest::addColumn<JavaValues>("values");
    QTest::newRow("as created") << JavaValues{};
    QTest::newRow("both set") << JavaValues{.language = u"JavaScript"_s, .src = u"x.js"_s};
    QTest::newRow("both empty") << JavaValues{.language = {}, .src = {}};
}

void TestFrames::javaValuesRoundTrip()
{
    QFETCH(JavaValues, values);
    TJavaDialog& d = *test::dialog<TJavaDialog>();
    QCOMPARE(d.values(), JavaValues{});
    // The row with both values empty depends on this first load: VBScript and old.js must be
    // cleared by the empty strings, not left standing.
    d.setValues(JavaValues{.language = u"VBScript"_s, .src = u"old.js"_s});
    d.setValues(values);
    QCOMPARE(d.values(), values);
}

// Dialog state as steps: "main=N", "dim=N", "Name=value" for a box, "NoResize".
void TestFrames::frameMarkup_data()
{
    // In the expected text braces enclose the selection and a bar marks the caret, so sel| means
    // that the caret ends up right behind the old selection and before any end tag. The result is
    // what the dialog returns: 1 accepts, 2 cancels.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rows example") << QStringList{QStringLiteral("FrameRowEdit=30%,70%")} << 1
                                  << QStringLiteral("<frameset rows=\"30%,70%\">sel|</frameset>");
    QTest::newRow("empty rows") << QStringList{} << 1
                                << QStringLiteral("<frameset rows=\"\">sel|</frameset>");
    QTest::newRow("cols") << QStringList{QStringLiteral("dim=1"),
                                         QStringLiteral("FrameColEdit=*,2*")}
                          << 1 << QStringLiteral("<frameset cols=\"*,2*\">sel|</frameset>");
    // main=1 has to come before NoResize, as the check box is disabled until SubFrame is chosen
    // and a click on a disabled box has no effect.
    QTest::newRow("frame example")
        << QStringList{QStringLiteral("main=1"), QStringLiteral("SrcEdit=menu.htm"),
                       QStringLiteral("NameEdit=menu"), QStringLiteral("ScrollingComboBox=no"),
                       QStringLiteral("NoResize")}
        << 1
        << QStringLiteral("<frame src=\"menu.htm\" name=\"menu\" scrolling=\"no\" noresize>sel|");
    QTest::newRow("bare frame") << QStringList{QStringLiteral("main=1")} << 1
                                << QStringLiteral("<frame>sel|");
    QTest::newRow("frame margins, yes")
        << QStringList{QStringLiteral("main=1"), QStringLiteral("MarginWidthEdit=4"),
                       QStringLiteral("MarginHeightEdit=5"),
                       QStringLiteral("ScrollingComboBox=yes")}
        << 1
        << QStringLiteral("<frame marginwidth=\"4\" marginheight=\"5\" scrolling=\"yes\">sel|");
    QTest::newRow("noframes") << QStringList{QStringLiteral("main=2")} << 1
                              << QStringLiteral("<noframes>sel|</noframes>");
    // The box is filled before cancelling, so the row shows that typed values do not reach the
    // text and that the selection stays as it was.
    QTest::newRow("cancel") << QStringList{QStringLiteral("FrameRowEdit=1,2")} << 2
                            << QStringLiteral("{sel}");
}

void TestFrames::frameMarkup()
{
    QFETCH(QStringList, steps);
    QFETCH(int, result);
    QFETCH(QString, expected);
    MemoFixture f;
    f.load(QStringLiteral("{sel}"));
    // Set inside the dialog script, so that a command that never opens the dialog fails the test;
    // otherwise the cancel row would pass with the text simply left alone.
    bool shown = false;
    test::scriptDialog<TFrameDialog>([&](TFrameDialog& d) {
        shown = true;
        for (const QString& s : steps) {
            // The name is the part before the first equals sign and the value is all that follows
            // it, further equals signs included. FrameRowEdit=30%,70% gives FrameRowEdit and
            // 30%,70%; NoResize has no equals sign, so it is all name and its value is empty.
            const QString name = s.section(QLatin1Char('='), 0, 0);
            const QString value = s.section(QLatin1Char('='), 1);
            if (name == QLatin1String("main"))
                choose(d.FramesRadioGroup, value.toInt());
            else if (name == QLatin1String("dim"))
                choose(d.FrameSetRadioGroup, value.toInt());
            else if (name == QLatin1String("NoResize"))
                d.NoResizeCheckBox->click();
            else if (auto* c = d.findChild<QComboBox*>(name))
                c->setCurrentIndex(c->findText(value));
            else
                d.findChild<QLineEdit*>(name)->setText(value);
        }
        return result;
    });
    ItemFrameClick(f.writer);
    QVERIFY(shown);
    const QString marked = f.marked();
    QCOMPARE(marked, expected);
}

void TestFrames::bodyRefusal_data()
{
    // The caret's place in this text varies from row to row, since the search must cover the whole
    // text and not just the part before or after the caret.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after"); // the text as left by the refusal; empty: not refused
    // On a refusal the tag's name becomes the selection, without the angle bracket or the
    // attributes, so the author sees what to remove.
    QTest::newRow("lower case, after the caret")
        << QStringLiteral("<html>|\n<body>\n") << QStringLiteral("<html>\n<{body}>\n");
    QTest::newRow("capitals, before the caret")
        << QStringLiteral("<BODY bgcolor=red>\nx|") << QStringLiteral("<{BODY} bgcolor=red>\nx");
    // The word body inside the paragraph is passed over, as no angle bracket stands right before
    // it, and the line break ends the name just as a space does.
    QTest::newRow("mixed case, line break after the name")
        << QStringLiteral("|<p>body</p><Body\nclass=x>")
        << QStringLiteral("<p>body</p><{Body}\nclass=x>");
    // The end of the text also ends the name, so an unfinished tag is refused as well.
    QTest::newRow("at the very end") << QStringLiteral("|x<body") << QStringLiteral("x<{body}");
    QTest::newRow("self-closed") << QStringLiteral("|<body/>") << QStringLiteral("<{body}/>");
    QTest::newRow("the word in running text") << QStringLiteral("Hello everybody|") << QString();
    QTest::newRow("part of a word") << QStringLiteral("nobody| here") << QString();
    // Here and in the next two rows something breaks the match: a t or a slash between the bracket
    // and the name, or an x right after it.
    QTest::newRow("a table body") << QStringLiteral("<table><tbody>|</tbody>") << QString();
    QTest::newRow("an end tag only") << QStringLiteral("|x</body>") << QString();
    QTest::newRow("a longer name") << QStringLiteral("|<bodyx>") << QString();
}

void TestFrames::bodyRefusal()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const bool refused = !after.isEmpty();
    MemoFixture f;
    f.load(before);
    QStringList shown;
    QString message;
    // Every modal dialog is recorded by class name, so comparing the whole list later proves that
    // exactly one was shown, either the notice or the frame dialog.
    seam::setModalHandler([&](QDialog& d) {
        shown << QString::fromLatin1(d.metaObject()->className());
        if (auto* box = qobject_cast<TMessageDialog*>(&d)) {
            message = box->MsgLabel->text();
            // The check macros contain a plain return, which a lambda returning int does not
            // allow, so they get a void lambda of their own. A failed check is still recorded, and
            // the handler goes on to return mrOk.
            [&] {
                QCOMPARE(box->OKBtn->text(), QStringLiteral("&Ok"));
                QVERIFY(box->NoBtn->isHidden());
                QVERIFY(box->CancelBtn->isHidden());
            }();
            return int(mrOk);
        }
        return int(mrCancel); // the Frames dialog, when not refused
    });
    ItemFrameClick(f.writer);
    // The class name from the meta object includes the namespace.
    const char* expected = refused ? "vek::TMessageDialog" : "vek::TFrameDialog";
    QCOMPARE(shown, QStringList{QLatin1String(expected)});
    // The refusal moves only the selection: the text in both columns is the same apart from the
    // markers. When nothing is refused, the handler's cancel leaves caret and text where they
    // were.
    QCOMPARE(f.marked(), refused ? after : before);
    if (!refused) return;
    QCOMPARE(message, QStringLiteral("BODY Tag found. Cannot run FRAME whith a BODY TAG. Remove "
                                     "BODY tag and try again"));
    // The box is a three-button question box again.
    TMessageDialog* box = test::dialog<TMessageDialog>();
    // The notice and the yes/no questions share one dialog instance, so the label, the button
    // caption and the two hidden buttons must all be put back, or the next question would offer a
    // single button.
    QCOMPARE(box->MsgLabel->text(), QStringLiteral("Atention!!!!"));
    QCOMPARE(box->OKBtn->text(), QStringLiteral("&Yes"));
    QVERIFY(!box->NoBtn->isHidden());
    QVERIFY(!box->CancelBtn->isHidden());
}

void TestFrames::unitSuffix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    // The suffix goes in before each comma and once at the end, which makes 10,20,30 into
    // 10%,20%,30%.
    QTest::newRow("percent") << QStringLiteral("10,20,30") << QStringLiteral("Percent")
                             << QStringLiteral("10%,20%,30%");
    QTest::newRow("relative") << QStringLiteral("10,20,30") << QStringLiteral("Relative-sized")
                              << QStringLiteral("10*,20*,30*");
    // The suffix at the end does not depend on there being a number, so an empty box becomes a
    // lone percent sign.
    QTest::newRow("empty percent") << QString() << QStringLiteral("Percent") << QStringLiteral("%");
    QTest::newRow("empty relative")
        << QString() << QStringLiteral("Relative-sized") << QStringLiteral("*");
    QTest::newRow("numeric") << QStringLiteral("10,20") << QStringLiteral("Numeric")
                             << QStringLiteral("10,20");
    // A suffix already there is neither removed nor replaced: 10% is taken as it stands and
    // becomes 10%*.
    QTest::newRow("not recognised") << QStringLiteral("10%,20%") << QStringLiteral("Relative-sized")
                                    << QStringLiteral("10%*,20%*");
}

void TestFrames::unitSuffix()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(withUnitSuffix(text, unit), expected);
}

void TestFrames::unitListsDoubleSuffixes()
{
    TFrameDialog& d = *test::dialog<TFrameDialog>();
    d.FrameRowEdit->setText(QStringLiteral("10,20"));
    // The first Percent gives 10%,20%, Numeric leaves that alone, and the second Percent gives
    // 10%%,20%%. Numeric has to stand in between, because setting a combo box to the index it
    // already has sends no change signal.
    for (const char* unit : {"Percent", "Numeric", "Percent"})
        d.FrameRowComboBox->setCurrentIndex(d.FrameRowComboBox->findText(QLatin1String(unit)));
    QCOMPARE(d.FrameRowEdit->text(), QStringLiteral("10%%,20%%"));
    d.FrameColEdit->setText(QStringLiteral("1,2"));
    d.FrameColComboBox->setCurrentIndex(
        d.FrameColComboBox->findText(QStringLiteral("Relative-sized")));
    QCOMPARE(d.FrameColEdit->text(), QStringLiteral("1*,2*"));
    // Choosing a unit for the columns must not touch the rows box.
    QCOMPARE(d.FrameRowEdit->text(), QStringLiteral("10%%,20%%"));
}

void TestFrames::enablingAndFocus()
{
    TFrameDialog& d = *test::dialog<TFrameDialog>();
    const QPalette& app = QApplication::palette();
    // The dialog colours its boxes itself: the line in use has the normal edit background and the
    // others have the button colour, so both are taken from the application palette and hold under
    // whatever style the test runs.
    const QColor window = app.color(QPalette::Active, QPalette::Base);
    const QColor face = app.color(QPalette::Active, QPalette::Button);
    // As created: FrameSet with Rows, the frame section disabled.
    QCOMPARE(d.FramesRadioGroup->currentText(), QStringLiteral("FrameSet"));
    QCOMPARE(d.FrameRowComboBox->currentText(), QStringLiteral("Numeric"));
    QCOMPARE(d.ScrollingComboBox->currentText(), QStringLiteral("auto"));
    QVERIFY(d.FrameRowEdit->isEnabled());
    QVERIFY(!d.FrameColEdit->isEnabled());
    QCOMPARE(d.FrameRowEdit->palette().color(QPalette::Base), window);
    QCOMPARE(d.FrameColEdit->palette().color(QPalette::Base), face);
    QCOMPARE(d.FrameRowEdit->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(d.FrameColEdit->palette().color(QPalette::Text),
             app.color(QPalette::Disabled, QPalette::Text));
    QVERIFY(!d.SrcEdit->isEnabled());
    QCOMPARE(d.SrcEdit->palette().color(QPalette::Base), face);

    // QApplication::focusWidget gives a widget only while one of the application's windows is
    // active, so the focus checks below need the dialog really shown and activated.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    // Cols: the lines swap.
    choose(d.FrameSetRadioGroup, 1);
    QVERIFY(!d.FrameRowEdit->isEnabled());
    QVERIFY(d.FrameColEdit->isEnabled());
    QCOMPARE(d.FrameColEdit->palette().color(QPalette::Base), window);
    QCOMPARE(d.FrameRowEdit->palette().color(QPalette::Base), face);
    // Called by hand because the dialog is already open: this checks where activation puts the
    // focus when Cols is chosen. The choice of SubFrame below has to move the focus without such a
    // call.
    d.FormActivate();
    // Focus and activation can arrive through the event loop, so the check is repeated until it
    // holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), d.FrameColEdit);
    // SubFrame: the frameset section off (colours kept), the frame section on, Src focused.
    choose(d.FramesRadioGroup, 1);
    QVERIFY(!d.FrameSetRadioGroup->isEnabled());
    QVERIFY(!d.FrameColEdit->isEnabled());
    // Disabled, yet still in the edit colour: the main choice switches the size boxes off without
    // recolouring them, whereas swapping Rows and Cols above changed both.
    QCOMPARE(d.FrameColEdit->palette().color(QPalette::Base), window);
    QVERIFY(d.SrcEdit->isEnabled());
    QVERIFY(d.NoResizeCheckBox->isEnabled());
    QCOMPARE(d.SrcEdit->palette().color(QPalette::Base), window);
    QTRY_COMPARE(QApplication::focusWidget(), d.SrcEdit);
    // NoFrames: both off; on activation the OK button has the focus.
    choose(d.FramesRadioGroup, 2);
    QVERIFY(!d.SrcEdit->isEnabled());
    QVERIFY(!d.FrameSetRadioGroup->isEnabled());
    d.FormActivate();
    QTRY_COMPARE(QApplication::focusWidget(), d.OKBtn);
    // Back to FrameSet: the Cols line is the active one and gets the focus.
    choose(d.FramesRadioGroup, 0);
    // Cols has survived two other main choices, so returning to FrameSet restores the line used
    // last and not Rows.
    QVERIFY(d.FrameColEdit->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), d.FrameColEdit);
    d.hide();
}

void TestFrames::focusAtOpening_data()
{
    QTest::addColumn<int>("frames"); // the FramesRadioGroup item clicked in the last showing
    QTest::addColumn<int>("frameSet");
    // The object name of the widget expected to have the focus when the dialog opens again.
    QTest::addColumn<QString>("focus");
    QTest::newRow("FrameSet, rows") << 0 << 0 << "FrameRowEdit";
    QTest::newRow("FrameSet, cols") << 0 << 1 << "FrameColEdit";
    QTest::newRow("SubFrame") << 1 << 0 << "SrcEdit";
    QTest::newRow("NoFrames") << 2 << 0 << "OKBtn";
}

void TestFrames::focusAtOpening()
{
    QFETCH(int, frames);
    QFETCH(int, frameSet);
    QFETCH(QString, focus);
    TFrameDialog& d = *test::dialog<TFrameDialog>();
    // The last showing: the author clicks the radio buttons, then OK.
    QString opened;
    // Counts the showings, as one handler serves both execute calls: the first sets up the choices
    // and the second only notes where the focus is.
    int showing = 0;
    seam::setModalHandler([&](QDialog& shown) {
        // If the dialog does not become active the handler cancels without counting the showing;
        // should that happen both times, opened stays empty and the comparison fails.
        if (!vek::test::showActive(shown)) return int(mrCancel);
        if (showing++ == 0) {
            // FrameSet is chosen first so that the Rows and Cols buttons are enabled when the next
            // click comes; the main choice under test follows last. The NoFrames row therefore
            // clicks 0, 0 and then 2.
            choose(d.FramesRadioGroup, 0);
            choose(d.FrameSetRadioGroup, frameSet);
            choose(d.FramesRadioGroup, frames);
            // Opening again must move the focus away from OK in the first three rows, while for
            // NoFrames OK is where it belongs.
            d.OKBtn->setFocus(); // as a click on OK leaves it
        } else {
            opened = vek::test::controlName(QApplication::focusWidget());
        }
        // Hidden before returning, so that the second execute opens the dialog anew. The result is
        // mrCancel, but the radio buttons keep their state and decide the focus next time.
        shown.hide();
        return int(mrCancel);
    });
    d.execute();
    d.execute();
    QCOMPARE(opened, focus);
}

void TestFrames::scriptMarkup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("expected");
    // This row types LiveScript itself; that the dialog starts with it is checked at the top of
    // scriptMarkup.
    QTest::newRow("as it starts") << QStringLiteral("LiveScript") << QString()
                                  << QStringLiteral(
                                         "<script language=\"LiveScript\">sel|</script>");
    // A null QString empties the language box, which drops the attribute altogether instead of
    // writing it empty.
    QTest::newRow("no language") << QString() << QStringLiteral("app.js")
                                 << QStringLiteral("<script src=\"app.js\">sel|</script>");
    QTest::newRow("both") << QStringLiteral("JavaScript") << QStringLiteral("a b.js")
                          << QStringLiteral(
                                 "<script language=\"JavaScript\" src=\"a b.js\">sel|</script>");
    QTest::newRow("neither") << QString() << QString() << QStringLiteral("<script>sel|</script>");
}

void TestFrames::scriptMarkup()
{
    QFETCH(QString, language);
    QFETCH(QString, src);
    QFETCH(QString, expected);
    // Has to come before the script below fills the boxes, as it checks the state of a newly
    // created dialog.
    QCOMPARE(test::dialog<TJavaDialog>()->LangEdit->text(), QStringLiteral("LiveScript"));
    QCOMPARE(test::dialog<TJavaDialog>()->windowTitle(), QStringLiteral("Java Script"));
    MemoFixture f;
    f.load(QStringLiteral("{sel}"));
    test::scriptDialog<TJavaDialog>([&](TJavaDialog& d) {
        d.LangEdit->setText(language);
        d.SrcEdit->setText(src);
        return int(mrOk);
    });
    ItemJavaClick(f.writer);
    QCOMPARE(f.marked(), expected);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestFrames)
#include "test_frames.moc"
