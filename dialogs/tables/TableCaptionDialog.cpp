#include "dialogs/tables/TableCaptionDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

const QStringList& alignItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right"),
                                   QStringLiteral("center"), QStringLiteral("justify")};
    return items;
}

const QStringList& vAlignItems()
{
    static const QStringList items{QStringLiteral("top"), QStringLiteral("bottom")};
    return items;
}

} // namespace

TTableCaptionDialog::TTableCaptionDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("TableCaptionDialog"));
    AlignComboBox = makeComboBox(this, "AlignComboBox", alignItems(), false);
    ValignComboBox = makeComboBox(this, "ValignComboBox", vAlignItems(), false);
    AlignComboBox->setMinimumWidth(140);

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Align:", AlignComboBox);
    addLabelledRow(grid, 1, "&VAlign:", ValignComboBox);
    grid->setColumnStretch(1, 1);
    bodyLayout()->addLayout(grid);
    setTabChain({AlignComboBox, ValignComboBox, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TTableCaptionDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("Caption"));
}

void TTableCaptionDialog::FormActivate()
{
    focusFirst(AlignComboBox);
}

namespace
{

// In the order of the attribute text.
const Fields<TTableCaptionDialog, TableCaptionValues>& captionFields()
{
    using D = TTableCaptionDialog;
    using V = TableCaptionValues;
    static const Fields<D, V> rows{
        field(&V::align, &D::AlignComboBox, item("align", alignItems)),
        field(&V::vAlign, &D::ValignComboBox, item("valign", vAlignItems)),
    };
    return rows;
}

} // namespace

TableCaptionValues TTableCaptionDialog::values() const
{
    return valuesOf(*this, captionFields());
}

void TTableCaptionDialog::setValues(const TableCaptionValues& v)
{
    setValuesOf(*this, captionFields(), v);
}

QString TableCaptionAttributes(const TableCaptionValues& v)
{
    return attributesOf(captionFields(), v);
}

TableCaptionValues tableCaptionValuesFrom(const StartTag& tag)
{
    return valuesFromTag(captionFields(), tag);
}

void ItemCaptionClick(TagWriter& doc)
{
    TTableCaptionDialog* dlg = &form<TTableCaptionDialog>();
    // Any answer but OK leaves the document unchanged.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("caption"), TableCaptionAttributes(dlg->values()), 1);
}

} // namespace vek
