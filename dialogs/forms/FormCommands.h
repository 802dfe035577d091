#pragma once
// The fill-in form commands of a document window: each shows its dialog from form<T>() and writes
// its element at the selection of the given document.

namespace vek
{

class TagWriter;

void xFormClick(TagWriter& doc);
void ItemInputClick(TagWriter& doc);
void ItemOptionClick(TagWriter& doc);
void ItemSelectClick(TagWriter& doc);
void ItemTextAreaClick(TagWriter& doc);

} // namespace vek
