#include "tags/PlainElements.h"

#include "tags/TagWriter.h"

#include <QString>

#include <algorithm>

namespace vek
{

namespace
{

constexpr std::array<PlainElement, 36> table{{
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

} // namespace

const std::array<PlainElement, 36>& plainElements()
{
    return table;
}

const PlainElement* findPlainElement(QLatin1StringView handler)
{
    const auto it = std::find_if(table.begin(), table.end(), [handler](const PlainElement& e) {
        return QLatin1StringView(e.handler) == handler;
    });
    return it == table.end() ? nullptr : &*it;
}

int insertPlainElement(TagWriter& writer, const PlainElement& element)
{
    return writer.InsertTag(QLatin1StringView(element.element), QString(), element.kind);
}

} // namespace vek
