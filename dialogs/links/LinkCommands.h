#pragma once
// The hypertext commands of a document window: the link (or anchor) around the selection and
// the image at the caret, each after its dialog.

namespace vek
{

class TagWriter;

void ItemLinksClick(TagWriter& doc);
void ItemImagesClick(TagWriter& doc);

} // namespace vek
