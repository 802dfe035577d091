#pragma once
// Table columns for the dialogs' values structs: an attribute text built from a struct alone, and
// a struct loaded into its dialog and read back.

#include "common/Dialogs.h"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>

// An attribute text built from a values struct alone.
using Built = std::function<QString()>;
Q_DECLARE_METATYPE(Built)
// Loads a values struct into a dialog and reads it back, comparing as it goes.
using RoundTrip = std::function<void()>;
Q_DECLARE_METATYPE(RoundTrip)

namespace vek::test
{

// Every field of `set` differs from V{}, so a field that setValues leaves alone or values() does
// not read fails one of the two comparisons.
template <class D, class V> RoundTrip roundTrip(V set)
{
    return [set] {
        D& d = *dialog<D>();
        d.setValues(set);
        QCOMPARE(d.values(), set);
        d.setValues(V{});
        QCOMPARE(d.values(), V{});
    };
}

} // namespace vek::test
