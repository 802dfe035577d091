#include "dialogs/ValuesFromTag.h"

namespace vek
{

QString matchingItem(const QStringList& items, QStringView value)
{
    for (const QString& item : items)
        if (value.compare(item, Qt::CaseInsensitive) == 0) return item;
    return QString();
}

HolderColor holderColorFrom(const StartTag& tag, QStringView name, TColor neutral)
{
    const TagAttribute* a = tag.find(name);
    const std::optional<TColor> c = a ? colorFromText(a->value) : std::nullopt;
    if (!c) return {neutral, false};
    return {*c, true};
}

} // namespace vek
