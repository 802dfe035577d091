#include "Commands.h"

#include "dialogs/forms/FormCommands.h"
#include "dialogs/frames/FrameCommands.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/maps/MapCommands.h"
#include "dialogs/structure/StructureCommands.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/text/TextCommands.h"
#include "tags/PlainElements.h"
#include "tags/TagWriter.h"

#include <QHash>

#include <functional>

namespace vek
{
namespace
{

using Command = std::function<void(TagWriter&)>;

const QHash<QString, Command>& dialogCommands()
{
    static const QHash<QString, Command> table = [] {
        return QHash<QString, Command>{
            {QStringLiteral("ItemBaseClick"), ItemBaseClick},
            {QStringLiteral("ItemBodyClick"), ItemBodyClick},
            {QStringLiteral("ItemDivisionClick"), ItemDivisionClick},
            {QStringLiteral("ItemDocumentClick"), ItemDocumentClick},
            {QStringLiteral("ItemIndexClick"), ItemIndexClick},
            {QStringLiteral("ItemMetaClick"), ItemMetaClick},
            {QStringLiteral("ItemNextIdClick"), ItemNextIdClick},
            {QStringLiteral("ItemRangeClick"), ItemRangeClick},
            {QStringLiteral("ItemSpotClick"), ItemSpotClick},
            {QStringLiteral("ItemStyleClick"), ItemStyleClick},
            {QStringLiteral("ItemCommentClick"), ItemCommentClick},
            {QStringLiteral("ItemPClick"), ItemPClick},
            {QStringLiteral("ItemH1Click"), ItemH1Click},
            {QStringLiteral("ItemH2Click"), ItemH2Click},
            {QStringLiteral("ItemH3Click"), ItemH3Click},
            {QStringLiteral("ItemH4Click"), ItemH4Click},
            {QStringLiteral("ItemH5Click"), ItemH5Click},
            {QStringLiteral("ItemH6Click"), ItemH6Click},
            {QStringLiteral("ItemBrClick"), ItemBrClick},
            {QStringLiteral("ItemHrClick"), ItemHrClick},
            {QStringLiteral("ItemFontClick"), ItemFontClick},
            {QStringLiteral("ItemSpecialCClick"), ItemSpecialCClick},
            {QStringLiteral("ItemOlClick"), ItemOlClick},
            {QStringLiteral("ItemUlClick"), ItemUlClick},
            {QStringLiteral("ItemMenuClick"), ItemMenuClick},
            {QStringLiteral("ItemDirClick"), ItemDirClick},
            {QStringLiteral("ItemDlClick"), ItemDlClick},
            {QStringLiteral("ItemLiClick"), ItemLiClick},
            {QStringLiteral("ItemDtClick"), ItemDtClick},
            {QStringLiteral("ItemDdClick"), ItemDdClick},
            {QStringLiteral("xFormClick"), xFormClick},
            {QStringLiteral("ItemInputClick"), ItemInputClick},
            {QStringLiteral("ItemOptionClick"), ItemOptionClick},
            {QStringLiteral("ItemSelectClick"), ItemSelectClick},
            {QStringLiteral("ItemTextAreaClick"), ItemTextAreaClick},
            {QStringLiteral("ItemTable1Click"), ItemTable1Click},
            {QStringLiteral("ItemCaptionClick"), ItemCaptionClick},
            {QStringLiteral("ItemThClick"), ItemThClick},
            {QStringLiteral("ItemTdClick"), ItemTdClick},
            {QStringLiteral("ItemTrClick"), ItemTrClick},
            {QStringLiteral("ItemLinksClick"), ItemLinksClick},
            {QStringLiteral("ItemImagesClick"), ItemImagesClick},
            {QStringLiteral("ItemMapClick"), ItemMapClick},
            {QStringLiteral("ItemMapNameClick"), ItemMapNameClick},
            {QStringLiteral("ItemAreaClick"), ItemAreaClick},
            {QStringLiteral("ItemSoundClick"), ItemSoundClick},
            {QStringLiteral("ItemMarqueeClick"), ItemMarqueeClick},
            {QStringLiteral("ItemFrameClick"), ItemFrameClick},
            {QStringLiteral("ItemJavaClick"), ItemJavaClick},
        };
    }();
    return table;
}

} // namespace

bool runElementCommand(const QString& handler, TagWriter& writer)
{
    if (const PlainElement* p = findPlainElement(QLatin1StringView(handler.toLatin1()))) {
        writer.InsertTag(QLatin1String(p->element), QString(), p->kind);
        return true;
    }
    const auto& table = dialogCommands();
    if (const auto it = table.constFind(handler); it != table.constEnd()) {
        it.value()(writer);
        return true;
    }
    return false;
}

} // namespace vek
