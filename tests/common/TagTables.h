#pragma once
// The shared steps of the tables that fill a dialog from a tag on the page: a start tag read into
// a values struct (compared with the one expected) and written again as attribute text; a tag as
// the dialog writes it read back byte for byte; an insertion's tag read and written again; a tag
// opened in its dialog and given back unchanged by OK; and an edit through the dialog that leaves
// the values it remembered before as they were. Also the dialogs a test makes for itself and
// drops again.

#include "common/Showings.h"
#include "dialogs/TagEditing.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagReader.h"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>
#include <optional>

// Reads a start tag into a values struct, compares that with the one expected and returns the
// attribute text written from what was read.
using ReadTag = std::function<QString(const vek::StartTag&)>;
Q_DECLARE_METATYPE(ReadTag)
// The attribute text that the values read from a tag build (the same type as ReadTag).
using Shown = std::function<QString(const vek::StartTag&)>;
// An insertion's attribute text, and the text written again from the values read from its tag.
struct Rewritten {
    QString written;
    QString again;
};
using Rewrite = std::function<Rewritten()>;
Q_DECLARE_METATYPE(Rewrite)
// Puts remembered values into a dialog and gives the check that they are still there.
using Remember = std::function<std::function<void()>()>;
Q_DECLARE_METATYPE(Remember)
// Compares the values read from a tag with those expected, then edits the tag in its dialog.
using OpenTag = std::function<std::optional<vek::EditedAttributes>(const vek::StartTag&)>;
Q_DECLARE_METATYPE(OpenTag)
Q_DECLARE_METATYPE(vek::TagEditor)
Q_DECLARE_METATYPE(vek::test::Answer)

namespace vek::test
{

// Each test's own instances of the dialogs it shows, made before a test and dropped after it.
template <class... D> void makeDialogs()
{
    ((formSlot<D>() = new D), ...);
}
template <class... D> void dropDialogs()
{
    ((delete formSlot<D>(), formSlot<D>() = nullptr), ...);
}

template <class V> void compareValues(const V& read, const V& expected)
{
    QCOMPARE(read, expected);
}

template <class V, class Write>
ReadTag reads(V (*from)(const StartTag&), Write write, const V& expected)
{
    return [=](const StartTag& tag) {
        const V read = from(tag);
        compareValues(read, expected);
        return QString(write(read));
    };
}

template <class V, class Write> Shown shown(V (*from)(const StartTag&), Write write)
{
    return [=](const StartTag& tag) { return QString(write(from(tag))); };
}

// `element` is the name the insertion writes before the attribute text.
template <class V>
Rewrite rewrites(const char* element, V (*from)(const StartTag&), QString (*write)(const V&),
                 const V& values)
{
    return [=] {
        const QString written = write(values);
        const std::optional<StartTag> tag =
            readStartTag(QLatin1Char('<') + QLatin1String(element) + written + QLatin1Char('>'));
        return Rewritten{written, tag ? write(from(*tag)) : QStringLiteral("(no start tag)")};
    };
}

// `after`, when given, checks more of the dialog once the edit is over.
template <class D, class V> Remember remembers(V kept, std::function<void(D&)> after = {})
{
    return [kept, after] {
        form<D>().setValues(kept);
        return std::function<void()>([kept, after] {
            QVERIFY2(form<D>().values() == kept, "the remembered values changed");
            if (after) after(form<D>());
        });
    };
}

// The attribute text of a start tag as written: what lies between its name and its ">".
inline QString writtenAttributes(const QString& tagText, const StartTag& tag)
{
    return tagText.mid(tag.nameEnd, tag.length - 1 - tag.nameEnd);
}

// Tag text -> values -> attribute text.
inline void readTagColumns()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<ReadTag>("read");
    QTest::addColumn<QString>("attributes");
}

// One row of that table.
inline void readTagRow(const char* name, const QString& tag, const ReadTag& read,
                       const QString& attributes)
{
    QTest::newRow(name) << tag << read << attributes;
}

inline void checkReadTag()
{
    QFETCH(QString, tag);
    QFETCH(ReadTag, read);
    QFETCH(QString, attributes);
    const std::optional<StartTag> start = readStartTag(tag);
    QVERIFY(start);
    const QString written = read(*start);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(written, attributes);
}

// A tag as the dialog writes it gives back its own attribute text.
inline void writtenTagColumns()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<Shown>("attributes");
}

inline void checkWrittenTag()
{
    QFETCH(QString, tag);
    QFETCH(Shown, attributes);
    const std::optional<StartTag> read = readStartTag(tag);
    QVERIFY(read);
    QCOMPARE(attributes(*read), writtenAttributes(tag, *read));
}

// Values -> attribute text -> tag -> values -> the same attribute text.
inline void checkRewrite()
{
    QFETCH(Rewrite, rewrite);
    const Rewritten r = rewrite();
    QVERIFY(!r.written.isEmpty());
    QCOMPARE(r.again, r.written);
}

template <class V> OpenTag opens(V (*from)(const StartTag&), TagEditor edit, const V& expected)
{
    return [=](const StartTag& tag) -> std::optional<EditedAttributes> {
        compareValues(from(tag), expected);
        if (QTest::currentTestFailed()) return std::nullopt;
        return edit(tag);
    };
}

// What an edit gave back: nothing unless `accepted`, else the attribute text before and after.
inline void compareEdited(const std::optional<EditedAttributes>& edited, bool accepted,
                          const QString& before, const QString& after)
{
    QCOMPARE(edited.has_value(), accepted);
    if (edited) {
        QCOMPARE(edited->before, before);
        QCOMPARE(edited->after, after);
    }
}

// A tag opened in its dialog and the dialog closed with OK as it was shown: the values read, the
// attribute text given back before and after, and whether that text is the tag's own.
inline void tagInDialogColumns()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<OpenTag>("open");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("asWritten");
}

inline void checkTagInDialog()
{
    QFETCH(QString, tag);
    QFETCH(OpenTag, open);
    QFETCH(QString, attributes);
    QFETCH(bool, asWritten);
    const std::optional<StartTag> read = readStartTag(tag);
    QVERIFY(read);
    if (asWritten) QCOMPARE(attributes, writtenAttributes(tag, *read));
    seam::setModalHandler([](QDialog&) { return int(mrOk); });
    const std::optional<EditedAttributes> edited = open(*read);
    if (QTest::currentTestFailed()) return;
    compareEdited(edited, true, attributes, attributes);
}

// The columns of an edit: the tag, its editor, the dialog's remembered values, the answer to the
// showing, and the two attribute texts (or none when the edit is cancelled).
inline void editColumns()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<TagEditor>("edit");
    QTest::addColumn<Remember>("remember");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
}

inline void runEdit()
{
    QFETCH(QString, tag);
    QFETCH(TagEditor, edit);
    QFETCH(Remember, remember);
    QFETCH(Answer, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const std::optional<StartTag> read = readStartTag(tag);
    QVERIFY(read);
    const std::function<void()> stillKept = remember();
    std::optional<EditedAttributes> edited;
    {
        Showings showings(Answers{{answer}});
        edited = edit(*read);
        QVERIFY2(showings.problems().isEmpty(), qPrintable(showings.problems()));
    }
    compareEdited(edited, accepted, before, after);
    if (QTest::currentTestFailed()) return;
    stillKept();
}

} // namespace vek::test
