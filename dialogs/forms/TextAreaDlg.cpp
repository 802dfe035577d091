#include "dialogs/forms/TextAreaDlg.h"

#include "dialogs/RadioGroup.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TTextAreaDlg::TTextAreaDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("TextAreaDlg"));
    NameEdit = named(new QLineEdit(this), "NameEdit");
    NameEdit->setMinimumWidth(180);
    RowsEdit = named(new QLineEdit(this), "RowsEdit");
    ColsEdit = named(new QLineEdit(this), "ColsEdit");
    WrapRadioGroup = named(new RadioGroup(QStringLiteral("&Wrap:"),
                                          {QStringLiteral("off"), QStringLiteral("virtual"),
                                           QStringLiteral("physical")},
                                          1, this),
                           "WrapRadioGroup");

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Name:", NameEdit);
    addLabelledRow(grid, 1, "&Rows:", RowsEdit);
    addLabelledRow(grid, 2, "C&ols:", ColsEdit);
    grid->setRowStretch(3, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(grid, 1);
    row->addWidget(WrapRadioGroup);
    bodyLayout()->addLayout(row);
    setTabChain({NameEdit, RowsEdit, ColsEdit, WrapRadioGroup, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TTextAreaDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Text Area"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
    WrapRadioGroup->setItemIndex(0);
}

void TTextAreaDlg::FormActivate()
{
    focusFirst(NameEdit);
}

void TTextAreaDlg::FormClick()
{
    NameEdit->setFocus(Qt::MouseFocusReason);
}

void TTextAreaDlg::mousePressEvent(QMouseEvent* event)
{
    // Only clicks on the free area: controls take their own, and a label's click (which its
    // label passes on) is not one on the free area.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) FormClick();
    TElementDlg::mousePressEvent(event);
}

QString TextAreaAttributes(const TTextAreaDlg& dlg)
{
    QString a;
    if (!dlg.NameEdit->text().isEmpty())
        a += QLatin1String(" name=") + quotedValue(dlg.NameEdit->text());
    if (!dlg.RowsEdit->text().isEmpty())
        a += QLatin1String(" rows=") + bareValue(dlg.RowsEdit->text());
    if (!dlg.ColsEdit->text().isEmpty())
        a += QLatin1String(" cols=") + bareValue(dlg.ColsEdit->text());
    const QString wrap = dlg.WrapRadioGroup->currentText();
    if (wrap == QLatin1String("virtual") || wrap == QLatin1String("physical"))
        a += QLatin1String(" wrap=") + bareValue(wrap);
    return a;
}

void ItemTextAreaClick(TagWriter& doc)
{
    TTextAreaDlg* dlg = &form<TTextAreaDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("textarea"), TextAreaAttributes(*dlg), 1);
}

} // namespace vek
