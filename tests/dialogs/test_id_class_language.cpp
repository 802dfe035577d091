// The dialog of the attributes any element carries: values read from a tag, the attribute text
// written from them (a tag as the dialog writes it comes back byte for byte), the dialog loading
// and reading its values, and every control reached by Tab and by its access key.

#include "common/Dialogs.h"
#include "common/TagTables.h"
#include "dialogs/IdClassLanguageDialog.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace vek;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(vek::CommonAttributeValues)

class IdClassLanguageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valuesFromTag_data();
    void valuesFromTag();
    void dialogLoadsAndReads();
    void keyboardReachesEveryBox();
};

void IdClassLanguageTest::valuesFromTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<CommonAttributeValues>("values");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("roundTrip"); // the tag is as the dialog writes it

    QTest::newRow("none") << u"<p align=left>"_s << CommonAttributeValues{} << QString() << false;
    QTest::newRow("all, as written")
        << u"<b id=a class=\"c d\" lang=pt dir=rtl title=\"T &amp; U\" style=\"color: red\">"_s
        << CommonAttributeValues{u"a"_s,   u"c d"_s,       u"pt"_s,
                                 u"rtl"_s, u"T &amp; U"_s, u"color: red"_s}
        << u" id=a class=\"c d\" lang=pt dir=rtl title=\"T &amp; U\" style=\"color: red\""_s
        << true;
    QTest::newRow("dir without regard to case, other quotes")
        << u"<DIV DIR=LTR ID='x' Class=k>"_s
        << CommonAttributeValues{.id = u"x"_s, .className = u"k"_s, .dir = u"ltr"_s}
        << u" id=x class=\"k\" dir=ltr"_s << false;
    QTest::newRow("a direction no item has is kept as typed")
        << u"<p dir=auto>"_s << CommonAttributeValues{.dir = u"auto"_s} << u" dir=auto"_s << true;
}

void IdClassLanguageTest::valuesFromTag()
{
    QFETCH(QString, tag);
    QFETCH(CommonAttributeValues, values);
    QFETCH(QString, attributes);
    QFETCH(bool, roundTrip);
    const std::optional<StartTag> read = readStartTag(tag);
    QVERIFY(read);
    const CommonAttributeValues v = commonAttributeValuesFrom(*read);
    QCOMPARE(v, values);
    QCOMPARE(CommonAttributes(v), attributes);
    if (roundTrip) QCOMPARE(attributes, test::writtenAttributes(tag, *read));
}

void IdClassLanguageTest::dialogLoadsAndReads()
{
    IdClassLanguageDialog d;
    const CommonAttributeValues all{u"i"_s, u"c"_s, u"en"_s, u"rtl"_s, u"t"_s, u"s"_s};
    d.setValues(all);
    QCOMPARE(d.values(), all);
    QCOMPARE(d.DirComboBox->currentIndex(), 2);
    const CommonAttributeValues other{.dir = u"auto"_s};
    d.setValues(other);
    QCOMPARE(d.values(), other);
}

void IdClassLanguageTest::keyboardReachesEveryBox()
{
    IdClassLanguageDialog d;
    d.FormActivate();
    QCOMPARE(test::tabChain(d),
             (QStringList{u"IdEdit"_s, u"ClassEdit"_s, u"LangEdit"_s, u"DirComboBox"_s,
                          u"TitleEdit"_s, u"StyleEdit"_s, u"OKBtn"_s, u"CancelBtn"_s}));
    // Each label's access key leads to its own box, and no two labels share one.
    QStringList keys;
    for (const QLabel* label : d.findChildren<QLabel*>()) {
        if (!label->buddy()) continue;
        const qsizetype amp = label->text().indexOf(u'&');
        QVERIFY2(amp >= 0, qPrintable(label->text()));
        keys << label->text().mid(amp + 1, 1).toLower();
    }
    keys.sort();
    QCOMPARE(keys, (QStringList{u"c"_s, u"d"_s, u"i"_s, u"l"_s, u"s"_s, u"t"_s}));
}

QTEST_MAIN(IdClassLanguageTest)
#include "test_id_class_language.moc"
