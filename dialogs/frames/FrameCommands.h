#pragma once
// The frames and scripts commands of a document window: a frameset, frame or noframes element
// from the Frames dialog (refused while the document holds a BODY tag), and the script element.
// The same dialogs edit a frameset, frame or script tag already on the page.

#include "dialogs/TagEditing.h"

#include <optional>

namespace vek
{

class TagWriter;

void ItemFrameClick(TagWriter& doc);
void ItemJavaClick(TagWriter& doc);

// A frameset or frame tag in the Frames dialog; only the tag's own element can be chosen there.
std::optional<EditedAttributes> editFrameTag(const StartTag& tag);
std::optional<EditedAttributes> editJavaTag(const StartTag& tag);

} // namespace vek
