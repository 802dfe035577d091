#pragma once
// The values of the list dialogs as plain data, and the attribute texts built from them. Radio
// choices are kept as the chosen item's text (empty when nothing is chosen); a dialog given a
// text none of its items has chooses nothing.

#include "tags/TagReader.h"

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

// The values a list's start tag shows in its dialog. A type attribute chooses its item (the ordered
// list's letters and numerals by their case, which tells them apart; the bullets without regard to
// case); none chooses "Default", and one no item writes chooses nothing. Compact is ticked when
// the attribute is there; Start shows its value as written.
OrdListValues ordListValuesFrom(const StartTag& tag);
UnOrdListValues unOrdListValuesFrom(const StartTag& tag);
GenListValues genListValuesFrom(const StartTag& tag);

} // namespace vek
