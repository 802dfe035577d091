#pragma once
// The text-level and block-level element commands of a document window: paragraphs, headings,
// line breaks, rules, fonts and special characters.

class QString;

namespace vek
{

class TagWriter;

void ItemPClick(TagWriter& doc);
// The heading commands' common body: `level` is the element name, "h1" to "h6".
void MakeHeader(TagWriter& doc, const QString& level);
void ItemH1Click(TagWriter& doc);
void ItemH2Click(TagWriter& doc);
void ItemH3Click(TagWriter& doc);
void ItemH4Click(TagWriter& doc);
void ItemH5Click(TagWriter& doc);
void ItemH6Click(TagWriter& doc);
void ItemBrClick(TagWriter& doc);
void ItemHrClick(TagWriter& doc);
void ItemFontClick(TagWriter& doc);
void ItemSpecialCClick(TagWriter& doc);

} // namespace vek
