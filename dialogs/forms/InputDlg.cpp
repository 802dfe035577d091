#include "dialogs/forms/InputDlg.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

const QStringList& typeItems()
{
    // Built once and handed out by reference. The list both fills the Type box and is what
    // inputValuesFrom looks a tag's type up in; a new type that needs the check or size boxes must
    // also be added to offersChecks or offersSizes.
    static const QStringList items = {
        QStringLiteral("audio"),    QStringLiteral("checkbox"), QStringLiteral("date"),
        QStringLiteral("file"),     QStringLiteral("float"),    QStringLiteral("hidden"),
        QStringLiteral("image"),    QStringLiteral("int"),      QStringLiteral("password"),
        QStringLiteral("radio"),    QStringLiteral("range"),    QStringLiteral("reset"),
        QStringLiteral("scribble"), QStringLiteral("submit"),   QStringLiteral("text"),
        QStringLiteral("url")};
    return items;
}

const QStringList& valueItems()
{
    static const QStringList items = {QStringLiteral("On"), QStringLiteral("Off")};
    return items;
}

// The types that get the Checked and Disabled boxes, and those that get the size boxes.
bool offersChecks(const QString& type)
{
    // Upper case makes the test independent of how the type is written: "radio" picked from the
    // list and "Radio" from a tag both become "RADIO".
    const QString t = upperAZ(type);
    return t == QLatin1String("RADIO") || t == QLatin1String("CHECKBOX");
}

bool offersSizes(const QString& type)
{
    const QString t = upperAZ(type);
    return t == QLatin1String("PASSWORD") || t == QLatin1String("TEXT");
}

} // namespace

TInputDlg::TInputDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("InputDlg"));
    NameEdit = named(new QLineEdit(this), "NameEdit");
    NameEdit->setMinimumWidth(200);
    TypeComboBox = makeComboBox(this, "TypeComboBox", typeItems(), true);
    TypeComboBox->setMaxVisibleItems(16);
    DisabledCheckBox = named(new QCheckBox(QStringLiteral("&Disabled"), this), "DisabledCheckBox");
    CheckedCheckBox = named(new QCheckBox(QStringLiteral("&Checked"), this), "CheckedCheckBox");
    WidthLabel = named(new QLabel(QStringLiteral("&Width:"), this), "WidthLabel");
    WidthEdit = named(new QLineEdit(this), "WidthEdit");
    HeightLabel = named(new QLabel(QStringLiteral("H&eight:"), this), "HeightLabel");
    HeightEdit = named(new QLineEdit(this), "HeightEdit");
    MaxLabel = named(new QLabel(QStringLiteral("Max&Length:"), this), "MaxLabel");
    MaxEdit = named(new QLineEdit(this), "MaxEdit");
    ValueRadioGroup =
        named(new RadioGroup(QStringLiteral("&Value:"), valueItems(), 2, this), "ValueRadioGroup");
    // The buddies let the letters marked in the labels move the focus to the boxes. N, T, D, C, W,
    // E, L and V are taken in this dialog's body.
    WidthLabel->setBuddy(WidthEdit);
    HeightLabel->setBuddy(HeightEdit);
    MaxLabel->setBuddy(MaxEdit);

    auto* top = new QGridLayout;
    addLabelledRow(top, 0, "&Name:", NameEdit);
    addLabelledRow(top, 1, "&Type:", TypeComboBox);
    top->setColumnStretch(1, 1);

    auto* checks = new QVBoxLayout;
    checks->addWidget(DisabledCheckBox);
    checks->addWidget(CheckedCheckBox);
    checks->addStretch();

    auto* sizes = new QGridLayout;
    sizes->addWidget(WidthLabel, 0, 0);
    sizes->addWidget(WidthEdit, 0, 1);
    sizes->addWidget(HeightLabel, 1, 0);
    sizes->addWidget(HeightEdit, 1, 1);
    sizes->addWidget(MaxLabel, 2, 0);
    sizes->addWidget(MaxEdit, 2, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(checks);
    middle->addSpacing(16);
    middle->addLayout(sizes, 1);

    bodyLayout()->addLayout(top);
    bodyLayout()->addLayout(middle);
    bodyLayout()->addWidget(ValueRadioGroup);
    setTabChain({NameEdit, TypeComboBox, DisabledCheckBox, CheckedCheckBox, WidthEdit, HeightEdit,
                 MaxEdit, ValueRadioGroup, OKBtn, CancelBtn, HelpBtn});

    // Only a pick from the list (mouse, arrow keys, the opened list) counts, not typing.
    connect(TypeComboBox, &QComboBox::activated, this, &TInputDlg::TypeComboBoxClick);
    FormCreate();
}

void TInputDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Input"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
    // Both groups start greyed, until TypeComboBoxClick or setValues switches them.
    EnableControl(false);
    EnableText(false);
}

void TInputDlg::FormActivate()
{
    focusFirst(NameEdit);
}

void TInputDlg::EnableControl(bool enabled)
{
    CheckedCheckBox->setEnabled(enabled);
    DisabledCheckBox->setEnabled(enabled);
}

void TInputDlg::EnableText(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{WidthLabel, WidthEdit, HeightLabel,
                                                      HeightEdit, MaxLabel, MaxEdit})
        w->setEnabled(enabled);
}

void TInputDlg::TypeComboBoxClick()
{
    const QString type = TypeComboBox->currentText();
    // A type in neither set greys both groups without emptying them: with width 20 typed under
    // "text", a pick of "hidden" leaves 20 in the box, but sizesUsable turns false and no size is
    // written.
    EnableControl(offersChecks(type));
    EnableText(offersSizes(type));
}

bool TInputDlg::checksUsable() const
{
    return CheckedCheckBox->isEnabled();
}

bool TInputDlg::sizesUsable() const
{
    return WidthEdit->isEnabled();
}

// Completes a half given size with 1 and tells whether it did: 20 and nothing becomes 20 and 1,
// nothing and 3 becomes 1 and 3. No size at all, both parts given or greyed boxes leave the values
// untouched.
bool fillInputSize(InputValues& v)
{
    if (!v.sizesUsable || (v.width.isEmpty() && v.height.isEmpty())) return false;
    if (!v.width.isEmpty() && !v.height.isEmpty()) return false;
    (v.width.isEmpty() ? v.width : v.height) = QStringLiteral("1");
    return true;
}

namespace
{

// " size=W,H"; Size splits at its comma into the two boxes.
void writeSize(const InputValues& v, QString& out)
{
    if (!v.width.isEmpty())
        out += QLatin1String(" size=") + bareValue(v.width + QLatin1Char(',') + v.height);
}

void readSize(const StartTag& tag, InputValues& v)
{
    const QString size = tag.value(u"size");
    const qsizetype comma = size.indexOf(QLatin1Char(','));
    v.width = comma < 0 ? size : size.left(comma);
    v.height = comma < 0 ? QString() : size.mid(comma + 1);
}

// Read after the type and the ticks they look at.
void readChecksUsable(const StartTag&, InputValues& v)
{
    v.checksUsable = offersChecks(v.type) || v.checked || v.disabled;
}

void readSizesUsable(const StartTag& tag, InputValues& v)
{
    v.sizesUsable = offersSizes(v.type) || tag.has(u"size") || tag.has(u"maxlength");
}

// In the order of the attribute text.
const Fields<TInputDlg, InputValues>& inputFields()
{
    using D = TInputDlg;
    using V = InputValues;
    static const Fields<D, V> rows{
        field(&V::name, &D::NameEdit, quoted("name")),
        field(&V::type, &D::TypeComboBox, capitals("type", typeItems, true).orAsWritten()),
        field(&V::width, &D::WidthEdit, Hooks<V>{writeSize, readSize}),
        field(&V::height, &D::HeightEdit), // written and read with Width
        // The longest text the field takes, for the types that offer the box.
        field(&V::maxLength, &D::MaxEdit, bare("maxlength")),
        field(&V::checked, &D::CheckedCheckBox, flag("checked")),
        field(&V::disabled, &D::DisabledCheckBox, flag("disabled")),
        field(&V::value, &D::ValueRadioGroup, capitals("value", valueItems, true)),
        field(&V::checksUsable, accessors(&D::checksUsable, &D::EnableControl),
              Hooks<V>{nullptr, readChecksUsable}),
        field(&V::sizesUsable, accessors(&D::sizesUsable, &D::EnableText),
              Hooks<V>{nullptr, readSizesUsable}),
    };
    return rows;
}

} // namespace

InputValues TInputDlg::values() const
{
    return valuesOf(*this, inputFields());
}

void TInputDlg::setValues(const InputValues& v)
{
    setValuesOf(*this, inputFields(), v);
}

QString InputAttributes(const InputValues& values)
{
    InputValues v = values;
    fillInputSize(v);
    // The sizes and the ticks are written only while their boxes can be used.
    if (!v.sizesUsable) {
        v.width.clear();
        v.maxLength.clear();
    }
    if (!v.checksUsable) v.checked = v.disabled = false;
    return attributesOf(inputFields(), v);
}

InputValues inputValuesFrom(const StartTag& tag)
{
    return valuesFromTag(inputFields(), tag);
}

std::optional<EditedAttributes> editInputTag(const StartTag& tag)
{
    return editInDialog(form<TInputDlg>(), inputValuesFrom(tag), InputAttributes);
}

void ItemInputClick(TagWriter& doc)
{
    TInputDlg* dlg = &form<TInputDlg>();
    if (dlg->execute() != mrOk) return;
    InputValues v = dlg->values();
    // The dialog shows the size that was written.
    if (fillInputSize(v)) dlg->setValues(v);
    doc.InsertTag(QStringLiteral("input"), InputAttributes(v), 0);
}

} // namespace vek
