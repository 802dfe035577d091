#include "dialogs/structure/RangeDlg.h"

#include "dialogs/Fields.h"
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

namespace
{

// In the order of the attribute text.
const Fields<TRangeDlg, RangeValues>& rangeFields()
{
    using D = TRangeDlg;
    using V = RangeValues;
    static const Fields<D, V> rows{
        field(&V::from, &D::FromEdit, bare("from")),
        field(&V::until, &D::UntilEdit, bare("until")),
    };
    return rows;
}

} // namespace

RangeValues TRangeDlg::values() const
{
    return valuesOf(*this, rangeFields());
}

void TRangeDlg::setValues(const RangeValues& v)
{
    setValuesOf(*this, rangeFields(), v);
}

QString RangeAttributes(const RangeValues& v)
{
    return attributesOf(rangeFields(), v);
}

RangeValues rangeValuesFrom(const StartTag& tag)
{
    return valuesFromTag(rangeFields(), tag);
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
