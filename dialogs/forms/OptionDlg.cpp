#include "dialogs/forms/OptionDlg.h"

#include "dialogs/Fields.h"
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

namespace
{

// " SELECTED" or " DISABLED"; nothing for "Plain" or no choice.
void writeOption(const OptionValues& v, QString& out)
{
    if (!v.option.isEmpty() && v.option != QLatin1String("Plain"))
        out += QLatin1Char(' ') + upperAZ(v.option);
}

// Selected when the tag has selected, else Disabled when it has disabled, else Plain.
void readOption(const StartTag& tag, OptionValues& v)
{
    v.option = tag.has(u"selected")   ? QStringLiteral("Selected")
               : tag.has(u"disabled") ? QStringLiteral("Disabled")
                                      : QStringLiteral("Plain");
}

const Fields<TOptionDlg, OptionValues>& optionFields()
{
    using D = TOptionDlg;
    using V = OptionValues;
    static const Fields<D, V> rows{
        field(&V::option, &D::OptionRadioGroup, Hooks<V>{writeOption, readOption}),
    };
    return rows;
}

} // namespace

OptionValues TOptionDlg::values() const
{
    return valuesOf(*this, optionFields());
}

void TOptionDlg::setValues(const OptionValues& v)
{
    setValuesOf(*this, optionFields(), v);
}

QString OptionAttributes(const OptionValues& v)
{
    return attributesOf(optionFields(), v);
}

OptionValues optionValuesFrom(const StartTag& tag)
{
    return valuesFromTag(optionFields(), tag);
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
