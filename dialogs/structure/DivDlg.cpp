/*
 * Builds the Division dialog and turns its choices into the attribute text of a div tag.
 * ItemDivisionClick shows the dialog and inserts a new tag, while editDivTag fills it from an
 * existing tag through divValuesFrom. Both paths meet in DivAttributes, which works on a plain
 * DivValues and needs no widget. An empty string stands for no choice throughout, from an
 * unselected group to an attribute left out.
 */
#include "dialogs/structure/DivDlg.h"

#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/structure/StructureCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// One list serves both the radio group and divValuesFrom, so an item found in a tag is also one
// the group can select.
const QStringList& classItems()
{
    static const QStringList items{QStringLiteral("Abstract"), QStringLiteral("Appendix"),
                                   QStringLiteral("Chapter"), QStringLiteral("Section")};
    return items;
}

} // namespace

TDivDlg::TDivDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("DivDlg"));
    setWindowTitle(QStringLiteral("Division"));

    ClassRadioGroup =
        named(new RadioGroup(QStringLiteral("Class"), classItems(), 2, this), "ClassRadioGroup");
    AlignRadioGroup = named(new RadioGroup(QStringLiteral("Align"), blockAlignItems(), 2, this),
                            "AlignRadioGroup");
    ClearRadioGroup = named(new RadioGroup(QStringLiteral("Clear"), blockClearItems(), 1, this),
                            "ClearRadioGroup");
    NoWrapCheckBox = named(new QCheckBox(QStringLiteral("NoWrap"), this), "NoWrapCheckBox");

    auto* grid = new QGridLayout;
    grid->addWidget(ClassRadioGroup, 0, 0);
    grid->addWidget(ClearRadioGroup, 0, 1, 2, 1);
    grid->addWidget(AlignRadioGroup, 1, 0);
    grid->addWidget(NoWrapCheckBox, 2, 0);
    bodyLayout()->addLayout(grid);

    CancelBtn->setText(QStringLiteral("Cancela"));
    addResetButton(QStringLiteral("Reset"));
    // Comes last because FormCreate calls ResetAll, which uses all three groups and the check box.
    FormCreate();
}

void TDivDlg::FormCreate()
{
    ResetAll();
}

void TDivDlg::FormActivate()
{
    // The class group's chosen item, or its first one while nothing is chosen.
    ClassRadioGroup->button(qMax(ClassRadioGroup->itemIndex(), 0))->setFocus();
}

void TDivDlg::ResetAll()
{
    // Index -1 leaves a group with no button selected, so a group can return to no choice after a
    // click.
    for (RadioGroup* g : {ClassRadioGroup, AlignRadioGroup, ClearRadioGroup})
        g->setItemIndex(-1);
    NoWrapCheckBox->setChecked(false);
}

DivValues TDivDlg::values() const
{
    // Filled by position: the three strings must follow the order of DivValues, since swapping two
    // would still compile.
    return {ClassRadioGroup->currentText(), AlignRadioGroup->currentText(),
            ClearRadioGroup->currentText(), NoWrapCheckBox->isChecked()};
}

void TDivDlg::setValues(const DivValues& v)
{
    ClassRadioGroup->chooseText(v.classItem);
    AlignRadioGroup->chooseText(v.align);
    ClearRadioGroup->chooseText(v.clear);
    NoWrapCheckBox->setChecked(v.noWrap);
}

// With classItem "Chapter", noWrap set and the rest empty, the result is class=Chapter nowrap,
// with a space in front of each attribute so that it can follow the element name directly.
QString DivAttributes(const DivValues& v)
{
    QString a;
    if (!v.classItem.isEmpty()) a += QStringLiteral(" class=") + bareValue(v.classItem);
    if (!v.align.isEmpty()) a += QStringLiteral(" align=") + quotedValue(v.align);
    if (!v.clear.isEmpty()) a += QStringLiteral(" clear=") + bareValue(v.clear);
    if (v.noWrap) a += QStringLiteral(" nowrap");
    return a;
}

DivValues divValuesFrom(const StartTag& tag)
{
    return {matchingItem(classItems(), tag.value(u"class")),
            matchingItem(blockAlignItems(), tag.value(u"align")),
            matchingItem(blockClearItems(), tag.value(u"clear")), tag.has(u"nowrap")};
}

std::optional<EditedAttributes> editDivTag(const StartTag& tag)
{
    return editInDialog(form<TDivDlg>(), divValuesFrom(tag), &DivAttributes);
}

void ItemDivisionClick(TagWriter& doc)
{
    TDivDlg* dlg = &form<TDivDlg>();
    if (dlg->execute() != mrOk) return;
    // OK with nothing chosen still inserts a div, with empty attribute text.
    doc.InsertTag(QStringLiteral("div"), DivAttributes(dlg->values()), 1);
}

} // namespace vek
