#include "dialogs/forms/TextAreaDlg.h"

#include "dialogs/Fields.h"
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

namespace
{

const QStringList& wrapItems()
{
    // The order matters to FormCreate, which chooses index 0, "off". The texts matter to
    // TextAreaAttributes, which compares the choice with "virtual" and "physical" letter by
    // letter.
    static const QStringList items = {QStringLiteral("off"), QStringLiteral("virtual"),
                                      QStringLiteral("physical")};
    return items;
}

} // namespace

TTextAreaDlg::TTextAreaDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("TextAreaDlg"));
    NameEdit = named(new QLineEdit(this), "NameEdit");
    NameEdit->setMinimumWidth(180);
    RowsEdit = named(new QLineEdit(this), "RowsEdit");
    ColsEdit = named(new QLineEdit(this), "ColsEdit");
    WrapRadioGroup =
        named(new RadioGroup(QStringLiteral("&Wrap:"), wrapItems(), 1, this), "WrapRadioGroup");

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Name:", NameEdit);
    addLabelledRow(grid, 1, "&Rows:", RowsEdit);
    addLabelledRow(grid, 2, "C&ols:", ColsEdit);
    // Row 3 is empty and takes the spare height, so the three boxes stay together at the top
    // beside the Wrap group.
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
    // With the mouse as the reason, a line edit does not select its whole text, as it does when
    // reached by the Tab key.
    NameEdit->setFocus(Qt::MouseFocusReason);
}

void TTextAreaDlg::mousePressEvent(QMouseEvent* event)
{
    // Only clicks on the free area: controls take their own, and a label's click (which its
    // label passes on) is not one on the free area.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) FormClick();
    // Passed on whether or not the focus moved, so the base class handles the press as well.
    TElementDlg::mousePressEvent(event);
}

namespace
{

// In the order of the attribute text.
const Fields<TTextAreaDlg, TextAreaValues>& textAreaFields()
{
    using D = TTextAreaDlg;
    using V = TextAreaValues;
    static const Fields<D, V> rows{
        field(&V::name, &D::NameEdit, quoted("name")),
        field(&V::rows, &D::RowsEdit, bare("rows")),
        field(&V::cols, &D::ColsEdit, bare("cols")),
        field(&V::wrap, &D::WrapRadioGroup, item("wrap", wrapItems).byDefault("off")),
    };
    return rows;
}

} // namespace

TextAreaValues TTextAreaDlg::values() const
{
    return valuesOf(*this, textAreaFields());
}

void TTextAreaDlg::setValues(const TextAreaValues& v)
{
    setValuesOf(*this, textAreaFields(), v);
}

QString TextAreaAttributes(const TextAreaValues& v)
{
    return attributesOf(textAreaFields(), v);
}

TextAreaValues textAreaValuesFrom(const StartTag& tag)
{
    return valuesFromTag(textAreaFields(), tag);
}

std::optional<EditedAttributes> editTextAreaTag(const StartTag& tag)
{
    return editInDialog(form<TTextAreaDlg>(), textAreaValuesFrom(tag), TextAreaAttributes);
}

void ItemTextAreaClick(TagWriter& doc)
{
    TTextAreaDlg* dlg = &form<TTextAreaDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("textarea"), TextAreaAttributes(dlg->values()), 1);
}

} // namespace vek
