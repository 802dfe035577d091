// The list dialogs' values as plain data: the attribute rules on values alone, and every dialog
// showing the values it was given.

#include "dialogs/lists/GenListDlg.h"
#include "dialogs/lists/ListValues.h"
#include "dialogs/lists/OrdListDlg.h"
#include "dialogs/lists/UnOrdListDlg.h"

#include <QLineEdit>
#include <QTest>

using namespace vek;

// QTest's addColumn and QFETCH carry values through QMetaType, so the value structs are declared
// to it here. The macro specialises a Qt template and must stand at global scope, with the names
// fully qualified.
Q_DECLARE_METATYPE(vek::OrdListValues)
Q_DECLARE_METATYPE(vek::UnOrdListValues)
Q_DECLARE_METATYPE(vek::GenListValues)

namespace
{

OrdListValues ord(const char* type, const char* start, bool compact)
{
    return {QLatin1String(type), QLatin1String(start), compact};
}

} // namespace

// The attribute tests call the free functions without building a widget. The round trips build a
// fresh dialog on the stack for each row, so nothing one row sets can reach the next.
class TestListValues : public QObject
{
    Q_OBJECT

private slots:
    void ordListAttributes_data();
    void ordListAttributes();
    void unOrdListAttributes_data();
    void unOrdListAttributes();
    void genListAttributes();
    void ordListRoundTrip_data();
    void ordListRoundTrip();
    void unOrdListRoundTrip_data();
    void unOrdListRoundTrip();
    void genListRoundTrip();
};

void TestListValues::ordListAttributes_data()
{
    // Each attribute brings its own leading blank, so the result can follow a tag name directly,
    // and no attributes means an empty string.
    QTest::addColumn<OrdListValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as it starts") << OrdListValues{} << "";
    QTest::newRow("compact") << ord("Default", "", true) << " compact";
    QTest::newRow("capital letters") << ord("Capital Letters", "", false) << " type=A";
    QTest::newRow("small letters") << ord("Small Letters", "", false) << " type=a";
    QTest::newRow("large roman") << ord("Large Roman Numerals", "", false) << " type=I";
    QTest::newRow("small roman") << ord("Small Roman Numerals", "", false) << " type=i";
    QTest::newRow("nothing chosen") << ord("", "", false) << "";
    // The function looks only at the start text, so "Default" with "7" still gives " start=7".
    // Keeping the text empty under Default is the dialog's part.
    QTest::newRow("start whenever the box holds text") << ord("Default", "7", false) << " start=7";
    QTest::newRow("order: compact, type, start")
        << ord("Capital Letters", "3", true) << " compact type=A start=3";
    QTest::newRow("start with a blank quoted")
        << ord("Small Letters", "1 2", false) << " type=a start=\"1 2\"";
}

void TestListValues::ordListAttributes()
{
    QFETCH(OrdListValues, values);
    QFETCH(QString, expected);
    QCOMPARE(OrdListAttributes(values), expected);
}

void TestListValues::unOrdListAttributes_data()
{
    QTest::addColumn<UnOrdListValues>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as it starts") << UnOrdListValues{} << "";
    QTest::newRow("compact") << UnOrdListValues{QStringLiteral("Default"), true} << " compact";
    // The type name is written in capitals, Disc as DISC, whereas the ordered list turns its type
    // names into single letters.
    QTest::newRow("disc in capitals")
        << UnOrdListValues{QStringLiteral("Disc"), false} << " type=DISC";
    QTest::newRow("square after compact")
        << UnOrdListValues{QStringLiteral("Square"), true} << " compact type=SQUARE";
    // A null type adds no type attribute and does not hold back compact.
    QTest::newRow("nothing chosen") << UnOrdListValues{QString(), true} << " compact";
}

void TestListValues::unOrdListAttributes()
{
    QFETCH(UnOrdListValues, values);
    QFETCH(QString, expected);
    QCOMPARE(UnOrdListAttributes(values), expected);
}

void TestListValues::genListAttributes()
{
    QCOMPARE(GenListAttributes(GenListValues{true}), QStringLiteral(" compact"));
    QCOMPARE(GenListAttributes(GenListValues{false}), QString());
}

void TestListValues::ordListRoundTrip_data()
{
    QTest::addColumn<OrdListValues>("values");
    // The Start box is expected to be usable just where a numbering type is named: neither the
    // default values nor an empty type enables it.
    QTest::addColumn<bool>("startUsable");
    QTest::newRow("every control set") << ord("Small Roman Numerals", "12", true) << true;
    QTest::newRow("as it starts") << OrdListValues{} << false;
    QTest::newRow("nothing chosen") << ord("", "", true) << false;
}

void TestListValues::ordListRoundTrip()
{
    QFETCH(OrdListValues, values);
    QFETCH(bool, startUsable);
    TOrdListDlg dlg;
    // From a state unlike the one asked for, so each control must change.
    dlg.setValues(ord("Capital Letters", "99", !values.compact));
    // For the first row the dialog goes from type A, start 99 to small roman, start 12. The text
    // must survive the change of type, and in the other rows the old 99 must be gone.
    dlg.setValues(values);
    QCOMPARE(dlg.values(), values);
    QCOMPARE(dlg.StartEdit->isEnabled(), startUsable);
    QCOMPARE(OrdListAttributes(dlg.values()), OrdListAttributes(values));
}

void TestListValues::unOrdListRoundTrip_data()
{
    QTest::addColumn<UnOrdListValues>("values");
    QTest::newRow("every control set") << UnOrdListValues{QStringLiteral("Circle"), true};
    QTest::newRow("as it starts") << UnOrdListValues{};
    // Square is set before this row's values, so an empty type has to clear a choice already made.
    QTest::newRow("nothing chosen") << UnOrdListValues{QString(), false};
}

void TestListValues::unOrdListRoundTrip()
{
    QFETCH(UnOrdListValues, values);
    TUnOrdListDlg dlg;
    dlg.setValues({QStringLiteral("Square"), !values.compact});
    dlg.setValues(values);
    QCOMPARE(dlg.values(), values);
}

void TestListValues::genListRoundTrip()
{
    TGenListDlg dlg;
    // Both passes use one dialog, so the second must untick the box that the first ticked.
    for (const bool compact : {true, false}) {
        dlg.setValues(GenListValues{compact});
        QCOMPARE(dlg.values(), GenListValues{compact});
    }
}

QTEST_MAIN(TestListValues)
#include "test_list_values.moc"
