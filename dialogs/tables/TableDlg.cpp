/*
 * Collects a table's border, spacing, size, alignment and colours, and writes them as attributes
 * of a table element. The colours live in the widgets themselves: a click on the radio group or
 * the colour panel runs ColorsRadioGroupClick, which recolours the holder of the current item and
 * sets its chosen mark. values() copies holders and marks into TableValues, and TableAttributes
 * writes only the marked colours. FormActivate clears the marks, so a mark set before an
 * activation does not survive it. ItemTable1Click runs this path for a new tag.
 */
#include "dialogs/tables/TableDlg.h"

#include "dialogs/ComboBoxes.h"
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
    // tableValuesFrom repeats the texts of both lists, and setValues matches them exactly, so both
    // places must change together.
    AlignComboBox = makeComboBox(
        this, "AlignComboBox",
        {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")}, false);
    VAlignComboBox = makeComboBox(this, "VAlignComboBox",
                                  {QStringLiteral("top"), QStringLiteral("bottom")}, false);
    // ColorsRadioGroupClick compares these item texts literally; renaming one here alone would
    // make its clicks do nothing.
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
    // Puts a caption and its box side by side: column 0 fills grid columns 0 and 1, column 2 fills
    // 2 and 3. The buddy link lets the caption's & shortcut move the focus to the box.
    const auto addBox = [&](int row, int column, const char* caption, QWidget* box) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setBuddy(box);
        boxes->addWidget(label, row, column);
        boxes->addWidget(box, row, column + 1);
    };
    // The check box stands where the border width's caption would be, as it decides whether that
    // width is written.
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
    // Runs last because it sets the state and colours of widgets created above.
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

TableValues TTableDlg::values() const
{
    TableValues v;
    v.border = BorderCheckBox->isChecked();
    v.borderWidth = BorderEdit->text();
    v.cellPadding = CellPadEdit->text();
    v.cellSpacing = CellSpaceEdit->text();
    v.height = HeightEdit->text();
    v.width = WidthEdit->text();
    // An index of -1 means no list item is current; the empty text makes TableAttributes leave the
    // attribute out.
    v.align = AlignComboBox->currentIndex() >= 0 ? AlignComboBox->currentText() : QString();
    v.vAlign = VAlignComboBox->currentIndex() >= 0 ? VAlignComboBox->currentText() : QString();
    // Holder colours are read even when never chosen; the marks below tell which ones count.
    v.bgColor = holderColor(ColorPanel);
    v.borderColor = holderColor(BorderColorLabel);
    v.borderColorLight = holderColor(BorderColorLightLabel);
    v.borderColorDark = holderColor(BorderColorDarkLabel);
    v.bgColorChosen = BgColorChosen;
    v.borderColorChosen = BorderColorChosen;
    v.borderColorLightChosen = BorderColorLightChosen;
    v.borderColorDarkChosen = BorderColorDarkChosen;
    return v;
}

void TTableDlg::setValues(const TableValues& v)
{
    BorderCheckBox->setChecked(v.border);
    BorderEdit->setText(v.borderWidth);
    CellPadEdit->setText(v.cellPadding);
    CellSpaceEdit->setText(v.cellSpacing);
    HeightEdit->setText(v.height);
    WidthEdit->setText(v.width);
    AlignComboBox->setCurrentIndex(AlignComboBox->findText(v.align));
    VAlignComboBox->setCurrentIndex(VAlignComboBox->findText(v.vAlign));
    setHolderColor(ColorPanel, v.bgColor);
    setHolderColor(BorderColorLabel, v.borderColor);
    setHolderColor(BorderColorLightLabel, v.borderColorLight);
    setHolderColor(BorderColorDarkLabel, v.borderColorDark);
    // The marks are taken from v and not inferred from the colours, since a holder shows some
    // colour even when the tag has none.
    BgColorChosen = v.bgColorChosen;
    BorderColorChosen = v.borderColorChosen;
    BorderColorLightChosen = v.borderColorLightChosen;
    BorderColorDarkChosen = v.borderColorDarkChosen;
}

QString TableAttributes(const TableValues& v, bool colorsByName)
{
    // A colour without a name is written in hexadecimal even when names are asked for, so a
    // chosen colour is never written as an empty value.
    const auto colorText = [colorsByName](TColor c) {
        // When names are not asked for, the name stays empty and takes the same hexadecimal path.
        const QString name = colorsByName ? ColorToName(c) : QString();
        return name.isEmpty() ? ColorToHex(c) : name;
    };
    const auto bare = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + bareValue(value);
    };
    const auto quoted = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
    };
    QString a;
    // An unticked border drops the width even when the box holds one. Ticked with an empty width
    // it gives ` border` alone; with 2 in the box, the value follows after an equals sign.
    if (v.border) {
        a += QLatin1String(" border");
        if (!v.borderWidth.isEmpty()) a += QLatin1Char('=') + bareValue(v.borderWidth);
    }
    if (!v.align.isEmpty()) a += bare("align", v.align);
    if (!v.vAlign.isEmpty()) a += bare("valign", v.vAlign);
    if (!v.cellPadding.isEmpty()) a += bare("cellpadding", v.cellPadding);
    if (!v.cellSpacing.isEmpty()) a += bare("cellspacing", v.cellSpacing);
    if (!v.width.isEmpty()) a += bare("width", v.width);
    if (!v.height.isEmpty()) a += bare("height", v.height);
    // The mark decides, not the colour value, so a chosen colour that equals the start colour is
    // written too.
    if (v.bgColorChosen) a += quoted("bgcolor", colorText(v.bgColor));
    if (v.borderColorChosen) a += quoted("bordercolor", colorText(v.borderColor));
    if (v.borderColorLightChosen) a += quoted("bordercolorlight", colorText(v.borderColorLight));
    if (v.borderColorDarkChosen) a += quoted("bordercolordark", colorText(v.borderColorDark));
    return a;
}

void ItemTable1Click(TagWriter& doc)
{
    TTableDlg* dlg = &form<TTableDlg>();
    if (dlg->execute() != mrOk) return;
    // The mode is read after the dialog closes, so one changed while it was open applies to all
    // chosen colours of this tag; editTableTag reads it before the showing instead.
    const TColorTableDialog* picker = &form<TColorTableDialog>();
    doc.InsertTag(QStringLiteral("table"), TableAttributes(dlg->values(), picker->ModeSTR), 1);
}

} // namespace vek
