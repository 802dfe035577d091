/*
 * Collects the size, width, alignment and shading of a horizontal rule and writes or edits an hr
 * tag from them. A percent sign is kept apart from the width: hrValuesFrom splits it off and
 * HRAttributes puts it back, so a change to one needs the matching change in the other. HRValues
 * carries the settings both ways between the dialog and the tag text.
 */
#include "dialogs/text/HRDlg.h"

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

// These texts are the radio captions and also what a tag's align value is matched against, so a
// match can be chosen in the group by its text.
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
    // Percent sits in the row of the width box, the only one it applies to.
    boxes->addWidget(PercentCheckBox, 1, 2);
    bodyLayout()->addLayout(boxes);
    bodyLayout()->addWidget(AlignRadioGroup);
    bodyLayout()->addWidget(NoShadeCheckBox);
    setTabChain({SizeEdit, WidthEdit, PercentCheckBox, AlignRadioGroup, NoShadeCheckBox, OKBtn,
                 CancelBtn, HelpBtn});
    // Sets the text of PercentCheckBox, so it must run after the controls are created.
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

HRValues THRDlg::values() const
{
    return {SizeEdit->text(), WidthEdit->text(), PercentCheckBox->isChecked(),
            AlignRadioGroup->currentText(), NoShadeCheckBox->isChecked()};
}

void THRDlg::setValues(const HRValues& v)
{
    SizeEdit->setText(v.size);
    WidthEdit->setText(v.width);
    PercentCheckBox->setChecked(v.percent);
    // The alignment travels as its caption, not as an index, so the order of alignItems can change
    // without touching HRValues.
    AlignRadioGroup->chooseText(v.align);
    NoShadeCheckBox->setChecked(v.noShade);
}

QString HRAttributes(const HRValues& v)
{
    QString a;
    if (!v.size.isEmpty()) a += QLatin1String(" size=") + bareValue(v.size);
    if (!v.width.isEmpty()) {
        // The sign is added after bareValue has handled the typed text: "50" with percent set
        // gives " width=50%". With an empty width the percent flag has no effect.
        a += QLatin1String(" width=") + bareValue(v.width);
        if (v.percent) a += QLatin1Char('%');
    }
    // Only the written form is in capitals; v.align keeps the caption's spelling, which setValues
    // needs to find the item.
    if (!v.align.isEmpty()) a += QLatin1String(" align=") + bareValue(upperAZ(v.align));
    if (v.noShade) a += QLatin1String(" noshade");
    return a;
}

HRValues hrValuesFrom(const StartTag& tag)
{
    HRValues v;
    v.size = tag.value(u"size");
    v.width = tag.value(u"width");
    v.percent = v.width.endsWith(u'%');
    // "50%" sets percent and leaves "50" for the box. Were the sign left in, HRAttributes would
    // add a second one. A bare "%" leaves an empty width, and then no width is written.
    if (v.percent) v.width.chop(1);
    v.align = matchingItem(alignItems(), tag.value(u"align"));
    // The attribute counts by being there; its value is not looked at.
    v.noShade = tag.has(u"noshade");
    return v;
}

std::optional<EditedAttributes> editHrTag(const StartTag& tag)
{
    return editInDialog(form<THRDlg>(), hrValuesFrom(tag), &HRAttributes);
}

void ItemHrClick(TagWriter& doc)
{
    THRDlg* dlg = &form<THRDlg>();
    // Any result but OK leaves the document untouched.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("hr"), HRAttributes(dlg->values()), 0);
}

} // namespace vek
