/*
 * Asks for the two ends of a range and turns them into the attribute text of a range element.
 * RangeValues carries the texts both ways: ItemRangeClick reads them from the dialog for a new
 * tag, while editRangeTag fills them from an existing tag and hands them to editInDialog with the
 * same RangeAttributes formatter.
 */
#include "dialogs/structure/RangeDlg.h"

#include "dialogs/structure/StructureCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TRangeDlg::TRangeDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("RangeDlg"));
    setWindowTitle(QStringLiteral("Range"));
    FromEdit = named(new QLineEdit(this), "FromEdit");
    UntilEdit = named(new QLineEdit(this), "UntilEdit");
    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "From:", FromEdit);
    addLabelledRow(grid, 1, "Until:", UntilEdit);
    bodyLayout()->addLayout(grid);
    setTabOrder(FromEdit, UntilEdit);
    setTabOrder(UntilEdit, OKBtn);
    CancelBtn->setText(QStringLiteral("Cancela"));
}

void TRangeDlg::FormActivate()
{
    FromEdit->setFocus();
}

RangeValues TRangeDlg::values() const
{
    return {FromEdit->text(), UntilEdit->text()};
}

void TRangeDlg::setValues(const RangeValues& v)
{
    FromEdit->setText(v.from);
    UntilEdit->setText(v.until);
}

QString RangeAttributes(const RangeValues& v)
{
    // Each part brings its own leading space, so the parts join without a separator whichever of
    // them is present. Two empty boxes give an empty string; with only the second box filled the
    // text starts at ` until=`.
    QString a;
    if (!v.from.isEmpty()) a += QStringLiteral(" from=") + bareValue(v.from);
    if (!v.until.isEmpty()) a += QStringLiteral(" until=") + bareValue(v.until);
    return a;
}

RangeValues rangeValuesFrom(const StartTag& tag)
{
    return {tag.value(u"from"), tag.value(u"until")};
}

std::optional<EditedAttributes> editRangeTag(const StartTag& tag)
{
    return editInDialog(form<TRangeDlg>(), rangeValuesFrom(tag), &RangeAttributes);
}

void ItemRangeClick(TagWriter& doc)
{
    TRangeDlg* dlg = &form<TRangeDlg>();
    // Range is written also after Cancel, then without attributes.
    const QString attributes = dlg->execute() == mrOk ? RangeAttributes(dlg->values()) : QString();
    doc.InsertTag(QStringLiteral("range"), attributes, 0);
}

} // namespace vek
