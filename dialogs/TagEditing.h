#pragma once
// How a dialog edits a tag already on the page: loaded with the values read from the tag, shown,
// and its attribute text taken as it was when shown and as it is after OK. The tag is rewritten
// from the difference of the two, so an attribute the author did not touch keeps its bytes, and
// an attribute the dialog cannot show stays as written.

#include "platform/Seams.h"
#include "tags/TagReader.h"

#include <QString>

#include <optional>

namespace vek
{

struct EditedAttributes {
    QString before; // the dialog's attribute text as shown
    QString after;  // and as accepted
};

// Shows dlg (a TStandardDlg with values()/setValues()) loaded with `loaded`, after the dialog's
// activation step; write builds the attribute text from the dialog's values. The values the
// dialog remembers for the next insertion are put back afterwards, whatever the answer. Nothing
// on Cancel.
template <class Dlg, class Values, class Write>
std::optional<EditedAttributes> editInDialog(Dlg& dlg, const Values& loaded, Write write)
{
    const auto kept = dlg.values();
    EditedAttributes out;
    const int result = dlg.execute([&] {
        dlg.setValues(loaded);
        out.before = write(dlg.values());
    });
    if (result == mrOk) out.after = write(dlg.values());
    dlg.setValues(kept);
    if (result != mrOk) return std::nullopt;
    return out;
}

// A family's edit of one element's start tag: the dialog shown and its two attribute texts, or
// nothing when the author cancelled.
using TagEditor = std::optional<EditedAttributes> (*)(const StartTag& tag);

} // namespace vek
