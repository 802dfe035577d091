#include "dialogs/maps/MarqueeDialog.h"

#include "dialogs/ComboBoxes.h"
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

const QStringList kAligns = {QStringLiteral("top"), QStringLiteral("middle"),
                             QStringLiteral("bottom")};
const QStringList kBehaviors = {QStringLiteral("scroll"), QStringLiteral("slide"),
                                QStringLiteral("alternate")};
const QStringList kDirections = {QStringLiteral("left"), QStringLiteral("right")};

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

    AlignComboBox = makeComboBox(this, "AlignComboBox", kAligns, false);
    BehaviorComboBox = makeComboBox(this, "BehaviorComboBox", kBehaviors, false);
    DirectionComboBox = makeComboBox(this, "DirectionComboBox", kDirections, false);
    HSpaceEdit = lineBox(this, "HSpaceEdit");
    VSpaceEdit = lineBox(this, "VSpaceEdit");
    HeightEdit = lineBox(this, "HeightEdit");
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
    setHolderColor(BGPanel, clBtnFace);

    auto* grid = new QGridLayout;
    const auto row = [this, grid](int r, const char* text, QWidget* box, QWidget* beside) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(box);
        grid->addWidget(l, r, 0);
        grid->addWidget(box, r, 1);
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
    grid->addWidget(BgColorCheckBox, 10, 0, 1, 2);
    grid->addWidget(BGPanel, 10, 2);
    bodyLayout()->addLayout(grid);

    QWidget* chain[] = {AlignComboBox,    BehaviorComboBox, DirectionComboBox, HSpaceEdit,
                        VSpaceEdit,       HeightEdit,       HPercentCheckBox,  WidthEdit,
                        VPercentCheckBox, SAmountEdit,      SDelayEdit,        LoopEdit,
                        LoopCheckBox,     BgColorCheckBox};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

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
    if (HPercentCheckBox->isChecked()) HeightEdit->setText(HeightEdit->text() + QLatin1Char('%'));
}

void TMarqueeDialog::VPercentCheckBoxClick()
{
    if (VPercentCheckBox->isChecked()) WidthEdit->setText(WidthEdit->text() + QLatin1Char('%'));
}

void TMarqueeDialog::LoopCheckBoxClick()
{
    if (LoopCheckBox->isChecked()) LoopEdit->setText(QStringLiteral("infinite"));
}

void TMarqueeDialog::BgColorCheckBoxClick()
{
    if (BgColorCheckBox->isChecked()) chooseHolderColor(BGPanel);
}

MarqueeValues TMarqueeDialog::values() const
{
    const auto item = [](const QComboBox* box) {
        return box->currentIndex() >= 0 ? box->currentText() : QString();
    };
    MarqueeValues v;
    v.align = item(AlignComboBox);
    v.behavior = item(BehaviorComboBox);
    v.direction = item(DirectionComboBox);
    v.hSpace = HSpaceEdit->text();
    v.vSpace = VSpaceEdit->text();
    v.height = HeightEdit->text();
    v.heightPercent = HPercentCheckBox->isChecked();
    v.width = WidthEdit->text();
    v.widthPercent = VPercentCheckBox->isChecked();
    v.scrollAmount = SAmountEdit->text();
    v.scrollDelay = SDelayEdit->text();
    v.loop = LoopEdit->text();
    v.infinite = LoopCheckBox->isChecked();
    v.bgColor = BgColorCheckBox->isChecked();
    v.panelColor = holderColor(BGPanel);
    return v;
}

void TMarqueeDialog::setValues(const MarqueeValues& v)
{
    // setChecked and setCurrentIndex do not run the click handlers.
    AlignComboBox->setCurrentIndex(AlignComboBox->findText(v.align));
    BehaviorComboBox->setCurrentIndex(BehaviorComboBox->findText(v.behavior));
    DirectionComboBox->setCurrentIndex(DirectionComboBox->findText(v.direction));
    HSpaceEdit->setText(v.hSpace);
    VSpaceEdit->setText(v.vSpace);
    HeightEdit->setText(v.height);
    HPercentCheckBox->setChecked(v.heightPercent);
    WidthEdit->setText(v.width);
    VPercentCheckBox->setChecked(v.widthPercent);
    SAmountEdit->setText(v.scrollAmount);
    SDelayEdit->setText(v.scrollDelay);
    LoopEdit->setText(v.loop);
    LoopCheckBox->setChecked(v.infinite);
    BgColorCheckBox->setChecked(v.bgColor);
    setHolderColor(BGPanel, v.panelColor);
}

QString MarqueeAttributes(const MarqueeValues& v)
{
    QString a;
    const auto add = [&a](const char* attribute, const QString& value) {
        if (!value.isEmpty()) a += QLatin1String(attribute) + bareValue(value);
    };
    add(" align=", v.align);
    add(" behavior=", v.behavior);
    add(" direction=", v.direction);
    add(" vspace=", v.vSpace);
    add(" hspace=", v.hSpace);
    add(" loop=", v.loop);
    add(" scrollamount=", v.scrollAmount);
    add(" scrolldelay=", v.scrollDelay);
    add(" height=", v.height);
    add(" width=", v.width);
    if (v.bgColor) a += QStringLiteral(" bgcolor=") + ColorToHex(v.panelColor);
    return a;
}

void ItemMarqueeClick(TagWriter& doc)
{
    TMarqueeDialog* dlg = &form<TMarqueeDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("marquee"), MarqueeAttributes(dlg->values()), 1);
}

MarqueeValues marqueeValuesFrom(const StartTag& tag)
{
    MarqueeValues v;
    v.align = matchingItem(kAligns, tag.value(u"align"));
    v.behavior = matchingItem(kBehaviors, tag.value(u"behavior"));
    v.direction = matchingItem(kDirections, tag.value(u"direction"));
    v.hSpace = tag.value(u"hspace");
    v.vSpace = tag.value(u"vspace");
    v.height = tag.value(u"height");
    v.heightPercent = v.height.endsWith(QLatin1Char('%'));
    v.width = tag.value(u"width");
    v.widthPercent = v.width.endsWith(QLatin1Char('%'));
    v.scrollAmount = tag.value(u"scrollamount");
    v.scrollDelay = tag.value(u"scrolldelay");
    v.loop = tag.value(u"loop");
    v.infinite = v.loop.compare(QLatin1String("infinite"), Qt::CaseInsensitive) == 0;
    if (const std::optional<TColor> color = colorFromText(tag.value(u"bgcolor"))) {
        v.bgColor = true;
        v.panelColor = *color;
    }
    return v;
}

std::optional<EditedAttributes> editMarqueeTag(const StartTag& tag)
{
    return editInDialog(form<TMarqueeDialog>(), marqueeValuesFrom(tag), MarqueeAttributes);
}

} // namespace vek
