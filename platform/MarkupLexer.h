#pragma once
// The memo's markup colours: tags, attribute names, values, comments and character references
// told apart as a browser's tokenizer tells them, in the style numbers of Scintilla's HTML lexer
// (which aborts on some texts, such as "AT&T<!-- c -->"). The state at the end of each line is
// one int, so styling can start again at any line.

#include <functional>

namespace vek
{

// The styles written, numbered as the HTML lexer numbers them.
namespace markup
{
enum Style : char {
    Text = 0,
    Tag = 1,          // '<', the name and '>' of a start or end tag
    Attribute = 3,    // an attribute's name
    DoubleQuoted = 6, // a value in double quotes, quotes included
    SingleQuoted = 7, // a value in single quotes
    OtherInTag = 8,   // blanks, '=' and anything else inside a tag
    Comment = 9,      // <!-- ... -->
    Entity = 10,      // &name; &#123; &#x1F;
    TagEnd = 11,      // the "/>" of a self-closing tag
    Instruction = 12, // <? ... ?>
    CData = 17,       // <![CDATA[ ... ]]>
    Value = 19,       // an unquoted value
    Declaration = 21, // <!DOCTYPE ...> and other <! ... >
    ScriptText = 41,  // the text of a script element
};
} // namespace markup

// How far past a byte the styling looks to choose its style ("<![CDATA[", "</textarea", a
// character reference's ';'): an edit changes the styles of the bytes this far before it.
constexpr long kMarkupLookAhead = 64;

// Styles `n` bytes of UTF-8 markup that begin at a line start in `state` (0: the text of a
// page). `text` holds `available` >= n bytes for looking ahead; `atEnd` says whether they reach
// the end of the document. `lineEnd(i, state)` is called for the byte `i` that ends each line
// ('\n', or a '\r' not followed by '\n') with the state after it: the state a styling that
// starts at the next line takes.
void styleMarkup(const char* text, long n, long available, bool atEnd, int state, char* styles,
                 const std::function<void(long, int)>& lineEnd);

} // namespace vek
