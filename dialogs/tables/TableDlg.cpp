#include "dialogs/tables/TableDlg.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "pickers/ColorTableDialog.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// The picture beside the colour group: a small table with a shaded header row.
QPixmap tablePicture()
{
    QPixmap pm(48, 36);
    pm.fill(Qt::white);
    QPainter p(&pm);
    // Filled before the lines are drawn, so the grid stays visible over the header. The lines end
    // at 47 and 35, the last pixels of a 48 by 36 picture.
    p.fillRect(QRect(0, 0, 48, 12), QColor(0, 0, 0x80));
    p.setPen(QPen(Qt::black, 1));
    for (int x : {0, 16, 32, 47})
        p.drawLine(x, 0, x, 35);
    for (int y : {0, 12, 24, 35})
        p.drawLine(0, y, 47, y);
    return pm;
}

const QStringList& alignItems()
{
    static const QStringList items{QStringLiteral("top"), QStringLiteral("middle"),
                                   QStringLiteral("bottom")};
    return items;
}

const QStringList& vAlignItems()
{
    static const QStringList items{QStringLiteral("top"), QStringLiteral("bottom")};
    return items;
}

} // namespace

TTableDlg::TTableDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("TableDlg"));
    BorderCheckBox = named(new QCheckBox(QStringLiteral("&Border"), this), "BorderCheckBox");
    BorderEdit = named(new QLineEdit(this), "BorderEdit");
    CellPadEdit = named(new QLineEdit(this), "CellPadEdit");
    CellSpaceEdit = named(new QLineEdit(this), "CellSpaceEdit");
    HeightEdit = named(new QLineEdit(this), "HeightEdit");
    WidthEdit = named(new QLineEdit(this), "WidthEdit");
    AlignComboBox = makeComboBox(this, "AlignComboBox", alignItems(), false);
    VAlignComboBox = makeComboBox(this, "VAlignComboBox", vAlignItems(), false);
    ColorsRadioGroup = named(
        new RadioGroup(QStringLiteral("&Color:"),
                       {QStringLiteral("BgColor"), QStringLiteral("BorderColor"),
                        QStringLiteral("BorderColorLight"), QStringLiteral("BorderColorDark")},
                       1, this),
        "ColorsRadioGroup");
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(tablePicture());

    ColorPanel = named(new QFrame(this), "ColorPanel");
    ColorPanel->setFrameShape(QFrame::Panel);
    ColorPanel->setFrameShadow(QFrame::Sunken);
    ColorPanel->setMinimumWidth(150);
    auto* panelLayout = new QVBoxLayout(ColorPanel);
    const auto makeColorLabel = [this, panelLayout](const char* name, const char* caption) {
        auto* label = named(new QLabel(QLatin1String(caption), ColorPanel), name);
        label->installEventFilter(this);
        panelLayout->addWidget(label);
        return label;
    };
    BGColorLabel = makeColorLabel("BGColorLabel", "BGColor");
    BorderColorLabel = makeColorLabel("BorderColorLabel", "BorderColor");
    BorderColorLightLabel = makeColorLabel("BorderColorLightLabel", "BorderColorLight");
    BorderColorDarkLabel = makeColorLabel("BorderColorDarkLabel", "BorderColorDark");
    ColorPanel->installEventFilter(this);

    auto* boxes = new QGridLayout;
    const auto addBox = [&](int row, int column, const char* caption, QWidget* box) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setBuddy(box);
        boxes->addWidget(label, row, column);
        boxes->addWidget(box, row, column + 1);
    };
    boxes->addWidget(BorderCheckBox, 0, 0);
    boxes->addWidget(BorderEdit, 0, 1);
    addBox(1, 0, "Cell&Padding:", CellPadEdit);
    addBox(2, 0, "Cell&Spacing:", CellSpaceEdit);
    addBox(0, 2, "H&eight:", HeightEdit);
    addBox(1, 2, "&Width:", WidthEdit);
    addBox(2, 2, "&Align:", AlignComboBox);
    addBox(3, 2, "&VAlign:", VAlignComboBox);
    boxes->setColumnMinimumWidth(1, 90);
    boxes->setColumnMinimumWidth(3, 90);
    boxes->setColumnStretch(1, 1);
    boxes->setColumnStretch(3, 1);
    boxes->setHorizontalSpacing(8);

    auto* colors = new QHBoxLayout;
    colors->addWidget(ColorsRadioGroup);
    colors->addWidget(Image1, 0, Qt::AlignCenter);
    colors->addWidget(ColorPanel, 1);

    bodyLayout()->addLayout(boxes);
    bodyLayout()->addLayout(colors);
    setTabChain({BorderCheckBox, BorderEdit, CellPadEdit, CellSpaceEdit, HeightEdit, WidthEdit,
                 AlignComboBox, VAlignComboBox, ColorsRadioGroup, OKBtn, CancelBtn, HelpBtn});

    connect(ColorsRadioGroup, &RadioGroup::clicked, this, &TTableDlg::ColorsRadioGroupClick);
    FormCreate();
}

void TTableDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Tabela"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setEnabled(false);
    BorderCheckBox->setChecked(true);
    // Gives each holder a start colour for values() to read; no mark is set, so these colours are
    // not written.
    setHolderColor(ColorPanel, clBtnFace);
    for (QLabel* label :
         {BGColorLabel, BorderColorLabel, BorderColorLightLabel, BorderColorDarkLabel})
        setHolderColor(label, clBlack);
}

void TTableDlg::FormActivate()
{
    // The boxes and lists are left as they were. A colour still shown from an earlier opening is
    // not written until a new choice or setValues marks it again.
    BgColorChosen = false;
    BorderColorChosen = false;
    BorderColorLightChosen = false;
    BorderColorDarkChosen = false;
    focusFirst(BorderEdit);
}

void TTableDlg::ColorsRadioGroupClick()
{
    const QString item = ColorsRadioGroup->currentText();
    QWidget* holder = nullptr;
    bool* chosen = nullptr;
    if (item == QLatin1String("BgColor")) {
        holder = ColorPanel;
        chosen = &BgColorChosen;
    } else if (item == QLatin1String("BorderColor")) {
        holder = BorderColorLabel;
        chosen = &BorderColorChosen;
    } else if (item == QLatin1String("BorderColorLight")) {
        holder = BorderColorLightLabel;
        chosen = &BorderColorLightChosen;
    } else if (item == QLatin1String("BorderColorDark")) {
        holder = BorderColorDarkLabel;
        chosen = &BorderColorDarkChosen;
    } else {
        // Reached when the current text is none of the four; holder is still null here and must
        // not be passed on.
        return;
    }
    // A false result leaves the mark alone, so a colour already chosen in this showing is still
    // written after a later attempt that returns false.
    if (chooseHolderColor(holder)) *chosen = true;
}

bool TTableDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the panel or on one of its labels acts as a click on the radio group.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ColorsRadioGroupClick();
        // Consumes the release. Otherwise a label would pass it on to ColorPanel, its parent,
        // which has the same filter, and one click would ask for a colour twice.
        return true;
    }
    return TElementDlg::eventFilter(watched, event);
}

namespace
{

// " border" when checked, with "=W" after it when its box holds a width.
void writeBorder(const TableValues& v, QString& out)
{
    if (!v.border) return;
    out += QLatin1String(" border");
    if (!v.borderWidth.isEmpty()) out += QLatin1Char('=') + bareValue(v.borderWidth);
}

void readBorder(const StartTag& tag, TableValues& v)
{
    v.border = tag.has(u"border");
    v.borderWidth = tag.value(u"border");
}

// The rows in the order of the attribute text, chosen colours by name when colorsByName (a colour
// without a name as "#RRGGBB", so a chosen colour is never written as an empty value), else as
// "#RRGGBB".
Fields<TTableDlg, TableValues> makeTableFields(bool colorsByName)
{
    using D = TTableDlg;
    using V = TableValues;
    const auto color = [colorsByName](const char* name, bool V::*chosen) {
        return ColorAttribute<V>{name, chosen, [colorsByName](TColor c, const V&) {
                                     const QString name = colorsByName ? ColorToName(c) : QString();
                                     return name.isEmpty() ? ColorToHex(c) : name;
                                 }};
    };
    return {
        field(&V::border, &D::BorderCheckBox, Hooks<V>{writeBorder, readBorder}),
        field(&V::borderWidth, &D::BorderEdit), // written and read with Border
        field(&V::align, &D::AlignComboBox, item("align", alignItems)),
        field(&V::vAlign, &D::VAlignComboBox, item("valign", vAlignItems)),
        field(&V::cellPadding, &D::CellPadEdit, bare("cellpadding")),
        field(&V::cellSpacing, &D::CellSpaceEdit, bare("cellspacing")),
        field(&V::width, &D::WidthEdit, bare("width")),
        field(&V::height, &D::HeightEdit, bare("height")),
        field(&V::bgColor, colorOf(&D::ColorPanel), color("bgcolor", &V::bgColorChosen)),
        field(&V::borderColor, colorOf(&D::BorderColorLabel),
              color("bordercolor", &V::borderColorChosen)),
        field(&V::borderColorLight, colorOf(&D::BorderColorLightLabel),
              color("bordercolorlight", &V::borderColorLightChosen)),
        field(&V::borderColorDark, colorOf(&D::BorderColorDarkLabel),
              color("bordercolordark", &V::borderColorDarkChosen)),
        // Whether each colour was chosen since the dialog was opened.
        field(&V::bgColorChosen, &D::BgColorChosen),
        field(&V::borderColorChosen, &D::BorderColorChosen),
        field(&V::borderColorLightChosen, &D::BorderColorLightChosen),
        field(&V::borderColorDarkChosen, &D::BorderColorDarkChosen),
    };
}

const Fields<TTableDlg, TableValues>& tableFields(bool colorsByName = false)
{
    static const Fields<TTableDlg, TableValues> inHex = makeTableFields(false);
    static const Fields<TTableDlg, TableValues> byName = makeTableFields(true);
    return colorsByName ? byName : inHex;
}

} // namespace

TableValues TTableDlg::values() const
{
    return valuesOf(*this, tableFields());
}

void TTableDlg::setValues(const TableValues& v)
{
    setValuesOf(*this, tableFields(), v);
}

QString TableAttributes(const TableValues& v, bool colorsByName)
{
    return attributesOf(tableFields(colorsByName), v);
}

TableValues tableValuesFrom(const StartTag& tag)
{
    return valuesFromTag(tableFields(), tag);
}

void ItemTable1Click(TagWriter& doc)
{
    TTableDlg* dlg = &form<TTableDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("table"), TableAttributes(dlg->values(), pickerChoseByName()), 1);
}

} // namespace vek
