/*
 * Runs the dialog that asks for a bulleted list's type and compact setting, and turns the answer
 * into attribute text for a `ul` tag. One table, unOrdListFields(), ties each value to its control
 * and its attribute; reading the dialog, filling it, writing the text and parsing a tag all go
 * through it. ItemUlClick() writes a new list, while editUnOrdListTag() starts from a tag already
 * on the page.
 */
#include "dialogs/lists/UnOrdListDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/TagEditing.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/ListItems.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

const QStringList& bulletItems()
{
    static const QStringList items = {QStringLiteral("Default"), QStringLiteral("Disc"),
                                      QStringLiteral("Circle"), QStringLiteral("Square")};
    return items;
}

} // namespace

TUnOrdListDlg::TUnOrdListDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("UnOrdListDlg"));
    ListRadioBox =
        named(new RadioGroup(QStringLiteral("&Tipo"), bulletItems(), 2, this), "ListRadioBox");
    CompactCheckBox = named(new QCheckBox(QStringLiteral("&Compact"), this), "CompactCheckBox");
    bodyLayout()->addWidget(ListRadioBox);
    bodyLayout()->addWidget(CompactCheckBox);
    setTabChain({ListRadioBox, CompactCheckBox, OKBtn, CancelBtn, HelpBtn});
    // Runs last because it selects an item in ListRadioBox, which must exist by then.
    FormCreate();
}

void TUnOrdListDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Lista não ordenada"));
    OKBtn->setText(QStringLiteral("Ok"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setText(QStringLiteral("HelpBtn"));
    HelpBtn->setEnabled(false);
    // Item 0 is "Default", the same text the type row hands to byDefault(), so a new dialog starts
    // on the table's default.
    ListRadioBox->setItemIndex(0);
}

void TUnOrdListDlg::FormActivate()
{
    focusFirst(ListRadioBox);
}

namespace
{

// In the order of the attribute text.
const Fields<TUnOrdListDlg, UnOrdListValues>& unOrdListFields()
{
    using D = TUnOrdListDlg;
    using V = UnOrdListValues;
    // The type row and the radio group share bulletItems(), so changing a caption there also
    // changes the text that the attribute is matched with.
    static const Fields<D, V> rows{
        field(&V::compact, &D::CompactCheckBox, flag("compact")),
        field(&V::type, &D::ListRadioBox, capitals("type", bulletItems).byDefault("Default")),
    };
    return rows;
}

} // namespace

UnOrdListValues TUnOrdListDlg::values() const
{
    return valuesOf(*this, unOrdListFields());
}

void TUnOrdListDlg::setValues(const UnOrdListValues& v)
{
    setValuesOf(*this, unOrdListFields(), v);
}

QString UnOrdListAttributes(const UnOrdListValues& v)
{
    return attributesOf(unOrdListFields(), v);
}

UnOrdListValues unOrdListValuesFrom(const StartTag& tag)
{
    return valuesFromTag(unOrdListFields(), tag);
}

std::optional<EditedAttributes> editUnOrdListTag(const StartTag& tag)
{
    return editInDialog(form<TUnOrdListDlg>(), unOrdListValuesFrom(tag), UnOrdListAttributes);
}

void ItemUlClick(TagWriter& doc)
{
    TUnOrdListDlg* dlg = &form<TUnOrdListDlg>();
    // The selection is taken before the modal dialog runs, so WriteList() gets the range as it
    // stood when the command was chosen.
    const int start = doc.selectionStart();
    const int length = doc.selectionLength();
    if (dlg->execute() != mrOk) return;
    WriteList(doc, QStringLiteral("ul"), UnOrdListAttributes(dlg->values()), start, length);
}

} // namespace vek
