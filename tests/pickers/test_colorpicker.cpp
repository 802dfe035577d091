/*
 * Checks the colour picker with TColor values that hold red in the low byte, green in the second
 * and blue in the third. A modal handler stands in for the user: show() sets CurrentColor,
 * execute() hands the dialog to a script, and the tests then read CurrentColor, the bars, the
 * three Mode flags and the palettes of the samples. A colour can come from the bars, from a name
 * or from the system colour dialog; an opening moves the bars to CurrentColor, while a name or a
 * dialog choice leaves them where they were. Each row gets a new dialog and a reset seam.
 */
#include "pickers/ColorTableDialog.h"
#include "platform/Seams.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// What the author does while the picker is shown.
using Script = std::function<void(vek::TColorTableDialog&)>;
// Lets a Script sit in a QTest data column, which keeps its values in QVariant. The macro
// specialises a Qt template, so it has to stand outside namespace vek.
Q_DECLARE_METATYPE(Script)

namespace vek
{

// QtTest runs the private slots as tests, feeds a slot from the slot of the same name ending in
// _data, and calls init() and cleanup() around each row. show() is a plain method, so QtTest
// doesn't take it for a test.
class ColorPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createdBlackWithNoFlags();
    void opening_data();
    void opening();
    void barsMoveOneAfterAnother_data();
    void barsMoveOneAfterAnother();
    void choices_data();
    void choices();
    void eachNameGivesItsColour();
    void flagsLastUntilNextOpening();
    void colorDialogOpensOnItsLastChoice();
    void showingWithoutExecuteStillActivates();
    void arrowKeyMovesFocusedBar();
    void eachOpeningStartsAtTheRedBar();
    void keys_data();
    void keys();

    void colorToName_data();
    void colorToName();

private:
    // Shows the picker through execute() with the script as the author's actions.
    int show(TColor current, const Script& script);

    // Rebuilt for each row, so bar positions, flags and the colour dialog's last choice can't leak
    // from one row into the next.
    std::unique_ptr<TColorTableDialog> m_dlg;
};

void ColorPickerTest::init()
{
    m_dlg = std::make_unique<TColorTableDialog>();
}

// The handlers are dropped with the dialog because several of them capture local variables of the
// test that installed them.
void ColorPickerTest::cleanup()
{
    m_dlg.reset();
    seam::resetAll();
}

// The handler holds the script by reference, which is enough because execute() returns before the
// script goes away. An empty Script is allowed and means that the user touches nothing.
int ColorPickerTest::show(TColor current, const Script& script)
{
    seam::setModalHandler([&script](QDialog& d) {
        auto& dlg = static_cast<TColorTableDialog&>(d);
        if (script) script(dlg);
        // A script that closes nothing leaves result() at 0, which counts as OK; mrCancel is the
        // one result passed on as Cancel.
        return dlg.result() == mrCancel ? int(mrCancel) : int(mrOk);
    });
    // A mrCancel left by an earlier showing could otherwise be read again by the handler when the
    // new script presses no button.
    m_dlg->setResult(0);
    m_dlg->CurrentColor = current;
    return m_dlg->execute();
}

// The label samples show the colour as their text, so the WindowText role is read here, while the
// panel shows it as its background in the Window role.
static QColor sampleText(const TColorTableDialog& d)
{
    return d.Text1Label->palette().color(QPalette::WindowText);
}
static QColor samplePanel(const TColorTableDialog& d)
{
    return d.ColorPanel->palette().color(QPalette::Window);
}

void ColorPickerTest::createdBlackWithNoFlags()
{
    QCOMPARE(m_dlg->CurrentColor, clBlack);
    QVERIFY(!m_dlg->ModeRGB && !m_dlg->ModeSTR && !m_dlg->ModeDLG);
    QCOMPARE(m_dlg->ColorComboBox->currentText(), u"Black"_s);
    // The tests below choose names by index, 0 for Black up to 15 for White, and so depend on this
    // count and on the order of the items.
    QCOMPARE(m_dlg->ColorComboBox->count(), 16);
    QCOMPARE(m_dlg->GetBarColor(), clBlack);
    QCOMPARE(m_dlg->windowTitle(), u"Color"_s);
    QCOMPARE(m_dlg->ColorBtn->text(), u"Color Dialog"_s);
}

void ColorPickerTest::opening_data()
{
    QTest::addColumn<TColor>("bars");    // the bars' colour before the opening
    QTest::addColumn<TColor>("current"); // CurrentColor set by the caller
    QTest::addColumn<TColor>("barsAfter");
    QTest::addColumn<TColor>("currentAfter");
    QTest::addColumn<bool>("modeRGB");
    QTest::addColumn<QColor>("sample");

    // Before each opening the picker last showed yellow, chosen by name.
    const QColor yellow(255, 255, 0);
    // 0x000080 has 128 in its low byte, so the red bar alone goes from 0 to 128 and the samples
    // turn to QColor(128, 0, 0).
    QTest::newRow("maroon moves the red bar") << clBlack << TColor(0x000080) << TColor(0x000080)
                                              << TColor(0x000080) << true << QColor(128, 0, 0);
    // Red 0x33, green 0x66 and blue 0x99 are already on the bars. No bar signals a change, so
    // ModeRGB stays false and the samples keep the yellow of the showing before.
    QTest::newRow("colour equal to the bars moves nothing")
        << TColor(0x996633) << TColor(0x996633) << TColor(0x996633) << TColor(0x996633) << false
        << yellow;
    // -16 is 0xFFFFFFF0 in 32 bits. The bars take F0, FF and FF from the three low bytes, and the
    // colour rebuilt from them is 0xFFFFF0, without the top byte that marked it as a system
    // colour.
    QTest::newRow("system colour -16 comes back as plain RGB")
        << clBlack << TColor(-16) << TColor(0xFFFFF0) << TColor(0xFFFFF0) << true
        << QColor(0xF0, 0xFF, 0xFF);
    // CurrentColor is rebuilt from the bars just when a bar moves. Here none does, so the caller
    // gets clBtnFace back with its top byte intact.
    QTest::newRow("system colour whose low bytes equal the bars stays as it is")
        << TColor(0x00000F) << clBtnFace << TColor(0x00000F) << clBtnFace << false << yellow;
    QTest::newRow("fourth byte ignored") << clBlack << TColor(0x01000080) << TColor(0x000080)
                                         << TColor(0x000080) << true << QColor(128, 0, 0);
}

// Two showings of the same dialog: the first sets up the state before the opening, the second is
// the opening under test. Index 11 is Yellow, and choosing it colours the samples without moving
// the bars.
void ColorPickerTest::opening()
{
    QFETCH(TColor, bars);
    QFETCH(TColor, current);
    QFETCH(TColor, barsAfter);
    QFETCH(TColor, currentAfter);
    QFETCH(bool, modeRGB);
    QFETCH(QColor, sample);

    // A showing that leaves the bars at `bars` and the samples yellow.
    QCOMPARE(show(bars, [](TColorTableDialog& d) { d.ColorComboBox->setCurrentIndex(11); }),
             int(mrOk));
    QCOMPARE(sampleText(*m_dlg), QColor(255, 255, 0));

    // The empty script makes whatever changed the work of the opening alone.
    QCOMPARE(show(current, {}), int(mrOk));
    QCOMPARE(m_dlg->GetBarColor(), barsAfter);
    QCOMPARE(m_dlg->CurrentColor, currentAfter);
    QCOMPARE(m_dlg->ModeRGB, modeRGB);
    QVERIFY(!m_dlg->ModeSTR);
    QVERIFY(!m_dlg->ModeDLG);
    QCOMPARE(sampleText(*m_dlg), sample);
    QCOMPARE(m_dlg->Text2Label->palette().color(QPalette::WindowText), sample);
    QCOMPARE(samplePanel(*m_dlg), sample);
}

// The order of the bars matters because CurrentColor is rebuilt after each move from all three
// positions, so the values in between mix new and old bytes.
void ColorPickerTest::barsMoveOneAfterAnother_data()
{
    QTest::addColumn<TColor>("bars");
    QTest::addColumn<TColor>("current");
    QTest::addColumn<QList<TColor>>("steps"); // CurrentColor after each bar that moved

    // From black, red gives 0x0000F0, green adds FF to make 0x00FFF0, and blue completes 0xFFFFF0.
    QTest::newRow("all three bars move: red, then green, then blue")
        << clBlack << TColor(0xFFFFF0)
        << QList<TColor>{TColor(0x0000F0), TColor(0x00FFF0), TColor(0xFFFFF0)};
    QTest::newRow("only green moves")
        << TColor(0x302010) << TColor(0x305510) << QList<TColor>{TColor(0x305510)};
    // Red goes from 30 to 50 and blue from 10 to 40. Green is 20 in both colours, so its bar sends
    // no signal and adds no step.
    QTest::newRow("red and blue move, green stays")
        << TColor(0x102030) << TColor(0x402050)
        << QList<TColor>{TColor(0x102050), TColor(0x402050)};
    QTest::newRow("nothing moves") << TColor(0x123456) << TColor(0x123456) << QList<TColor>{};
}

void ColorPickerTest::barsMoveOneAfterAnother()
{
    QFETCH(TColor, bars);
    QFETCH(TColor, current);
    QFETCH(QList<TColor>, steps);

    // The bars take their starting place before the recorders below are connected, so this move
    // adds nothing to seen.
    m_dlg->UpDateBar(bars);
    QList<TColor> seen;
    // Connected after the picker's own handler, so each records the colour ChangeRGB left.
    for (QScrollBar* bar : {m_dlg->RedScrollBar, m_dlg->GreenScrollBar, m_dlg->BlueScrollBar})
        connect(bar, &QScrollBar::valueChanged, this, [&] { seen << m_dlg->CurrentColor; });
    QCOMPARE(show(current, {}), int(mrOk));
    QCOMPARE(seen, steps);
    // ModeRGB is set by a bar that moves, not by the opening itself, so it has to match whether
    // any step was seen.
    QCOMPARE(m_dlg->ModeRGB, !steps.isEmpty());
}

// Each row is one showing: the colour handed in, what the user does, then the expected result,
// colour, bars and flags. The bars have a column of their own because they part from CurrentColor
// as soon as a name or the dialog decides the colour.
void ColorPickerTest::choices_data()
{
    QTest::addColumn<TColor>("current");
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("result");
    QTest::addColumn<TColor>("currentAfter");
    QTest::addColumn<TColor>("barsAfter");
    QTest::addColumn<bool>("modeRGB");
    QTest::addColumn<bool>("modeSTR");
    QTest::addColumn<bool>("modeDLG");

    // setCurrentIndex() sends no change signal for the index already shown, so activated is
    // emitted by hand, as a user's choice from the list would do. The row that picks Black at
    // index 0 depends on it.
    const auto pickName = [](int index) {
        return Script([index](TColorTableDialog& d) {
            d.ColorComboBox->setCurrentIndex(index);
            emit d.ColorComboBox->activated(index);
        });
    };
    // Emptying the line edit and inserting the text leaves the list alone, so the colour has to be
    // found from the text itself.
    const auto typeName = [](const QString& text) {
        return Script([text](TColorTableDialog& d) {
            d.ColorComboBox->lineEdit()->clear();
            d.ColorComboBox->lineEdit()->insert(text);
        });
    };

    // ModeRGB is true although the user does nothing, because the opening moves the bars from
    // black to 0x112233.
    QTest::newRow("nothing done: OK returns the colour unchanged")
        << TColor(0x112233) << Script() << int(mrOk) << TColor(0x112233) << TColor(0x112233) << true
        << false << false;
    QTest::newRow("Yellow by name")
        << clBlack << pickName(11) << int(mrOk) << clYellow << clBlack << false << true << false;
    QTest::newRow("Black by name while the box already shows Black")
        << clBlack << pickName(0) << int(mrOk) << clBlack << clBlack << false << true << false;
    // The green bar rebuilds the colour from the bars, which still stand at red 0 and blue 0, so
    // the red chosen by name is lost and 0x004000 remains. ModeSTR stays set beside ModeRGB. A
    // failing QCOMPARE in the script leaves just the script, but still fails the test.
    QTest::newRow("Red by name, then the green bar: the bars' colour, two flags")
        << clBlack << Script([](TColorTableDialog& d) {
               d.ColorComboBox->setCurrentIndex(9);
               QCOMPARE(d.CurrentColor, clRed);
               d.GreenScrollBar->setValue(0x40);
           })
        << int(mrOk) << TColor(0x004000) << TColor(0x004000) << true << true << false;
    QTest::newRow("a name typed in small letters") << clBlack << typeName(u"navy"_s) << int(mrOk)
                                                   << clNavy << clBlack << false << true << false;
    // ModeSTR records that the name box was used, not that a colour was found.
    QTest::newRow("a text that names no colour keeps the colour")
        << clBlack << typeName(u"purplish"_s) << int(mrOk) << clBlack << clBlack << false << true
        << false;
    // QColor gives red 0x12 first, while TColor keeps red lowest, hence 0x563412.
    QTest::newRow("system colour dialog") << clBlack << Script([](TColorTableDialog& d) {
        seam::setColorHandler([](QColor& c) {
            c = QColor(0x12, 0x34, 0x56);
            return true;
        });
        d.ColorBtn->click();
    }) << int(mrOk) << TColor(0x563412) << clBlack
                                          << false << false << true;
    // The handler changes the colour and still returns false, which shows that the answer decides
    // and not the value left behind.
    QTest::newRow("system colour dialog cancelled") << clBlack << Script([](TColorTableDialog& d) {
        seam::setColorHandler([](QColor& c) {
            c = Qt::white;
            return false;
        });
        d.ColorBtn->click();
    }) << int(mrOk) << clBlack << clBlack << false << false
                                                    << false;
    // One step takes blue from 0 to 1, which is 0x010000. Cancel changes the result but doesn't
    // bring the old colour back.
    QTest::newRow("bar moved one step, then Cancel") << clBlack << Script([](TColorTableDialog& d) {
        d.BlueScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        d.CancelBtn->click();
    }) << int(mrCancel) << TColor(0x010000) << TColor(0x010000)
                                                     << true << false << false;
    QTest::newRow("Cancel after a name: the colour and flag stay")
        << clBlack << Script([](TColorTableDialog& d) {
               d.ColorComboBox->setCurrentIndex(15);
               d.CancelBtn->click();
           })
        << int(mrCancel) << clWhite << clBlack << false << true << false;
    // The last way used gives the colour, here 0x070809 from QColor(9, 8, 7), while the flags add
    // up. The bars still show 0x000001 from the first step.
    QTest::newRow("all three ways") << clBlack << Script([](TColorTableDialog& d) {
        d.RedScrollBar->setValue(1);
        d.ColorComboBox->setCurrentIndex(4);
        seam::setColorHandler([](QColor& c) {
            c = QColor(9, 8, 7);
            return true;
        });
        d.ColorBtn->click();
    }) << int(mrOk) << TColor(0x070809)
                                    << TColor(0x000001) << true << true << true;
}

void ColorPickerTest::choices()
{
    QFETCH(TColor, current);
    QFETCH(Script, script);
    QFETCH(int, result);
    QFETCH(TColor, currentAfter);
    QFETCH(TColor, barsAfter);
    QFETCH(bool, modeRGB);
    QFETCH(bool, modeSTR);
    QFETCH(bool, modeDLG);

    QCOMPARE(show(current, script), result);
    QCOMPARE(m_dlg->CurrentColor, currentAfter);
    QCOMPARE(m_dlg->GetBarColor(), barsAfter);
    QCOMPARE(m_dlg->ModeRGB, modeRGB);
    QCOMPARE(m_dlg->ModeSTR, modeSTR);
    QCOMPARE(m_dlg->ModeDLG, modeDLG);
    // The panel has to follow the colour whichever way it was chosen, and after Cancel too.
    QCOMPARE(samplePanel(*m_dlg), toQColor(currentAfter));
}

void ColorPickerTest::eachNameGivesItsColour()
{
    // Listed in the order of the box's items, since value and name are matched by index.
    const QList<TColor> values{clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                               clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                               clBlue,  clFuchsia, clAqua,   clWhite};
    QCOMPARE(m_dlg->ColorComboBox->count(), values.size());
    // Counting down makes each step a real change of index. The box starts at 0, so counting up
    // would begin with a choice that sends no signal.
    for (int i = values.size() - 1; i >= 0; --i) {
        m_dlg->ColorComboBox->setCurrentIndex(i);
        QCOMPARE(m_dlg->CurrentColor, values.at(i));
        QCOMPARE(ColorToName(values.at(i)), m_dlg->ColorComboBox->itemText(i));
    }
}

void ColorPickerTest::flagsLastUntilNextOpening()
{
    QCOMPARE(show(clBlack, [](TColorTableDialog& d) { d.ColorComboBox->setCurrentIndex(3); }),
             int(mrOk));
    // Closed: the flag keeps its value for the caller.
    QVERIFY(m_dlg->ModeSTR);
    // Starts as true so that the check below also fails if the script doesn't run. The second
    // showing is handed black, where the bars already stand, so ModeRGB stays false as well.
    bool strAtOpening = true;
    QCOMPARE(show(clBlack, [&](TColorTableDialog& d) { strAtOpening = d.ModeSTR; }), int(mrOk));
    QVERIFY(!strAtOpening);
    QVERIFY(!m_dlg->ModeSTR && !m_dlg->ModeRGB && !m_dlg->ModeDLG);
}

// ChangeDLG() is called directly, without a showing. The first call offers black and the second
// offers what the handler chose in the first.
void ColorPickerTest::colorDialogOpensOnItsLastChoice()
{
    QList<QColor> offered;
    seam::setColorHandler([&offered](QColor& c) {
        offered << c;
        c = QColor(10, 20, 30);
        return true;
    });
    m_dlg->ChangeDLG();
    m_dlg->ChangeDLG();
    QCOMPARE(offered, (QList<QColor>{QColor(Qt::black), QColor(10, 20, 30)}));
}

// Plain show() has to do the same opening work as execute(): clear the old flags, then move the
// bars. The red bar goes from 0 to 255, which sets ModeRGB again after the clearing.
void ColorPickerTest::showingWithoutExecuteStillActivates()
{
    m_dlg->ModeSTR = true;
    m_dlg->CurrentColor = clRed;
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    QCOMPARE(m_dlg->GetBarColor(), clRed);
    QVERIFY(m_dlg->ModeRGB);
    QVERIFY(!m_dlg->ModeSTR);
    m_dlg->hide();
}

void ColorPickerTest::arrowKeyMovesFocusedBar()
{
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    // Cleared after the opening, so that a true value below can come from the key alone.
    m_dlg->ModeRGB = false;
    m_dlg->BlueScrollBar->setFocus();
    QTest::keyClick(m_dlg->BlueScrollBar, Qt::Key_Right);
    QCOMPARE(m_dlg->CurrentColor, TColor(0x010000));
    QVERIFY(m_dlg->ModeRGB);
    m_dlg->hide();
}

void ColorPickerTest::eachOpeningStartsAtTheRedBar()
{
    QList<QWidget*> focused;
    // Notes where the focus is at the opening, then moves it to the name box, so the second
    // showing fails if the focus is merely left where it was.
    const Script look = [&focused](TColorTableDialog& d) {
        focused << d.focusWidget();
        d.ColorComboBox->setFocus();
    };
    show(clBlack, look);
    show(clBlack, look);
    QCOMPARE(focused, (QList<QWidget*>{m_dlg->RedScrollBar, m_dlg->RedScrollBar}));
}

// The focus column holds object names, which keys() looks up with findChild().
void ColorPickerTest::keys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter on a bar") << u"GreenScrollBar"_s << int(Qt::Key_Return) << int(mrOk);
    QTest::newRow("Enter in the name box")
        << u"ColorComboBox"_s << int(Qt::Key_Return) << int(mrOk);
    QTest::newRow("Escape") << u"RedScrollBar"_s << int(Qt::Key_Escape) << int(mrCancel);
}

void ColorPickerTest::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    auto* w = m_dlg->findChild<QWidget*>(focus);
    QVERIFY(w);
    w->setFocus();
    // An editable combo box takes typing in its inner line edit, so the key is sent there, and the
    // result shows that Enter still gets through to the dialog.
    QWidget* target = focus == u"ColorComboBox"_s ? m_dlg->ColorComboBox->lineEdit() : w;
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(m_dlg->result(), result);
    QVERIFY(!m_dlg->isVisible());
}

// A name needs the whole value to match. 0x0000FE is one step off red, and 0x01000080 differs from
// maroon in the top byte alone; neither has a name.
void ColorPickerTest::colorToName_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("name");
    QTest::newRow("black") << clBlack << u"Black"_s;
    QTest::newRow("maroon") << TColor(0x000080) << u"Maroon"_s;
    QTest::newRow("navy") << TColor(0x800000) << u"Navy"_s;
    QTest::newRow("red is the low byte") << TColor(0x0000FF) << u"Red"_s;
    QTest::newRow("blue is the third byte") << TColor(0xFF0000) << u"Blue"_s;
    QTest::newRow("yellow") << TColor(0x00FFFF) << u"Yellow"_s;
    QTest::newRow("silver") << TColor(0xC0C0C0) << u"Silver"_s;
    QTest::newRow("white") << TColor(0xFFFFFF) << u"White"_s;
    QTest::newRow("one step from red") << TColor(0x0000FE) << QString();
    QTest::newRow("maroon with a fourth byte") << TColor(0x01000080) << QString();
    QTest::newRow("system colour -16") << TColor(-16) << QString();
    QTest::newRow("button face") << clBtnFace << QString();
    // The three low bytes are zero as in black, but the mark of a system colour in the top byte
    // keeps it from being named Black.
    QTest::newRow("system colour with black's low bytes") << systemColor(0) << QString();
}

void ColorPickerTest::colorToName()
{
    QFETCH(TColor, color);
    QFETCH(QString, name);
    // QString treats null and empty as equal, so QString() in the rows accepts an empty name of
    // either kind.
    QCOMPARE(ColorToName(color), name);
}

} // namespace vek

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(vek::ColorPickerTest)
#include "test_colorpicker.moc"
