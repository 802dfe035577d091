#pragma once
// The commands that write an element without attributes: each calls InsertTag(element, "", kind)
// once. The table keeps the order of the Tags menu's element groups (structure, blocks, styles,
// format, lists); element names are written exactly as given, lower case except "XMP".

#include <QLatin1StringView>

#include <array>

namespace vek
{

class TagWriter;

struct PlainElement {
    const char* handler;  // the document window's handler, e.g. "ItemBoldClick"
    const char* menuItem; // the menu item that runs it, e.g. "ItemBold"
    const char* element;  // the element name as written, e.g. "b"
    int kind;             // InsertTag kind: 1 paired, 0 start tag only
};

const std::array<PlainElement, 36>& plainElements();

// The entry of a handler name, nullptr when there is none.
const PlainElement* findPlainElement(QLatin1StringView handler);

// Runs the command: InsertTag(element, "", kind). Returns the caret position.
int insertPlainElement(TagWriter& writer, const PlainElement& element);

} // namespace vek
