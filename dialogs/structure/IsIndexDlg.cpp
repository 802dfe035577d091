/*
 * Collects an address and a prompt and writes them as the attributes of an isindex tag.
 * ItemIndexClick inserts a new tag after OK; editIsIndexTag starts from the values of an existing
 * one. Both use IsIndexAttributes, so new and edited tags are written alike.
 */
#include "dialogs/structure/IsIndexDlg.h"

#include "dialogs/structure/StructureCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

TIsIndexDlg::TIsIndexDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("IsIndexDlg"));
    setWindowTitle(QStringLiteral("IsIndex"));

    HREFEdit = named(new QLineEdit(this), "HREFEdit");
    HREFEdit->setMinimumWidth(280);
    // HREFEdit must exist by now, as the button is made for that box.
    URLBtn = makeURLButton(this, HREFEdit);
    PromptEdit = named(new QLineEdit(this), "PromptEdit");
    auto* promptLabel = new QLabel(QStringLiteral("Prompt:"), this);
    promptLabel->setBuddy(PromptEdit);

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "HREF:", HREFEdit);
    grid->addWidget(URLBtn, 0, 2);
    grid->addWidget(promptLabel, 1, 0);
    // Spans columns 1 and 2, so the prompt box reaches under the URL button.
    grid->addWidget(PromptEdit, 1, 1, 1, 2);
    bodyLayout()->addLayout(grid);

    // Each call places its second widget after its first, so the pairs must stay in chain order:
    // address, button, prompt, OK.
    setTabOrder(HREFEdit, URLBtn);
    setTabOrder(URLBtn, PromptEdit);
    setTabOrder(PromptEdit, OKBtn);
    CancelBtn->setText(QStringLiteral("Cancel"));
}

void TIsIndexDlg::FormActivate()
{
    HREFEdit->setFocus();
}

IsIndexValues TIsIndexDlg::values() const
{
    return {HREFEdit->text(), PromptEdit->text()};
}

void TIsIndexDlg::setValues(const IsIndexValues& v)
{
    HREFEdit->setText(v.href);
    PromptEdit->setText(v.prompt);
}

QString IsIndexAttributes(const IsIndexValues& v)
{
    // An address of find and a prompt of Name give href=find prompt="Name"; two empty boxes give
    // an empty string, and the tag is then inserted without attributes.
    QString a;
    if (!v.href.isEmpty()) a += QStringLiteral(" href=") + bareValue(v.href);
    if (!v.prompt.isEmpty()) a += QStringLiteral(" prompt=") + quotedValue(v.prompt);
    return a;
}

IsIndexValues isIndexValuesFrom(const StartTag& tag)
{
    return {tag.value(u"href"), tag.value(u"prompt")};
}

std::optional<EditedAttributes> editIsIndexTag(const StartTag& tag)
{
    return editInDialog(form<TIsIndexDlg>(), isIndexValuesFrom(tag), &IsIndexAttributes);
}

void ItemIndexClick(TagWriter& doc)
{
    TIsIndexDlg* dlg = &form<TIsIndexDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("isindex"), IsIndexAttributes(dlg->values()), 0);
}

} // namespace vek
