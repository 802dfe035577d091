#pragma once
// The insertion primitives of a document window. They edit the document memo as typing would:
// each call is one undo step, sets the document's modified flag and leaves the caret (with an
// empty selection) scrolled into view. They never look at the markup; they only count
// characters. Positions are the memo's own: a line break is one character.

#include <QString>

namespace vek
{

class TMemo;

// Attribute values as the dialogs write them into markup.
// Between double quotes: a double quote inside the value is written &quot;.
QString quotedValue(const QString& value);
// Where the markup writes a value without quotes: kept as it is, unless it is empty or holds a
// blank, a quote, '=', '<', '>' or '`' (it would end the value early or run into the next
// attribute); then it is written quoted.
QString bareValue(const QString& value);

class TagWriter
{
public:
    // The memo is not owned.
    explicit TagWriter(TMemo* memo);

    // Kind 0: "<tag attributes>" before the selection; kind 1: the same, and "</tag>" after it;
    // kind 3: tag + attributes as they are, before the selection. Any other kind acts as 0.
    // Returns the caret position: the end of the former selection (before the end tag, kind 1).
    int InsertTag(const QString& tag, const QString& attributes, int kind);

    // "<startTag>" before the selection and "</a>" after it; the caret ends before "</a>".
    int InsertLink(const QString& startTag);

    // Puts `itemTag` in front of the lines FirstLine .. (line count - Margin) of the block
    // [blockStart, blockStart + blockLength), clipped to the text. The line count leaves out an
    // empty last line (a block ending with a line break); Margin is 2 when firstLine is 0, else 0.
    // The clipboard then holds the finished block, and the caret ends after it.
    void InsertItem(const QString& itemTag, int blockStart, int blockLength, int firstLine);

    // The memo's selection, for commands that look at it before writing.
    int selectionStart() const;
    int selectionLength() const;
    QString selectedText() const;

    TMemo* memo() const { return m_memo; }

private:
    int wrapSelection(const QString& startText, const QString& endText);

    TMemo* m_memo;
};

} // namespace vek
