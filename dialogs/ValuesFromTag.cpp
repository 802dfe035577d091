/*
 * Turns attribute values read from a tag into what a dialog can show: a list's own spelling of an
 * item, or a colour with a mark that tells whether the tag gave one.
 */
#include "dialogs/ValuesFromTag.h"

namespace vek
{

QString matchingItem(const QStringList& items, QStringView value)
{
    for (const QString& item : items)
        if (value.compare(item, Qt::CaseInsensitive) == 0) return item;
    // An empty item that matched looks the same to the caller as no match.
    return QString();
}

const QStringList& blockAlignItems()
{
    static const QStringList items{QStringLiteral("Center"), QStringLiteral("Justify"),
                                   QStringLiteral("Left"), QStringLiteral("Right")};
    return items;
}

const QStringList& blockClearItems()
{
    static const QStringList items{QStringLiteral("All"), QStringLiteral("Left"),
                                   QStringLiteral("Right")};
    return items;
}

HolderColor holderColorFrom(const StartTag& tag, QStringView name, TColor neutral)
{
    const TagAttribute* a = tag.find(name);
    // A missing attribute and an unreadable colour both end up empty here, so both give the
    // neutral colour with chosen false.
    const std::optional<TColor> c = a ? colorFromText(a->value) : std::nullopt;
    if (!c) return {neutral, false};
    return {*c, true};
}

} // namespace vek
