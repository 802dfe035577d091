// The table dialogs loaded from a tag already on the page, and shown to edit it.

#include "dialogs/ValuesFromTag.h"
#include "dialogs/tables/TableCaptionDialog.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/tables/TableDlg.h"
#include "dialogs/tables/TableHeaderDlg.h"
#include "pickers/ColorTableDialog.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"

#include <QStringList>

namespace vek
{

namespace
{

// The list or radio item the tag's value names, without regard to case; "" when none does.
QString itemFor(const StartTag& tag, QStringView name, const QStringList& items)
{
    return matchingItem(items, tag.value(name));
}

// A colour attribute into a holder and its chosen mark: a "#RRGGBB" value or a colour name.
void takeColor(const StartTag& tag, QStringView name, TColor& holder, bool& chosen)
{
    const HolderColor c = holderColorFrom(tag, name, holder);
    holder = c.color;
    chosen = c.chosen;
}

} // namespace

TableValues tableValuesFrom(const StartTag& tag)
{
    TableValues v;
    v.border = tag.has(u"border");
    v.borderWidth = tag.value(u"border");
    v.cellPadding = tag.value(u"cellpadding");
    v.cellSpacing = tag.value(u"cellspacing");
    v.height = tag.value(u"height");
    v.width = tag.value(u"width");
    v.align = itemFor(tag, u"align",
                      {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")});
    v.vAlign = itemFor(tag, u"valign", {QStringLiteral("top"), QStringLiteral("bottom")});
    takeColor(tag, u"bgcolor", v.bgColor, v.bgColorChosen);
    takeColor(tag, u"bordercolor", v.borderColor, v.borderColorChosen);
    takeColor(tag, u"bordercolorlight", v.borderColorLight, v.borderColorLightChosen);
    takeColor(tag, u"bordercolordark", v.borderColorDark, v.borderColorDarkChosen);
    return v;
}

TableCaptionValues tableCaptionValuesFrom(const StartTag& tag)
{
    TableCaptionValues v;
    v.align = itemFor(tag, u"align",
                      {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                       QStringLiteral("justify")});
    v.vAlign = itemFor(tag, u"valign", {QStringLiteral("top"), QStringLiteral("bottom")});
    return v;
}

TableCellValues tableCellValuesFrom(const StartTag& tag)
{
    TableCellValues v;
    v.align = itemFor(tag, u"align",
                      {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    v.vAlign = itemFor(tag, u"valign",
                       {QStringLiteral("Baseline"), QStringLiteral("Bottom"),
                        QStringLiteral("Middle"), QStringLiteral("Top")});
    v.noWrap = tag.has(u"nowrap");
    v.rowSpan = tag.value(u"rowspan");
    v.colSpan = tag.value(u"colspan");
    return v;
}

std::optional<EditedAttributes> editTableTag(const StartTag& tag)
{
    // Both texts are written in the colour form the picker had when the dialog opened, so a
    // colour the author did not touch reads the same before and after.
    const bool byName = form<TColorTableDialog>().ModeSTR;
    return editInDialog(form<TTableDlg>(), tableValuesFrom(tag),
                        [byName](const TableValues& v) { return TableAttributes(v, byName); });
}

std::optional<EditedAttributes> editCaptionTag(const StartTag& tag)
{
    return editInDialog(form<TTableCaptionDialog>(), tableCaptionValuesFrom(tag),
                        TableCaptionAttributes);
}

namespace
{

std::optional<EditedAttributes> editCell(const StartTag& tag, const QString& title)
{
    TTableHeaderDlg& dlg = form<TTableHeaderDlg>();
    dlg.setWindowTitle(title);
    return editInDialog(dlg, tableCellValuesFrom(tag), TableCellAttributes);
}

} // namespace

std::optional<EditedAttributes> editThTag(const StartTag& tag)
{
    return editCell(tag, QStringLiteral("Table Header"));
}

std::optional<EditedAttributes> editTdTag(const StartTag& tag)
{
    return editCell(tag, QStringLiteral("Table Data"));
}

std::optional<EditedAttributes> editTrTag(const StartTag& tag)
{
    TTableHeaderDlg& dlg = form<TTableHeaderDlg>();
    dlg.EnableCellControls(false);
    dlg.setWindowTitle(QStringLiteral("Table Row"));
    // A row shows its alignment only; the cell controls keep what they held.
    TableCellValues loaded = dlg.values();
    const TableCellValues read = tableCellValuesFrom(tag);
    loaded.align = read.align;
    loaded.vAlign = read.vAlign;
    auto edited = editInDialog(dlg, loaded, TableRowAttributes);
    dlg.EnableCellControls(true);
    return edited;
}

} // namespace vek
