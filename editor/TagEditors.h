#pragma once
// Which dialog edits which element: one table of element name to the family's tag editor.

#include "dialogs/TagEditing.h"

#include <QStringView>

#include <span>

namespace vek
{

struct TagEditorRow {
    const char* element; // lower case
    TagEditor edit;
};

std::span<const TagEditorRow> tagEditors();

// The editor of an element (a lower-case name), or nullptr when no dialog writes it.
TagEditor tagEditor(QStringView element);

} // namespace vek
