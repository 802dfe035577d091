#pragma once
// The list commands of a document window: the list elements (after their dialogs) and the item
// tags (without one).

class QString;

namespace vek
{

class TagWriter;

void ItemOlClick(TagWriter& doc);
void ItemUlClick(TagWriter& doc);
void ItemMenuClick(TagWriter& doc);
void ItemDirClick(TagWriter& doc);
void ItemDlClick(TagWriter& doc);
// The common body of the menu, directory and definition-list commands: `title` captions the
// dialog, `listTag` is the element name as written.
void GeneralList(TagWriter& doc, const QString& listTag, const QString& title);

void ItemLiClick(TagWriter& doc);
void ItemDtClick(TagWriter& doc);
void ItemDdClick(TagWriter& doc);

} // namespace vek
