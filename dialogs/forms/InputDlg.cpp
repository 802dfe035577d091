#include "dialogs/forms/InputDlg.h"

#include "dialogs/ComboBoxes.h"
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

TInputDlg::TInputDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("InputDlg"));
    NameEdit = named(new QLineEdit(this), "NameEdit");
    NameEdit->setMinimumWidth(200);
    TypeComboBox =
        makeComboBox(this, "TypeComboBox",
                     {QStringLiteral("audio"), QStringLiteral("checkbox"), QStringLiteral("date"),
                      QStringLiteral("file"), QStringLiteral("float"), QStringLiteral("hidden"),
                      QStringLiteral("image"), QStringLiteral("int"), QStringLiteral("password"),
                      QStringLiteral("radio"), QStringLiteral("range"), QStringLiteral("reset"),
                      QStringLiteral("scribble"), QStringLiteral("submit"), QStringLiteral("text"),
                      QStringLiteral("url")},
                     true);
    TypeComboBox->setMaxVisibleItems(16);
    DisabledCheckBox = named(new QCheckBox(QStringLiteral("&Disabled"), this), "DisabledCheckBox");
    CheckedCheckBox = named(new QCheckBox(QStringLiteral("&Checked"), this), "CheckedCheckBox");
    WidthLabel = named(new QLabel(QStringLiteral("&Width:"), this), "WidthLabel");
    WidthEdit = named(new QLineEdit(this), "WidthEdit");
    HeightLabel = named(new QLabel(QStringLiteral("H&eight:"), this), "HeightLabel");
    HeightEdit = named(new QLineEdit(this), "HeightEdit");
    MaxLabel = named(new QLabel(QStringLiteral("Max&Length:"), this), "MaxLabel");
    MaxEdit = named(new QLineEdit(this), "MaxEdit");
    ValueRadioGroup = named(new RadioGroup(QStringLiteral("&Value:"),
                                           {QStringLiteral("On"), QStringLiteral("Off")}, 2, this),
                            "ValueRadioGroup");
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
    const QString type = upperAZ(TypeComboBox->currentText());
    EnableControl(type == QLatin1String("RADIO") || type == QLatin1String("CHECKBOX"));
    EnableText(type == QLatin1String("PASSWORD") || type == QLatin1String("TEXT"));
}

QString InputAttributes(TInputDlg& dlg)
{
    QString a;
    if (const QString name = dlg.NameEdit->text(); !name.isEmpty())
        a += QLatin1String(" name=") + quotedValue(name);
    if (const QString type = dlg.TypeComboBox->currentText(); !type.isEmpty())
        a += QLatin1String(" type=") + quotedValue(upperAZ(type));
    if (dlg.WidthEdit->isEnabled()) {
        if (!dlg.WidthEdit->text().isEmpty() || !dlg.HeightEdit->text().isEmpty()) {
            for (QLineEdit* box : {dlg.WidthEdit, dlg.HeightEdit})
                if (box->text().isEmpty()) box->setText(QStringLiteral("1"));
            a += QLatin1String(" size=") +
                 bareValue(dlg.WidthEdit->text() + QLatin1Char(',') + dlg.HeightEdit->text());
        }
    }
    // The longest text the field takes, for the types that offer the box.
    if (dlg.MaxEdit->isEnabled() && !dlg.MaxEdit->text().isEmpty())
        a += QLatin1String(" maxlength=") + bareValue(dlg.MaxEdit->text());
    if (dlg.CheckedCheckBox->isEnabled()) {
        if (dlg.CheckedCheckBox->isChecked()) a += QLatin1String(" checked");
        if (dlg.DisabledCheckBox->isChecked()) a += QLatin1String(" disabled");
    }
    if (dlg.ValueRadioGroup->itemIndex() >= 0)
        a += QLatin1String(" value=") + quotedValue(upperAZ(dlg.ValueRadioGroup->currentText()));
    return a;
}

void ItemInputClick(TagWriter& doc)
{
    TInputDlg* dlg = &form<TInputDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("input"), InputAttributes(*dlg), 0);
}

} // namespace vek
