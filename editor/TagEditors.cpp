#include "editor/TagEditors.h"

#include <vector>

namespace vek
{

namespace
{

const std::vector<TagEditorRow>& rows()
{
    static const std::vector<TagEditorRow> kRows = {
        // structure and text

        // lists, links, images and forms

        // tables, frames, scripts, maps, sound and marquee
    };
    return kRows;
}

} // namespace

std::span<const TagEditorRow> tagEditors()
{
    return rows();
}

TagEditor tagEditor(QStringView element)
{
    for (const TagEditorRow& row : rows())
        if (element == QLatin1StringView(row.element)) return row.edit;
    return nullptr;
}

} // namespace vek
