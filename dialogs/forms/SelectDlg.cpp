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

QString SelectAttributes(const TSelectDlg& dlg)
{
    if (dlg.NameEdit->text().isEmpty()) return QString();
    QString a = QLatin1String(" name=") + quotedValue(dlg.NameEdit->text());
    if (!dlg.SizeEdit->text().isEmpty())
        a += QLatin1String(" size=") + bareValue(dlg.SizeEdit->text());
    if (dlg.MultiCheckBox->isChecked()) a += QLatin1String(" multiple");
    return a;
}

void ItemSelectClick(TagWriter& doc)
{
    TSelectDlg* dlg = &form<TSelectDlg>();
    if (dlg->execute() != mrOk) return;
    if (dlg->NameEdit->text().isEmpty()) return;
    doc.InsertTag(QStringLiteral("select"), SelectAttributes(*dlg), 1);
}

} // namespace vek
