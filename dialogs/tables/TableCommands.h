#pragma once
// The table commands of a document window: each shows its dialog from form<T>() and writes its
// element around the selection of the given document.

#include "dialogs/TagEditing.h"

class QString;

namespace vek
{

class TagWriter;

void ItemTable1Click(TagWriter& doc);
void ItemCaptionClick(TagWriter& doc);
// The header and data cells' common body: `tag` is the element name ("th" or "td"), `title` the
// caption of the shared cell dialog.
void TableHeader(TagWriter& doc, const QString& tag, const QString& title);
void ItemThClick(TagWriter& doc);
void ItemTdClick(TagWriter& doc);
void ItemTrClick(TagWriter& doc);

// The same dialogs editing a tag already on the page (see dialogs/TagEditing.h).
std::optional<EditedAttributes> editTableTag(const StartTag& tag);
std::optional<EditedAttributes> editCaptionTag(const StartTag& tag);
std::optional<EditedAttributes> editThTag(const StartTag& tag);
std::optional<EditedAttributes> editTdTag(const StartTag& tag);
std::optional<EditedAttributes> editTrTag(const StartTag& tag);

} // namespace vek
