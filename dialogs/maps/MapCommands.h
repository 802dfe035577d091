#pragma once
// The client-side image map commands and the two extension elements of a document window: the
// map from the image-map editor followed by its image, a named map around the selection, one
// area, the background sound and the marquee.

namespace vek
{

class TagWriter;

void ItemMapClick(TagWriter& doc);
void ItemMapNameClick(TagWriter& doc);
void ItemAreaClick(TagWriter& doc);
void ItemSoundClick(TagWriter& doc);
void ItemMarqueeClick(TagWriter& doc);

} // namespace vek
