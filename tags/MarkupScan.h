#pragma once
// Tags found in a memo's text as its lexer styled it: a '<' opens a tag where it has the tag
// style, so comments, scripts, raw text and attribute values are not taken for tags. Matching
// looks from a tag towards its partner only, no further than kTagReach bytes; a tag itself is
// read whole, whatever its length.

#include "platform/MarkupWords.h"

namespace vek
{

constexpr long kTagReach = 1L << 20;

MarkupTag scannedTagAt(const MarkupText& text, long byte);
std::pair<long, long> scannedPartner(const MarkupText& text, const MarkupWords& words, long byte);
// Tags read backwards from `before`: an end tag hides its start tag, a start tag left open
// inside a closed element is taken as ended there, void and self-closing elements are never
// open.
MarkupTag scannedOpenElement(const MarkupText& text, const MarkupWords& words, long before);
QByteArray scannedStartTagAround(const MarkupText& text, long byte);

} // namespace vek
