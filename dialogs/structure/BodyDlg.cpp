/*
 * Collects the background, colours, margins and fixed-background setting of a body tag and
 * converts them to and from attribute text. The chosen colours are kept in the panel and labels
 * that display them, and each has a flag that decides whether its attribute is written. Clicks on
 * the radio group, the panel or a label all end in ColorsRadioGroupClick, which recolours one
 * holder and raises its flag. The table in bodyFields links these widgets and flags to BodyValues,
 * and both loading and writing go through it. ColorsByName has to be set before the dialog opens,
 * which ItemBodyClick does directly and editBodyTag does through the loaded values.
 */
#include "dialogs/structure/BodyDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/structure/StructureCommands.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

TBodyDlg::TBodyDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("BodyDlg"));
    setWindowTitle(QStringLiteral("Body"));

    BgEdit = named(new QLineEdit(this), "BgEdit");
    BgEdit->setMinimumWidth(260);
    auto* bgLabel = new QLabel(QStringLiteral("Background:"), this);
    bgLabel->setBuddy(BgEdit);
    URLBtn = named(new QToolButton(this), "URLBtn");
    URLBtn->setText(QStringLiteral("URL"));

    ColorsRadioGroup = named(new RadioGroup(QStringLiteral("Colors:"),
                                            {QStringLiteral("Background"), QStringLiteral("Text"),
                                             QStringLiteral("Link"), QStringLiteral("Visited Link"),
                                             QStringLiteral("Active Link")},
                                            1, this),
                             "ColorsRadioGroup");
    ColorsRadioGroup->setItemIndex(1); // "Text"

    ColorPanel = named(new QFrame(this), "ColorPanel");
    ColorPanel->setFrameShape(QFrame::Panel);
    ColorPanel->setFrameShadow(QFrame::Sunken);
    ColorPanel->setMinimumWidth(140);
    auto* panelLayout = new QVBoxLayout(ColorPanel);
    // The item number is the label's index in ColorsRadioGroup and must agree with the cases in
    // ColorsRadioGroupClick. Item 0, Background, gets no label because the panel itself shows that
    // colour.
    const auto makeColorLabel = [this, panelLayout](const char* name, int item) {
        auto* label = new QLabel(ColorPanel);
        label->setObjectName(QLatin1String(name));
        // The access key moves to the matching radio item; Space there chooses the colour.
        label->setBuddy(ColorsRadioGroup->button(item));
        label->installEventFilter(this);
        panelLayout->addWidget(label);
        return label;
    };
    TextColorLabel = makeColorLabel("TextColorLabel", 1);
    LinkColorLabel = makeColorLabel("LinkColorLabel", 2);
    vLinkColorLabel = makeColorLabel("vLinkColorLabel", 3);
    aLinkColorLabel = makeColorLabel("aLinkColorLabel", 4);
    ColorPanel->installEventFilter(this);

    LMarginEdit = named(new QLineEdit(this), "LMarginEdit");
    TMarginEdit = named(new QLineEdit(this), "TMarginEdit");
    auto* tMarginLabel = new QLabel(QStringLiteral("TopMargin:"), this);
    tMarginLabel->setBuddy(TMarginEdit);
    BgPropCheckBox =
        named(new QCheckBox(QStringLiteral("BgProperties Fixed"), this), "BgPropCheckBox");

    auto* bgRow = new QHBoxLayout;
    bgRow->addWidget(bgLabel);
    bgRow->addWidget(BgEdit, 1);
    bgRow->addWidget(URLBtn);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(ColorsRadioGroup);
    colorRow->addWidget(ColorPanel, 1);
    auto* marginRow = new QGridLayout;
    addLabelledRow(marginRow, 0, "LeftMargin:", LMarginEdit);
    marginRow->addWidget(tMarginLabel, 0, 2);
    marginRow->addWidget(TMarginEdit, 0, 3);
    bodyLayout()->addLayout(bgRow);
    bodyLayout()->addLayout(colorRow);
    bodyLayout()->addLayout(marginRow);
    bodyLayout()->addWidget(BgPropCheckBox);

    CancelBtn->setText(QStringLiteral("Cancela"));
    addResetButton(QStringLiteral("Reset"));

    setTabOrder(BgEdit, URLBtn);
    setTabOrder(URLBtn, ColorsRadioGroup->button(1));
    // Tab goes to button 1 because that is the item selected at the start.
    setTabOrder(ColorsRadioGroup->button(1), LMarginEdit);
    setTabOrder(LMarginEdit, TMarginEdit);
    setTabOrder(TMarginEdit, BgPropCheckBox);
    setTabOrder(BgPropCheckBox, OKBtn);

    // ResetAll, called from here, touches the box, the panel and all four labels, so every one of
    // them must exist by now.
    FormCreate();

    // Unlike a signal for typing alone, textChanged also fires when code sets the text. Code that
    // fills or clears the box must therefore set BgChanged afterwards if it wants it false.
    connect(BgEdit, &QLineEdit::textChanged, this, &TBodyDlg::BgEditChange);
    connect(URLBtn, &QToolButton::clicked, this, &TBodyDlg::URLBtnClick);
    connect(ColorsRadioGroup, &RadioGroup::clicked, this, &TBodyDlg::ColorsRadioGroupClick);
}

void TBodyDlg::FormCreate()
{
    ResetAll();
    TextColorLabel->setText(QStringLiteral("&Text color"));
    LinkColorLabel->setText(QStringLiteral("&Link  color"));
    vLinkColorLabel->setText(QStringLiteral("&Visited link"));
    aLinkColorLabel->setText(QStringLiteral("&Active Link"));
}

void TBodyDlg::FormActivate()
{
    BgEdit->setFocus();
}

void TBodyDlg::ResetAll()
{
    // The box first: emptying it counts as a change, which the flags below then forget.
    BgEdit->clear();
    BgChanged = false;
    BgColorChanged = false;
    TextColorChanged = false;
    LinkColorChanged = false;
    VLinkColorChanged = false;
    ALinkColorChanged = false;
    // These are the same colours a default BodyValues holds: black for the labels and the button
    // face for the panel.
    for (QLabel* label : {TextColorLabel, LinkColorLabel, vLinkColorLabel, aLinkColorLabel})
        setHolderColor(label, clBlack);
    setHolderColor(ColorPanel, clBtnFace);
}

// Erasing the text counts as a change too, so the flag says that the box was touched, not that it
// holds something.
void TBodyDlg::BgEditChange()
{
    BgChanged = true;
}

void TBodyDlg::URLBtnClick()
{
    TURLDlg* composer = &form<TURLDlg>();
    // Without an accepted address the box and its flag stay as they are.
    if (seam::showModal(*composer) != mrOk) return;
    BgEdit->setText(composer->URLEdit->text());
    // Set by hand because setText sends no signal when the address equals the text already in the
    // box; accepting it still counts as a choice.
    BgChanged = true;
}

// Picks the holder and its flag together by the selected item, so that a colour can't be stored
// under another colour's flag. The cases follow the order in which the constructor lists the
// items; with no item selected the function returns before the null pointers are used.
void TBodyDlg::ColorsRadioGroupClick()
{
    QWidget* holder = nullptr;
    bool* changed = nullptr;
    switch (ColorsRadioGroup->itemIndex()) {
    case 0:
        holder = ColorPanel;
        changed = &BgColorChanged;
        break;
    case 1:
        holder = TextColorLabel;
        changed = &TextColorChanged;
        break;
    case 2:
        holder = LinkColorLabel;
        changed = &LinkColorChanged;
        break;
    case 3:
        holder = vLinkColorLabel;
        changed = &VLinkColorChanged;
        break;
    case 4:
        holder = aLinkColorLabel;
        changed = &ALinkColorChanged;
        break;
    default:
        return;
    }
    // The flag is only ever raised here, so cancelling the picker keeps an earlier choice. One
    // ColorsByName serves all five colours, which means the latest choice also sets the form of
    // those picked before it.
    if (chooseHolderColor(holder, &ColorsByName)) *changed = true;
}

bool TBodyDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the panel or on one of its labels acts as a click on the radio group.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // With Text selected, a click on the Link label changes the text colour, since the radio
        // group decides and not the label under the mouse.
        ColorsRadioGroupClick();
        // Ends the event here. Passed on, a release on a label could travel up to the panel, which
        // has the same filter, and the picker would open a second time.
        return true;
    }
    return TElementDlg::eventFilter(watched, event);
}

namespace
{

// " background=..." once the author set it since the last Reset.
void writeBackground(const BodyValues& v, QString& out)
{
    // The flag decides, not the text, so a background that was set and then emptied is still
    // written.
    if (v.bgChanged) out += QLatin1String(" background=") + quotedValue(v.background);
}

void readBackground(const StartTag& tag, BodyValues& v)
{
    // Presence is recorded apart from the value, so a background attribute with an empty value
    // still counts as set.
    v.background = tag.value(u"background");
    v.bgChanged = tag.has(u"background");
}

// The dialog writes all its colours in one form: by name only when the tag names them all.
void readColorForm(const StartTag& tag, BodyValues& v)
{
    // Relies on the flags that the colour rows have already filled from the same tag.
    const std::pair<const char16_t*, bool> colors[] = {{u"bgcolor", v.bgColorChanged},
                                                       {u"text", v.textColorChanged},
                                                       {u"link", v.linkColorChanged},
                                                       {u"vlink", v.vLinkColorChanged},
                                                       {u"alink", v.aLinkColorChanged}};
    bool anyColor = false;
    bool anyHex = false;
    for (const auto& [name, chosen] : colors) {
        anyColor = anyColor || chosen;
        anyHex = anyHex || (chosen && tag.value(name).startsWith(u'#'));
    }
    // For text=red link=blue this is true. For text=red link=#0000FF anyHex is set, so the result
    // is false and red is written in hex as well. A tag without colours also gives false.
    v.colorsByName = anyColor && !anyHex;
}

// In the order of the attribute text.
const Fields<TBodyDlg, BodyValues>& bodyFields()
{
    using D = TBodyDlg;
    using V = BodyValues;
    // Builds the markup part of a colour row from its attribute name and its flag. The form is
    // looked up in the values at each writing, not fixed here, because the table is built only
    // once.
    const auto color = [](const char* name, bool V::*changed) {
        return ColorAttribute<V>{name, changed, [](TColor c, const V& v) {
                                     return v.colorsByName ? ColorToName(c) : ColorToHex(c);
                                 }};
    };
    // Each colour takes two rows: the first carries the colour and its attribute, the second only
    // moves the flag between dialog and values. A new colour needs both, placed before the
    // colorsByName row.
    static const Fields<D, V> rows{
        // The box first: setting it counts as a change, which the flag then overrides.
        field(&V::background, &D::BgEdit, Hooks<V>{writeBackground, readBackground}),
        field(&V::bgChanged, &D::BgChanged),
        field(&V::bgColor, colorOf(&D::ColorPanel), color("bgcolor", &V::bgColorChanged)),
        field(&V::bgColorChanged, &D::BgColorChanged),
        field(&V::textColor, colorOf(&D::TextColorLabel), color("text", &V::textColorChanged)),
        field(&V::textColorChanged, &D::TextColorChanged),
        field(&V::linkColor, colorOf(&D::LinkColorLabel), color("link", &V::linkColorChanged)),
        field(&V::linkColorChanged, &D::LinkColorChanged),
        field(&V::vLinkColor, colorOf(&D::vLinkColorLabel), color("vlink", &V::vLinkColorChanged)),
        field(&V::vLinkColorChanged, &D::VLinkColorChanged),
        field(&V::aLinkColor, colorOf(&D::aLinkColorLabel), color("alink", &V::aLinkColorChanged)),
        field(&V::aLinkColorChanged, &D::ALinkColorChanged),
        field(&V::leftMargin, &D::LMarginEdit, numbered("leftmargin")),
        field(&V::topMargin, &D::TMarginEdit, numbered("topmargin")),
        field(&V::bgPropFixed, &D::BgPropCheckBox, flag("bgproperties", "bgproperties=fixed")),
        // Read after the colours it looks at.
        field(&V::colorsByName, &D::ColorsByName, Hooks<V>{nullptr, readColorForm}),
    };
    return rows;
}

} // namespace

BodyValues TBodyDlg::values() const
{
    return valuesOf(*this, bodyFields());
}

void TBodyDlg::setValues(const BodyValues& v)
{
    setValuesOf(*this, bodyFields(), v);
}

QString BodyAttributes(const BodyValues& v)
{
    return attributesOf(bodyFields(), v);
}

BodyValues bodyValuesFrom(const StartTag& tag)
{
    return valuesFromTag(bodyFields(), tag);
}

std::optional<EditedAttributes> editBodyTag(const StartTag& tag)
{
    // The picker shows the tag's colours in the form they are written, for this showing only.
    const bool keptForm = pickerChoseByName();
    // Read before the dialog is shown, since the picker has to be given the form found in this
    // tag.
    const BodyValues loaded = bodyValuesFrom(tag);
    setPickerChoseByName(loaded.colorsByName);
    auto edited = editInDialog(form<TBodyDlg>(), loaded, &BodyAttributes);
    // Puts the earlier form back, so that editing a tag does not change how ItemBodyClick writes
    // the colours of the next new one.
    setPickerChoseByName(keptForm);
    return edited;
}

void ItemBodyClick(TagWriter& doc)
{
    TBodyDlg* dlg = &form<TBodyDlg>();
    // Taken before opening, so the colours follow the picker's last form even if the picker isn't
    // used this time.
    dlg->ColorsByName = pickerChoseByName();
    if (dlg->execute() != mrOk) return;
    // Inserts the tag even when nothing was set and the attribute text is empty.
    doc.InsertTag(QStringLiteral("body"), BodyAttributes(dlg->values()), 1);
}

} // namespace vek
