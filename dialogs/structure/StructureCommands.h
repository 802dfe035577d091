#pragma once
// The document-structure commands of a document window: each shows its dialog from form<T>() and
// writes its element at the selection of the given document.

namespace vek
{

class TagWriter;

void ItemBaseClick(TagWriter& doc);
void ItemBodyClick(TagWriter& doc);
void ItemDivisionClick(TagWriter& doc);
void ItemDocumentClick(TagWriter& doc);
void ItemIndexClick(TagWriter& doc);
void ItemMetaClick(TagWriter& doc);
void ItemNextIdClick(TagWriter& doc);
void ItemRangeClick(TagWriter& doc);
void ItemSpotClick(TagWriter& doc);
void ItemStyleClick(TagWriter& doc);
void ItemCommentClick(TagWriter& doc);

} // namespace vek
