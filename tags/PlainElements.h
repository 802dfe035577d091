#pragma once
// The commands that write an element without attributes: each calls InsertTag(element, "", kind)
// once. The table keeps the order of the Tags menu's element groups (structure, blocks, styles,
// format, lists); element names are written exactly as given, lower case except "XMP".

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

inline constexpr std::array<PlainElement, 36> kPlainElements{{
    {"ItemBannerClick", "ItemBanner", "banner", 1},
    {"ItemHeadClick", "ItemHead", "head", 1},
    {"ItemHTMLClick", "ItemHTML", "html", 1},
    {"ItemTitleClick", "ItemTitle", "title", 1},
    {"ItemAddressClick", "ItemAddress", "address", 1},
    {"ItemQuoteClick", "ItemQuote", "blockquote", 1},
    {"ItemBylineClick", "ItemByline", "byline", 1},
    {"ItemCenteredClick", "ItemCentered", "center", 1},
    {"ItemLiteralClick", "ItemLiteral", "lit", 1},
    {"ItemPreClick", "ItemPre", "pre", 1},
    {"ItemPlainTextClick", "ItemPlainText", "plaintext", 1},
    {"ItemXMPClick", "ItemXMP", "XMP", 1},
    {"ItemAbbrevClick", "ItemAbbrev", "abbrev", 1},
    {"ItemAcronymClick", "ItemAcronym", "acronym", 1},
    {"ItemArgClick", "ItemArg", "arg", 1},
    {"ItemCiteClick", "ItemCite", "cite", 1},
    {"ItemCodeClick", "ItemCode", "code", 1},
    {"ItemDfnClick", "ItemDfn", "dfn", 1},
    {"ItemQClick", "ItemQ", "q", 1},
    {"ItemPersonClick", "ItemPerson", "person", 1},
    {"ItemSampClick", "ItemSamp", "samp", 1},
    {"ItemVarClick", "ItemVar", "var", 1},
    {"ItemBlinkClick", "ItemBlink", "blink", 1},
    {"ItemBoldClick", "ItemBold", "b", 1},
    {"ItemEMClick", "ItemEM", "em", 1},
    {"ItemIClick", "ItemI", "i", 1},
    {"ItemKBDClick", "ItemKBD", "kbd", 1},
    {"ItemSClick", "ItemS", "s", 1},
    {"ItemStrongClick", "ItemStrong", "strong", 1},
    {"ItemSubClick", "ItemSub", "sub", 1},
    {"ItemSupClick", "ItemSup", "sup", 1},
    {"ItemTTClick", "ItemTT", "tt", 1},
    {"ItemUClick", "ItemU", "u", 1},
    {"ItemListingClick", "ItemListing", "listing", 1},
    {"ItemNoBrClick", "ItemNoBr", "nobr", 1},
    {"ItemWbrClick", "ItemWbr", "wbr", 0},
}};

inline const std::array<PlainElement, 36>& plainElements()
{
    return kPlainElements;
}

// Runs the command: InsertTag(element, "", kind). Returns the caret position.
int insertPlainElement(TagWriter& writer, const PlainElement& element);

} // namespace vek
