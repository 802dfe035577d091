// The fill-in form commands: the markup each dialog state writes, the Input dialog's enabling
// rules and size rule, what the dialogs keep between uses, Cancel, captions and defaults, and the
// keyboard.

#include "common/Dialogs.h"
#include "common/MemoFixture.h"
#include "common/Showings.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/forms/FormDlg.h"
#include "dialogs/forms/InputDlg.h"
#include "dialogs/forms/OptionDlg.h"
#include "dialogs/forms/SelectDlg.h"
#include "dialogs/forms/TextAreaDlg.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace vek;
using namespace Qt::StringLiterals;
using vek::test::Answers;
using vek::test::cancel;
using vek::test::controlName;
using vek::test::KeyOutcome;
using vek::test::MemoFixture;
using vek::test::ok;
using vek::test::pressInShownDialog;
using vek::test::showActive;
using vek::test::Showings;
using vek::test::tabChain;

using Command = void (*)(TagWriter&);
// Lets a table row hold the command to run as a column.
Q_DECLARE_METATYPE(Command)

namespace
{

// A pick from the list, as the mouse or the opened list makes it.
void pick(QComboBox* box, const QString& item)
{
    // The match is exact and minds case, so an item has to be spelled as in the list: Post, not
    // post.
    const int index = box->findText(item);
    // A failure leaves only this helper. It is recorded, but the calling test goes on.
    QVERIFY2(index >= 0, qPrintable(item));
    box->setCurrentIndex(index);
    // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the user. The
    // dialogs treat a picked type and a typed one differently, so the signal has to be sent by
    // hand.
    emit box->activated(index);
}

// Text typed into an editable combo box, replacing what it held.
void typeInto(QComboBox* box, const QString& text)
{
    // Emptied first, so the new text isn't added to what an earlier step left.
    box->clearEditText();
    // Key clicks take only ASCII; other characters go in as a paste would put them.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(box->lineEdit(), text);
    else
        box->lineEdit()->insert(text);
}

// Takes ASCII text only, since all of it goes in as key clicks. Empty text just clears the box,
// which the size rule rows use.
void type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// An unknown name gives a null pointer that the callers use unchecked, so the tables may hold only
// these five names.
TElementDlg* dialogNamed(const QString& name)
{
    if (name == "form"_L1) return formSlot<TFormDlg>();
    if (name == "input"_L1) return formSlot<TInputDlg>();
    if (name == "option"_L1) return formSlot<TOptionDlg>();
    if (name == "select"_L1) return formSlot<TSelectDlg>();
    if (name == "textarea"_L1) return formSlot<TTextAreaDlg>();
    return nullptr;
}

} // namespace

// The dialogs live in the shared form slots, where both the commands and the tests find them. A
// typical test loads a marked text, queues answers in Showings and runs a command. The command
// shows its dialog, the answer edits it and presses OK or Cancel, and the test compares the
// document. Because dialogs keep their contents between uses, each row gets new ones from init()
// and loses them in cleanup().
class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void markup_data();
    void markup();
    void formURLButtonFillsAction();
    void inputSizeRule_data();
    void inputSizeRule();
    void inputTypeEnabling_data();
    void inputTypeEnabling();
    void disabledBoxesKeepTheirContents();
    void cancelLeavesDocument_data();
    void cancelLeavesDocument();
    void stateKeptAcrossUsesAndDocuments();
    void captionsAndDefaults();
    void textAreaFreeAreaClickFocusesName();
    void keyboardClosesDialogs_data();
    void keyboardClosesDialogs();
    void enterInTypedComboBoxPressesOK();
    void tabVisitsEveryControl_data();
    void tabVisitsEveryControl();
};

// Runs before every row of a table, not just once for each test. The URL dialog is here because
// the form dialog's URL button opens it.
void TestForms::init()
{
    // Each case starts with the dialogs as the program creates them.
    formSlot<TURLDlg>() = new TURLDlg;
    formSlot<TFormDlg>() = new TFormDlg;
    formSlot<TInputDlg>() = new TInputDlg;
    formSlot<TOptionDlg>() = new TOptionDlg;
    formSlot<TSelectDlg>() = new TSelectDlg;
    formSlot<TTextAreaDlg>() = new TTextAreaDlg;
}

void TestForms::cleanup()
{
    // The handlers go first: some capture locals of a test that has already returned, so none may
    // be left to run while the dialogs are deleted.
    seam::resetAll();
    // The slots are filled again by init() before the next case uses them.
    delete formSlot<TURLDlg>();
    delete formSlot<TFormDlg>();
    delete formSlot<TInputDlg>();
    delete formSlot<TOptionDlg>();
    delete formSlot<TSelectDlg>();
    delete formSlot<TTextAreaDlg>();
}

// ---- Markup

void TestForms::markup_data()
{
    // In `text` and `expected` a bar is the caret and braces are the selection. The form, select
    // and text area wrap the selection and leave the caret before the end tag. An input or option
    // has no end tag, so the caret comes after it.
    QTest::addColumn<Command>("command");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Long enough to show that neither the action nor the input's name is cut. The rows put it in
    // with setText, since only the result matters.
    const QString longText(300, u'v');

    using F = TFormDlg;
    // An answer without edits presses OK on the dialog as created. The default encoding is
    // written, and {word} ends up between the tags.
    QTest::newRow("form as it starts") << Command(xFormClick) << Answers{{ok<F>()}} << u"{word}"_s
                                       << u"<form enctype=application/x-www-form-urlencoded>"
                                          "word|</form>"_s;
    // An emptied encoding box drops the enctype attribute altogether; the default doesn't come
    // back.
    QTest::newRow("form: action, Post picked, encoding emptied")
        << Command(xFormClick) << Answers{{ok<F>([](F& d) {
               type(d.ActionEdit, u"/cgi-bin/mail"_s);
               pick(d.MethodComboBox, u"Post"_s);
               d.EncEdit->clear();
           })}}
        << u"|"_s << u"<form action=\"/cgi-bin/mail\" method=\"POST\">|</form>"_s;
    QTest::newRow("form: method typed, in capitals inside quotes; encoding with blanks quoted")
        << Command(xFormClick) << Answers{{ok<F>([](F& d) {
               typeInto(d.MethodComboBox, u"get\u00e9"_s);
               type(d.EncEdit, u" text/plain "_s);
           })}}
        << u"|"_s << u"<form method=\"GET\u00e9\" enctype=\" text/plain \">|</form>"_s;
    // The encoding is cleared here and in the next rows so that the target alone shows in the tag.
    QTest::newRow("form: target picked from the list")
        << Command(xFormClick) << Answers{{ok<F>([](F& d) {
               d.EncEdit->clear();
               pick(d.TargetComboBox, u"_top"_s);
           })}}
        << u"|"_s << u"<form target=_top>|</form>"_s;
    // The list starts with no current item, so the first Down goes to _blank and the second to
    // _self.
    QTest::newRow("form: target picked with the arrow key")
        << Command(xFormClick) << Answers{{ok<F>([](F& d) {
               d.EncEdit->clear();
               QTest::keyClick(d.TargetComboBox, Qt::Key_Down);
               QTest::keyClick(d.TargetComboBox, Qt::Key_Down);
           })}}
        << u"|"_s << u"<form target=_self>|</form>"_s;
    // The list can't be typed into, so Delete is the way back to no target. Both the list and the
    // written tag have to lose it.
    QTest::newRow("form: Delete on the list takes the target away")
        << Command(xFormClick) << Answers{{ok<F>([](F& d) {
               d.EncEdit->clear();
               pick(d.TargetComboBox, u"_blank"_s);
               QTest::keyClick(d.TargetComboBox, Qt::Key_Delete);
               QCOMPARE(d.TargetComboBox->currentIndex(), -1);
           })}}
        << u"|"_s << u"<form>|</form>"_s;
    QTest::newRow("form: long action written whole")
        << Command(xFormClick) << Answers{{ok<F>([longText](F& d) {
               d.ActionEdit->setText(longText);
               d.EncEdit->clear();
           })}}
        << u"|"_s << u"<form action=\""_s + longText + u"\">|</form>"_s;

    using I = TInputDlg;
    QTest::newRow("input, nothing set")
        << Command(ItemInputClick) << Answers{{ok<I>()}} << u"a|b"_s << u"a<input>|b"_s;
    // The height is never touched, yet the size is written as 30,1.
    QTest::newRow("input: the text example") << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
        type(d.NameEdit, u"email"_s);
        pick(d.TypeComboBox, u"text"_s);
        type(d.WidthEdit, u"30"_s);
    })}} << u"|"_s << u"<input name=\"email\" type=\"TEXT\" size=30,1>|"_s;
    // Disabled is ticked first, but checked is still written first.
    QTest::newRow("input: radio, checked and disabled")
        << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
               type(d.NameEdit, u"r"_s);
               pick(d.TypeComboBox, u"radio"_s);
               d.DisabledCheckBox->setChecked(true);
               d.CheckedCheckBox->setChecked(true);
           })}}
        << u"|"_s << u"<input name=\"r\" type=\"RADIO\" checked disabled>|"_s;
    QTest::newRow("input: checkbox, only disabled")
        << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
               pick(d.TypeComboBox, u"checkbox"_s);
               d.DisabledCheckBox->setChecked(true);
           })}}
        << u"|"_s << u"<input type=\"CHECKBOX\" disabled>|"_s;
    // Picking checkbox turns the ticks on, and picking submit turns them off with Checked still
    // set. Typing radio doesn't turn them on again, so the tick stays unwritten although the type
    // is RADIO.
    QTest::newRow("input: radio typed by hand writes no checked")
        << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
               pick(d.TypeComboBox, u"checkbox"_s);
               d.CheckedCheckBox->setChecked(true);
               pick(d.TypeComboBox, u"submit"_s);
               typeInto(d.TypeComboBox, u"radio"_s);
           })}}
        << u"|"_s << u"<input type=\"RADIO\">|"_s;
    // The boxes still hold 10 and 2 after hidden is picked. The size is left out because they are
    // disabled, not because they are empty.
    QTest::newRow("input: hidden after text ignores the size boxes")
        << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
               pick(d.TypeComboBox, u"text"_s);
               type(d.WidthEdit, u"10"_s);
               type(d.HeightEdit, u"2"_s);
               pick(d.TypeComboBox, u"hidden"_s);
           })}}
        << u"|"_s << u"<input type=\"HIDDEN\">|"_s;
    QTest::newRow("input: password with a maximum length")
        << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
               pick(d.TypeComboBox, u"password"_s);
               type(d.MaxEdit, u"8"_s);
           })}}
        << u"|"_s << u"<input type=\"PASSWORD\" maxlength=8>|"_s;
    // Button 0 is On and button 1 is Off.
    QTest::newRow("input: value On")
        << Command(ItemInputClick)
        << Answers{{ok<I>([](I& d) { d.ValueRadioGroup->button(0)->click(); })}} << u"|"_s
        << u"<input value=\"ON\">|"_s;
    // The controls are filled in the reverse of the written order, so the order can't come from
    // the order of use.
    QTest::newRow("input: all pieces in order")
        << Command(ItemInputClick) << Answers{{ok<I>([](I& d) {
               d.ValueRadioGroup->button(1)->click();
               pick(d.TypeComboBox, u"text"_s);
               type(d.MaxEdit, u"40"_s);
               type(d.HeightEdit, u"1"_s);
               type(d.WidthEdit, u"20"_s);
               type(d.NameEdit, u"who"_s);
           })}}
        << u"|"_s << u"<input name=\"who\" type=\"TEXT\" size=20,1 maxlength=40 value=\"OFF\">|"_s;
    // Works as for the form's method: x becomes X, and the hyphen, the accented letter and the
    // digit stay.
    QTest::newRow("input: typed type in capitals, other characters kept")
        << Command(ItemInputClick)
        << Answers{{ok<I>([](I& d) { typeInto(d.TypeComboBox, u"x-\u00e91"_s); })}} << u"|"_s
        << u"<input type=\"X-\u00e91\">|"_s;
    QTest::newRow("input: long name written whole")
        << Command(ItemInputClick)
        << Answers{{ok<I>([longText](I& d) { d.NameEdit->setText(longText); })}} << u"|"_s
        << u"<input name=\""_s + longText + u"\">|"_s;

    using O = TOptionDlg;
    // Plain is the starting choice and adds no attribute.
    QTest::newRow("option Plain") << Command(ItemOptionClick) << Answers{{ok<O>()}} << u"a|b"_s
                                  << u"a<option>|b"_s;
    QTest::newRow("option Selected")
        << Command(ItemOptionClick)
        << Answers{{ok<O>([](O& d) { d.OptionRadioGroup->button(1)->click(); })}} << u"a|b"_s
        << u"a<option SELECTED>|b"_s;
    QTest::newRow("option Disabled")
        << Command(ItemOptionClick)
        << Answers{{ok<O>([](O& d) { d.OptionRadioGroup->button(2)->click(); })}} << u"|"_s
        << u"<option DISABLED>|"_s;
    // An index of -1 releases all the buttons. The tag is still inserted, just as for Plain.
    QTest::newRow("option with nothing chosen")
        << Command(ItemOptionClick)
        << Answers{{ok<O>([](O& d) { d.OptionRadioGroup->setItemIndex(-1); })}} << u"|"_s
        << u"<option>|"_s;

    using S = TSelectDlg;
    // The selected Red becomes the content of the element, and the caret is left behind it.
    QTest::newRow("select with a name")
        << Command(ItemSelectClick) << Answers{{ok<S>([](S& d) { type(d.NameEdit, u"colour"_s); })}}
        << u"{Red}"_s << u"<select name=\"colour\">Red|</select>"_s;
    // The blank before the 4 is kept, so the size is written in quotes.
    QTest::newRow("select: size and multiple")
        << Command(ItemSelectClick) << Answers{{ok<S>([](S& d) {
               type(d.NameEdit, u"c"_s);
               type(d.SizeEdit, u" 4"_s);
               d.MultiCheckBox->setChecked(true);
           })}}
        << u"|"_s << u"<select name=\"c\" size=\" 4\" multiple>|</select>"_s;
    // An OK here must leave text, selection and modified state as they were, even with a size and
    // multiple set.
    QTest::newRow("select without a name inserts nothing")
        << Command(ItemSelectClick) << Answers{{ok<S>([](S& d) {
               type(d.SizeEdit, u"4"_s);
               d.MultiCheckBox->setChecked(true);
           })}}
        << u"a{b}c"_s << u"a{b}c"_s;

    using T = TTextAreaDlg;
    QTest::newRow("text area, nothing set") << Command(ItemTextAreaClick) << Answers{{ok<T>()}}
                                            << u"|"_s << u"<textarea>|</textarea>"_s;
    // The order of the attributes is again fixed: the columns are typed before the rows and the
    // name, but come after them in the tag.
    QTest::newRow("text area: all pieces, virtual")
        << Command(ItemTextAreaClick) << Answers{{ok<T>([](T& d) {
               type(d.ColsEdit, u"40"_s);
               type(d.RowsEdit, u"4"_s);
               type(d.NameEdit, u"msg"_s);
               d.WrapRadioGroup->button(1)->click();
           })}}
        << u"{hi}"_s << u"<textarea name=\"msg\" rows=4 cols=40 wrap=virtual>hi|</textarea>"_s;
    QTest::newRow("text area: physical")
        << Command(ItemTextAreaClick)
        << Answers{{ok<T>([](T& d) { d.WrapRadioGroup->button(2)->click(); })}} << u"|"_s
        << u"<textarea wrap=physical>|</textarea>"_s;
    // Going by way of physical shows that choosing off takes an earlier wrap away again.
    QTest::newRow("text area: off writes no wrap")
        << Command(ItemTextAreaClick) << Answers{{ok<T>([](T& d) {
               d.WrapRadioGroup->button(2)->click();
               d.WrapRadioGroup->button(0)->click();
               type(d.RowsEdit, u"2"_s);
           })}}
        << u"|"_s << u"<textarea rows=2>|</textarea>"_s;
}

void TestForms::markup()
{
    QFETCH(Command, command);
    QFETCH(Answers, answers);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    MemoFixture doc;
    // load() takes the marks along with the text, so each row also sets the caret or the selection
    // that the command starts from.
    doc.load(text);
    {
        // The answers hold only inside this block, and problems() has to be read before it ends.
        // It is checked before the document, so that a dialog that went wrong is reported as such.
        Showings showings(answers);
        command(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(doc.marked(), expected);
    // The document may count as modified only if the text changed. The nameless select row is the
    // one that expects false.
    QCOMPARE(doc.modified(), expected != text);
}

// The button is clicked on a form dialog that isn't shown, so the URL dialog is the one showing to
// answer in each block.
void TestForms::formURLButtonFillsAction()
{
    TFormDlg& d = *test::dialog<TFormDlg>();
    // With a text already there, a cancelled URL dialog that clears the box would be noticed, as
    // would an OK that adds to the text instead of replacing it.
    d.ActionEdit->setText(u"old"_s);
    {
        Showings showings(Answers{
            {cancel<TURLDlg>([](TURLDlg& u) { u.URLEdit->setText(u"http://cancelled/"_s); })}});
        d.URLbtn->click();
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(d.ActionEdit->text(), u"old"_s);
    {
        Showings showings(Answers{{ok<TURLDlg>(
            [](TURLDlg& u) { u.URLEdit->setText(u"http://www.x.org/cgi-bin/f"_s); })}});
        d.URLbtn->click();
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(d.ActionEdit->text(), u"http://www.x.org/cgi-bin/f"_s);
}

// ---- The Input dialog's rules

void TestForms::inputSizeRule_data()
{
    // The last two columns are what the boxes hold afterwards: the rule changes the dialog as well
    // as the text. With width 30 and no height the tag gets 30,1 and the height box itself then
    // shows 1.
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("widthAfter");
    QTest::addColumn<QString>("heightAfter");

    QTest::newRow("width only: height gets 1") << "30"
                                               << ""
                                               << " size=30,1"
                                               << "30"
                                               << "1";
    QTest::newRow("height only: width gets 1") << ""
                                               << "5"
                                               << " size=1,5"
                                               << "1"
                                               << "5";
    QTest::newRow("both") << "4"
                          << "2"
                          << " size=4,2"
                          << "4"
                          << "2";
    // Two empty boxes stay empty. The 1 is filled in only beside a number that was given.
    QTest::newRow("neither: no size") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "";
    // The rule doesn't check for numbers: " 3" and "x" go through as they are, and the blank puts
    // the pair in quotes.
    QTest::newRow("a blank: quoted") << " 3"
                                     << "x"
                                     << " size=\" 3,x\""
                                     << " 3"
                                     << "x";
}

void TestForms::inputSizeRule()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, expected);
    QFETCH(QString, widthAfter);
    QFETCH(QString, heightAfter);

    TInputDlg& d = *test::dialog<TInputDlg>();
    MemoFixture doc;
    doc.load(u"|"_s);
    {
        // Password is picked first because sizes are written only while their boxes are enabled,
        // and at the start they aren't. The row's values can be captured by reference, since the
        // command returns before they go out of scope.
        Showings showings(Answers{{ok<TInputDlg>([&](TInputDlg& dlg) {
            pick(dlg.TypeComboBox, u"password"_s);
            type(dlg.WidthEdit, width);
            type(dlg.HeightEdit, height);
        })}});
        ItemInputClick(doc.writer);
    }
    QCOMPARE(doc.marked(), u"<input type=\"PASSWORD\""_s + expected + u">|"_s);
    // The dialog keeps the "1" it filled in.
    QCOMPARE(d.WidthEdit->text(), widthAfter);
    // The boxes are read after the dialog has closed, so the filled-in number will be there at its
    // next use.
    QCOMPARE(d.HeightEdit->text(), heightAfter);
}

void TestForms::inputTypeEnabling_data()
{
    QTest::addColumn<QStringList>("steps"); // "pick X", "type X" or "down" (the arrow key)
    QTest::addColumn<bool>("checks");       // Checked and Disabled enabled
    QTest::addColumn<bool>("sizes");        // Width, Height, MaxLength and their labels enabled

    // No type is picked yet, so both groups start disabled.
    QTest::newRow("at start") << QStringList() << false << false;
    const QStringList items = {u"audio"_s,    u"checkbox"_s, u"date"_s,  u"file"_s,
                               u"float"_s,    u"hidden"_s,   u"image"_s, u"int"_s,
                               u"password"_s, u"radio"_s,    u"range"_s, u"reset"_s,
                               u"scribble"_s, u"submit"_s,   u"text"_s,  u"url"_s};
    // Of the 16 types, radio and checkbox turn the ticks on, password and text turn the sizes on,
    // and the other 12 turn both groups off. No type gives both.
    for (const QString& item : items) {
        const bool checks = item == "radio"_L1 || item == "checkbox"_L1;
        const bool sizes = item == "password"_L1 || item == "text"_L1;
        QTest::addRow("%s picked", qPrintable(item))
            << QStringList{u"pick "_s + item} << checks << sizes;
    }
    // Typing changes nothing: the boxes stay as the last pick left them. After text is picked the
    // sizes stay on, whatever is typed over it.
    QTest::newRow("radio typed after text picked")
        << QStringList{u"pick text"_s, u"type radio"_s} << false << true;
    // The typed word names a type that would turn the sizes on if picked, but the ticks from radio
    // stay.
    QTest::newRow("text typed after radio picked")
        << QStringList{u"pick radio"_s, u"type TEXT"_s} << true << false;
    QTest::newRow("radio typed at start") << QStringList{u"type radio"_s} << false << false;
    QTest::newRow("hidden picked after text")
        << QStringList{u"pick text"_s, u"pick hidden"_s} << false << false;
    // Text follows submit in the list, so one Down reaches it. A move by key counts as a pick,
    // unlike typing.
    QTest::newRow("arrow key from submit to text")
        << QStringList{u"pick submit"_s, u"down"_s} << false << true;
    // Radio follows password, so this one move has to turn the sizes off and the ticks on.
    QTest::newRow("arrow key from password to radio")
        << QStringList{u"pick password"_s, u"down"_s} << true << false;
}

void TestForms::inputTypeEnabling()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, checks);
    QFETCH(bool, sizes);

    TInputDlg& d = *test::dialog<TInputDlg>();
    for (const QString& step : steps) {
        // Both prefixes are five characters long, so mid(5) leaves the item or the text. Any other
        // step presses Down.
        if (step.startsWith("pick "_L1))
            pick(d.TypeComboBox, step.mid(5));
        else if (step.startsWith("type "_L1))
            typeInto(d.TypeComboBox, step.mid(5));
        else
            QTest::keyClick(d.TypeComboBox, Qt::Key_Down);
    }
    QCOMPARE(d.CheckedCheckBox->isEnabled(), checks);
    QCOMPARE(d.DisabledCheckBox->isEnabled(), checks);
    // The labels have to follow their boxes. The object name in the message tells which of the six
    // is wrong.
    for (QWidget* w : std::initializer_list<QWidget*>{d.WidthLabel, d.WidthEdit, d.HeightLabel,
                                                      d.HeightEdit, d.MaxLabel, d.MaxEdit})
        QVERIFY2(w->isEnabled() == sizes, qPrintable(w->objectName()));
}

// Picking checkbox disables the size boxes, and picking hidden then disables the ticks too. Each
// must only be disabled, never cleared, or a user who tries another type would lose what was
// entered.
void TestForms::disabledBoxesKeepTheirContents()
{
    TInputDlg& d = *test::dialog<TInputDlg>();
    pick(d.TypeComboBox, u"text"_s);
    type(d.WidthEdit, u"10"_s);
    type(d.HeightEdit, u"2"_s);
    type(d.MaxEdit, u"5"_s);
    pick(d.TypeComboBox, u"checkbox"_s);
    d.CheckedCheckBox->setChecked(true);
    pick(d.TypeComboBox, u"hidden"_s);
    QCOMPARE(d.WidthEdit->text(), u"10"_s);
    QCOMPARE(d.HeightEdit->text(), u"2"_s);
    QCOMPARE(d.MaxEdit->text(), u"5"_s);
    QVERIFY(d.CheckedCheckBox->isChecked());

    // Picked again, the types bring back what their controls held.
    MemoFixture doc;
    doc.load(u"|"_s);
    {
        // One answer is used for each command, in this order. The first gets the sizes back by
        // picking text, and the tick is left out. The second gets the tick back by picking radio,
        // and the sizes are left out.
        Showings showings(
            Answers{{ok<TInputDlg>([](TInputDlg& dlg) { pick(dlg.TypeComboBox, u"text"_s); }),
                     ok<TInputDlg>([](TInputDlg& dlg) { pick(dlg.TypeComboBox, u"radio"_s); })}});
        ItemInputClick(doc.writer);
        ItemInputClick(doc.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    QCOMPARE(doc.marked(),
             u"<input type=\"TEXT\" size=10,2 maxlength=5><input type=\"RADIO\" checked>|"_s);
}

// ---- Cancel, kept state

void TestForms::cancelLeavesDocument_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("form") << Command(xFormClick);
    QTest::newRow("input") << Command(ItemInputClick);
    QTest::newRow("option") << Command(ItemOptionClick);
    QTest::newRow("select") << Command(ItemSelectClick);
    QTest::newRow("textarea") << Command(ItemTextAreaClick);
}

// A select without a name inserts nothing even after OK, so its name is filled beforehand.
// Otherwise its row would pass whether or not Cancel works.
void TestForms::cancelLeavesDocument()
{
    QFETCH(Command, command);
    // Every box filled, so each command would write something after OK.
    test::dialog<TSelectDlg>()->NameEdit->setText(u"s"_s);
    MemoFixture doc;
    // The marks are compared too, so the word has to be still selected after Cancel.
    const QString text = u"x{word}y"_s;
    doc.load(text);
    // One showing, of any dialog, cancelled.
    Showings showings(Answers{{cancel<QDialog>()}});
    command(doc.writer);
    QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    QCOMPARE(doc.marked(), text);
    // Equal text isn't enough: a change that was made and taken back could still leave the
    // document modified.
    QVERIFY(!doc.modified());
}

// Two documents are used to show that the kept state belongs to the dialogs and not to the
// document in which they were used.
void TestForms::stateKeptAcrossUsesAndDocuments()
{
    MemoFixture first;
    MemoFixture second;
    first.load(u"|"_s);
    second.load(u"|"_s);

    // Input: a value once chosen stays chosen; the filled-in "1" stays too. Even a cancelled
    // use leaves its choices.
    {
        // The three answers meet the three commands in order. The first sets On and is accepted,
        // the second sets Off and is cancelled, and the third accepts the dialog untouched.
        Showings showings(
            Answers{{ok<TInputDlg>([](TInputDlg& d) {
                         type(d.NameEdit, u"n"_s);
                         pick(d.TypeComboBox, u"text"_s);
                         type(d.WidthEdit, u"30"_s);
                         d.ValueRadioGroup->button(0)->click();
                     }),
                     cancel<TInputDlg>([](TInputDlg& d) { d.ValueRadioGroup->button(1)->click(); }),
                     ok<TInputDlg>()}});
        ItemInputClick(first.writer);
        ItemInputClick(first.writer);
        ItemInputClick(second.writer);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    // There is one tag only, as the cancelled second use inserted nothing.
    QCOMPARE(first.marked(), u"<input name=\"n\" type=\"TEXT\" size=30,1 value=\"ON\">|"_s);
    // OFF is the choice made in the cancelled use, and the rest comes from the first use. Cancel
    // holds back the text but doesn't restore the controls.
    QCOMPARE(second.marked(), u"<input name=\"n\" type=\"TEXT\" size=30,1 value=\"OFF\">|"_s);

    // The other four keep their boxes and choices from one document to the next.
    first.load(u"|"_s);
    second.load(u"|"_s);
    {
        // The first four answers set something and serve the first document. The last four only
        // press OK, so what the second document gets comes from kept state.
        Showings showings(Answers{
            {ok<TFormDlg>([](TFormDlg& d) {
                 type(d.ActionEdit, u"a.cgi"_s);
                 pick(d.MethodComboBox, u"Get"_s);
             }),
             ok<TOptionDlg>([](TOptionDlg& d) { d.OptionRadioGroup->button(1)->click(); }),
             ok<TSelectDlg>([](TSelectDlg& d) { type(d.NameEdit, u"s"_s); }),
             ok<TTextAreaDlg>([](TTextAreaDlg& d) { d.WrapRadioGroup->button(2)->click(); }),
             ok<TFormDlg>(), ok<TOptionDlg>(), ok<TSelectDlg>(), ok<TTextAreaDlg>()}});
        // The calls have to follow the order of the answers: form, option, select, text area.
        for (MemoFixture* doc : {&first, &second}) {
            xFormClick(doc->writer);
            ItemOptionClick(doc->writer);
            ItemSelectClick(doc->writer);
            ItemTextAreaClick(doc->writer);
        }
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    // Each command works at the caret left by the one before. The form leaves it inside itself,
    // the option just moves it on, and the select and text area nest further, so the end tags pile
    // up in reverse behind the caret.
    const QString expected = u"<form action=\"a.cgi\" method=\"GET\" "
                             "enctype=application/x-www-form-urlencoded><option SELECTED>"
                             "<select name=\"s\"><textarea wrap=physical>|</textarea></select>"
                             "</form>"_s;
    QCOMPARE(first.marked(), expected);
    QCOMPARE(second.marked(), expected);
}

// ---- Captions, defaults, colours

void TestForms::captionsAndDefaults()
{
    // The checks that hold for all the dialogs go through their base class, so a new dialog needs
    // only a line in this table.
    const struct {
        TElementDlg* dlg;
        const char* caption;
    } dialogs[] = {{formSlot<TFormDlg>(), "Form"},
                   {formSlot<TInputDlg>(), "Input"},
                   {formSlot<TOptionDlg>(), "Option"},
                   {formSlot<TSelectDlg>(), "Select"},
                   {formSlot<TTextAreaDlg>(), "Text Area"}};
    for (const auto& d : dialogs) {
        QCOMPARE(d.dlg->windowTitle(), QLatin1String(d.caption));
        QCOMPARE(d.dlg->OKBtn->text(), u"OK"_s);
        QCOMPARE(d.dlg->CancelBtn->text(), u"Cancela"_s);
        QCOMPARE(d.dlg->HelpBtn->text(), u"&Help"_s);
        // A disabled Help button takes no tab stop, which the tab chains below depend on.
        QVERIFY(!d.dlg->HelpBtn->isEnabled());
        // The pointer itself is null in these dialogs, so code that works on any TElementDlg has
        // to test it before use.
        QVERIFY(!d.dlg->ResetBtn);
    }

    const TFormDlg& form = *formSlot<TFormDlg>();
    QCOMPARE(form.EncEdit->text(), u"application/x-www-form-urlencoded"_s);
    QVERIFY(form.MethodComboBox->isEditable());
    // The list has two methods but none is preset, which is why an untouched form writes no
    // method.
    QCOMPARE(form.MethodComboBox->currentText(), QString());
    QCOMPARE(form.MethodComboBox->count(), 2);
    QVERIFY(!form.TargetComboBox->isEditable());
    // No target is current at the start, so none is written until one is picked.
    QCOMPARE(form.TargetComboBox->currentIndex(), -1);
    QStringList targets;
    for (int i = 0; i < form.TargetComboBox->count(); ++i)
        targets << form.TargetComboBox->itemText(i);
    // The order counts: the arrow key row in the markup table reaches _self with two presses
    // because it is the second item.
    QCOMPARE(targets, (QStringList{u"_blank"_s, u"_self"_s, u"_parent"_s, u"_top"_s}));
    QCOMPARE(form.URLbtn->text(), u"URL"_s);
    // The Target box: not to be typed into, grey, maroon text, under a maroon label.
    QVERIFY(!form.TargetEdit->isEnabled());
    QCOMPARE(form.TargetEdit->text(), QString());
    // The Disabled colour group is asked for because the box is disabled and is painted from that
    // group.
    QCOMPARE(form.TargetEdit->palette().color(QPalette::Disabled, QPalette::Base),
             toQColor(clSilver));
    QCOMPARE(form.TargetEdit->palette().color(QPalette::Disabled, QPalette::Text),
             toQColor(clMaroon));
    QCOMPARE(form.TargetLabel->palette().color(QPalette::WindowText), toQColor(clMaroon));
    // The ampersand that marks the shortcut letter is taken out, so the test doesn't depend on
    // which letter has it.
    QCOMPARE(form.TargetLabel->text().remove(u'&'), u"Target:"_s);
    QVERIFY(!form.Image1->pixmap().isNull());

    const TInputDlg& input = *formSlot<TInputDlg>();
    QVERIFY(input.TypeComboBox->isEditable());
    QCOMPARE(input.TypeComboBox->currentText(), QString());
    // This count is checked again after a type has been typed and Enter pressed, where it must not
    // have grown.
    QCOMPARE(input.TypeComboBox->count(), 16);
    QCOMPARE(input.TypeComboBox->itemText(0), u"audio"_s);
    QCOMPARE(input.TypeComboBox->itemText(15), u"url"_s);
    // The same state as the "at start" row of the enabling table, read here from the dialog as
    // created.
    for (QWidget* w : std::initializer_list<QWidget*>{
             input.DisabledCheckBox, input.CheckedCheckBox, input.WidthLabel, input.WidthEdit,
             input.HeightLabel, input.HeightEdit, input.MaxLabel, input.MaxEdit})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(input.DisabledCheckBox->text().remove(u'&'), u"Disabled"_s);
    QCOMPARE(input.CheckedCheckBox->text().remove(u'&'), u"Checked"_s);
    QCOMPARE(input.MaxLabel->text().remove(u'&'), u"MaxLength:"_s);
    QCOMPARE(input.ValueRadioGroup->title().remove(u'&'), u"Value:"_s);
    // Neither On nor Off is chosen, so an untouched input writes no value.
    QCOMPARE(input.ValueRadioGroup->itemIndex(), -1);
    // Two columns: "Off" beside "On".
    QCOMPARE(input.ValueRadioGroup->button(1)->y(), input.ValueRadioGroup->button(0)->y());

    // The group has no title, but it does start with a choice.
    QCOMPARE(formSlot<TOptionDlg>()->OptionRadioGroup->title(), QString());
    QCOMPARE(formSlot<TOptionDlg>()->OptionRadioGroup->currentText(), u"Plain"_s);
    QVERIFY(!formSlot<TSelectDlg>()->MultiCheckBox->isChecked());
    // The text area starts on off, which writes no wrap attribute.
    QCOMPARE(formSlot<TTextAreaDlg>()->WrapRadioGroup->currentText(), u"off"_s);
    QCOMPARE(formSlot<TTextAreaDlg>()->WrapRadioGroup->count(), 3);
}

void TestForms::textAreaFreeAreaClickFocusesName()
{
    TTextAreaDlg& d = *test::dialog<TTextAreaDlg>();
    // Focus can be given and seen only in an active window, so the dialog is really shown here and
    // not run through a command.
    QVERIFY(showActive(d));
    // The focus is moved away from the name box first. Otherwise the last check would hold even if
    // the click did nothing.
    d.ColsEdit->setFocus();
    // The focus may arrive only once events are handled, so it is waited for.
    QVERIFY(QTest::qWaitFor([&d] { return d.ColsEdit->hasFocus(); }));
    // A label is not the free area.
    QLabel* rowsLabel = nullptr;
    // The label is found through its buddy, the box that its shortcut goes to.
    for (QLabel* label : d.findChildren<QLabel*>())
        if (label->buddy() == d.RowsEdit) rowsLabel = label;
    // Stops the test here if no label has that buddy, since the click below needs a real widget.
    QVERIFY(rowsLabel);
    QTest::mouseClick(rowsLabel, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(d.ColsEdit->hasFocus());
    // The dialog's own margin, outside every control.
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(2, 2));
    // The same click as on the label, but at the dialog's own corner, now moves the focus.
    QVERIFY(d.NameEdit->hasFocus());
    d.hide();
}

// ---- Keyboard

void TestForms::keyboardClosesDialogs_data()
{
    // Five dialogs and two keys give ten rows. Enter has to mean OK from whichever control has the
    // focus at opening, be it an edit box or a radio group.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("first"); // the control focused at opening
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    const struct {
        const char* dialog;
        const char* first;
    } dialogs[] = {{"form", "ActionEdit"},
                   {"input", "NameEdit"},
                   {"option", "OptionRadioGroup"},
                   {"select", "NameEdit"},
                   {"textarea", "NameEdit"}};
    for (const auto& d : dialogs) {
        // The keys and results are turned into int because a value has to match the type of its
        // column exactly.
        QTest::addRow("%s Enter", d.dialog)
            << d.dialog << d.first << int(Qt::Key_Return) << int(mrOk);
        QTest::addRow("%s Escape", d.dialog)
            << d.dialog << d.first << int(Qt::Key_Escape) << int(mrCancel);
    }
}

void TestForms::keyboardClosesDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, first);
    QFETCH(int, key);
    QFETCH(int, result);

    TElementDlg* dlg = dialogNamed(dialog);
    // Twice: the first control is focused at every opening, wherever the focus was left.
    for (int round = 0; round < 2; ++round) {
        // The outcome holds both how the dialog closed and where the focus was, so one showing
        // answers both questions.
        const KeyOutcome out = pressInShownDialog(*dlg, key);
        QCOMPARE(out.closedWith, result);
        QCOMPARE(controlName(out.focus), first);
        // Leaves the focus on the OK button before the second round. A dialog that keeps its last
        // focus would then open there and fail.
        dlg->OKBtn->setFocus();
    }
}

void TestForms::enterInTypedComboBoxPressesOK()
{
    // Enter in a box that takes typed text closes the dialog with OK; the typed type counts as
    // typed, not as picked, also after the focus has left the box and come back.
    TInputDlg& d = *test::dialog<TInputDlg>();
    // -1 stands for not closed by the key. It stays if the handler gives up early, and the
    // comparison with mrOk then fails.
    int closedWith = -1;
    // The handler takes the place of the modal loop: it shows the dialog, sends the keys and
    // returns the result that the command then acts on.
    seam::setModalHandler([&](QDialog& shown) {
        if (!showActive(shown)) return int(mrCancel);
        d.TypeComboBox->setFocus();
        // The keys go to whichever widget has the focus, as they would from a real keyboard, so a
        // focus that went astray would be noticed.
        QTest::keyClicks(QApplication::focusWidget(), u"radio"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Makes sure that Tab really left the box. Without that the way back would prove nothing
        // about a typed type after a change of focus.
        if (d.TypeComboBox->hasFocus()) return int(mrCancel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The result counts only if Enter itself has closed the dialog. It has to be read before
        // hide(), after which the dialog is out of sight either way.
        if (!shown.isVisible()) closedWith = shown.result();
        shown.hide();
        return shown.result();
    });
    MemoFixture doc;
    doc.load(u"|"_s);
    ItemInputClick(doc.writer);
    QCOMPARE(closedWith, int(mrOk));
    QCOMPARE(doc.marked(), u"<input type=\"RADIO\">|"_s);
    // With radio picked this box would be enabled. Staying disabled shows that neither Enter nor
    // the change of focus turned the typed word into a pick.
    QVERIFY(!d.CheckedCheckBox->isEnabled());
    // An editable QComboBox by default adds typed text to its list on Return, so this has to be
    // kept from happening.
    QCOMPARE(d.TypeComboBox->count(), 16); // nothing added to the list
}

void TestForms::tabVisitsEveryControl_data()
{
    // `chain` lists the control names in tab order, one blank between them, just as the visited
    // names are joined in the test.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("type"); // a type picked first (input only)
    QTest::addColumn<QString>("chain");

    // Disabled controls (the Target box, the disabled Help buttons) take no stop; a radio
    // group is one stop.
    QTest::newRow("form") << "form"
                          << ""
                          << "ActionEdit URLbtn EncEdit MethodComboBox TargetComboBox OKBtn "
                             "CancelBtn";
    // The size boxes and ticks are missing here because they are disabled until a type is picked.
    QTest::newRow("input at start") << "input"
                                    << ""
                                    << "NameEdit TypeComboBox ValueRadioGroup OKBtn CancelBtn";
    // Picking text puts the three size boxes between the type and the value, and the ticks stay
    // out.
    QTest::newRow("input, text") << "input"
                                 << "text"
                                 << "NameEdit TypeComboBox WidthEdit HeightEdit MaxEdit "
                                    "ValueRadioGroup OKBtn CancelBtn";
    // With checkbox it is the other way round: the two ticks take stops and the sizes don't.
    QTest::newRow("input, checkbox") << "input"
                                     << "checkbox"
                                     << "NameEdit TypeComboBox DisabledCheckBox CheckedCheckBox "
                                        "ValueRadioGroup OKBtn CancelBtn";
    QTest::newRow("option") << "option"
                            << ""
                            << "OptionRadioGroup OKBtn CancelBtn";
    QTest::newRow("select") << "select"
                            << ""
                            << "NameEdit SizeEdit MultiCheckBox OKBtn CancelBtn";
    QTest::newRow("textarea") << "textarea"
                              << ""
                              << "NameEdit RowsEdit ColsEdit WrapRadioGroup OKBtn CancelBtn";
}

void TestForms::tabVisitsEveryControl()
{
    QFETCH(QString, dialog);
    QFETCH(QString, type);
    QFETCH(QString, chain);

    // Picked before the dialog opens, so the right boxes are already enabled when the chain is
    // walked.
    if (!type.isEmpty()) pick(test::dialog<TInputDlg>()->TypeComboBox, type);
    QStringList visited;
    // Only the walk matters, so the handler records the names and cancels. `visited` is captured
    // by reference and is filled by the time execute() returns.
    seam::setModalHandler([&visited](QDialog& d) {
        visited = tabChain(d);
        return int(mrCancel);
    });
    // Called on the dialog directly, without a command, so no document is needed.
    dialogNamed(dialog)->execute();
    // Compared as one string, so a missing, extra or misplaced stop shows up with the whole chain.
    QCOMPARE(visited.join(u' '), chain);
}

QTEST_MAIN(TestForms)
#include "test_forms.moc"
