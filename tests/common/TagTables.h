#pragma once
// Table columns for a dialog filled from a tag on the page: the values read from a tag and the
// attribute text they give, and an edit through the dialog with the values it remembered before.

#include "common/Showings.h"
#include "dialogs/TagEditing.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>

// Compares the values read from a tag with those expected, then the attribute text they build.
using TagCheck = std::function<void(const vek::StartTag&)>;
Q_DECLARE_METATYPE(TagCheck)
// The attribute text that the values read from a tag build.
using Shown = std::function<QString(const vek::StartTag&)>;
Q_DECLARE_METATYPE(Shown)
// Puts remembered values into a dialog and gives the check that they are still there.
using Remember = std::function<std::function<void()>()>;
Q_DECLARE_METATYPE(Remember)
Q_DECLARE_METATYPE(vek::TagEditor)
Q_DECLARE_METATYPE(vek::test::Answer)

namespace vek::test
{

template <class V, class Write>
TagCheck reads(V (*from)(const StartTag&), V expected, Write write, QString attributes)
{
    return [=](const StartTag& tag) {
        const V v = from(tag);
        QVERIFY2(v == expected, "the values read are not those expected");
        QCOMPARE(write(v), attributes);
    };
}

template <class V, class Write> Shown shown(V (*from)(const StartTag&), Write write)
{
    return [=](const StartTag& tag) { return write(from(tag)); };
}

template <class D, class V> Remember remembers(V kept)
{
    return [kept] {
        form<D>().setValues(kept);
        return std::function<void()>(
            [kept] { QVERIFY2(form<D>().values() == kept, "the remembered values changed"); });
    };
}

// The attribute text of a start tag as written: what lies between its name and its ">".
inline QString writtenAttributes(const QString& tagText, const StartTag& tag)
{
    return tagText.mid(tag.nameEnd, tag.length - 1 - tag.nameEnd);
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
    QCOMPARE(edited.has_value(), accepted);
    if (edited) {
        QCOMPARE(edited->before, before);
        QCOMPARE(edited->after, after);
    }
    stillKept();
}

} // namespace vek::test
