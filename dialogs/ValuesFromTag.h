#pragma once
// Small steps shared by the functions that fill a dialog's values from a tag on the page.

#include "tags/Color.h"
#include "tags/TagReader.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vek
{

// The item of `items` that reads `value` without regard to case, as the list spells it; "" when
// no item does.
QString matchingItem(const QStringList& items, QStringView value);

// The Align and Clear lists of the paragraph, heading and division dialogs, in their order: the
// items the groups show and the names a tag's values are read against.
const QStringList& blockAlignItems();
const QStringList& blockClearItems();

// For a list that also takes typed text: the item value names, else the value as written.
inline QString itemOrValue(const QStringList& items, const QString& value)
{
    const QString item = matchingItem(items, value);
    return item.isEmpty() ? value : item;
}

// A colour holder loaded from a colour attribute: its colour and whether the attribute is
// written. An attribute whose value is no colour the holder can show leaves it as it was.
struct HolderColor {
    TColor color;
    bool chosen = false;
};
HolderColor holderColorFrom(const StartTag& tag, QStringView name, TColor neutral);

} // namespace vek
