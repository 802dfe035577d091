/*
 * Asks for the alignment and clearing of a line break, and writes or edits a br tag from the
 * answer. The menu command shows the dialog and inserts a new tag; editing first fills the dialog
 * from an existing tag through brValuesFrom. Both turn the answer into text with BRAttributes. The
 * two item lists fill the combo boxes and are also what a tag's values are matched against, so a
 * matched text can be found again in its box.
 */
#include "dialogs/text/BRDialog.h"

#include "dialogs/ValuesFromTag.h"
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

namespace
{

const QStringList& alignItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right"),
                                   QStringLiteral("center"), QStringLiteral("justify")};
    return items;
}

const QStringList& clearItems()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right"),
                                   QStringLiteral("all")};
    return items;
}

} // namespace

TBRDialog::TBRDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("BRDialog"));
    AlignComboBox = named(new QComboBox(this), "AlignComboBox");
    AlignComboBox->addItems(alignItems());
    ClearComboBox = named(new QComboBox(this), "ClearComboBox");
    ClearComboBox->addItems(clearItems());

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
    // Index -1 makes currentText empty, which BRAttributes takes as nothing chosen. Without it the
    // first item, which QComboBox selects when it is filled, would be written though nobody picked
    // it.
    AlignComboBox->setCurrentIndex(-1);
    ClearComboBox->setCurrentIndex(-1);
    AlignComboBox->setFocus();
}

BRValues TBRDialog::values() const
{
    return {AlignComboBox->currentText(), ClearComboBox->currentText()};
}

void TBRDialog::setValues(const BRValues& v)
{
    // findText gives -1 for a text that is not in the list, which clears the box. It compares with
    // regard to case, so v must carry the list's own spelling, as brValuesFrom supplies.
    AlignComboBox->setCurrentIndex(AlignComboBox->findText(v.align));
    ClearComboBox->setCurrentIndex(ClearComboBox->findText(v.clear));
}

QString BRAttributes(const BRValues& v)
{
    QString a;
    // Each piece brings its own leading space, so the text can follow the tag name directly:
    // "left" and "all" give " align=left clear=all", and two empty values give an empty string.
    if (!v.align.isEmpty()) a += QLatin1String(" align=") + bareValue(v.align);
    if (!v.clear.isEmpty()) a += QLatin1String(" clear=") + bareValue(v.clear);
    return a;
}

BRValues brValuesFrom(const StartTag& tag)
{
    return {matchingItem(alignItems(), tag.value(u"align")),
            matchingItem(clearItems(), tag.value(u"clear"))};
}

std::optional<EditedAttributes> editBrTag(const StartTag& tag)
{
    return editInDialog(form<TBRDialog>(), brValuesFrom(tag), &BRAttributes);
}

void ItemBrClick(TagWriter& doc)
{
    TBRDialog* dlg = &form<TBRDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("br"), BRAttributes(dlg->values()), 0);
}

} // namespace vek
