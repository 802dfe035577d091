#pragma once
// What a memo knows of markup comes from the layer above: the words it offers as it completes
// tags, which elements have no end tag, and how tags are found in its text (matching tags, the
// tag at a position, the element left open, the start tag being typed in). The memo only lends
// its text and its styles.

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace vek
{

// A memo's text as the markup rules read it: UTF-8 bytes and the style the memo's lexer gave
// each (the markup::Style numbers).
class MarkupText
{
public:
    virtual ~MarkupText() = default;
    virtual long size() const = 0;
    virtual char at(long byte) const = 0;
    // The style of a byte, styled first where an edit may have changed it.
    virtual int styleAt(long byte) const = 0;
    // Styles every byte before `byte`, so that styledAt is right up to there.
    virtual void styleTo(long byte) const = 0;
    // The style of a byte already styled (no look for edits).
    virtual int styledAt(long byte) const = 0;
    // The bytes [from, from + n) in one piece, valid until the next call into the text.
    virtual const char* piece(long from, long n) const = 0;
};

// A tag read from a memo's text.
struct MarkupTag {
    long from = -1; // the '<'
    long to = -1;   // after the '>'; -1 when no '>' ends it
    bool closing = false;
    bool selfClosing = false;
    QByteArray name;    // lower case
    QByteArray written; // as written
};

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

    // The tag a byte lies in ('<' to '>', either side included), whatever its length; from -1
    // when none.
    virtual MarkupTag tagAt(const MarkupText& text, long byte) const = 0;
    // The partner of the tag a byte lies in as [from, to); from == to when there is none.
    virtual std::pair<long, long> partner(const MarkupText& text, long byte) const = 0;
    // The innermost element still open before a byte; its name is empty when none is.
    virtual MarkupTag openElement(const MarkupText& text, long before) const = 0;
    // The element of the start tag a byte lies in, lower case; empty when it lies in none.
    virtual QByteArray startTagAround(const MarkupText& text, long byte) const = 0;
};

} // namespace vek
