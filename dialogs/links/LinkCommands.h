#pragma once
// The hypertext commands of a document window: the link (or anchor) around the selection and
// the image at the caret, each after its dialog; and their start tags edited in the same dialogs.

#include "dialogs/TagEditing.h"

namespace vek
{

class TagWriter;

void ItemLinksClick(TagWriter& doc);
void ItemImagesClick(TagWriter& doc);

// An a or link start tag in the links dialog. The tag keeps its element and its form (named or
// with an address), whichever button closes the dialog.
std::optional<EditedAttributes> editLinksTag(const StartTag& tag);
// An img start tag in the image dialog.
std::optional<EditedAttributes> editImgTag(const StartTag& tag);

} // namespace vek
