/*
 * Runs the one dialog that the menu, directory and definition lists share, and writes or edits
 * their start tags. The three commands differ only in the element name and caption they pass to
 * GeneralList(), which shows the dialog and hands the result to WriteList(). Editing goes from the
 * tag through genListValuesFrom() to the dialog and back through GenListAttributes(). Both
 * directions use the single row in genListFields().
 */
#include "dialogs/lists/GenListDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/TagEditing.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/ListItems.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TGenListDlg::TGenListDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("GenListDlg"));
    ModeLabel = named(new QLabel(QStringLiteral("&Modo:"), this), "ModeLabel");
    CompactCheckBox = named(new QCheckBox(QStringLiteral("&Compact"), this), "CompactCheckBox");
    ModeLabel->setBuddy(CompactCheckBox);
    bodyLayout()->addWidget(ModeLabel);
    bodyLayout()->addWidget(CompactCheckBox);
    setTabChain({CompactCheckBox, OKBtn, CancelBtn, HelpBtn});
    FormCreate();
}

// "Menu" is only the starting caption; GeneralList() and editGenListTag() set their own before
// they show the dialog.
void TGenListDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Menu"));
    CancelBtn->setText(QStringLiteral("Cancela"));
}

void TGenListDlg::FormActivate()
{
    focusFirst(CompactCheckBox);
}

namespace
{

const Fields<TGenListDlg, GenListValues>& genListFields()
{
    using D = TGenListDlg;
    using V = GenListValues;
    // A further option needs a member in GenListValues, a control and a row here; reading, writing
    // and both dialog directions then follow.
    static const Fields<D, V> rows{
        field(&V::compact, &D::CompactCheckBox, flag("compact")),
    };
    return rows;
}

} // namespace

GenListValues TGenListDlg::values() const
{
    return valuesOf(*this, genListFields());
}

void TGenListDlg::setValues(const GenListValues& v)
{
    setValuesOf(*this, genListFields(), v);
}

QString GenListAttributes(const GenListValues& v)
{
    return attributesOf(genListFields(), v);
}

void GeneralList(TagWriter& doc, const QString& listTag, const QString& title)
{
    TGenListDlg* dlg = &form<TGenListDlg>();
    // The selection is measured before the dialog opens, so the list goes around the block the
    // command was given on. Cancelling returns before anything is written.
    const int start = doc.selectionStart();
    const int length = doc.selectionLength();
    dlg->setWindowTitle(title);
    if (dlg->execute() != mrOk) return;
    WriteList(doc, listTag, GenListAttributes(dlg->values()), start, length);
}

GenListValues genListValuesFrom(const StartTag& tag)
{
    return valuesFromTag(genListFields(), tag);
}

std::optional<EditedAttributes> editGenListTag(const StartTag& tag)
{
    TGenListDlg* dlg = &form<TGenListDlg>();
    // Captioned as the command of that list captions it.
    if (tag.element == u"menu")
        dlg->setWindowTitle(QStringLiteral("Menu"));
    else if (tag.element == u"dir")
        dlg->setWindowTitle(QStringLiteral("Directory"));
    else
        dlg->setWindowTitle(QStringLiteral("Definition list"));
    return editInDialog(*dlg, genListValuesFrom(tag), GenListAttributes);
}

void ItemMenuClick(TagWriter& doc)
{
    GeneralList(doc, QStringLiteral("Menu"), QStringLiteral("Menu"));
}

void ItemDirClick(TagWriter& doc)
{
    GeneralList(doc, QStringLiteral("Dir"), QStringLiteral("Directory"));
}

void ItemDlClick(TagWriter& doc)
{
    GeneralList(doc, QStringLiteral("dl"), QStringLiteral("Definition list"));
}

} // namespace vek
