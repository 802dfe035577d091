/*
 * Serves the six heading commands and the editing of heading tags with one dialog. The table
 * headerFields joins each value to its control and attribute, and values, setValues,
 * HeaderAttributes and headerValuesFrom all go through it in the same row order. The level is not
 * part of the dialog: each click command passes its element name to MakeHeader, which shows the
 * dialog and inserts the tag after OK.
 */
#include "dialogs/text/HeadersDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

THeadersDlg::THeadersDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("HeadersDlg"));
    AlignRadioGroup = named(new RadioGroup(QStringLiteral("&Align"), blockAlignItems(), 2, this),
                            "AlignRadioGroup");
    ClearRadioGroup = named(new RadioGroup(QStringLiteral("C&lear"), blockClearItems(), 1, this),
                            "ClearRadioGroup");
    SrcEdit = named(new QLineEdit(this), "SrcEdit");
    // The button is made for SrcEdit, so the edit has to exist first.
    URLBtn = makeURLButton(this, SrcEdit);
    MDEdit = named(new QLineEdit(this), "MDEdit");
    DingEdit = named(new QLineEdit(this), "DingEdit");
    SkipEdit = named(new QLineEdit(this), "SkipEdit");
    SeqEdit = named(new QLineEdit(this), "SeqEdit");
    NoWrapCheckBox = named(new QCheckBox(QStringLiteral("&NoWrap"), this), "NoWrapCheckBox");

    auto* groups = new QHBoxLayout;
    // The stretch factors give the align group two thirds of the spare width and the clear group
    // one third.
    groups->addWidget(AlignRadioGroup, 2);
    groups->addWidget(ClearRadioGroup, 1);

    auto* boxes = new QGridLayout;
    int row = 0;
    // Each call fills the next grid row, so the order of the calls is the order on screen: Src
    // lands in row 0 and Seq in row 4. The label's buddy lets the caption's mnemonic move the
    // focus to the edit. With a null third argument column 2 stays empty.
    auto addBox = [&](const char* caption, QLineEdit* edit, QWidget* beside) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setBuddy(edit);
        boxes->addWidget(label, row, 0);
        boxes->addWidget(edit, row, 1);
        if (beside) boxes->addWidget(beside, row, 2);
        ++row;
    };
    addBox("&Src:", SrcEdit, URLBtn);
    addBox("&Message :", MDEdit, nullptr);
    addBox("&Dingbat:", DingEdit, nullptr);
    addBox("S&kip:", SkipEdit, nullptr);
    addBox("Se&q:", SeqEdit, nullptr);

    bodyLayout()->addLayout(groups);
    bodyLayout()->addLayout(boxes);
    bodyLayout()->addWidget(NoWrapCheckBox);
    // Precedes the tab chain, which names ResetBtn.
    addResetButton();
    setTabChain({AlignRadioGroup, ClearRadioGroup, SrcEdit, URLBtn, MDEdit, DingEdit, SkipEdit,
                 SeqEdit, NoWrapCheckBox, OKBtn, CancelBtn, ResetBtn, HelpBtn});
    // Runs after all controls are made, because it ends in ResetAll, which touches every one of
    // the value controls.
    FormCreate();
}

void THeadersDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Headers"));
    ResetAll();
}

void THeadersDlg::FormActivate()
{
    focusFirst(AlignRadioGroup);
}

void THeadersDlg::ResetAll()
{
    // Index -1 means no item chosen, which values() gives back as an empty text, so a reset dialog
    // writes no align or clear.
    AlignRadioGroup->setItemIndex(-1);
    ClearRadioGroup->setItemIndex(-1);
    for (QLineEdit* e : {SkipEdit, SeqEdit, SrcEdit, MDEdit, DingEdit})
        e->clear();
    NoWrapCheckBox->setChecked(false);
}

namespace
{

// In the order of the attribute text.
const Fields<THeadersDlg, HeaderValues>& headerFields()
{
    using D = THeadersDlg;
    using V = HeaderValues;
    // The row order fixes the order of the written attributes, whatever the order of the controls
    // on screen. A new value needs a member in HeaderValues, a control and a row here; without the
    // row it is neither read nor written.
    static const Fields<D, V> rows{
        field(&V::align, &D::AlignRadioGroup, capitals("align", blockAlignItems)),
        field(&V::clear, &D::ClearRadioGroup, capitals("clear", blockClearItems)),
        field(&V::src, &D::SrcEdit, bare("src")),
        field(&V::md, &D::MDEdit, quoted("md")),
        field(&V::dingbat, &D::DingEdit, bare("dingbat")),
        field(&V::skip, &D::SkipEdit, bare("skip")),
        field(&V::seq, &D::SeqEdit, bare("seqnum")),
        field(&V::noWrap, &D::NoWrapCheckBox, flag("nowrap")),
    };
    return rows;
}

} // namespace

HeaderValues THeadersDlg::values() const
{
    return valuesOf(*this, headerFields());
}

void THeadersDlg::setValues(const HeaderValues& v)
{
    setValuesOf(*this, headerFields(), v);
}

QString HeaderAttributes(const HeaderValues& v)
{
    return attributesOf(headerFields(), v);
}

HeaderValues headerValuesFrom(const StartTag& tag)
{
    return valuesFromTag(headerFields(), tag);
}

std::optional<EditedAttributes> editHeaderTag(const StartTag& tag)
{
    return editInDialog(form<THeadersDlg>(), headerValuesFrom(tag), &HeaderAttributes);
}

void MakeHeader(TagWriter& doc, const QString& level)
{
    THeadersDlg* dlg = &form<THeadersDlg>();
    // Leaving the dialog other than by OK inserts nothing.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(level, HeaderAttributes(dlg->values()), 1);
}

void ItemH1Click(TagWriter& doc)
{
    MakeHeader(doc, QStringLiteral("h1"));
}
void ItemH2Click(TagWriter& doc)
{
    MakeHeader(doc, QStringLiteral("h2"));
}
void ItemH3Click(TagWriter& doc)
{
    MakeHeader(doc, QStringLiteral("h3"));
}
void ItemH4Click(TagWriter& doc)
{
    MakeHeader(doc, QStringLiteral("h4"));
}
void ItemH5Click(TagWriter& doc)
{
    MakeHeader(doc, QStringLiteral("h5"));
}
void ItemH6Click(TagWriter& doc)
{
    MakeHeader(doc, QStringLiteral("h6"));
}

} // namespace vek
