#include "dialogs/structure/BaseDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/structure/StructureCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// An edit box's fill colour, the same whether the box is enabled or not.
void setBoxColor(QLineEdit* box, TColor color)
{
    // A palette holds separate colours for each state. Setting Base in all three stops the style's
    // own disabled colour from replacing the one the caller asked for.
    QPalette pal = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, toQColor(color));
    box->setPalette(pal);
}

} // namespace

TBaseDlg::TBaseDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("BaseDlg"));
    setWindowTitle(QStringLiteral("Base"));

    URLEdit = named(new QLineEdit(this), "URLEdit");
    URLEdit->setMinimumWidth(280);
    URLBtn = makeURLButton(this, URLEdit);

    TargetCheckBox = named(new QCheckBox(QStringLiteral("Target"), this), "TargetCheckBox");
    setTextColor(TargetCheckBox, clMaroon);
    TargetEdit = named(new QLineEdit(this), "TargetEdit");
    setTextColor(TargetEdit, clMaroon);
    TargetComboBox = named(new QComboBox(this), "TargetComboBox");
    TargetComboBox->addItems({QStringLiteral("_blank"), QStringLiteral("_self"),
                              QStringLiteral("_parent"), QStringLiteral("_top")});

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "URL:", URLEdit);
    grid->addWidget(URLBtn, 0, 2);
    grid->addWidget(TargetCheckBox, 1, 0);
    grid->addWidget(TargetEdit, 1, 1);
    grid->addWidget(TargetComboBox, 1, 2);
    bodyLayout()->addLayout(grid);

    setTabOrder(URLEdit, URLBtn);
    setTabOrder(URLBtn, TargetCheckBox);
    setTabOrder(TargetCheckBox, TargetEdit);
    setTabOrder(TargetEdit, TargetComboBox);
    setTabOrder(TargetComboBox, OKBtn);

    // Comes before the connections, so the initial state is set by the direct call in FormCreate
    // and not by signals.
    FormCreate();

    // activated reports a choice by the user and not setCurrentIndex, so preselecting an item
    // leaves TargetEdit alone. The check box uses toggled instead, because setValues relies on
    // setChecked running the handler.
    connect(TargetComboBox, &QComboBox::activated, this, &TBaseDlg::TargetComboBoxChange);
    connect(TargetCheckBox, &QCheckBox::toggled, this, &TBaseDlg::TargetCheckBoxClick);
}

void TBaseDlg::FormCreate()
{
    OKBtn->setText(QStringLiteral("&Ok"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("HelpBtn"));
    TargetComboBox->setCurrentIndex(0); // "_blank", not copied into the box
    // The check box starts clear, so this call enables the address box and disables the target
    // box.
    TargetCheckBoxClick();
}

void TBaseDlg::FormActivate()
{
    // The address box, or the target box while it is the one enabled.
    if (URLEdit->isEnabled())
        URLEdit->setFocus();
    else
        TargetEdit->setFocus();
}

void TBaseDlg::TargetComboBoxChange()
{
    // The list is just a shortcut: values() reads TargetEdit, which also accepts a frame name that
    // is not listed.
    TargetEdit->setText(TargetComboBox->currentText());
}

void TBaseDlg::TargetCheckBoxClick()
{
    const bool target = TargetCheckBox->isChecked();
    const bool address = !target || bothBoxes_;
    TargetEdit->setEnabled(target);
    URLEdit->setEnabled(address);
    setBoxColor(TargetEdit, target ? clWindow : clBtnFace);
    setBoxColor(URLEdit, address ? clWindow : clBtnFace);
}

void TBaseDlg::setBothBoxes(bool on)
{
    bothBoxes_ = on;
    TargetCheckBoxClick();
}

namespace
{

// The name a base tag gives its address: HTML's `href`, or the `URL` the dialog writes when the
// tag has that alone.
QString addressName(const StartTag& tag)
{
    return tag.has(u"url") && !tag.has(u"href") ? QStringLiteral("URL") : QStringLiteral("href");
}

void readAddress(const StartTag& tag, BaseValues& v)
{
    v.url = tag.value(addressName(tag).toLower());
}

// " Target=..." while Target is checked and its box holds text; checked when the tag has one.
void writeTarget(const BaseValues& v, QString& out)
{
    if (v.targetChecked && !v.target.isEmpty())
        out += QStringLiteral(" Target=") + quotedValue(v.target);
}

void readTarget(const StartTag& tag, BaseValues& v)
{
    v.targetChecked = tag.has(u"target");
    v.target = tag.value(u"target");
}

// The address is written by its callers, under the name each gives it.
const Fields<TBaseDlg, BaseValues>& baseFields()
{
    using D = TBaseDlg;
    using V = BaseValues;
    static const Fields<D, V> rows{
        field(&V::url, &D::URLEdit, Hooks<V>{nullptr, readAddress}),
        // Checking switches the enabled box as a click would; written and read with Target.
        field(&V::targetChecked, &D::TargetCheckBox),
        field(&V::target, &D::TargetEdit, Hooks<V>{writeTarget, readTarget}),
    };
    return rows;
}

QString addressAttribute(const QString& name, const QString& url)
{
    if (url.isEmpty()) return QString();
    return QLatin1Char(' ') + name + QLatin1Char('=') + quotedValue(url);
}

} // namespace

BaseValues TBaseDlg::values() const
{
    return valuesOf(*this, baseFields());
}

void TBaseDlg::setValues(const BaseValues& v)
{
    setValuesOf(*this, baseFields(), v);
}

QString BaseAttributes(const BaseValues& v)
{
    // The target while it is checked, else the address.
    return v.targetChecked ? attributesOf(baseFields(), v)
                           : addressAttribute(QStringLiteral("URL"), v.url);
}

QString BaseTagAttributes(const BaseValues& v, const QString& address)
{
    return addressAttribute(address, v.url) + attributesOf(baseFields(), v);
}

BaseValues baseValuesFrom(const StartTag& tag)
{
    return valuesFromTag(baseFields(), tag);
}

std::optional<EditedAttributes> editBaseTag(const StartTag& tag)
{
    TBaseDlg& dlg = form<TBaseDlg>();
    const QString address = addressName(tag);
    dlg.setBothBoxes(true);
    const std::optional<EditedAttributes> edited =
        editInDialog(dlg, baseValuesFrom(tag),
                     [&address](const BaseValues& v) { return BaseTagAttributes(v, address); });
    dlg.setBothBoxes(false);
    return edited;
}

void ItemBaseClick(TagWriter& doc)
{
    TBaseDlg* dlg = &form<TBaseDlg>();
    if (dlg->execute() != mrOk) return;
    const QString attributes = BaseAttributes(dlg->values());
    // An empty result means the chosen box held no text, and no bare base tag is inserted.
    if (!attributes.isEmpty()) doc.InsertTag(QStringLiteral("base"), attributes, 1);
}

} // namespace vek
