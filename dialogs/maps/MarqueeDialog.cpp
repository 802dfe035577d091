/*
 * Collects the settings of a scrolling-text element and converts them to and from the attributes
 * of a `marquee` tag. The click handlers put their effect into the neighbouring text box or colour
 * panel, and for the percent and infinite boxes it is that text, not the tick, which reaches the
 * tag. All conversions run through the table in marqueeFields(), so a new attribute needs a value,
 * a control and a row there. ItemMarqueeClick() inserts a tag and editMarqueeTag() edits one.
 */
#include "dialogs/maps/MarqueeDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/maps/MapCommands.h"
#include "pickers/ColorTableDialog.h"
#include "platform/Forms.h"
#include "tags/Color.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace vek
{
namespace
{

const QStringList& aligns()
{
    // This list and the two below each serve twice: they fill a combo box and are the items the
    // field table works with, so the box and the attribute cannot drift apart.
    static const QStringList items{QStringLiteral("top"), QStringLiteral("middle"),
                                   QStringLiteral("bottom")};
    return items;
}
const QStringList& behaviors()
{
    static const QStringList items{QStringLiteral("scroll"), QStringLiteral("slide"),
                                   QStringLiteral("alternate")};
    return items;
}
const QStringList& directions()
{
    static const QStringList items{QStringLiteral("left"), QStringLiteral("right")};
    return items;
}

QLineEdit* lineBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(80);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

TMarqueeDialog::TMarqueeDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("MarqueeDialog"));
    setWindowTitle(QStringLiteral("Marquee"));

    AlignComboBox = makeComboBox(this, "AlignComboBox", aligns(), false);
    BehaviorComboBox = makeComboBox(this, "BehaviorComboBox", behaviors(), false);
    DirectionComboBox = makeComboBox(this, "DirectionComboBox", directions(), false);
    HSpaceEdit = lineBox(this, "HSpaceEdit");
    VSpaceEdit = lineBox(this, "VSpaceEdit");
    HeightEdit = lineBox(this, "HeightEdit");
    // HPercentCheckBox goes with HeightEdit and VPercentCheckBox with WidthEdit, here as in the
    // handlers and the field table. Pairing them by their initials with horizontal and vertical
    // sizes would put the percent sign in the wrong box.
    HPercentCheckBox = checkBox(this, "HPercentCheckBox", QStringLiteral("P&ercent"));
    WidthEdit = lineBox(this, "WidthEdit");
    VPercentCheckBox = checkBox(this, "VPercentCheckBox", QStringLiteral("Pe&rcent"));
    SAmountEdit = lineBox(this, "SAmountEdit");
    SDelayEdit = lineBox(this, "SDelayEdit");
    LoopEdit = lineBox(this, "LoopEdit");
    LoopCheckBox = checkBox(this, "LoopCheckBox", QStringLiteral("&Infinite"));
    BgColorCheckBox = checkBox(this, "BgColorCheckBox", QStringLiteral("Backgr&ound color:"));
    BGPanel = named(new QFrame(this), "BGPanel");
    BGPanel->setFrameShape(QFrame::Panel);
    BGPanel->setFrameShadow(QFrame::Sunken);
    BGPanel->setFixedSize(60, 22);
    // The same colour is the default of MarqueeValues::panelColor, so a new dialog and default
    // values agree.
    setHolderColor(BGPanel, clBtnFace);

    auto* grid = new QGridLayout;
    const auto row = [this, grid](int r, const char* text, QWidget* box, QWidget* beside) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(box);
        grid->addWidget(l, r, 0);
        grid->addWidget(box, r, 1);
        // Rows without a companion control pass null and leave the third column empty.
        if (beside) grid->addWidget(beside, r, 2);
    };
    row(0, "&Align:", AlignComboBox, nullptr);
    row(1, "&Behavior:", BehaviorComboBox, nullptr);
    row(2, "&Direction:", DirectionComboBox, nullptr);
    row(3, "H&Space:", HSpaceEdit, nullptr);
    row(4, "&VSpace:", VSpaceEdit, nullptr);
    row(5, "Hei&ght:", HeightEdit, HPercentCheckBox);
    row(6, "&Width:", WidthEdit, VPercentCheckBox);
    row(7, "Scroll a&mount:", SAmountEdit, nullptr);
    row(8, "Scroll dela&y:", SDelayEdit, nullptr);
    row(9, "&Loop:", LoopEdit, LoopCheckBox);
    // Spans the label and box columns so that BGPanel lands in the third column, under the check
    // boxes.
    grid->addWidget(BgColorCheckBox, 10, 0, 1, 2);
    grid->addWidget(BGPanel, 10, 2);
    bodyLayout()->addLayout(grid);

    QWidget* chain[] = {AlignComboBox,    BehaviorComboBox, DirectionComboBox, HSpaceEdit,
                        VSpaceEdit,       HeightEdit,       HPercentCheckBox,  WidthEdit,
                        VPercentCheckBox, SAmountEdit,      SDelayEdit,        LoopEdit,
                        LoopCheckBox,     BgColorCheckBox};
    // Links neighbours pairwise: 14 controls give 13 links, and the test on i + 1 keeps chain[i +
    // 1] inside the array. The array's order alone decides the Tab order, so a new control belongs
    // at its place there.
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    // The handlers hang on clicked, which setChecked() does not emit. With toggled instead,
    // filling the dialog from a tag holding "50%" would append a second percent sign.
    connect(HPercentCheckBox, &QCheckBox::clicked, this, &TMarqueeDialog::HPercentCheckBoxClick);
    connect(VPercentCheckBox, &QCheckBox::clicked, this, &TMarqueeDialog::VPercentCheckBoxClick);
    connect(LoopCheckBox, &QCheckBox::clicked, this, &TMarqueeDialog::LoopCheckBoxClick);
    connect(BgColorCheckBox, &QCheckBox::clicked, this, &TMarqueeDialog::BgColorCheckBoxClick);

    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("&Help"));
}

void TMarqueeDialog::FormActivate()
{
    AlignComboBox->setFocus();
}

void TMarqueeDialog::HPercentCheckBoxClick()
{
    // Ticking with "50" in the box makes it "50%". The sign has to go into the text because the
    // height row writes that text and the heightPercent row writes nothing.
    if (HPercentCheckBox->isChecked()) HeightEdit->setText(HeightEdit->text() + QLatin1Char('%'));
}

void TMarqueeDialog::VPercentCheckBoxClick()
{
    // Works on the width just as HPercentCheckBoxClick() does on the height.
    if (VPercentCheckBox->isChecked()) WidthEdit->setText(WidthEdit->text() + QLatin1Char('%'));
}

void TMarqueeDialog::LoopCheckBoxClick()
{
    // The word replaces whatever count was typed, and the loop row then writes it like any other
    // entry. Clearing the box leaves the word in place.
    if (LoopCheckBox->isChecked()) LoopEdit->setText(QStringLiteral("infinite"));
}

void TMarqueeDialog::BgColorCheckBoxClick()
{
    // The picker works on the panel, while the tick decides whether a colour is written at all.
    // With the box ticked, the panel's colour goes into the tag even if the picker was left
    // without a new choice.
    if (BgColorCheckBox->isChecked()) chooseHolderColor(BGPanel);
}

namespace
{

// Percent is ticked beside a size that ends in "%", Infinite for loop=infinite.
void readHeightPercent(const StartTag& tag, MarqueeValues& v)
{
    // Only the tick is derived here: "50%" gives true and "50" gives false. The height row reads
    // the text itself, so the sign also stays in the box.
    v.heightPercent = tag.value(u"height").endsWith(QLatin1Char('%'));
}

void readWidthPercent(const StartTag& tag, MarqueeValues& v)
{
    v.widthPercent = tag.value(u"width").endsWith(QLatin1Char('%'));
}

void readInfinite(const StartTag& tag, MarqueeValues& v)
{
    v.infinite = loopsForever(tag);
}

// ` bgcolor=#RRGGBB`, bare, when Background color is ticked; read back from "#RRGGBB" or a
// colour name, else the panel keeps its colour and the box stays clear.
void writeBgColor(const MarqueeValues& v, QString& out)
{
    // An unticked box writes nothing, though v.panelColor still carries the panel's colour, so the
    // two members have to be read together.
    if (v.bgColor) out += QStringLiteral(" bgcolor=") + ColorToHex(v.panelColor);
}

void readBgColor(const StartTag& tag, MarqueeValues& v)
{
    // The current panel colour is passed in as the fallback, so a missing or unreadable bgcolor
    // leaves it unchanged. Both members are set from one result, which keeps the tick and the
    // colour in step.
    const HolderColor c = holderColorFrom(tag, u"bgcolor", v.panelColor);
    v.bgColor = c.chosen;
    v.panelColor = c.color;
}

// In the order of the attribute text. setValues() ticks the boxes without running their click
// handlers, so it adds no "%", writes no loop and shows no picker.
const Fields<TMarqueeDialog, MarqueeValues>& marqueeFields()
{
    using D = TMarqueeDialog;
    using V = MarqueeValues;
    // The row order differs from the layout on screen: vspace precedes hspace, and loop comes
    // before the scroll settings. Rows with a null writer only restore a tick, since the
    // neighbouring text row already carries its effect. The panelColor row merely moves the colour
    // between panel and values; its attribute is written and read by the bgColor row.
    static const Fields<D, V> rows{
        field(&V::align, &D::AlignComboBox, item("align", aligns)),
        field(&V::behavior, &D::BehaviorComboBox, item("behavior", behaviors)),
        field(&V::direction, &D::DirectionComboBox, item("direction", directions)),
        field(&V::vSpace, &D::VSpaceEdit, bare("vspace")),
        field(&V::hSpace, &D::HSpaceEdit, bare("hspace")),
        field(&V::loop, &D::LoopEdit, bare("loop")),
        field(&V::infinite, &D::LoopCheckBox, Hooks<V>{nullptr, readInfinite}),
        field(&V::scrollAmount, &D::SAmountEdit, bare("scrollamount")),
        field(&V::scrollDelay, &D::SDelayEdit, bare("scrolldelay")),
        field(&V::height, &D::HeightEdit, bare("height")),
        field(&V::heightPercent, &D::HPercentCheckBox, Hooks<V>{nullptr, readHeightPercent}),
        field(&V::width, &D::WidthEdit, bare("width")),
        field(&V::widthPercent, &D::VPercentCheckBox, Hooks<V>{nullptr, readWidthPercent}),
        field(&V::bgColor, &D::BgColorCheckBox, Hooks<V>{writeBgColor, readBgColor}),
        field(&V::panelColor, colorOf(&D::BGPanel)),
    };
    return rows;
}

} // namespace

MarqueeValues TMarqueeDialog::values() const
{
    return valuesOf(*this, marqueeFields());
}

void TMarqueeDialog::setValues(const MarqueeValues& v)
{
    setValuesOf(*this, marqueeFields(), v);
}

QString MarqueeAttributes(const MarqueeValues& v)
{
    return attributesOf(marqueeFields(), v);
}

void ItemMarqueeClick(TagWriter& doc)
{
    TMarqueeDialog* dlg = &form<TMarqueeDialog>();
    // The controls keep their contents after the dialog closes, so values() can wait until OK is
    // known.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("marquee"), MarqueeAttributes(dlg->values()), 1);
}

MarqueeValues marqueeValuesFrom(const StartTag& tag)
{
    return valuesFromTag(marqueeFields(), tag);
}

std::optional<EditedAttributes> editMarqueeTag(const StartTag& tag)
{
    // MarqueeAttributes is handed over as a function, so an edited tag gets its text from the same
    // writer as a newly inserted one.
    return editInDialog(form<TMarqueeDialog>(), marqueeValuesFrom(tag), MarqueeAttributes);
}

} // namespace vek
