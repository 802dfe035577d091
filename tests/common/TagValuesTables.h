#pragma once
// Table columns for dialogs loaded from a tag on the page: a start tag read into a values struct
// (compared with the one expected) and written again as attribute text, and a tag as an insertion
// writes it read and written again.

#include "tags/TagReader.h"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>

// Reads a start tag into a values struct, compares that with the one expected and returns the
// attribute text written from what was read.
using ReadTag = std::function<QString(const vek::StartTag&)>;
Q_DECLARE_METATYPE(ReadTag)

// An insertion's attribute text, and the text written again from the values read from its tag.
struct Rewritten {
    QString written;
    QString again;
};
using Rewrite = std::function<Rewritten()>;
Q_DECLARE_METATYPE(Rewrite)

namespace vek::test
{

template <class V> void compareValues(const V& read, const V& expected)
{
    QCOMPARE(read, expected);
}

template <class V>
ReadTag reads(V (*from)(const StartTag&), QString (*write)(const V&), const V& expected)
{
    return [=](const StartTag& tag) {
        const V read = from(tag);
        compareValues(read, expected);
        return write(read);
    };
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

// The two table tests: tag text -> values -> attribute text, and the round trip.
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

inline void checkRewrite()
{
    QFETCH(Rewrite, rewrite);
    const Rewritten r = rewrite();
    QVERIFY(!r.written.isEmpty());
    QCOMPARE(r.again, r.written);
}

inline void readTagColumns()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<ReadTag>("read");
    QTest::addColumn<QString>("attributes");
}

} // namespace vek::test
