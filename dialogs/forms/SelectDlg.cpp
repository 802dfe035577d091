#include "dialogs/forms/SelectDlg.h"

#include "dialogs/Fields.h"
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

namespace
{

// In the order of the attribute text.
const Fields<TSelectDlg, SelectValues>& selectFields()
{
    using D = TSelectDlg;
    using V = SelectValues;
    static const Fields<D, V> rows{
        field(&V::name, &D::NameEdit, quoted("name")),
        field(&V::size, &D::SizeEdit, bare("size")),
        field(&V::multiple, &D::MultiCheckBox, flag("multiple")),
    };
    return rows;
}

} // namespace

SelectValues TSelectDlg::values() const
{
    return valuesOf(*this, selectFields());
}

void TSelectDlg::setValues(const SelectValues& v)
{
    setValuesOf(*this, selectFields(), v);
}

QString SelectAttributes(const SelectValues& v)
{
    // A list needs its name.
    if (v.name.isEmpty()) return QString();
    return attributesOf(selectFields(), v);
}

SelectValues selectValuesFrom(const StartTag& tag)
{
    return valuesFromTag(selectFields(), tag);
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
