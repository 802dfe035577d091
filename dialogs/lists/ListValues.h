#pragma once
// The values of the list dialogs as plain data, and the attribute texts built from them. Radio
// choices are kept as the chosen item's text (empty when nothing is chosen); a dialog given a
// text none of its items has chooses nothing.

#include <QString>

namespace vek
{

struct OrdListValues {
    QString type = QStringLiteral("Default"); // "Default", "Capital Letters", ...
    QString start{};                          // the Start box as typed
    bool compact = false;
    bool operator==(const OrdListValues&) const = default;
};

struct UnOrdListValues {
    QString type = QStringLiteral("Default"); // "Default", "Disc", "Circle" or "Square"
    bool compact = false;
    bool operator==(const UnOrdListValues&) const = default;
};

struct GenListValues {
    bool compact = false;
    bool operator==(const GenListValues&) const = default;
};

// " compact", " type=A|a|I|i", " start=N", each when it applies.
QString OrdListAttributes(const OrdListValues& v);
// " compact", then " type=" + the chosen bullet in capitals unless "Default" (or nothing) is
// chosen.
QString UnOrdListAttributes(const UnOrdListValues& v);
// " compact" when checked, else empty.
QString GenListAttributes(const GenListValues& v);

} // namespace vek
