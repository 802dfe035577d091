#include "editor/TagEditors.h"

#include "dialogs/structure/BaseDlg.h"
#include "dialogs/structure/BodyDlg.h"
#include "dialogs/structure/DivDlg.h"
#include "dialogs/structure/DocTypeDlg.h"
#include "dialogs/structure/IsIndexDlg.h"
#include "dialogs/structure/MetaDlg.h"
#include "dialogs/structure/RangeDlg.h"
#include "dialogs/text/BRDialog.h"
#include "dialogs/text/FontDialog.h"
#include "dialogs/text/HRDlg.h"
#include "dialogs/text/HeadersDlg.h"
#include "dialogs/text/P_Dlg.h"

#include <vector>

namespace vek
{

namespace
{

const std::vector<TagEditorRow>& rows()
{
    static const std::vector<TagEditorRow> kRows = {
        // structure and text
        {"base", &editBaseTag},   {"body", &editBodyTag},
        {"div", &editDivTag},     {"isindex", &editIsIndexTag},
        {"meta", &editMetaTag},   {"nextid", &editNextIdTag},
        {"range", &editRangeTag}, {"spot", &editSpotTag},
        {"style", &editStyleTag}, {"p", &editPTag},
        {"h1", &editHeaderTag},   {"h2", &editHeaderTag},
        {"h3", &editHeaderTag},   {"h4", &editHeaderTag},
        {"h5", &editHeaderTag},   {"h6", &editHeaderTag},
        {"br", &editBrTag},       {"hr", &editHrTag},
        {"font", &editFontTag},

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
