#pragma once
// The fill-in form commands of a document window: each shows its dialog from form<T>() and writes
// its element at the selection of the given document; and those elements' start tags edited in
// the same dialogs.

#include "dialogs/TagEditing.h"

namespace vek
{

class TagWriter;

void xFormClick(TagWriter& doc);
void ItemInputClick(TagWriter& doc);
void ItemOptionClick(TagWriter& doc);
void ItemSelectClick(TagWriter& doc);
void ItemTextAreaClick(TagWriter& doc);

std::optional<EditedAttributes> editFormTag(const StartTag& tag);
std::optional<EditedAttributes> editInputTag(const StartTag& tag);
std::optional<EditedAttributes> editOptionTag(const StartTag& tag);
std::optional<EditedAttributes> editSelectTag(const StartTag& tag);
std::optional<EditedAttributes> editTextAreaTag(const StartTag& tag);

} // namespace vek
