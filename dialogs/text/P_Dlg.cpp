/*
 * Inserts or edits a paragraph tag through a dialog whose values, controls and attributes are
 * joined by the table pFields. ItemPClick shows the dialog and, after OK, passes the attribute
 * text to the document together with the Block choice, which travels beside the attributes and not
 * in them. editPTag starts from a tag's values instead and uses the same PAttributes to write the
 * result.
 */
#include "dialogs/text/P_Dlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TP_Dlg::TP_Dlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("P_Dlg"));
    AlignRadioGroup = named(new RadioGroup(QStringLiteral("&Align"), blockAlignItems(), 4, this),
                            "AlignRadioGroup");
    ClearRadioGroup = named(new RadioGroup(QStringLiteral("C&lear"), blockClearItems(), 3, this),
                            "ClearRadioGroup");
    NoWrapCheckBox = named(new QCheckBox(QStringLiteral("&NoWrap"), this), "NoWrapCheckBox");
    BlockCheckBox = named(new QCheckBox(QStringLiteral("&Block"), this), "BlockCheckBox");

    auto* checks = new QHBoxLayout;
    checks->addWidget(NoWrapCheckBox);
    checks->addWidget(BlockCheckBox);
    checks->addStretch();
    bodyLayout()->addWidget(AlignRadioGroup);
    bodyLayout()->addWidget(ClearRadioGroup);
    bodyLayout()->addLayout(checks);
    // Precedes the tab chain, which names ResetBtn.
    addResetButton();
    setTabChain({AlignRadioGroup, ClearRadioGroup, NoWrapCheckBox, BlockCheckBox, OKBtn, CancelBtn,
                 ResetBtn, HelpBtn});
    // Comes after the controls and the tab chain, since it relabels Cancel and resets the groups
    // and NoWrap.
    FormCreate();
}

void TP_Dlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Paragraph"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    ResetAll();
}

void TP_Dlg::FormActivate()
{
    focusFirst(AlignRadioGroup);
}

void TP_Dlg::ResetAll()
{
    // Index -1 clears the choice, so the group yields an empty text and its attribute is left out.
    AlignRadioGroup->setItemIndex(-1);
    ClearRadioGroup->setItemIndex(-1);
    NoWrapCheckBox->setChecked(false);
}

namespace
{

// In the order of the attribute text.
const Fields<TP_Dlg, PValues>& pFields()
{
    // The rows are written from top to bottom: align, then clear, then nowrap. A value without a
    // row would be missed by values, setValues and the tag parser alike.
    static const Fields<TP_Dlg, PValues> rows{
        field(&PValues::align, &TP_Dlg::AlignRadioGroup, capitals("align", blockAlignItems)),
        field(&PValues::clear, &TP_Dlg::ClearRadioGroup, capitals("clear", blockClearItems)),
        field(&PValues::noWrap, &TP_Dlg::NoWrapCheckBox, flag("nowrap")),
        // Not an attribute: it decides whether the selection is wrapped.
        field(&PValues::block, &TP_Dlg::BlockCheckBox),
    };
    return rows;
}

} // namespace

PValues TP_Dlg::values() const
{
    return valuesOf(*this, pFields());
}

void TP_Dlg::setValues(const PValues& v)
{
    setValuesOf(*this, pFields(), v);
}

QString PAttributes(const PValues& v)
{
    return attributesOf(pFields(), v);
}

PValues pValuesFrom(const StartTag& tag)
{
    return valuesFromTag(pFields(), tag);
}

std::optional<EditedAttributes> editPTag(const StartTag& tag)
{
    return editInDialog(form<TP_Dlg>(), pValuesFrom(tag), &PAttributes);
}

void ItemPClick(TagWriter& doc)
{
    TP_Dlg* dlg = &form<TP_Dlg>();
    if (dlg->execute() != mrOk) return;
    // Taken once, so the attribute text and the wrapping choice come from the same state of the
    // dialog.
    const PValues v = dlg->values();
    // With Block checked the last argument is 1 and the selection is wrapped; unchecked it is 0
    // and the tag is inserted without wrapping.
    doc.InsertTag(QStringLiteral("p"), PAttributes(v), v.block ? 1 : 0);
}

} // namespace vek
