/*
 * Collects the address, shape, coordinates and special setting of an image map area and writes
 * them as attributes of an area tag. values() and setValues() move an AreaValues out of and into
 * the controls, AreaAttributes turns it into text and areaValuesFrom reads it from an existing
 * tag. m_shapeTyped records whether the Shape box holds typed text or a list item; the
 * constructor's signal handlers, FormCreate and setValues keep it current. ItemAreaClick inserts a
 * new tag after OK; editAreaTag edits one.
 */
#include "dialogs/maps/AreaDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/maps/MapCommands.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

namespace vek
{
namespace
{

const QStringList kShapes = {QStringLiteral("rect"), QStringLiteral("rectangle"),
                             QStringLiteral("circ"), QStringLiteral("circle"),
                             QStringLiteral("poly"), QStringLiteral("polygon")};

// The small pictures beside the Shape and Coord lines: a few shapes, and a point on a grid.
QPixmap shapesPicture()
{
    QPixmap pm(24, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor(0x80, 0xc0, 0xff));
    p.drawRect(1, 1, 10, 8);
    p.setBrush(QColor(0xff, 0xc0, 0x60));
    p.drawEllipse(12, 8, 10, 10);
    return pm;
}

QPixmap coordsPicture()
{
    QPixmap pm(24, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(2, 18, 22, 18);
    p.drawLine(2, 2, 2, 18);
    p.setPen(QPen(QColor(0xc0, 0, 0), 2));
    p.drawLine(11, 8, 15, 8);
    p.drawLine(13, 6, 13, 10);
    return pm;
}

// The parent owns the label; the fixed size keeps the grid from stretching it past its picture.
QLabel* picture(QWidget* parent, const char* name, const QPixmap& pm)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    return l;
}

} // namespace

TAreaDialog::TAreaDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("AreaDialog"));
    setWindowTitle(QStringLiteral("Area (Map)"));

    SrcEdit = named(new QLineEdit(this), "SrcEdit");
    SrcEdit->setMinimumWidth(240);
    URLBtn = makeURLButton(this, SrcEdit);
    ShapeComboBox = makeComboBox(this, "ShapeComboBox", kShapes, true);
    CoordsEdit = named(new QLineEdit(this), "CoordsEdit");
    DefaultRadioGroup =
        new RadioGroup(QString(), {QStringLiteral("nohref"), QStringLiteral("default")}, 2, this);
    DefaultRadioGroup->setObjectName(QStringLiteral("DefaultRadioGroup"));
    Image1 = picture(this, "Image1", shapesPicture());
    Image2 = picture(this, "Image2", coordsPicture());

    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(label("&URL:", SrcEdit), 0, 0);
    grid->addWidget(SrcEdit, 0, 1);
    grid->addWidget(URLBtn, 0, 2);
    grid->addWidget(label("&Shape:", ShapeComboBox), 1, 0);
    grid->addWidget(ShapeComboBox, 1, 1);
    grid->addWidget(Image1, 1, 2);
    grid->addWidget(label("C&oord:", CoordsEdit), 2, 0);
    grid->addWidget(CoordsEdit, 2, 1);
    grid->addWidget(Image2, 2, 2);
    grid->addWidget(DefaultRadioGroup, 3, 1);
    bodyLayout()->addLayout(grid);

    // Each call puts the second control right after the first, so the pairs have to run in this
    // order to form one chain.
    setTabOrder(SrcEdit, URLBtn);
    setTabOrder(URLBtn, ShapeComboBox);
    setTabOrder(ShapeComboBox, CoordsEdit);
    setTabOrder(CoordsEdit, DefaultRadioGroup->button(0));
    setTabOrder(DefaultRadioGroup->button(0), DefaultRadioGroup->button(1));

    // The URL button's own link is replaced by this dialog's handler.
    disconnect(URLBtn, &QToolButton::clicked, nullptr, nullptr);
    // Connected after the disconnect above, which drops every receiver of the button's clicked
    // signal and would take this one too.
    connect(URLBtn, &QToolButton::clicked, this, &TAreaDialog::URLBtnClick);
    // Typing in the Shape box leaves no item chosen; picking one from the list chooses it.
    connect(ShapeComboBox->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_shapeTyped = true; });
    // Both signals come from the user's actions only, so code that sets the box, as FormCreate and
    // setValues do, has to set the flag itself.
    connect(ShapeComboBox, &QComboBox::activated, this, [this] { m_shapeTyped = false; });
    // Links from these two buttons to this dialog are removed first; otherwise one click would run
    // an earlier handler as well as the new one.
    disconnect(OKBtn, &QPushButton::clicked, this, nullptr);
    disconnect(CancelBtn, &QPushButton::clicked, this, nullptr);
    connect(OKBtn, &QPushButton::clicked, this, &TAreaDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TAreaDialog::CancelBtnClick);

    FormCreate();
}

void TAreaDialog::FormCreate()
{
    OKBtn->setText(QStringLiteral("&Ok"));
    CancelBtn->setText(QStringLiteral("&Cancel"));
    HelpBtn->setText(QStringLiteral("&Help"));
    ShapeComboBox->setCurrentIndex(0);
    m_shapeTyped = false;
}

void TAreaDialog::FormActivate()
{
    SrcEdit->setFocus();
}

void TAreaDialog::URLBtnClick()
{
    // The qualifier picks the free function; the bare name would find this member, which takes no
    // argument.
    vek::URLBtnClick(SrcEdit);
}

QString TAreaDialog::chosenShape() const
{
    // The index alone is not enough: typing in an editable combo box can leave the last picked
    // item current. With "circle" picked and then overtyped, the flag makes the result empty.
    const int index = ShapeComboBox->currentIndex();
    if (m_shapeTyped || index < 0) return QString();
    return ShapeComboBox->itemText(index);
}

AreaValues TAreaDialog::values() const
{
    return AreaValues{SrcEdit->text(), chosenShape(), CoordsEdit->text(),
                      DefaultRadioGroup->currentText()};
}

void TAreaDialog::setValues(const AreaValues& v)
{
    SrcEdit->setText(v.src);
    const int shape = ShapeComboBox->findText(v.shape);
    // An unlisted shape gives -1, which clears the box, so its text has to be put in afterwards
    // with setEditText. A tag's "default" shape is shown this way.
    ShapeComboBox->setCurrentIndex(shape);
    m_shapeTyped = shape < 0 && !v.shape.isEmpty();
    if (m_shapeTyped) ShapeComboBox->setEditText(v.shape);
    CoordsEdit->setText(v.coords);
    // Stays -1, for neither button, when v.special matches no item.
    int special = -1;
    for (int i = 0; i < DefaultRadioGroup->count(); ++i)
        if (DefaultRadioGroup->itemText(i) == v.special) special = i;
    DefaultRadioGroup->setItemIndex(special);
}

QString AreaAttributes(const AreaValues& v)
{
    const auto quoted = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
    };
    if (v.special == QLatin1String("default"))
        // The map's default area: its shape is "default" in place of the chosen one.
        return quoted("shape", QStringLiteral("default")) + quoted("href", v.src);
    // With no special choice the order is shape, coords, href; "nohref" takes the place of the
    // last two.
    QString a = quoted("shape", v.shape);
    if (v.special == QLatin1String("nohref"))
        a += QStringLiteral(" nohref");
    else
        a += quoted("coords", v.coords) + quoted("href", v.src);
    return a;
}

void ItemAreaClick(TagWriter& doc)
{
    TAreaDialog* dlg = &form<TAreaDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("area"), AreaAttributes(dlg->values()), 0);
}

AreaValues areaValuesFrom(const StartTag& tag)
{
    AreaValues v;
    v.src = tag.value(u"href");
    v.coords = tag.value(u"coords");
    v.shape = tag.value(u"shape");
    // Takes the list's own spelling, "RECT" becoming "rect", because findText in setValues
    // compares case-sensitively by default. An unlisted shape stays as written.
    for (const QString& item : kShapes)
        if (item.compare(v.shape, Qt::CaseInsensitive) == 0) v.shape = item;
    // A default shape wins over nohref when a tag has both.
    if (v.shape.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        v.special = QStringLiteral("default");
    else if (tag.has(u"nohref"))
        v.special = QStringLiteral("nohref");
    return v;
}

std::optional<EditedAttributes> editAreaTag(const StartTag& tag)
{
    return editInDialog(form<TAreaDialog>(), areaValuesFrom(tag), AreaAttributes);
}

} // namespace vek
