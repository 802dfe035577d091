#pragma once
// The steps the list commands share: writing a list around the selection, and the item tags.

#include <QString>

namespace vek
{

class TagWriter;
class TMemo;

// Writes "<listTag attributes><li>" before the block [start, start + length) and "</listTag>"
// after it, then "<li>" at the start of every further line of the list. The caret ends after the
// end tag.
void WriteList(TagWriter& doc, const QString& listTag, const QString& attributes, int start,
               int length);

// How many memo positions the next `count` characters after `position` take, counting a line
// break as two characters (CR LF), as the item commands measure. A line break that would pass the
// count is taken whole, and so is a character beyond the 16-bit range (two QString positions, one
// character); the text's end stops the count early.
int FollowingLength(const TMemo& memo, int position, int count);

// An item command: with an empty selection "<element>" at the caret; otherwise the item tag in
// front of the lines of the selection together with the 13 characters that follow it.
void ItemCommand(TagWriter& doc, const QString& element);

} // namespace vek
