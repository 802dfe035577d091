/*
 * Edits the body tag's background, colours and margins, and writes only the background and colours
 * that are marked as set. Each of those has a changed flag next to its value, because a widget
 * always has some colour and that alone cannot show whether the user wants it in the tag. The
 * colours themselves are stored on the panel and its labels, and BodyValues carries values and
 * flags together between tag, dialog and markup. Whether colours are written as names or as hex
 * numbers is one setting kept in the shared colour picker, so values() and setValues reach outside
 * this dialog for it.
 */
#include "dialogs/structure/BodyDlg.h"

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
    // Item 1 is also the button used in the tab order below.
    ColorsRadioGroup->setItemIndex(1); // "Text"

    ColorPanel = named(new QFrame(this), "ColorPanel");
    ColorPanel->setFrameShape(QFrame::Panel);
    ColorPanel->setFrameShadow(QFrame::Sunken);
    ColorPanel->setMinimumWidth(140);
    auto* panelLayout = new QVBoxLayout(ColorPanel);
    // Makes the sample label for one radio item. The numbers 1 to 4 passed below have to agree
    // with the cases in ColorsRadioGroupClick; item 0, the background, has no label because the
    // panel itself shows it.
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
    // The panel gets the filter as well, so a click between the labels is noticed too.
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
    setTabOrder(ColorsRadioGroup->button(1), LMarginEdit);
    setTabOrder(LMarginEdit, TMarginEdit);
    setTabOrder(TMarginEdit, BgPropCheckBox);
    setTabOrder(BgPropCheckBox, OKBtn);

    // Needs the labels and the panel, which ResetAll colours. The connections come afterwards, so
    // nothing done here reaches the handlers.
    FormCreate();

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

// Returns the address and the five colours to their unset state. The margins and BgPropCheckBox
// are not touched. Black on the labels and the button colour on the panel are just what is
// displayed: with the flags false, none of them is written to the tag.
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
    for (QLabel* label : {TextColorLabel, LinkColorLabel, vLinkColorLabel, aLinkColorLabel})
        setHolderColor(label, clBlack);
    setHolderColor(ColorPanel, clBtnFace);
}

// Runs for text set by code as well as for typing. Text typed and then deleted leaves the flag
// true, so the tag gets an empty background attribute and not none.
void TBodyDlg::BgEditChange()
{
    BgChanged = true;
}

void TBodyDlg::URLBtnClick()
{
    TURLDlg* composer = &form<TURLDlg>();
    if (seam::showModal(*composer) != mrOk) return;
    BgEdit->setText(composer->URLEdit->text());
    // Set explicitly because setText emits no textChanged when the new address equals the old one,
    // and accepting an address should count even then.
    BgChanged = true;
}

// Picks the widget that stores the colour and the flag that belongs to it, then opens the picker
// on that widget. The two pointers must be set as a pair, or one colour would be stored while
// another was marked for writing.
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
    // Reached when no radio item is selected; there is no holder to colour then.
    default:
        return;
    }
    // A picker closed without a choice leaves the flag as it was, so a colour chosen earlier stays
    // marked.
    if (chooseHolderColor(holder)) *changed = true;
}

bool TBodyDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the panel or on one of its labels acts as a click on the radio group.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The selected radio item decides which colour changes, not the label under the mouse:
        // with Text selected, a click on the link label opens the picker for the text colour.
        ColorsRadioGroupClick();
        // Ends the event here. A label passes an unused release on to its parent, and as the panel
        // has this same filter, the picker would open a second time.
        return true;
    }
    return TElementDlg::eventFilter(watched, event);
}

// Colours are copied whether or not they are set; a reader has to check the flag beside each one
// before using it.
BodyValues TBodyDlg::values() const
{
    BodyValues v;
    v.background = BgEdit->text();
    v.bgChanged = BgChanged;
    v.bgColor = holderColor(ColorPanel);
    v.bgColorChanged = BgColorChanged;
    v.textColor = holderColor(TextColorLabel);
    v.textColorChanged = TextColorChanged;
    v.linkColor = holderColor(LinkColorLabel);
    v.linkColorChanged = LinkColorChanged;
    v.vLinkColor = holderColor(vLinkColorLabel);
    v.vLinkColorChanged = VLinkColorChanged;
    v.aLinkColor = holderColor(aLinkColorLabel);
    v.aLinkColorChanged = ALinkColorChanged;
    v.leftMargin = LMarginEdit->text();
    v.topMargin = TMarginEdit->text();
    v.bgPropFixed = BgPropCheckBox->isChecked();
    // A picker not made yet has never been shown, so it has chosen nothing by name.
    const TColorTableDialog* picker = formSlot<TColorTableDialog>();
    v.colorsByName = picker && picker->ModeSTR;
    return v;
}

void TBodyDlg::setValues(const BodyValues& v)
{
    BgEdit->setText(v.background); // counts as a change; the flag below says what holds
    BgChanged = v.bgChanged;
    setHolderColor(ColorPanel, v.bgColor);
    BgColorChanged = v.bgColorChanged;
    setHolderColor(TextColorLabel, v.textColor);
    TextColorChanged = v.textColorChanged;
    setHolderColor(LinkColorLabel, v.linkColor);
    LinkColorChanged = v.linkColorChanged;
    setHolderColor(vLinkColorLabel, v.vLinkColor);
    VLinkColorChanged = v.vLinkColorChanged;
    setHolderColor(aLinkColorLabel, v.aLinkColor);
    ALinkColorChanged = v.aLinkColorChanged;
    LMarginEdit->setText(v.leftMargin);
    TMarginEdit->setText(v.topMargin);
    BgPropCheckBox->setChecked(v.bgPropFixed);
    // The mode must be cleared as well as set, or a picker left in name mode would affect this
    // tag. When no picker exists and hex is wanted, nothing is needed, because values() reads a
    // missing picker as hex, and so none is created just for that.
    if (v.colorsByName || formSlot<TColorTableDialog>())
        form<TColorTableDialog>().ModeSTR = v.colorsByName;
}

// Background and colours depend on their flags, the margins on having text. With background
// "a.gif" marked as changed, a left margin of "10" and the rest at defaults, the result is `
// background="a.gif" leftmargin="#10"`.
QString BodyAttributes(const BodyValues& v)
{
    const auto colorText = [&v](TColor c) {
        return v.colorsByName ? ColorToName(c) : ColorToHex(c);
    };
    const auto quoted = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
    };
    QString a;
    if (v.bgChanged) a += quoted("background", v.background);
    if (v.bgColorChanged) a += quoted("bgcolor", colorText(v.bgColor));
    if (v.textColorChanged) a += quoted("text", colorText(v.textColor));
    if (v.linkColorChanged) a += quoted("link", colorText(v.linkColor));
    if (v.vLinkColorChanged) a += quoted("vlink", colorText(v.vLinkColor));
    if (v.aLinkColorChanged) a += quoted("alink", colorText(v.aLinkColor));
    // The number sign is added here and removed again by bodyValuesFrom. The two must stay in
    // step, or a margin would gain another sign with each edit.
    if (!v.leftMargin.isEmpty()) a += quoted("leftmargin", QLatin1Char('#') + v.leftMargin);
    if (!v.topMargin.isEmpty()) a += quoted("topmargin", QLatin1Char('#') + v.topMargin);
    if (v.bgPropFixed) a += QStringLiteral(" bgproperties=fixed");
    return a;
}

BodyValues bodyValuesFrom(const StartTag& tag)
{
    BodyValues v;
    v.background = tag.value(u"background");
    // Presence counts, not content, so an empty background attribute is kept when the tag is
    // written again.
    v.bgChanged = tag.has(u"background");
    bool anyColor = false;
    bool anyHex = false;
    // Reads one colour attribute into its value and flag, and notes how it was written. An
    // attribute that gives no usable colour has no say in the choice between names and hex.
    const auto colour = [&](QStringView name, TColor& color, bool& chosen) {
        const HolderColor h = holderColorFrom(tag, name, color);
        color = h.color;
        chosen = h.chosen;
        anyColor = anyColor || h.chosen;
        anyHex = anyHex || (h.chosen && tag.value(name).startsWith(u'#'));
    };
    colour(u"bgcolor", v.bgColor, v.bgColorChanged);
    colour(u"text", v.textColor, v.textColorChanged);
    colour(u"link", v.linkColor, v.linkColorChanged);
    colour(u"vlink", v.vLinkColor, v.vLinkColorChanged);
    colour(u"alink", v.aLinkColor, v.aLinkColorChanged);
    // The dialog writes all its colours in one form: by name only when the tag names them all.
    v.colorsByName = anyColor && !anyHex;
    const auto margin = [&tag](QStringView name) {
        const QString m = tag.value(name);
        // "#10" and "10" both show as "10"; just the first sign is dropped.
        return m.startsWith(u'#') ? m.mid(1) : m;
    };
    v.leftMargin = margin(u"leftmargin");
    v.topMargin = margin(u"topmargin");
    // Any value ticks the box, even one other than fixed, and BodyAttributes then writes fixed.
    v.bgPropFixed = tag.has(u"bgproperties");
    return v;
}

std::optional<EditedAttributes> editBodyTag(const StartTag& tag)
{
    // The values take the colour mode along, so opening a tag here also sets the mode of the
    // shared picker through setValues.
    return editInDialog(form<TBodyDlg>(), bodyValuesFrom(tag), &BodyAttributes);
}

void ItemBodyClick(TagWriter& doc)
{
    TBodyDlg* dlg = &form<TBodyDlg>();
    if (dlg->execute() != mrOk) return;
    // The tag is inserted even when the attribute text is empty, unlike the base command, since a
    // plain body element is useful by itself.
    doc.InsertTag(QStringLiteral("body"), BodyAttributes(dlg->values()), 1);
}

} // namespace vek
