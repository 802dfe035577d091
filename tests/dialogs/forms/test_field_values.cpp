// The fill-in form dialogs' values as plain data: the attribute rules on values alone, and each
// dialog showing the values it was given.

#include "dialogs/forms/FieldValues.h"
#include "dialogs/forms/FormDlg.h"
#include "dialogs/forms/InputDlg.h"
#include "dialogs/forms/OptionDlg.h"
#include "dialogs/forms/SelectDlg.h"
#include "dialogs/forms/TextAreaDlg.h"

#include <QComboBox>
#include <QTest>

#include <cstring>

using namespace vek;

// Test columns carry their values through the meta-type system. OptionValues is not declared
// because its rows hold a plain string and the struct is built in the test.
Q_DECLARE_METATYPE(vek::FormValues)
Q_DECLARE_METATYPE(vek::InputValues)
Q_DECLARE_METATYPE(vek::SelectValues)
Q_DECLARE_METATYPE(vek::TextAreaValues)

namespace
{

// Every field is set, so an empty encoding here really is empty, while FormValues{} starts with
// application/x-www-form-urlencoded.
FormValues formOf(const char* action, const char* enc, const char* method, const char* target)
{
    return {QLatin1String(action), QLatin1String(enc), QLatin1String(method),
            QLatin1String(target)};
}

// An input of the given type; `usable` says which boxes can be used: "c" the check boxes, "s" the
// size and length boxes.
InputValues inputOf(const char* type, const char* usable)
{
    InputValues v;
    v.type = QLatin1String(type);
    // The letters are looked up separately: "cs" sets both flags and "" sets neither. The type
    // plays no part, so a row can pair any type with any flags.
    v.checksUsable = std::strchr(usable, 'c') != nullptr;
    v.sizesUsable = std::strchr(usable, 's') != nullptr;
    return v;
}

// With `usable` false the numbers stay in the struct, so the writer has to go by the flag and not
// by whether the boxes are empty.
InputValues sized(const char* width, const char* height, bool usable = true)
{
    InputValues v = inputOf("text", usable ? "s" : "");
    v.width = QLatin1String(width);
    v.height = QLatin1String(height);
    return v;
}

// Both flags are on for a radio, which picking a type in the dialog never gives: radio turns on
// only the ticks. As plain data it lets one row show the order of all the pieces.
InputValues everyInputField()
{
    InputValues v = inputOf("radio", "cs");
    v.name = QStringLiteral("n");
    v.disabled = v.checked = true;
    v.width = QStringLiteral("30");
    v.height = QStringLiteral("2");
    v.maxLength = QStringLiteral("40");
    v.value = QStringLiteral("Off");
    return v;
}

} // namespace

// The attribute tests call the writers on structs and need no dialog. The round trips each build a
// dialog of their own on the stack, so no state passes between tests or rows.
class TestFieldValues : public QObject
{
    Q_OBJECT

private slots:
    void formAttributes_data();
    void formAttributes();
    void inputAttributes_data();
    void inputAttributes();
    void optionAttributes_data();
    void optionAttributes();
    void selectAttributes_data();
    void selectAttributes();
    void textAreaAttributes_data();
    void textAreaAttributes();
    void formRoundTrip_data();
    void formRoundTrip();
    void inputRoundTrip_data();
    void inputRoundTrip();
    void optionRoundTrip();
    void selectRoundTrip();
    void textAreaRoundTrip();
};

void TestFieldValues::formAttributes_data()
{
    QTest::addColumn<FormValues>("values");
    QTest::addColumn<QString>("expected");
    // The starting values aren't empty: the default encoding is written even when the user sets
    // nothing.
    QTest::newRow("as it starts") << FormValues{} << " enctype=application/x-www-form-urlencoded";
    QTest::newRow("nothing") << formOf("", "", "", "") << "";
    // The struct holds the encoding before the method, but the text has the method first.
    QTest::newRow("every piece in order, method in capitals")
        << formOf("/cgi", "text/plain", "Post", "_top")
        << " action=\"/cgi\" method=\"POST\" enctype=text/plain target=_top";
    // Only the letters change: p_ost1 becomes P_OST1.
    QTest::newRow("typed method, other characters kept")
        << formOf("", "", "p_ost1", "") << " method=\"P_OST1\"";
    // The encoding is quoted only when it needs it, here for its blank. The action is quoted in
    // every row that has one, and a quote inside it becomes &quot;.
    QTest::newRow("encoding with a blank quoted, quote in the action")
        << formOf("a\"b", "multipart/form-data; x", "", "")
        << " action=\"a&quot;b\" enctype=\"multipart/form-data; x\"";
}

void TestFieldValues::formAttributes()
{
    QFETCH(FormValues, values);
    QFETCH(QString, expected);
    QCOMPARE(FormAttributes(values), expected);
}

void TestFieldValues::inputAttributes_data()
{
    QTest::addColumn<InputValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as it starts") << InputValues{} << "";
    InputValues named;
    named.name = QStringLiteral("a \"b\"");
    QTest::newRow("name quoted") << named << " name=\"a &quot;b&quot;\"";
    QTest::newRow("type in capitals") << inputOf("Text", "") << " type=\"TEXT\"";
    // One number is enough for a size, and the missing one is written as 1.
    QTest::newRow("width only: height 1") << sized("30", "") << " type=\"TEXT\" size=30,1";
    QTest::newRow("height only: width 1") << sized("", "4") << " type=\"TEXT\" size=1,4";
    QTest::newRow("both") << sized("30", "4") << " type=\"TEXT\" size=30,4";
    QTest::newRow("neither") << sized("", "") << " type=\"TEXT\"";
    QTest::newRow("size boxes not usable") << sized("30", "4", false) << " type=\"TEXT\"";
    // The blank stays, and the quotes go round the joined text " 3,1", not round the width alone.
    QTest::newRow("size with a blank quoted") << sized(" 3", "") << " type=\"TEXT\" size=\" 3,1\"";
    // A row copies the struct when it is added, so `longest` can be changed for the next row
    // without touching this one. The same goes for `checks` below.
    InputValues longest = inputOf("password", "s");
    longest.maxLength = QStringLiteral("8");
    QTest::newRow("maxlength") << longest << " type=\"PASSWORD\" maxlength=8";
    longest.sizesUsable = false;
    QTest::newRow("maxlength not usable") << longest << " type=\"PASSWORD\"";
    // The text has checked before disabled, although the struct declares them the other way round.
    InputValues checks = inputOf("checkbox", "c");
    checks.checked = checks.disabled = true;
    QTest::newRow("checked, then disabled") << checks << " type=\"CHECKBOX\" checked disabled";
    checks.checked = false;
    QTest::newRow("disabled only") << checks << " type=\"CHECKBOX\" disabled";
    // Both ticks are set again, so their absence from the text comes from the flag alone.
    checks.checked = true;
    checks.checksUsable = false;
    QTest::newRow("check boxes not usable") << checks << " type=\"CHECKBOX\"";
    // The value is written without a name, a type or either usable flag.
    InputValues on;
    on.value = QStringLiteral("On");
    QTest::newRow("value in capitals") << on << " value=\"ON\"";
    QTest::newRow("every piece in order")
        << everyInputField()
        << " name=\"n\" type=\"RADIO\" size=30,2 maxlength=40 checked disabled value=\"OFF\"";
}

void TestFieldValues::inputAttributes()
{
    QFETCH(InputValues, values);
    QFETCH(QString, expected);
    QCOMPARE(InputAttributes(values), expected);
}

void TestFieldValues::optionAttributes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Plain"
                           << "";
    QTest::newRow("selected") << "Selected"
                              << " SELECTED";
    QTest::newRow("disabled") << "Disabled"
                              << " DISABLED";
    // An empty choice gives the same text as Plain, so the two can be told apart only in the
    // values.
    QTest::newRow("nothing chosen") << ""
                                    << "";
}

void TestFieldValues::optionAttributes()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QCOMPARE(OptionAttributes(OptionValues{option}), expected);
}

void TestFieldValues::selectAttributes_data()
{
    QTest::addColumn<SelectValues>("values");
    QTest::addColumn<QString>("expected");
    const auto select = [](const char* name, const char* size, bool multiple) {
        return SelectValues{QLatin1String(name), QLatin1String(size), multiple};
    };
    QTest::newRow("a name") << select("s", "", false) << " name=\"s\"";
    QTest::newRow("size and multiple") << select("s", "4", true) << " name=\"s\" size=4 multiple";
    // Without a name the whole text is empty, even though a size and multiple are set.
    QTest::newRow("no name: nothing") << select("", "4", true) << "";
    QTest::newRow("size with a blank quoted")
        << select("s", "4 5", false) << " name=\"s\" size=\"4 5\"";
}

void TestFieldValues::selectAttributes()
{
    QFETCH(SelectValues, values);
    QFETCH(QString, expected);
    QCOMPARE(SelectAttributes(values), expected);
}

void TestFieldValues::textAreaAttributes_data()
{
    QTest::addColumn<TextAreaValues>("values");
    QTest::addColumn<QString>("expected");
    const auto area = [](const char* name, const char* rows, const char* cols, const char* wrap) {
        return TextAreaValues{QLatin1String(name), QLatin1String(rows), QLatin1String(cols),
                              QLatin1String(wrap)};
    };
    QTest::newRow("as it starts") << TextAreaValues{} << "";
    QTest::newRow("every piece, virtual")
        << area("t", "4", "40", "virtual") << " name=\"t\" rows=4 cols=40 wrap=virtual";
    QTest::newRow("physical") << area("", "", "", "physical") << " wrap=physical";
    // The off choice drops only its own attribute, and the name is still written.
    QTest::newRow("off writes no wrap") << area("t", "", "", "off") << " name=\"t\"";
    QTest::newRow("nothing chosen") << area("", "2", "", "") << " rows=2";
}

void TestFieldValues::textAreaAttributes()
{
    QFETCH(TextAreaValues, values);
    QFETCH(QString, expected);
    QCOMPARE(TextAreaAttributes(values), expected);
}

// `listIndex` is the place in the target list _blank, _self, _parent, _top, counted from 0, so
// _parent is 2. It is -1 when no item is current.
void TestFieldValues::formRoundTrip_data()
{
    QTest::addColumn<FormValues>("values");
    QTest::addColumn<int>("listIndex");
    QTest::newRow("every control set, a target of the list")
        << formOf("/a", "text/plain", "Post", "_parent") << 2;
    QTest::newRow("as it starts") << FormValues{} << -1;
    // frame1 must come back from values() while the list has no current item, so the list alone
    // can't be the source of the target.
    QTest::newRow("a target the list does not have") << formOf("", "", "x", "frame1") << -1;
}

void TestFieldValues::formRoundTrip()
{
    QFETCH(FormValues, values);
    QFETCH(int, listIndex);
    TFormDlg dlg;
    // Other values go in first. A control that setValues skips would still hold them, and _top has
    // to give way to -1 in the last two rows.
    dlg.setValues(formOf("/other", "e", "Get", "_top"));
    dlg.setValues(values);
    QCOMPARE(dlg.values(), values);
    QCOMPARE(dlg.TargetComboBox->currentIndex(), listIndex);
}

void TestFieldValues::inputRoundTrip_data()
{
    QTest::addColumn<InputValues>("values");
    QTest::newRow("every control set") << everyInputField();
    QTest::newRow("as it starts") << InputValues{};
    // Picking scribble would turn every box off, so this row shows that setValues takes the flags
    // from the struct and doesn't work them out from the type.
    InputValues typed = inputOf("scribble", "s");
    typed.width = QStringLiteral("9");
    typed.value = QStringLiteral("On");
    QTest::newRow("typed type, only the size boxes usable") << typed;
}

void TestFieldValues::inputRoundTrip()
{
    QFETCH(InputValues, values);
    TInputDlg dlg;
    // For the first row `other` differs in every field: n2 against n, 302 against 30, On against
    // Off.
    InputValues other = everyInputField();
    for (QString* s : {&other.name, &other.type, &other.width, &other.height, &other.maxLength})
        s->append(QLatin1Char('2'));
    other.disabled = other.checked = false;
    other.value = QStringLiteral("On");
    // Each flag is the opposite of the row's, so the second load has to switch the boxes both on
    // and off.
    other.checksUsable = !values.checksUsable;
    other.sizesUsable = !values.sizesUsable;
    dlg.setValues(other);
    // In the first row both flags are off here, yet the numbers must still be read back from the
    // disabled boxes.
    QCOMPARE(dlg.values(), other);
    dlg.setValues(values);
    QCOMPARE(dlg.values(), values);
}

void TestFieldValues::optionRoundTrip()
{
    TOptionDlg dlg;
    // The empty choice follows Selected, so the old button has to be released, and it must read
    // back as empty and not as Plain.
    for (const char* option : {"Selected", "", "Disabled", "Plain"}) {
        const OptionValues v{QLatin1String(option)};
        dlg.setValues(v);
        QCOMPARE(dlg.values(), v);
    }
}

void TestFieldValues::selectRoundTrip()
{
    TSelectDlg dlg;
    const SelectValues set{QStringLiteral("s"), QStringLiteral("3"), true};
    dlg.setValues(set);
    QCOMPARE(dlg.values(), set);
    // Loading the starting values has to clear the name, the size and the tick just set.
    dlg.setValues(SelectValues{});
    QCOMPARE(dlg.values(), SelectValues{});
}

void TestFieldValues::textAreaRoundTrip()
{
    TTextAreaDlg dlg;
    const TextAreaValues set{QStringLiteral("t"), QStringLiteral("4"), QStringLiteral("40"),
                             QStringLiteral("physical")};
    dlg.setValues(set);
    QCOMPARE(dlg.values(), set);
    dlg.setValues(TextAreaValues{});
    QCOMPARE(dlg.values(), TextAreaValues{});
    // Not the same as TextAreaValues{}: with an empty wrap no button may be down, and values()
    // must not report off in its place.
    const TextAreaValues none{QString(), QString(), QString(), QString()};
    dlg.setValues(none);
    QCOMPARE(dlg.values(), none);
}

// QTEST_MAIN creates the application object before any test runs, and the dialogs, being widgets,
// can't be built without one.
QTEST_MAIN(TestFieldValues)
#include "test_field_values.moc"
