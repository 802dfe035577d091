#pragma once
// Rewrites a start tag from what a dialog changed: the dialog's attribute text as it was shown
// and as it was accepted are compared attribute by attribute, and only the differences reach the
// tag. An attribute the author left alone keeps its exact bytes, and one the dialog cannot show
// stays where it is.

#include <QString>

namespace vek
{

// The start tag tagText ('<' to '>') with the changes from `before` to `after` (attribute texts
// as the dialogs write them, " border=2 nowrap"), attributes compared by lower-case name:
// - the same name, value and has-value in both: the tag's attribute is left as written;
// - changed, or only in `after`: an attribute the tag has takes its name as written in the tag
//   and the dialog's form of the value; one it lacks is added, as the dialog wrote it, before
//   the tag's end ("/>" or ">"), new ones in the dialog's order;
// - only in `before`: the tag's attribute goes, with the blanks before it.
// Everything else in the tag (its name, the attributes the dialog does not write, the blanks
// between them) is kept. A text that is no start tag is returned unchanged.
QString mergeStartTag(const QString& tagText, const QString& before, const QString& after);

} // namespace vek
