#pragma once
// The words of the markup that a memo offers as it completes tags and that tell it which
// elements have no end tag. The memo knows no element table of its own: the table above gives
// it one.

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

namespace vek
{

class MarkupWords
{
public:
    virtual ~MarkupWords() = default;
    // Whether the element (its name in lower case) is written without an end tag.
    virtual bool isVoid(QLatin1StringView lowerName) const = 0;
    // Every element name, lower case.
    virtual QStringList elements() const = 0;
    // The attribute names an element takes, lower case.
    virtual QStringList attributes(QStringView element) const = 0;
};

} // namespace vek
