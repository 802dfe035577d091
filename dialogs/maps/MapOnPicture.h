#pragma once
// Edit Tag on a client-side map of the page: its map tag, one of its areas, or a picture whose
// usemap names it opens the map editor on that picture with every area drawn. OK rewrites the
// map as one undo step, keeping every byte the author did not change; Cancel writes nothing.

#include <QString>

namespace vek
{

class TMemo;

// The picture file an img's src names, resolved against the page's folder (the current folder
// for an untitled page); empty for a network address.
QString picturePath(const QString& src, const QString& pageFile);

// Edits the map that the tag starting at tagFrom belongs to (the map tag, an area, a picture
// using it). False when it belongs to no map of the page: the tag's own dialog edits it then.
bool editMapOnPicture(TMemo* memo, const QString& pageFile, int tagFrom);

} // namespace vek
