// Map, area, bgsound and marquee tags already on the page in their dialogs (the map's name in
// its prompt): the values each tag gives the dialog, the attribute text the dialog shows and gives
// back after an untouched OK (a tag as the dialog writes it comes back byte for byte), Cancel and
// an emptied name in the prompt, and the values the dialogs remember kept through an edit.

#include "common/TagTables.h"
#include "dialogs/Conventions.h"
#include "dialogs/maps/AreaDialog.h"
#include "dialogs/maps/MapCommands.h"
#include "dialogs/maps/MarqueeDialog.h"
#include "dialogs/maps/SoundDialog.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <type_traits>

using namespace vek;
using namespace Qt::StringLiterals;

// Runs tags, given as text, through the functions that edit them and compares the attribute text
// that comes out. Most cases are data: a row pairs a tag with a function that opens it, and the
// shared helpers test::checkTagInDialog and test::runEdit carry the row out. init makes the three
// dialogs before a row and cleanup drops them after it, while map names go through the input
// prompt, answered by a handler set in seam. Qt Test calls the _data functions outside that pair,
// so a row may hold a closure that uses a dialog later, but building the row must not touch one.
class TestMapTags : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tagInDialog_data();
    void tagInDialog() { test::checkTagInDialog(); }
    void mapNameAnswers_data();
    void mapNameAnswers();
    void editKeepsTheRememberedValues_data();
    void editKeepsTheRememberedValues() { test::runEdit(); }
};

// Qt Test calls this before each data row, not once per function, so a row starts with newly made
// dialogs. The map name needs none, since it is asked through the input prompt.
void TestMapTags::init()
{
    test::makeDialogs<TAreaDialog, TSoundDialog, TMarqueeDialog>();
}

void TestMapTags::cleanup()
{
    // Handlers go first: the one in mapNameAnswers refers to locals of a function that has
    // returned by now, and it must not be called again.
    seam::resetAll();
    test::dropDialogs<TAreaDialog, TSoundDialog, TMarqueeDialog>();
}

void TestMapTags::tagInDialog_data()
{
    // The rows give, in this order, the tag, the function that opens it, the attribute text after
    // an untouched OK, and whether that text is the tag's own, character for character.
    test::tagInDialogColumns();
    // The dialog's values struct, or the name the prompt shows; the prompt is answered OK as it
    // is shown.
    const auto v = [](const auto& values) -> OpenTag {
        using V = std::decay_t<decltype(values)>;
        // The argument's type alone picks the editing function, and a QString falls through to the
        // prompt branch at the end. The declared return type turns the different closures into one
        // OpenTag, which the column needs.
        if constexpr (std::is_same_v<V, AreaValues>)
            return test::opens(&areaValuesFrom, TagEditor(&editAreaTag), values);
        else if constexpr (std::is_same_v<V, SoundValues>)
            return test::opens(&soundValuesFrom, TagEditor(&editSoundTag), values);
        else if constexpr (std::is_same_v<V, MarqueeValues>)
            return test::opens(&marqueeValuesFrom, TagEditor(&editMarqueeTag), values);
        else
            return [name = QString(values)](const StartTag& tag) {
                // Shared ownership, because the handler stays set after this function returns,
                // until cleanup resets it. A reference to a local would dangle in the meantime.
                const auto prompted = std::make_shared<QString>();
                seam::setInputHandler(
                    [prompted](const QString&, const QString&, const QString& shown) {
                        *prompted = shown;
                        return seam::InputAnswer{true, shown};
                    });
                const std::optional<EditedAttributes> edited = editMapTag(tag);
                // If the prompt was not shown at all, the string is still empty and the comparison
                // with the row's name fails too.
                test::compareValues(*prompted, name);
                return edited;
            };
    };

    QTest::newRow("map name, as written")
        << u"<map name=\"MAP1\">"_s << v(u"MAP1"_s) << u" name=\"MAP1\""_s << true;
    // The text covers only what the prompt edits: the name gains its quotes, and id is absent from
    // it.
    QTest::newRow("map name unquoted, other attributes aside")
        << u"<MAP id=m NAME=nav>"_s << v(u"nav"_s) << u" name=\"nav\""_s << false;

    QTest::newRow("area, as written")
        << u"<area shape=\"circle\" coords=\"50,50,20\" href=\"top.htm\">"_s
        << v(AreaValues{u"top.htm"_s, u"circle"_s, u"50,50,20"_s, u""_s})
        << u" shape=\"circle\" coords=\"50,50,20\" href=\"top.htm\""_s << true;
    QTest::newRow("area without a link, as written")
        << u"<area shape=\"rect\" nohref>"_s << v(AreaValues{u""_s, u"rect"_s, u""_s, u"nohref"_s})
        << u" shape=\"rect\" nohref"_s << true;
    // The word default is expected twice, as the shape read from the tag and as the special
    // choice.
    QTest::newRow("default area, as written")
        << u"<area shape=\"default\" href=\"x.htm\">"_s
        << v(AreaValues{u"x.htm"_s, u"default"_s, u""_s, u"default"_s})
        << u" shape=\"default\" href=\"x.htm\""_s << true;
    // The known shape comes back in the list's lower case, and alt does not appear, as the dialog
    // has no value for it.
    QTest::newRow("area: names and shape without regard to case")
        << u"<AREA SHAPE=POLY COORDS=\"1,2,3,4,5,6\" HREF=p.htm alt=\"P\">"_s
        << v(AreaValues{u"p.htm"_s, u"poly"_s, u"1,2,3,4,5,6"_s, u""_s})
        << u" shape=\"poly\" coords=\"1,2,3,4,5,6\" href=\"p.htm\""_s << false;
    // The Shape box takes it as typed, and a typed shape is no chosen item.
    QTest::newRow("area: a shape the list lacks")
        << u"<area shape=oval coords=1 href=o.htm>"_s
        << v(AreaValues{u"o.htm"_s, u"oval"_s, u"1"_s, u""_s})
        << u" shape=\"\" coords=\"1\" href=\"o.htm\""_s << false;
    // The four empty strings are spelled out because a default AreaValues has the shape rect. A
    // tag without a shape must read as no shape instead.
    QTest::newRow("bare area") << u"<area>"_s << v(AreaValues{u""_s, u""_s, u""_s, u""_s})
                               << u" shape=\"\" coords=\"\" href=\"\""_s << false;

    QTest::newRow("sound looping for ever, as written")
        << u"<bgsound src=\"intro.mid\" loop=infinite>"_s
        << v(SoundValues{u"intro.mid"_s, u"infinite"_s, true})
        << u" src=\"intro.mid\" loop=infinite"_s << true;
    QTest::newRow("sound with a count, as written")
        << u"<bgsound src=\"a.wav\" loop=3>"_s << v(SoundValues{u"a.wav"_s, u"3"_s, false})
        << u" src=\"a.wav\" loop=3"_s << true;
    // The loop text keeps the tag's capital letter, but the infinite flag is set, and what is
    // written is the lower-case word.
    QTest::newRow("sound: infinite without regard to case")
        << u"<BGSOUND SRC=a.wav LOOP=Infinite>"_s << v(SoundValues{u"a.wav"_s, u"Infinite"_s, true})
        << u" src=\"a.wav\" loop=infinite"_s << false;
    QTest::newRow("bare sound") << u"<bgsound>"_s << v(SoundValues{}) << u" src=\"\""_s << false;

    QTest::newRow("marquee example, as written")
        << u"<marquee behavior=alternate loop=infinite width=80%>"_s
        << v(MarqueeValues{.behavior = u"alternate"_s,
                           .width = u"80%"_s,
                           .widthPercent = true,
                           .loop = u"infinite"_s,
                           .infinite = true})
        << u" behavior=alternate loop=infinite width=80%"_s << true;
    // The initialisers follow the struct's order, as C++ demands, so hSpace stands before vSpace
    // here although the markup has vspace first.
    QTest::newRow("marquee with every attribute, as written")
        << u"<marquee align=top behavior=scroll direction=right vspace=1 hspace=2 loop=3 "
           "scrollamount=4 scrolldelay=5 height=6 width=7 bgcolor=#FF0000>"_s
        << v(MarqueeValues{.align = u"top"_s,
                           .behavior = u"scroll"_s,
                           .direction = u"right"_s,
                           .hSpace = u"2"_s,
                           .vSpace = u"1"_s,
                           .height = u"6"_s,
                           .width = u"7"_s,
                           .scrollAmount = u"4"_s,
                           .scrollDelay = u"5"_s,
                           .loop = u"3"_s,
                           .bgColor = true,
                           .panelColor = clRed})
        << u" align=top behavior=scroll direction=right vspace=1 hspace=2 loop=3 "
           "scrollamount=4 scrolldelay=5 height=6 width=7 bgcolor=#FF0000"_s
        << true;
    // The written order is fixed and not taken from the tag: bgcolor comes before height in the
    // tag and after it in the result.
    QTest::newRow("marquee: items and a colour name without regard to case")
        << u"<MARQUEE ALIGN=Middle DIRECTION=LEFT BGCOLOR=navy HEIGHT=50%>"_s
        << v(MarqueeValues{.align = u"middle"_s,
                           .direction = u"left"_s,
                           .height = u"50%"_s,
                           .heightPercent = true,
                           .bgColor = true,
                           .panelColor = clNavy})
        << u" align=middle direction=left height=50% bgcolor=#000080"_s << false;
    // TColor keeps blue in the high byte: red 00, green FF and blue 80 give 0x80FF00.
    QTest::newRow("marquee: hexadecimal colour in lower case")
        << u"<marquee bgcolor=\"#00ff80\">"_s
        << v(MarqueeValues{.bgColor = true, .panelColor = 0x80FF00}) << u" bgcolor=#00FF80"_s
        << false;
    // Neither bounce nor up is an item of its list, and #12345 has five digits, so the values
    // equal a new MarqueeValues and no attribute is written.
    QTest::newRow("marquee: values no item or colour reads choose nothing")
        << u"<marquee behavior=bounce direction=up bgcolor=#12345>"_s << v(MarqueeValues{}) << u""_s
        << false;
}

void TestMapTags::mapNameAnswers_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after"); // empty: nothing to write back
    QTest::newRow("renamed") << true << u"M2"_s << u" name=\"M2\""_s;
    QTest::newRow("a quote in the name") << true << u"a\"b"_s << u" name=\"a&quot;b\""_s;
    QTest::newRow("cancelled") << false << u"M2"_s << QString();
    QTest::newRow("emptied") << true << QString() << QString();
}

void TestMapTags::mapNameAnswers()
{
    QFETCH(bool, ok);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QStringList asked;
    // Caption, prompt and proposed text go into one list, so comparing it with three strings also
    // proves that the prompt came up exactly once.
    seam::setInputHandler([&](const QString& caption, const QString& prompt, const QString& v) {
        asked << caption << prompt << v;
        return seam::InputAnswer{ok, typed};
    });
    const auto edited = editMapTag(*readStartTag(u"<map name='M1' id=k>"_s));
    QCOMPARE(asked, QStringList({u"Map Name"_s, u"Define a map name"_s, u"M1"_s}));
    // An empty expected text stands for no edit at all, which is how both Cancel and an emptied
    // name must end. The third argument is the name as it was, in the form the dialog writes it.
    test::compareEdited(edited, !after.isEmpty(), u" name=\"M1\""_s, after);
}

void TestMapTags::editKeepsTheRememberedValues_data()
{
    test::editColumns();
    const QString tag = u"<marquee behavior=Slide bgcolor=red width=50% class=k>"_s;
    // The remembered values differ from the tag on purpose: any of them turning up in the dialog
    // or in the written text would show that they leaked into the edit.
    const Remember remember = test::remembers<TMarqueeDialog>(MarqueeValues{.align = u"bottom"_s,
                                                                            .hSpace = u"9"_s,
                                                                            .height = u"10%"_s,
                                                                            .heightPercent = true,
                                                                            .loop = u"2"_s,
                                                                            .panelColor = clLime});
    const auto loopIt = [](TMarqueeDialog& d) {
        QStringList shown;
        // VPercentCheckBox belongs to the width and HPercentCheckBox to the height. Align and
        // height must be empty despite the remembered bottom and 10%, and the colour must be the
        // tag's red, not the remembered lime.
        shown << d.AlignComboBox->currentText() << d.BehaviorComboBox->currentText()
              << d.WidthEdit->text() << d.HeightEdit->text()
              << (d.VPercentCheckBox->isChecked() ? u"width in percent"_s : u"-"_s)
              << (d.HPercentCheckBox->isChecked() ? u"height in percent"_s : u"-"_s)
              << (d.BgColorCheckBox->isChecked() ? ColorToHex(holderColor(d.BGPanel)) : u"-"_s);
        QCOMPARE(shown, QStringList({u""_s, u"slide"_s, u"50%"_s, u""_s, u"width in percent"_s,
                                     u"-"_s, u"#FF0000"_s}));
        // Reached only if the comparison passed, since QCOMPARE returns from the closure on
        // failure.
        d.LoopEdit->setText(u"3"_s);
    };
    // The first text is the tag as the dialog writes it before the change, the second the result.
    // The new loop=3 lands between behavior and width, its fixed place.
    QTest::newRow("OK") << tag << TagEditor(&editMarqueeTag) << remember
                        << test::ok<TMarqueeDialog>(loopIt) << true
                        << u" behavior=slide width=50% bgcolor=#FF0000"_s
                        << u" behavior=slide loop=3 width=50% bgcolor=#FF0000"_s;
    // The script still types 3 into the Loop box, so a Cancel that let the change through would be
    // noticed.
    QTest::newRow("Cancel") << tag << TagEditor(&editMarqueeTag) << remember
                            << test::cancel<TMarqueeDialog>(loopIt) << false << QString()
                            << QString();
}

QTEST_MAIN(TestMapTags)
#include "test_map_tags.moc"
