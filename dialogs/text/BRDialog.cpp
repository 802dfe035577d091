#include "dialogs/text/BRDialog.h"

#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TBRDialog::TBRDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("BRDialog"));
    AlignComboBox = named(new QComboBox(this), "AlignComboBox");
    AlignComboBox->addItems({QStringLiteral("left"), QStringLiteral("right"),
                             QStringLiteral("center"), QStringLiteral("justify")});
    ClearComboBox = named(new QComboBox(this), "ClearComboBox");
    ClearComboBox->addItems(
        {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("all")});

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Align:"), AlignComboBox);
    form->addRow(QStringLiteral("&Clear:"), ClearComboBox);
    bodyLayout()->addLayout(form);
    setTabChain({AlignComboBox, ClearComboBox, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TBRDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("BR"));
}

void TBRDialog::FormActivate()
{
    AlignComboBox->setCurrentIndex(-1);
    ClearComboBox->setCurrentIndex(-1);
    AlignComboBox->setFocus();
}

QString BRAttributes(const TBRDialog& dlg)
{
    QString a;
    if (dlg.AlignComboBox->currentIndex() >= 0)
        a += QLatin1String(" align=") + bareValue(dlg.AlignComboBox->currentText());
    if (dlg.ClearComboBox->currentIndex() >= 0)
        a += QLatin1String(" clear=") + bareValue(dlg.ClearComboBox->currentText());
    return a;
}

void ItemBrClick(TagWriter& doc)
{
    TBRDialog* dlg = &form<TBRDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("br"), BRAttributes(*dlg), 0);
}

} // namespace vek
