// The table dialogs loaded from a tag already on the page, and shown to edit it.

#include "dialogs/tables/TableCaptionDialog.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/tables/TableDlg.h"
#include "dialogs/tables/TableHeaderDlg.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"

namespace vek
{

std::optional<EditedAttributes> editTableTag(const StartTag& tag)
{
    // Both texts are written in the colour form the picker had when the dialog opened, so a
    // colour the author did not touch reads the same before and after.
    const bool byName = pickerChoseByName();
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
