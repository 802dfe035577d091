#pragma once
// The client-side image map commands and the two extension elements of a document window: the
// map from the image-map editor followed by its image, a named map around the selection, one
// area, the background sound and the marquee. The same dialogs, and the map name's prompt, edit
// those tags already on the page.

#include "dialogs/TagEditing.h"

#include <optional>

namespace vek
{

class TagWriter;

void ItemMapClick(TagWriter& doc);
void ItemMapNameClick(TagWriter& doc);
void ItemAreaClick(TagWriter& doc);
void ItemSoundClick(TagWriter& doc);
void ItemMarqueeClick(TagWriter& doc);

// A map's name in the Map Name prompt; Cancel, or an empty name, changes nothing.
std::optional<EditedAttributes> editMapTag(const StartTag& tag);
std::optional<EditedAttributes> editAreaTag(const StartTag& tag);
std::optional<EditedAttributes> editSoundTag(const StartTag& tag);
std::optional<EditedAttributes> editMarqueeTag(const StartTag& tag);

} // namespace vek
