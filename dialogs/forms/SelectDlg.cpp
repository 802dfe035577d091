/*
 * Asks for the name, size and multiple choice of a selection list and writes a select tag.
 * SelectValues carries them both ways: from the boxes to SelectAttributes, and from an existing
 * tag through selectValuesFrom into the boxes. The name is required, since without it no attribute
 * text is built and ItemSelectClick inserts nothing.
 */
#include "dialogs/forms/SelectDlg.h"

#include "dialogs/forms/FormCommands.h"
#include "dialogs/text/DialogBuild.h"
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

TSelectDlg::TSelectDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("SelectDlg"));
    NameEdit = named(new QLineEdit(this), "NameEdit");
    NameEdit->setMinimumWidth(200);
    SizeEdit = named(new QLineEdit(this), "SizeEdit");
    MultiCheckBox = named(new QCheckBox(QStringLiteral("&Multiple"), this), "MultiCheckBox");

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Name:", NameEdit);
    addLabelledRow(grid, 1, "&Size:", SizeEdit);
    grid->addWidget(MultiCheckBox, 2, 1);
    grid->setColumnStretch(1, 1);
    bodyLayout()->addLayout(grid);
    setTabChain({NameEdit, SizeEdit, MultiCheckBox, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TSelectDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Select"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
}

void TSelectDlg::FormActivate()
{
    focusFirst(NameEdit);
}

SelectValues TSelectDlg::values() const
{
    // Filled by position, and name and size are both strings, so an exchanged order would still
    // compile; selectValuesFrom relies on the same order.
    return {NameEdit->text(), SizeEdit->text(), MultiCheckBox->isChecked()};
}

void TSelectDlg::setValues(const SelectValues& v)
{
    NameEdit->setText(v.name);
    SizeEdit->setText(v.size);
    MultiCheckBox->setChecked(v.multiple);
}

QString SelectAttributes(const SelectValues& v)
{
    // Without a name, size and multiple are dropped too. With one, each of them is added only when
    // given.
    if (v.name.isEmpty()) return QString();
    QString a = QLatin1String(" name=") + quotedValue(v.name);
    if (!v.size.isEmpty()) a += QLatin1String(" size=") + bareValue(v.size);
    if (v.multiple) a += QLatin1String(" multiple");
    return a;
}

SelectValues selectValuesFrom(const StartTag& tag)
{
    return {tag.value(u"name"), tag.value(u"size"), tag.has(u"multiple")};
}

std::optional<EditedAttributes> editSelectTag(const StartTag& tag)
{
    return editInDialog(form<TSelectDlg>(), selectValuesFrom(tag), SelectAttributes);
}

void ItemSelectClick(TagWriter& doc)
{
    TSelectDlg* dlg = &form<TSelectDlg>();
    if (dlg->execute() != mrOk) return;
    const SelectValues v = dlg->values();
    // OK with an empty Name box ends like Cancel here: the document stays untouched.
    if (v.name.isEmpty()) return;
    doc.InsertTag(QStringLiteral("select"), SelectAttributes(v), 1);
}

} // namespace vek
