#include "dialogs/structure/IsIndexDlg.h"

#include "dialogs/Fields.h"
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

namespace
{

// In the order of the attribute text.
const Fields<TIsIndexDlg, IsIndexValues>& isIndexFields()
{
    using D = TIsIndexDlg;
    using V = IsIndexValues;
    static const Fields<D, V> rows{
        field(&V::href, &D::HREFEdit, bare("href")),
        field(&V::prompt, &D::PromptEdit, quoted("prompt")),
    };
    return rows;
}

} // namespace

IsIndexValues TIsIndexDlg::values() const
{
    return valuesOf(*this, isIndexFields());
}

void TIsIndexDlg::setValues(const IsIndexValues& v)
{
    setValuesOf(*this, isIndexFields(), v);
}

QString IsIndexAttributes(const IsIndexValues& v)
{
    return attributesOf(isIndexFields(), v);
}

IsIndexValues isIndexValuesFrom(const StartTag& tag)
{
    return valuesFromTag(isIndexFields(), tag);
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
