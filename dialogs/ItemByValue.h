#pragma once
// The item of a dialog's list or radio group that an attribute's value names, for a dialog loaded
// from a tag on the page: values are compared without regard to case and shown as the list
// spells them.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vek
{

// The item equal to value without regard to case; an empty text (nothing chosen) when none is.
inline QString itemNamed(const QStringList& items, QStringView value)
{
    for (const QString& item : items)
        if (value.compare(item, Qt::CaseInsensitive) == 0) return item;
    return QString();
}

// For a list that also takes typed text: the item value names, else the value as written.
inline QString itemOrValue(const QStringList& items, const QString& value)
{
    const QString item = itemNamed(items, value);
    return item.isEmpty() ? value : item;
}

} // namespace vek
