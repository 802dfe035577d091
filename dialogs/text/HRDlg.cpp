/*
 * Inserts a new hr tag, or edits an existing one, through one dialog. A single table, hrFields,
 * ties each value to its control and its attribute; reading the controls, filling them, writing
 * the attribute text and parsing a tag all run over that table, so the four agree on what each
 * value means. ItemHrClick goes from the dialog to the document, while editHrTag starts from a
 * tag's values and shows them in the same dialog.
 */
#include "dialogs/text/HRDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// The radio group and the align row of hrFields both take their items from this list, so what can
// be chosen and what can be written stay the same set.
const QStringList& alignItems()
{
    static const QStringList items{QStringLiteral("Left"), QStringLiteral("Center"),
                                   QStringLiteral("Right")};
    return items;
}

} // namespace

THRDlg::THRDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("HRDlg"));
    SizeEdit = named(new QLineEdit(this), "SizeEdit");
    WidthEdit = named(new QLineEdit(this), "WidthEdit");
    PercentCheckBox = named(new QCheckBox(this), "PercentCheckBox");
    AlignRadioGroup =
        named(new RadioGroup(QStringLiteral("&Align:"), alignItems(), 3, this), "AlignRadioGroup");
    NoShadeCheckBox = named(new QCheckBox(QStringLiteral("&NoShade"), this), "NoShadeCheckBox");

    auto* boxes = new QGridLayout;
    addLabelledRow(boxes, 0, "&Size:", SizeEdit);
    addLabelledRow(boxes, 1, "&Width:", WidthEdit);
    boxes->addWidget(PercentCheckBox, 1, 2);
    bodyLayout()->addLayout(boxes);
    bodyLayout()->addWidget(AlignRadioGroup);
    bodyLayout()->addWidget(NoShadeCheckBox);
    setTabChain({SizeEdit, WidthEdit, PercentCheckBox, AlignRadioGroup, NoShadeCheckBox, OKBtn,
                 CancelBtn, HelpBtn});
    // Comes last, since it sets texts on the check box and the Cancel button, which must exist by
    // then.
    FormCreate();
}

void THRDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Horizontal Rule"));
    PercentCheckBox->setText(QStringLiteral("&Percent (%)"));
    CancelBtn->setText(QStringLiteral("Cancela"));
}

void THRDlg::FormActivate()
{
    focusFirst(SizeEdit);
}

namespace
{

// " width=W%": a width that ends in "%" reads as Percent checked and the rest.
void writeWidth(const HRValues& v, QString& out)
{
    // An empty width writes nothing even when Percent is checked, so no lone percent sign can
    // appear.
    if (v.width.isEmpty()) return;
    out += QLatin1String(" width=") + bareValue(v.width);
    if (v.percent) out += QLatin1Char('%');
}

void readWidth(const StartTag& tag, HRValues& v)
{
    v.width = tag.value(u"width");
    v.percent = v.width.endsWith(u'%');
    // For "50%" the box gets "50" and Percent is checked; writeWidth puts the sign back after the
    // number.
    if (v.percent) v.width.chop(1);
}

// In the order of the attribute text.
const Fields<THRDlg, HRValues>& hrFields()
{
    using D = THRDlg;
    using V = HRValues;
    static const Fields<D, V> rows{
        field(&V::size, &D::SizeEdit, bare("size")),
        field(&V::width, &D::WidthEdit, Hooks<V>{writeWidth, readWidth}),
        field(&V::percent, &D::PercentCheckBox), // written and read with the width
        field(&V::align, &D::AlignRadioGroup, capitals("align", alignItems)),
        field(&V::noShade, &D::NoShadeCheckBox, flag("noshade")),
    };
    return rows;
}

} // namespace

HRValues THRDlg::values() const
{
    return valuesOf(*this, hrFields());
}

void THRDlg::setValues(const HRValues& v)
{
    setValuesOf(*this, hrFields(), v);
}

QString HRAttributes(const HRValues& v)
{
    return attributesOf(hrFields(), v);
}

HRValues hrValuesFrom(const StartTag& tag)
{
    return valuesFromTag(hrFields(), tag);
}

std::optional<EditedAttributes> editHrTag(const StartTag& tag)
{
    return editInDialog(form<THRDlg>(), hrValuesFrom(tag), &HRAttributes);
}

void ItemHrClick(TagWriter& doc)
{
    THRDlg* dlg = &form<THRDlg>();
    // Any result but OK leaves the document as it is.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("hr"), HRAttributes(dlg->values()), 0);
}

} // namespace vek
