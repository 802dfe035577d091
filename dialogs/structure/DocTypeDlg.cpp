#include "dialogs/structure/DocTypeDlg.h"

#include "dialogs/structure/StructureCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TDocTypeDlg::TDocTypeDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("DocTypeDlg"));
    DocTypeLabel = named(new QLabel(this), "DocTypeLabel");
    DocTypeEdit = named(new QLineEdit(this), "DocTypeEdit");
    DocTypeEdit->setMinimumWidth(320);
    DocTypeLabel->setBuddy(DocTypeEdit);
    bodyLayout()->addWidget(DocTypeLabel);
    bodyLayout()->addWidget(DocTypeEdit);
    CancelBtn->setText(QStringLiteral("Cancela"));
    FormCreate();
}

void TDocTypeDlg::FormCreate()
{
    DocTypeLabel->setText(QStringLiteral("&Document Type"));
}

void TDocTypeDlg::FormActivate()
{
    DocTypeEdit->setFocus();
}

namespace
{

// Shows the shared dialog under the command's caption and label; after OK with text in the box,
// writes element + attributes(text) with the given kind.
template <typename Attributes>
void oneLineCommand(TagWriter& doc, const QString& caption, const QString& label,
                    const QString& element, Attributes attributes, int kind)
{
    TDocTypeDlg* dlg = &form<TDocTypeDlg>();
    dlg->setWindowTitle(caption);
    dlg->DocTypeLabel->setText(label);
    if (dlg->execute() != mrOk) return;
    const QString text = dlg->DocTypeEdit->text();
    if (text.isEmpty()) return;
    doc.InsertTag(element, attributes(text), kind);
}

} // namespace

void ItemDocumentClick(TagWriter& doc)
{
    oneLineCommand(
        doc, QStringLiteral("Document Type"), QStringLiteral("Document Type"),
        QStringLiteral("!DOCTYPE="), [](const QString& t) { return t; }, 0);
}

void ItemNextIdClick(TagWriter& doc)
{
    oneLineCommand(
        doc, QStringLiteral("Next Id"), QStringLiteral("Next Id"), QStringLiteral("nextid"),
        [](const QString& t) { return QStringLiteral(" N=") + bareValue(t); }, 0);
}

void ItemSpotClick(TagWriter& doc)
{
    oneLineCommand(
        doc, QStringLiteral("Spot Id"), QStringLiteral("Spot Id"), QStringLiteral("spot"),
        [](const QString& t) { return QStringLiteral(" ID=") + bareValue(t); }, 1);
}

void ItemStyleClick(TagWriter& doc)
{
    oneLineCommand(
        doc, QStringLiteral("Style Notation"), QStringLiteral("Style Notation"),
        QStringLiteral("style"),
        [](const QString& t) { return QStringLiteral(" notation=") + bareValue(t); }, 0);
}

void ItemCommentClick(TagWriter& doc)
{
    oneLineCommand(
        doc, QStringLiteral("Coments"), QStringLiteral("Comentário"), QStringLiteral("!--"),
        [](const QString& t) { return t + QStringLiteral("--"); }, 0);
}

} // namespace vek
