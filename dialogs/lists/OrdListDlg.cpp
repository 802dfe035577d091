/*
 * Lets the user choose the numbering, start value and compact spacing of an ordered list and turns
 * them into attributes of its start tag. One table ties the dialog's item texts to the type
 * letters and is searched both ways, by typeValue for writing and by typeItem for reading.
 * ItemOlClick inserts a new list around the selection; editOrdListTag fills the dialog from an
 * existing tag. Item 0, "Default", has no type letter and keeps the Start box disabled.
 */
#include "dialogs/lists/OrdListDlg.h"

#include "dialogs/RadioGroup.h"
#include "dialogs/TagEditing.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/ListItems.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

const QLatin1String kDefault("Default");

// Each numbering the dialog offers beside "Default", and the value of its type attribute.
struct Numbering {
    const char* item;
    const char* type;
};
// The item texts are repeated in the dialog's radio group and must match it letter for letter;
// otherwise typeValue finds no row and the type attribute is dropped.
constexpr Numbering kNumberings[] = {{"Capital Letters", "A"},
                                     {"Small Letters", "a"},
                                     {"Large Roman Numerals", "I"},
                                     {"Small Roman Numerals", "i"}};

QString typeValue(const QString& item)
{
    for (const Numbering& n : kNumberings)
        if (item == QLatin1String(n.item)) return QLatin1String(n.type);
    return QString();
}

// The numbering a type attribute writes, by its case: "A" and "a" are different lists.
QString typeItem(const QString& type)
{
    for (const Numbering& n : kNumberings)
        if (type == QLatin1String(n.type)) return QLatin1String(n.item);
    return QString();
}

} // namespace

TOrdListDlg::TOrdListDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("OrdListDlg"));
    ListRadioBox =
        named(new RadioGroup(
                  QStringLiteral("&Tipo"),
                  {kDefault, QStringLiteral("Capital Letters"), QStringLiteral("Small Letters"),
                   QStringLiteral("Large Roman Numerals"), QStringLiteral("Small Roman Numerals")},
                  1, this),
              "ListRadioBox");
    StartLabel = named(new QLabel(QStringLiteral("&Start:"), this), "StartLabel");
    StartEdit = named(new QLineEdit(this), "StartEdit");
    StartLabel->setBuddy(StartEdit);
    CompactCheckBox = named(new QCheckBox(QStringLiteral("&Compact"), this), "CompactCheckBox");

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(StartLabel);
    startRow->addWidget(StartEdit, 1);
    bodyLayout()->addWidget(ListRadioBox);
    bodyLayout()->addLayout(startRow);
    bodyLayout()->addWidget(CompactCheckBox);
    setTabChain({ListRadioBox, StartEdit, CompactCheckBox, OKBtn, CancelBtn, HelpBtn});

    connect(ListRadioBox, &RadioGroup::clicked, this, &TOrdListDlg::ListRadioBoxClick);
    FormCreate();
}

void TOrdListDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Lista ordenada"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setEnabled(false);
    // The Start label and box begin disabled to agree with item 0, "Default".
    ListRadioBox->setItemIndex(0);
    StartLabel->setEnabled(false);
    StartEdit->setEnabled(false);
}

void TOrdListDlg::FormActivate()
{
    focusFirst(ListRadioBox);
}

void TOrdListDlg::ListRadioBoxClick()
{
    const int index = ListRadioBox->itemIndex();
    // Only item 0 clears the start value; going from one numbering to another keeps it.
    if (index == 0) StartEdit->clear();
    const bool numbered = index > 0;
    StartLabel->setEnabled(numbered);
    StartEdit->setEnabled(numbered);
}

OrdListValues TOrdListDlg::values() const
{
    return {ListRadioBox->currentText(), StartEdit->text(), CompactCheckBox->isChecked()};
}

void TOrdListDlg::setValues(const OrdListValues& v)
{
    ListRadioBox->chooseText(v.type);
    const bool numbered = ListRadioBox->itemIndex() > 0;
    StartLabel->setEnabled(numbered);
    StartEdit->setEnabled(numbered);
    // The start value is shown even under "Default": a tag with start=5 and no type puts 5 in the
    // disabled box, and values() still returns it, so it is not lost on OK.
    StartEdit->setText(v.start);
    CompactCheckBox->setChecked(v.compact);
}

QString OrdListAttributes(const OrdListValues& v)
{
    QString a;
    if (v.compact) a += QLatin1String(" compact");
    const QString type = typeValue(v.type);
    // Each part brings its own leading space: compact, "Small Roman Numerals" and a start of 3
    // give " compact type=i start=3".
    if (!type.isEmpty()) a += QLatin1String(" type=") + bareValue(type);
    if (!v.start.isEmpty()) a += QLatin1String(" start=") + bareValue(v.start);
    return a;
}

OrdListValues ordListValuesFrom(const StartTag& tag)
{
    OrdListValues v;
    // Without a type attribute v.type keeps its initial "Default"; an unknown value such as "x"
    // makes it empty instead.
    if (const TagAttribute* type = tag.find(u"type")) v.type = typeItem(type->value);
    v.start = tag.value(u"start");
    v.compact = tag.has(u"compact");
    return v;
}

std::optional<EditedAttributes> editOrdListTag(const StartTag& tag)
{
    return editInDialog(form<TOrdListDlg>(), ordListValuesFrom(tag), OrdListAttributes);
}

void ItemOlClick(TagWriter& doc)
{
    TOrdListDlg* dlg = &form<TOrdListDlg>();
    // Taken before the dialog runs, as WriteList needs the offset and length of the block to
    // enclose.
    const int start = doc.selectionStart();
    const int length = doc.selectionLength();
    if (dlg->execute() != mrOk) return;
    WriteList(doc, QStringLiteral("ol"), OrdListAttributes(dlg->values()), start, length);
}

} // namespace vek
