#pragma once
// The markup check: HTML Tidy reads the page (HTML5 mode, nothing written) and its messages
// about unclosed, misnested and unknown elements, repeated attributes and bad attribute values
// are kept, each at its line and column. Its other messages (a missing doctype or title, tags
// it would insert, attributes newer HTML dropped but the dialogs still write) are left out.

#include "checks/Finding.h"

namespace vek
{

// Tidy's messages about text, in the order of their places; `page` is put in each finding.
QList<Finding> checkMarkup(const QString& text, const QString& page = QString());

} // namespace vek
