/*
 * Runs the ordered-list dialog and converts between its controls, OrdListValues and the attributes
 * of an ol tag. The radio box holds readable captions while the attribute holds a letter or
 * numeral, so writeType() and readType() translate through kNumberings; the other two fields map
 * directly. The Start box depends on the radio choice, and enableStart() keeps the two in step
 * after a click and after setValues(). A new list goes on to WriteList(), an edited tag through
 * editInDialog().
 */
#include "dialogs/lists/OrdListDlg.h"

#include "dialogs/Fields.h"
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

// This caption has no entry in kNumberings, which is how choosing it comes to write no type
// attribute.
const QLatin1String kDefault("Default");

// Each numbering the dialog offers beside "Default", and the value of its type attribute.
struct Numbering {
    // Must equal a caption given to the radio box in the constructor, letter for letter. If the
    // two differ, typeValue() finds nothing and the type attribute is left out.
    const char* item;
    const char* type;
};
constexpr Numbering kNumberings[] = {{"Capital Letters", "A"},
                                     {"Small Letters", "a"},
                                     {"Large Roman Numerals", "I"},
                                     {"Small Roman Numerals", "i"}};

// Turns "Large Roman Numerals" into "I"; "Default", an empty text or an unknown caption gives an
// empty result.
QString typeValue(const QString& item)
{
    for (const Numbering& n : kNumberings)
        if (item == QLatin1String(n.item)) return QLatin1String(n.type);
    return QString();
}

// The numbering a type attribute writes, by its case: "A" and "a" are different lists.
QString typeItem(const QString& type)
{
    // The comparison is exact: "I" gives "Large Roman Numerals", "i" gives "Small Roman Numerals",
    // and a value outside the table gives an empty text.
    for (const Numbering& n : kNumberings)
        if (type == QLatin1String(n.type)) return QLatin1String(n.item);
    return QString();
}

} // namespace

TOrdListDlg::TOrdListDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("OrdListDlg"));
    // "Default" has to stay the first item: FormCreate(), ListRadioBoxClick() and enableStart()
    // take index 0 to mean it.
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
    // Only "Default" drops the typed number; changing from one numbering to another keeps it.
    if (ListRadioBox->itemIndex() == 0) StartEdit->clear();
    enableStart();
}

void TOrdListDlg::enableStart()
{
    // Testing for more than 0, not merely for a value other than 0, also keeps Start disabled when
    // no item is chosen.
    const bool numbered = ListRadioBox->itemIndex() > 0;
    StartLabel->setEnabled(numbered);
    StartEdit->setEnabled(numbered);
}

namespace
{

// " type=A" (the numbering's letter or numeral), nothing for "Default" or no choice.
void writeType(const OrdListValues& v, QString& out)
{
    const QString type = typeValue(v.type);
    if (!type.isEmpty()) out += QLatin1String(" type=") + bareValue(type);
}

// No type attribute leaves "Default"; one no numbering writes chooses nothing.
void readType(const StartTag& tag, OrdListValues& v)
{
    if (const TagAttribute* type = tag.find(u"type")) v.type = typeItem(type->value);
}

// In the order of the attribute text.
const Fields<TOrdListDlg, OrdListValues>& ordListFields()
{
    using D = TOrdListDlg;
    using V = OrdListValues;
    // Compact with "Capital Letters" and a start of 3 gives " compact type=A start=3". The type
    // row needs hooks because its value on screen is not the value in the tag.
    static const Fields<D, V> rows{
        field(&V::compact, &D::CompactCheckBox, flag("compact")),
        field(&V::type, &D::ListRadioBox, Hooks<V>{writeType, readType}),
        field(&V::start, &D::StartEdit, bare("start")),
    };
    return rows;
}

} // namespace

OrdListValues TOrdListDlg::values() const
{
    return valuesOf(*this, ordListFields());
}

void TOrdListDlg::setValues(const OrdListValues& v)
{
    setValuesOf(*this, ordListFields(), v);
    // Brings the Start box in line with the type just set. ListRadioBoxClick() would not do here,
    // as it empties the box for "Default", while the given text must be shown as it is.
    enableStart();
}

QString OrdListAttributes(const OrdListValues& v)
{
    return attributesOf(ordListFields(), v);
}

OrdListValues ordListValuesFrom(const StartTag& tag)
{
    return valuesFromTag(ordListFields(), tag);
}

std::optional<EditedAttributes> editOrdListTag(const StartTag& tag)
{
    return editInDialog(form<TOrdListDlg>(), ordListValuesFrom(tag), OrdListAttributes);
}

void ItemOlClick(TagWriter& doc)
{
    TOrdListDlg* dlg = &form<TOrdListDlg>();
    // Taken before the dialog is shown, so that WriteList() gets the block that was selected when
    // the command began.
    const int start = doc.selectionStart();
    const int length = doc.selectionLength();
    if (dlg->execute() != mrOk) return;
    WriteList(doc, QStringLiteral("ol"), OrdListAttributes(dlg->values()), start, length);
}

} // namespace vek
