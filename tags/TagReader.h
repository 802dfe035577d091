#pragma once
// Reads one start tag by the HTML tokenizer's own rules (through the gumbo parser): the element
// and attribute names without regard to case, unquoted, single- and double-quoted values,
// attributes without a value, the first of duplicates kept. Values stay as written (character
// references are not decoded), and every attribute keeps its place in the tag's text, so a tag
// can be rewritten attribute by attribute.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace vek
{

struct TagAttribute {
    QString name{};    // in lower case
    QString written{}; // the name as written
    QString value{};   // as written, without its quotes; empty when there is none
    bool hasValue = false;
    QChar quote{};       // '"', '\'' or none
    qsizetype start = 0; // offset in the tag's text of the name's first character
    qsizetype end = 0;   // offset just after the attribute (after the closing quote, if any)

    // Written as "name=" with no value after the '=' (only the tag's end follows).
    bool bareEquals() const { return !hasValue && end - start > written.size(); }
};

struct StartTag {
    QString element{};                // in lower case
    QList<TagAttribute> attributes{}; // in the order written
    qsizetype nameEnd = 0;            // offset just after the element's name
    qsizetype length = 0;             // of the whole tag, '<' to '>' included
    bool selfClosing = false;         // ends with "/>"

    // The attribute of that name (lower case), or nullptr.
    const TagAttribute* find(QStringView name) const;
    bool has(QStringView name) const { return find(name) != nullptr; }
    // Its value as written, or an empty string when it is absent or has none.
    QString value(QStringView name) const;
    // Where a new attribute goes: after the last attribute (or the name), before any blanks and
    // the "/>" or ">" that end the tag. A last attribute written as a bare "name=" would take
    // what follows it for its value, so then the point is before it (after the one before it).
    qsizetype insertionPoint() const;
    // Just after the last attribute (or the name).
    qsizetype attributesEnd() const;
};

// The start tag that tagText holds from its '<' to its '>'; nothing when it holds anything else
// (an end tag, a comment, an unfinished tag, text after the '>').
std::optional<StartTag> readStartTag(const QString& tagText);

} // namespace vek
