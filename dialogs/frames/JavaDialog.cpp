#include "dialogs/frames/JavaDialog.h"

#include "dialogs/frames/FrameCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

TJavaDialog::TJavaDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("JavaDialog"));
    setWindowTitle(QStringLiteral("Java Script"));

    LangEdit = named(new QLineEdit(QStringLiteral("LiveScript"), this), "LangEdit");
    LangEdit->setMinimumWidth(240);
    SrcEdit = named(new QLineEdit(this), "SrcEdit");
    URLBtn = makeURLButton(this, SrcEdit);
    auto* langLabel = new QLabel(QStringLiteral("Language:"), this);
    langLabel->setBuddy(LangEdit);

    auto* grid = new QGridLayout;
    grid->addWidget(langLabel, 0, 0);
    grid->addWidget(LangEdit, 0, 1, 1, 2);
    addLabelledRow(grid, 1, "Src:", SrcEdit);
    grid->addWidget(URLBtn, 1, 2);
    bodyLayout()->addLayout(grid);

    setTabOrder(LangEdit, SrcEdit);
    setTabOrder(SrcEdit, URLBtn);
    setTabOrder(URLBtn, OKBtn);
    OKBtn->setText(QStringLiteral("&Ok"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("&Help"));
}

void TJavaDialog::FormActivate()
{
    LangEdit->setFocus();
}

QString JavaAttributes(const TJavaDialog& dlg)
{
    QString a;
    if (!dlg.LangEdit->text().isEmpty())
        a += QStringLiteral(" language=") + quotedValue(dlg.LangEdit->text());
    if (!dlg.SrcEdit->text().isEmpty())
        a += QStringLiteral(" src=") + quotedValue(dlg.SrcEdit->text());
    return a;
}

void ItemJavaClick(TagWriter& doc)
{
    TJavaDialog* dlg = &form<TJavaDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("script"), JavaAttributes(*dlg), 1);
}

} // namespace vek
