// A form element's start tag on the page shown in its dialog: the values read from the tag, the
// attribute text written from them, and the dialog's remembered values kept by an edit.

#include "common/TagTables.h"
#include "dialogs/forms/FieldValues.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/forms/InputDlg.h"
#include "platform/Forms.h"

#include <QLineEdit>
#include <QTest>

using namespace vek;
using namespace vek::test;
using namespace Qt::StringLiterals;

namespace
{

// Binds the expected values to the form's own reader and attribute writer, so that a row states
// only the values and the text. A reader paired with another element's writer would check the
// wrong rules.
ReadTag form(const FormValues& v)
{
    return reads(formValuesFrom, FormAttributes, v);
}

ReadTag input(const InputValues& v)
{
    return reads(inputValuesFrom, InputAttributes, v);
}

ReadTag option(const char* chosen)
{
    return reads(optionValuesFrom, OptionAttributes, OptionValues{QLatin1String(chosen)});
}

ReadTag textArea(const TextAreaValues& v)
{
    return reads(textAreaValuesFrom, TextAreaAttributes, v);
}

} // namespace

// The data functions fill the tables and the shared checkers from TagTables.h run them. The first
// two tests work on values and text; the edit test needs a TInputDlg, made once for all rows. Its
// remembered values therefore outlive a row, and a new row has to set those it relies on.
class TestFieldTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { makeDialogs<TInputDlg>(); }
    void cleanupTestCase() { dropDialogs<TInputDlg>(); }
    // Runs after every row, failed ones too, so a handler set by one row can't answer for the
    // next.
    void cleanup() { seam::resetAll(); }

    void valuesFromTag_data();
    void valuesFromTag() { checkReadTag(); }
    void roundTrip_data();
    void roundTrip() { checkRewrite(); }
    void editKeepsRemembered_data();
    void editKeepsRemembered() { runEdit(); }
};

void TestFieldTags::valuesFromTag_data()
{
    // The columns have to exist before the first newRow call.
    readTagColumns();
    // The text isn't a copy of the tag: post is read as the list's spelling Post and then written
    // in capitals as POST.
    QTest::newRow("form, every attribute")
        << "<form action=\"go.cgi\" method=\"post\" enctype=multipart/form-data target=_top>"
        << form({u"go.cgi"_s, u"multipart/form-data"_s, u"Post"_s, u"_top"_s})
        << " action=\"go.cgi\" method=\"POST\" enctype=multipart/form-data target=_top";
    // The encoding is spelled out as empty because FormValues{} starts with one. Reading must not
    // put that default into a tag that has none. The id is no part of the values, so it isn't in
    // the text.
    QTest::newRow("form, absent encoding stays empty")
        << "<FORM METHOD=get id=f>" << form({{}, {}, u"Get"_s, {}}) << " method=\"GET\"";
    QTest::newRow("form, method no item names")
        << "<form method=dialog>" << form({{}, {}, u"dialog"_s, {}}) << " method=\"DIALOG\"";
    // The size is split at the comma: 30,1 gives width 30 and height 1.
    QTest::newRow("input text, size pair")
        << "<input name=\"email\" type=\"TEXT\" size=30,1 maxlength=80>"
        << input({.name = u"email"_s,
                  .type = u"text"_s,
                  .width = u"30"_s,
                  .height = u"1"_s,
                  .maxLength = u"80"_s,
                  .sizesUsable = true})
        << " name=\"email\" type=\"TEXT\" size=30,1 maxlength=80";
    // The value on is matched to the item On in any case, and the check box type makes the ticks
    // usable.
    QTest::newRow("input check box")
        << "<input type=checkbox checked value=on>"
        << input({.type = u"checkbox"_s, .checked = true, .value = u"On"_s, .checksUsable = true})
        << " type=\"CHECKBOX\" checked value=\"ON\"";
    // Picking hidden in the dialog turns the size boxes off, yet here a size in the tag makes them
    // usable. The missing height is written as 1.
    QTest::newRow("input hidden with a size, a value no item names")
        << "<input type=hidden size=20 value=\"x\">"
        << input({.type = u"hidden"_s, .width = u"20"_s, .sizesUsable = true})
        << " type=\"HIDDEN\" size=20,1";
    // The disabled attribute makes the ticks usable although email is not a type that does so when
    // picked.
    QTest::newRow("input type no item names, disabled")
        << "<input type=email disabled>"
        << input({.type = u"email"_s, .disabled = true, .checksUsable = true})
        << " type=\"EMAIL\" disabled";
    QTest::newRow("input bare") << "<input>" << input({}) << "";
    QTest::newRow("option selected") << "<option selected>" << option("Selected") << " SELECTED";
    QTest::newRow("option disabled")
        << "<OPTION value=3 Disabled>" << option("Disabled") << " DISABLED";
    QTest::newRow("option plain") << "<option value=1>" << option("Plain") << "";
    QTest::newRow("select") << "<select name='s' size=4 multiple>"
                            << reads(selectValuesFrom, SelectAttributes,
                                     SelectValues{u"s"_s, u"4"_s, true})
                            << " name=\"s\" size=4 multiple";
    QTest::newRow("text area, wrap by any case")
        << "<textarea name=\"t\" rows=5 cols=40 wrap=PHYSICAL>"
        << textArea({u"t"_s, u"5"_s, u"40"_s, u"physical"_s})
        << " name=\"t\" rows=5 cols=40 wrap=physical";
    // Four explicit empties mean that no wrap item is chosen. The bare tag in the next row gives
    // the struct's starting values instead.
    QTest::newRow("text area, wrap no item names")
        << "<textarea wrap=hard>" << textArea({{}, {}, {}, {}}) << "";
    QTest::newRow("text area bare") << "<textarea>" << textArea({}) << "";
}

void TestFieldTags::roundTrip_data()
{
    QTest::addColumn<Rewrite>("rewrite");
    // The quotes in the action are written as &quot; and have to be turned back when the tag is
    // read.
    QTest::newRow("form, every box")
        << rewrites("form", formValuesFrom, FormAttributes,
                    FormValues{u"a \"b\".cgi"_s, u"text/plain"_s, u"Post"_s, u"_blank"_s});
    QTest::newRow("form as the dialog starts")
        << rewrites("form", formValuesFrom, FormAttributes, FormValues{});
    const auto in = [](const InputValues& v) {
        return rewrites("input", inputValuesFrom, InputAttributes, v);
    };
    QTest::newRow("input text, every box") << in({.name = u"n"_s,
                                                  .type = u"password"_s,
                                                  .width = u"30"_s,
                                                  .height = u"2"_s,
                                                  .maxLength = u"8"_s,
                                                  .sizesUsable = true});
    // Only the text can stay the same here: width 30 is written as 30,1, and reading that gives a
    // height of 1 where there was none.
    QTest::newRow("input width only")
        << in({.type = u"text"_s, .width = u"30"_s, .sizesUsable = true});
    QTest::newRow("input radio, every tick") << in({.type = u"radio"_s,
                                                    .disabled = true,
                                                    .checked = true,
                                                    .value = u"Off"_s,
                                                    .checksUsable = true});
    // Plain writes no attribute, so only the two choices that show in the text have rows.
    for (const char* chosen : {"Selected", "Disabled"})
        QTest::newRow(chosen) << rewrites("option", optionValuesFrom, OptionAttributes,
                                          OptionValues{QLatin1String(chosen)});
    QTest::newRow("select") << rewrites("select", selectValuesFrom, SelectAttributes,
                                        SelectValues{u"s t"_s, u"4"_s, true});
    QTest::newRow("text area") << rewrites("textarea", textAreaValuesFrom, TextAreaAttributes,
                                           TextAreaValues{u"t"_s, u"5"_s, u"40"_s, u"virtual"_s});
}

void TestFieldTags::editKeepsRemembered_data()
{
    editColumns();
    // The dialog first remembers a radio input named last, whose size boxes are off. The tag's
    // values are then shown in its place and the width is edited. Neither text has the class,
    // which is no part of the values.
    QTest::newRow("text input: shown from the tag, a width changed")
        << u"<input type=text size=30 class=c>"_s << TagEditor(&editInputTag)
        << remembers<TInputDlg>(
               InputValues{.name = u"last"_s, .type = u"radio"_s, .checksUsable = true},
               std::function<void(TInputDlg&)>(
                   [](TInputDlg& d) { QVERIFY(!d.WidthEdit->isEnabled()); }))
        << ok<TInputDlg>([](TInputDlg& d) {
               // Compared before the edit: an empty name and the type text prove that nothing
               // remembered leaked into what is shown.
               QCOMPARE(d.values(),
                        (InputValues{.type = u"text"_s, .width = u"30"_s, .sizesUsable = true}));
               d.WidthEdit->setText(u"40"_s);
           })
        << true << u" type=\"TEXT\" size=30,1"_s << u" type=\"TEXT\" size=40,1"_s;
}

// The include below has to stay, because a Q_OBJECT class defined in a .cpp gets its meta-object
// code through it.
QTEST_MAIN(TestFieldTags)
#include "test_field_tags.moc"
