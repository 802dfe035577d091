#pragma once
// The frames and scripts commands of a document window: a frameset, frame or noframes element
// from the Frames dialog (refused while the document holds a BODY tag), and the script element.

namespace vek
{

class TagWriter;

void ItemFrameClick(TagWriter& doc);
void ItemJavaClick(TagWriter& doc);

} // namespace vek
