#include "dialogs/maps/MarqueeDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/maps/MapCommands.h"
#include "platform/Forms.h"
#include "tags/Color.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace vek
{
namespace
{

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

    AlignComboBox = makeComboBox(
        this, "AlignComboBox",
        {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")}, false);
    BehaviorComboBox = makeComboBox(
        this, "BehaviorComboBox",
        {QStringLiteral("scroll"), QStringLiteral("slide"), QStringLiteral("alternate")}, false);
    DirectionComboBox = makeComboBox(this, "DirectionComboBox",
                                     {QStringLiteral("left"), QStringLiteral("right")}, false);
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
    row(3, "&HSpace:", HSpaceEdit, nullptr);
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

QString MarqueeAttributes(const TMarqueeDialog& dlg)
{
    QString a;
    const auto item = [&a](const char* attribute, const QComboBox* box) {
        if (box->currentIndex() >= 0) a += QLatin1String(attribute) + box->currentText();
    };
    const auto typed = [&a](const char* attribute, const QLineEdit* box) {
        if (!box->text().isEmpty()) a += QLatin1String(attribute) + box->text();
    };
    item(" align=", dlg.AlignComboBox);
    item(" behavior=", dlg.BehaviorComboBox);
    item(" direction=", dlg.DirectionComboBox);
    typed(" vspace=", dlg.VSpaceEdit);
    typed(" hspace=", dlg.HSpaceEdit);
    typed(" loop=", dlg.LoopEdit);
    typed(" scrollamount=", dlg.SAmountEdit);
    typed(" scrolldelay=", dlg.SDelayEdit);
    typed(" height=", dlg.HeightEdit);
    typed(" width=", dlg.WidthEdit);
    if (dlg.BgColorCheckBox->isChecked())
        a += QStringLiteral(" bgcolor=") + ColorToHex(holderColor(dlg.BGPanel));
    return a;
}

void ItemMarqueeClick(TagWriter& doc)
{
    TMarqueeDialog* dlg = &form<TMarqueeDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("marquee"), MarqueeAttributes(*dlg), 1);
}

} // namespace vek
