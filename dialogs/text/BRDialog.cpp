/*
 * Asks for the alignment and clearing of a line break and writes them as attributes of a br tag.
 * The insert command and the editing of an existing tag share the dialog and the field table,
 * which maps each list to one attribute. Opening the dialog clears both lists, so values set
 * beforehand are lost: the command reads them after OK, and a tag's values have to be loaded after
 * the clearing.
 */
#include "dialogs/text/BRDialog.h"

#include "dialogs/Fields.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QFormLayout>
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

const QStringList& clearItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right"),
                                   QStringLiteral("all")};
    return items;
}

} // namespace

TBRDialog::TBRDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("BRDialog"));
    AlignComboBox = named(new QComboBox(this), "AlignComboBox");
    // Filling an empty QComboBox selects its first item, so both lists stand at "left" after
    // construction until FormActivate clears them.
    AlignComboBox->addItems(alignItems());
    ClearComboBox = named(new QComboBox(this), "ClearComboBox");
    ClearComboBox->addItems(clearItems());

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Align:"), AlignComboBox);
    form->addRow(QStringLiteral("&Clear:"), ClearComboBox);
    bodyLayout()->addLayout(form);
    setTabChain({AlignComboBox, ClearComboBox, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TBRDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("BR"));
}

void TBRDialog::FormActivate()
{
    // Index -1 selects nothing, which makes the value empty and leaves its attribute out; a choice
    // from an earlier showing does not carry over.
    AlignComboBox->setCurrentIndex(-1);
    ClearComboBox->setCurrentIndex(-1);
    AlignComboBox->setFocus();
}

namespace
{

// In the order of the attribute text; the items written as listed.
const Fields<TBRDialog, BRValues>& brFields()
{
    // Align comes before clear: "right" and "all" give align=right clear=all.
    static const Fields<TBRDialog, BRValues> rows{
        field(&BRValues::align, &TBRDialog::AlignComboBox, item("align", alignItems)),
        field(&BRValues::clear, &TBRDialog::ClearComboBox, item("clear", clearItems)),
    };
    return rows;
}

} // namespace

BRValues TBRDialog::values() const
{
    return valuesOf(*this, brFields());
}

void TBRDialog::setValues(const BRValues& v)
{
    setValuesOf(*this, brFields(), v);
}

QString BRAttributes(const BRValues& v)
{
    return attributesOf(brFields(), v);
}

BRValues brValuesFrom(const StartTag& tag)
{
    return valuesFromTag(brFields(), tag);
}

std::optional<EditedAttributes> editBrTag(const StartTag& tag)
{
    return editInDialog(form<TBRDialog>(), brValuesFrom(tag), &BRAttributes);
}

void ItemBrClick(TagWriter& doc)
{
    TBRDialog* dlg = &form<TBRDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("br"), BRAttributes(dlg->values()), 0);
}

} // namespace vek
