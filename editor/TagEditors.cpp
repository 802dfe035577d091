#include "editor/TagEditors.h"

#include "dialogs/forms/FormCommands.h"
#include "dialogs/frames/FrameCommands.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/maps/MapCommands.h"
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
        {"ol", editOrdListTag},        {"ul", editUnOrdListTag},  {"menu", editGenListTag},
        {"dir", editGenListTag},       {"dl", editGenListTag},    {"a", editLinksTag},
        {"link", editLinksTag},        {"img", editImgTag},       {"form", editFormTag},
        {"input", editInputTag},       {"option", editOptionTag}, {"select", editSelectTag},
        {"textarea", editTextAreaTag},

        // tables, frames, scripts, maps, sound and marquee

        {"frameset", editFrameTag},  // the Frames dialog, its own element chosen
        {"frame", editFrameTag},     // the Frames dialog, its own element chosen
        {"script", editJavaTag},     // the Java Script dialog
        {"map", editMapTag},         // the Map Name prompt
        {"area", editAreaTag},       // the Area (Map) dialog
        {"bgsound", editSoundTag},   // the Sound dialog
        {"marquee", editMarqueeTag}, // the Marquee dialog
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
