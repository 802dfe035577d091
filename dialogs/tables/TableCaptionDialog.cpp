/*
 * Lets the user pick how a table caption is aligned and writes the choice as attributes of a
 * caption element. ItemCaptionClick shows the dialog, takes a TableCaptionValues from it after OK
 * and passes it through TableCaptionAttributes to the document. An empty field stands for no
 * choice in both directions: it deselects a list when set and adds no attribute when written.
 */
#include "dialogs/tables/TableCaptionDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TTableCaptionDialog::TTableCaptionDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("TableCaptionDialog"));
    // tableCaptionValuesFrom lists the same texts for tags being edited, and setValues matches
    // them exactly, so both lists must change together.
    AlignComboBox = makeComboBox(this, "AlignComboBox",
                                 {QStringLiteral("left"), QStringLiteral("right"),
                                  QStringLiteral("center"), QStringLiteral("justify")},
                                 false);
    ValignComboBox = makeComboBox(this, "ValignComboBox",
                                  {QStringLiteral("top"), QStringLiteral("bottom")}, false);
    AlignComboBox->setMinimumWidth(140);

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Align:", AlignComboBox);
    addLabelledRow(grid, 1, "&VAlign:", ValignComboBox);
    grid->setColumnStretch(1, 1);
    bodyLayout()->addLayout(grid);
    setTabChain({AlignComboBox, ValignComboBox, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

void TTableCaptionDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("Caption"));
}

void TTableCaptionDialog::FormActivate()
{
    focusFirst(AlignComboBox);
}

TableCaptionValues TTableCaptionDialog::values() const
{
    TableCaptionValues v;
    v.align = AlignComboBox->currentIndex() >= 0 ? AlignComboBox->currentText() : QString();
    v.vAlign = ValignComboBox->currentIndex() >= 0 ? ValignComboBox->currentText() : QString();
    return v;
}

void TTableCaptionDialog::setValues(const TableCaptionValues& v)
{
    // findText gives -1 for a text not in the list, and index -1 clears the choice, so values()
    // then returns an empty string.
    AlignComboBox->setCurrentIndex(AlignComboBox->findText(v.align));
    ValignComboBox->setCurrentIndex(ValignComboBox->findText(v.vAlign));
}

QString TableCaptionAttributes(const TableCaptionValues& v)
{
    QString a;
    if (!v.align.isEmpty()) a += QLatin1String(" align=") + bareValue(v.align);
    if (!v.vAlign.isEmpty()) a += QLatin1String(" valign=") + bareValue(v.vAlign);
    return a;
}

void ItemCaptionClick(TagWriter& doc)
{
    TTableCaptionDialog* dlg = &form<TTableCaptionDialog>();
    // Any answer but OK leaves the document unchanged.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("caption"), TableCaptionAttributes(dlg->values()), 1);
}

} // namespace vek
