/*
 * Offers class, alignment, clearing and no-wrap for a div tag and converts the choices to and from
 * attribute text. The item lists feed both the radio groups and the table in divFields, so what a
 * button shows is also what is written and recognised. ItemDivisionClick inserts a new tag from
 * the accepted dialog, while editDivTag loads an existing one and passes DivAttributes along to
 * write it back.
 */
#include "dialogs/structure/DivDlg.h"

#include "dialogs/Fields.h"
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

// The order here is the order of the buttons. The constructor and the class row of divFields both
// use this list, so an item added here reaches the dialog and the markup together.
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
    // Called once the groups and the check box exist, because ResetAll uses them all.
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
    // Index -1 leaves a group with no item chosen, which DivValues holds as an empty string and
    // which writes no attribute.
    for (RadioGroup* g : {ClassRadioGroup, AlignRadioGroup, ClearRadioGroup})
        g->setItemIndex(-1);
    NoWrapCheckBox->setChecked(false);
}

namespace
{

// In the order of the attribute text.
const Fields<TDivDlg, DivValues>& divFields()
{
    using D = TDivDlg;
    using V = DivValues;
    // Each row must name the same list its group was built from, or the chosen item and the text
    // would part. Chapter with NoWrap ticked gives " class=Chapter nowrap"; align, the row with
    // the extra argument, has its value in quotes.
    static const Fields<D, V> rows{
        field(&V::classItem, &D::ClassRadioGroup, item("class", classItems)),
        field(&V::align, &D::AlignRadioGroup, item("align", blockAlignItems, true)),
        field(&V::clear, &D::ClearRadioGroup, item("clear", blockClearItems)),
        field(&V::noWrap, &D::NoWrapCheckBox, flag("nowrap")),
    };
    return rows;
}

} // namespace

DivValues TDivDlg::values() const
{
    return valuesOf(*this, divFields());
}

void TDivDlg::setValues(const DivValues& v)
{
    setValuesOf(*this, divFields(), v);
}

QString DivAttributes(const DivValues& v)
{
    return attributesOf(divFields(), v);
}

DivValues divValuesFrom(const StartTag& tag)
{
    return valuesFromTag(divFields(), tag);
}

std::optional<EditedAttributes> editDivTag(const StartTag& tag)
{
    // A tag with class=chapter selects Chapter, and the attribute is then written with the capital
    // of the list.
    return editInDialog(form<TDivDlg>(), divValuesFrom(tag), &DivAttributes);
}

void ItemDivisionClick(TagWriter& doc)
{
    TDivDlg* dlg = &form<TDivDlg>();
    if (dlg->execute() != mrOk) return;
    // With nothing chosen the attribute text is empty and a plain div is inserted.
    doc.InsertTag(QStringLiteral("div"), DivAttributes(dlg->values()), 1);
}

} // namespace vek
