#pragma once
// The list commands of a document window: the list elements (after their dialogs) and the item
// tags (without one); and the list elements' start tags edited in the same dialogs.

#include "dialogs/TagEditing.h"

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

// A list element's start tag in its dialog (the menu, directory and definition lists in the one
// they share, captioned for the element): the attribute texts shown and accepted, written as the
// list commands write them.
std::optional<EditedAttributes> editOrdListTag(const StartTag& tag);
std::optional<EditedAttributes> editUnOrdListTag(const StartTag& tag);
std::optional<EditedAttributes> editGenListTag(const StartTag& tag);

} // namespace vek
