#include "editor/TagEditors.h"

#include "dialogs/tables/TableCommands.h"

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
        {"table", editTableTag}, {"caption", editCaptionTag}, {"th", editThTag},
        {"td", editTdTag},       {"tr", editTrTag},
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
