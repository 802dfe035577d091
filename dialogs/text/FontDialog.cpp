/*
 * Asks for a font size and colour and writes them as attributes of a font tag. The size takes two
 * values, the chosen radio item and the number in its spin box, so a pair of functions hooked into
 * the field table writes and reads them together. The colour is held by its check box, and ticking
 * that box by hand opens the picker. The dialog's result matters to the text as well: the command
 * passes it to FontAttributes, which leaves the size out unless it is mrOk.
 */
#include "dialogs/text/FontDialog.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vek
{

namespace
{

// What the size spin boxes hold.
constexpr int kSmallestSize = -10;
// Both limits also decide in readSize which sizes of a tag are accepted.
constexpr int kLargestSize = 10;

QSpinBox* makeSizeSpin(QWidget* parent, const char* name)
{
    auto* spin = named(new QSpinBox(parent), name);
    // A new QSpinBox runs from 0 to 99, so negative sizes need this range.
    spin->setRange(kSmallestSize, kLargestSize);
    spin->setValue(0);
    return spin;
}

// The dialog's fixed picture: letters growing in size.
QPixmap fontPicture()
{
    QPixmap pm(96, 64);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::darkBlue);
    QFont f = p.font();
    int x = 6;
    // Each step moves x by the letter's size plus 4, so the letters start at 6, 20 and 40, all on
    // the baseline at 48.
    for (int size : {10, 16, 24}) {
        f.setPixelSize(size);
        f.setBold(size == 24);
        p.setFont(f);
        p.drawText(x, 48, QStringLiteral("A"));
        x += size + 4;
    }
    p.setPen(Qt::gray);
    // A one-pixel outline covers one pixel more than the width and height given; without the -1
    // its right and bottom edges would fall outside the picture.
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return pm;
}

} // namespace

TFontDialog::TFontDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("FontDialog"));
    FontGroup = named(
        new RadioGroup(QStringLiteral("&Font Size"),
                       {QStringLiteral("Font Size"), QStringLiteral("Base Font Size")}, 1, this),
        "FontGroup");
    FSizeSpin = makeSizeSpin(FontGroup, "FSizeSpin");
    BaseFSizeSpin = makeSizeSpin(FontGroup, "BaseFSizeSpin");
    // Column 1 puts each spin box beside the radio item of the same row.
    FontGroup->grid()->addWidget(FSizeSpin, 0, 1);
    FontGroup->grid()->addWidget(BaseFSizeSpin, 1, 1);
    FontColorCheckBox = named(new QCheckBox(this), "FontColorCheckBox");
    FontImage = named(new QLabel(this), "FontImage");
    FontImage->setPixmap(fontPicture());

    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(FontGroup);
    left->addWidget(FontColorCheckBox);
    row->addLayout(left, 1);
    row->addWidget(FontImage, 0, Qt::AlignTop);
    bodyLayout()->addLayout(row);
    setTabChain({FontGroup->button(0), FSizeSpin, FontGroup->button(1), BaseFSizeSpin,
                 FontColorCheckBox, OKBtn, CancelBtn, HelpBtn});

    // This dialog closes through its own handlers.
    disconnect(OKBtn, &QPushButton::clicked, this, nullptr);
    disconnect(CancelBtn, &QPushButton::clicked, this, nullptr);
    // Has to come after the disconnects, which drop every clicked connection from the button to
    // this dialog and would take these handlers with them.
    connect(OKBtn, &QPushButton::clicked, this, &TFontDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TFontDialog::CancelBtnClick);
    // QCheckBox sends clicked for the user's action but not for setChecked(), whereas toggled
    // would come for both and open the picker while values are being filled in.
    connect(FontColorCheckBox, &QCheckBox::clicked, this, &TFontDialog::FontColorCheckBoxClick);
    FormCreate();
}

void TFontDialog::FormCreate()
{
    setWindowTitle(QStringLiteral("Font"));
    FontGroup->setItemText(0, QStringLiteral("Font Size:"));
    FontGroup->setItemText(1, QStringLiteral("Base Font Size:"));
    // The dialog begins with neither size chosen, so no size is written until the first item is
    // picked.
    FontGroup->setItemIndex(-1);
    FontColorCheckBox->setText(QStringLiteral("Font &Color:"));
}

void TFontDialog::FormActivate()
{
    focusFirst(FontGroup);
}

void TFontDialog::OKBtnClick()
{
    done(mrOk);
}

void TFontDialog::CancelBtnClick()
{
    done(mrCancel);
}

void TFontDialog::FontColorCheckBoxClick(bool checked)
{
    if (checked) chooseHolderColor(FontColorCheckBox);
}

namespace
{

// " size=+N" (or "-N") with "Font Size:" chosen; a size the spin box can hold ("+3", "-2", "4")
// chooses it with that value.
void writeSize(const FontValues& v, QString& out)
{
    if (v.sizeItem != 0) return;
    // The sign is put in by hand and a negative number is turned positive first: 3 becomes "+3",
    // and -2 becomes "-" followed by "2".
    const QString size = v.fontSize > 0 ? QLatin1Char('+') + QString::number(v.fontSize)
                                        : QLatin1Char('-') + QString::number(-v.fontSize);
    out += QLatin1String(" size=") + quotedValue(size);
}

void readSize(const StartTag& tag, FontValues& v)
{
    bool isNumber = false;
    const int size = tag.value(u"size").toInt(&isNumber);
    // A missing or non-numeric size fails the conversion, and one such as 12 is out of range. In
    // these cases v stays as it came, so the spin box is not handed a number it would clamp.
    if (isNumber && size >= kSmallestSize && size <= kLargestSize) {
        v.sizeItem = 0;
        v.fontSize = size;
    }
}

// In the order of the attribute text.
const Fields<TFontDialog, FontValues>& fontFields()
{
    using D = TFontDialog;
    using V = FontValues;
    static const Fields<D, V> rows{
        field(&V::sizeItem, &D::FontGroup, Hooks<V>{writeSize, readSize}),
        field(&V::fontSize, &D::FSizeSpin), // written and read with the size item
        // Checked without a click, so the picker is not offered.
        field(&V::colorChecked, &D::FontColorCheckBox),
        field(&V::color, colorOf(&D::FontColorCheckBox),
              ColorAttribute<V>{"color", &V::colorChecked}),
    };
    return rows;
}

} // namespace

FontValues TFontDialog::values() const
{
    return valuesOf(*this, fontFields());
}

void TFontDialog::setValues(const FontValues& v)
{
    setValuesOf(*this, fontFields(), v);
}

QString FontAttributes(const FontValues& v, int modalResult)
{
    // The size piece is written only after OK.
    FontValues written = v;
    // Item -1 makes writeSize return at once; the colour is not touched, and the caller's values
    // stay as they are because this is a copy.
    if (modalResult != mrOk) written.sizeItem = -1;
    return attributesOf(fontFields(), written);
}

FontValues fontValuesFrom(const StartTag& tag)
{
    return valuesFromTag(fontFields(), tag);
}

std::optional<EditedAttributes> editFontTag(const StartTag& tag)
{
    // The lambda fixes the result at mrOk, without which FontAttributes would drop the size from
    // the text.
    return editInDialog(form<TFontDialog>(), fontValuesFrom(tag),
                        [](const FontValues& v) { return FontAttributes(v, mrOk); });
}

void ItemFontClick(TagWriter& doc)
{
    TFontDialog* dlg = &form<TFontDialog>();
    // The element is written after Cancel too.
    const int result = dlg->execute();
    doc.InsertTag(QStringLiteral("font"), FontAttributes(dlg->values(), result), 1);
}

} // namespace vek
