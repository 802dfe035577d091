#pragma once
// The markup check: HTML Tidy reads the page (HTML5 mode, nothing written) and its messages
// about unclosed, misnested and unknown elements, repeated attributes and bad attribute values
// are kept, each at its line and column. Its other messages (a missing doctype or title, tags
// it would insert, attributes newer HTML dropped but the dialogs still write) are left out.

#include "checks/Finding.h"

#include <functional>

namespace vek
{

class LineIndex;

// Tidy's messages about text, in the order of their places; `page` is put in each finding.
QList<Finding> checkMarkup(const QString& text, const QString& page = QString());

// The same, with Tidy reading `read`: the text as UTF-8, or a copy of it with pieces of lines cut
// out, whose line and column `pageColumn` turns into the column in the text (lines stay).
// `lines` indexes `text`.
QList<Finding> checkMarkup(const QString& text, const QByteArray& read, const LineIndex& lines,
                           const std::function<int(int line, int column)>& pageColumn,
                           const QString& page);

} // namespace vek
