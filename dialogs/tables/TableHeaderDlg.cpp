/*
 * Runs one shared dialog for header cells, data cells and rows, and turns what it holds into
 * attribute text. A single field table ties each value to its control and its attribute; reading
 * the controls, filling them, writing the text and parsing an existing tag all go through it. Each
 * command sets the caption before it runs the dialog and inserts a tag only after OK. The row
 * command also switches the cell-only controls off for its run and has to switch them on again,
 * because the next command gets the same dialog.
 */
#include "dialogs/tables/TableHeaderDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// These texts both label the radio items and go to the field table, so a changed word changes the
// dialog, the written attribute and the matching of tags together. The list is static, which keeps
// the returned reference valid.
const QStringList& alignItems()
{
    static const QStringList items{QStringLiteral("Left"), QStringLiteral("Center"),
                                   QStringLiteral("Right")};
    return items;
}

const QStringList& vAlignItems()
{
    static const QStringList items{QStringLiteral("Baseline"), QStringLiteral("Bottom"),
                                   QStringLiteral("Middle"), QStringLiteral("Top")};
    return items;
}

} // namespace

TTableHeaderDlg::TTableHeaderDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("TableHeaderDlg"));
    AlignRadioGroup =
        named(new RadioGroup(QStringLiteral("&Align"), alignItems(), 1, this), "AlignRadioGroup");
    VAlignRadioGroup = named(new RadioGroup(QStringLiteral("&VAlign"), vAlignItems(), 1, this),
                             "VAlignRadioGroup");
    NoWrapCheckBox = named(new QCheckBox(QStringLiteral("&NoWrap"), this), "NoWrapCheckBox");
    RowSpanLabel = named(new QLabel(QStringLiteral("&RowSpan:"), this), "RowSpanLabel");
    RowSpanEdit = named(new QLineEdit(this), "RowSpanEdit");
    ColSpanLabel = named(new QLabel(QStringLiteral("&ColSpan:"), this), "ColSpanLabel");
    ColSpanEdit = named(new QLineEdit(this), "ColSpanEdit");
    // The mnemonics in the two labels reach the edit boxes only through their buddies.
    RowSpanLabel->setBuddy(RowSpanEdit);
    ColSpanLabel->setBuddy(ColSpanEdit);

    auto* groups = new QHBoxLayout;
    groups->addWidget(AlignRadioGroup, 1);
    groups->addWidget(VAlignRadioGroup, 1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(NoWrapCheckBox, 0, 0, 1, 2);
    boxes->addWidget(RowSpanLabel, 1, 0);
    boxes->addWidget(RowSpanEdit, 1, 1);
    boxes->addWidget(ColSpanLabel, 2, 0);
    boxes->addWidget(ColSpanEdit, 2, 1);
    boxes->setColumnStretch(1, 1);
    bodyLayout()->addLayout(groups);
    bodyLayout()->addLayout(boxes);
    // The base dialog creates its buttons first, so without this chain they would come before the
    // controls in the tab order.
    setTabChain({AlignRadioGroup, VAlignRadioGroup, NoWrapCheckBox, RowSpanEdit, ColSpanEdit, OKBtn,
                 CancelBtn, HelpBtn});

    setWindowTitle(QStringLiteral("Table Header"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
}

void TTableHeaderDlg::FormActivate()
{
    focusFirst(AlignRadioGroup);
}

void TTableHeaderDlg::EnableCellControls(bool enabled)
{
    // The list type is spelled out because the pointers are of different classes, and a plain
    // braced list of them would not compile.
    for (QWidget* w : std::initializer_list<QWidget*>{NoWrapCheckBox, ColSpanLabel, ColSpanEdit,
                                                      RowSpanLabel, RowSpanEdit})
        w->setEnabled(enabled);
}

namespace
{

// In the order of the attribute text.
const Fields<TTableHeaderDlg, TableCellValues>& cellFields()
{
    using D = TTableHeaderDlg;
    using V = TableCellValues;
    // The order of the rows decides the order of the text: colspan is written before rowspan,
    // although the dialog shows RowSpan first.
    static const Fields<D, V> rows{
        // A row's dialog writes these two only.
        field(&V::align, &D::AlignRadioGroup, capitals("align", alignItems)),
        field(&V::vAlign, &D::VAlignRadioGroup, capitals("valign", vAlignItems)),
        field(&V::colSpan, &D::ColSpanEdit, bare("colspan")),
        field(&V::rowSpan, &D::RowSpanEdit, bare("rowspan")),
        field(&V::noWrap, &D::NoWrapCheckBox, flag("nowrap")),
    };
    return rows;
}

} // namespace

TableCellValues TTableHeaderDlg::values() const
{
    return valuesOf(*this, cellFields());
}

void TTableHeaderDlg::setValues(const TableCellValues& v)
{
    setValuesOf(*this, cellFields(), v);
}

QString TableRowAttributes(const TableCellValues& v)
{
    // Copies the two alignments only; the spans stay empty and noWrap false, so what is left in
    // the disabled controls cannot reach a row. With align "Center" and rowSpan "2", the text
    // holds align=CENTER alone.
    return attributesOf(cellFields(), TableCellValues{.align = v.align, .vAlign = v.vAlign});
}

QString TableCellAttributes(const TableCellValues& v)
{
    return attributesOf(cellFields(), v);
}

TableCellValues tableCellValuesFrom(const StartTag& tag)
{
    return valuesFromTag(cellFields(), tag);
}

void TableHeader(TagWriter& doc, const QString& tag, const QString& title)
{
    TTableHeaderDlg* dlg = &form<TTableHeaderDlg>();
    dlg->setWindowTitle(title);
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(tag, TableCellAttributes(dlg->values()), 1);
}

void ItemThClick(TagWriter& doc)
{
    TableHeader(doc, QStringLiteral("th"), QStringLiteral("Table Header"));
}

void ItemTdClick(TagWriter& doc)
{
    TableHeader(doc, QStringLiteral("td"), QStringLiteral("Table Data"));
}

void ItemTrClick(TagWriter& doc)
{
    TTableHeaderDlg* dlg = &form<TTableHeaderDlg>();
    // Has to come before execute(), which returns only with the answer.
    dlg->EnableCellControls(false);
    dlg->setWindowTitle(QStringLiteral("Table Row"));
    const int result = dlg->execute();
    // Enabled again whatever the answer, so the cell commands find them as they were.
    dlg->EnableCellControls(true);
    if (result != mrOk) return;
    doc.InsertTag(QStringLiteral("tr"), TableRowAttributes(dlg->values()), 1);
}

} // namespace vek
