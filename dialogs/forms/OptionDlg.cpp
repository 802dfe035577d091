/*
 * Offers one choice between a plain, a selected and a disabled list item and writes it as the bare
 * attribute of an option tag. The caption of the chosen button is itself the value passed between
 * the dialog, OptionAttributes and optionValuesFrom, so the captions must stay the same as the
 * texts used there.
 */
#include "dialogs/forms/OptionDlg.h"

#include "dialogs/RadioGroup.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TOptionDlg::TOptionDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("OptionDlg"));
    OptionRadioGroup = named(new RadioGroup(QString(),
                                            {QStringLiteral("Plain"), QStringLiteral("Selected"),
                                             QStringLiteral("Disabled")},
                                            1, this),
                             "OptionRadioGroup");
    OptionRadioGroup->setMinimumWidth(180);
    bodyLayout()->addWidget(OptionRadioGroup);
    setTabChain({OptionRadioGroup, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TOptionDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Option"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
    // Plain comes first, so an untouched dialog yields a tag without attributes.
    OptionRadioGroup->setItemIndex(0);
}

void TOptionDlg::FormActivate()
{
    focusFirst(OptionRadioGroup);
}

OptionValues TOptionDlg::values() const
{
    return {OptionRadioGroup->currentText()};
}

void TOptionDlg::setValues(const OptionValues& v)
{
    OptionRadioGroup->chooseText(v.option);
}

QString OptionAttributes(const OptionValues& v)
{
    // No choice counts as Plain. "Selected" becomes a blank and SELECTED, the blank parting it
    // from the element's name.
    if (v.option.isEmpty() || v.option == QLatin1String("Plain")) return QString();
    return QLatin1Char(' ') + upperAZ(v.option);
}

OptionValues optionValuesFrom(const StartTag& tag)
{
    // The group holds a single choice, so a tag with both attributes shows as Selected, which is
    // tested first.
    if (tag.has(u"selected")) return {QStringLiteral("Selected")};
    if (tag.has(u"disabled")) return {QStringLiteral("Disabled")};
    return {QStringLiteral("Plain")};
}

std::optional<EditedAttributes> editOptionTag(const StartTag& tag)
{
    return editInDialog(form<TOptionDlg>(), optionValuesFrom(tag), OptionAttributes);
}

void ItemOptionClick(TagWriter& doc)
{
    TOptionDlg* dlg = &form<TOptionDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("option"), OptionAttributes(dlg->values()), 0);
}

} // namespace vek
