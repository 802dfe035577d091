/*
 * Lets the author describe one area of a client-side image map and converts between the dialog's
 * controls, plain AreaValues and the tag's attribute text. The conversions share the table in
 * areaFields(), whose hooks decide together which attributes appear, because the "nohref" and
 * "default" choices change what the other fields write. The Shape box accepts typed text as well
 * as list items, and m_shapeTyped records which of the two it holds. ItemAreaClick() inserts a new
 * tag and editAreaTag() reworks an existing one, both through AreaAttributes().
 */
#include "dialogs/maps/AreaDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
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

const QStringList& shapes()
{
    // The first item is the one FormCreate() selects and equals the default shape in AreaValues,
    // so keep "rect" in front. Short and long spellings are separate items, which lets a tag
    // written with "circ" keep that form. "default" is absent because the radio group supplies it.
    static const QStringList items{QStringLiteral("rect"), QStringLiteral("rectangle"),
                                   QStringLiteral("circ"), QStringLiteral("circle"),
                                   QStringLiteral("poly"), QStringLiteral("polygon")};
    return items;
}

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
    ShapeComboBox = makeComboBox(this, "ShapeComboBox", shapes(), true);
    CoordsEdit = named(new QLineEdit(this), "CoordsEdit");
    // These captions are data as well as labels: isNoHref() and isDefault() compare the chosen
    // text with them, and readSpecial() sets the same strings. A changed caption has to be changed
    // there too.
    DefaultRadioGroup =
        new RadioGroup(QString(), {QStringLiteral("nohref"), QStringLiteral("default")}, 2, this);
    DefaultRadioGroup->setObjectName(QStringLiteral("DefaultRadioGroup"));
    Image1 = picture(this, "Image1", shapesPicture());
    Image2 = picture(this, "Image2", coordsPicture());

    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        // The buddy makes the label's mnemonic move the focus to the control, since a label takes
        // no input itself.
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

    setTabOrder(SrcEdit, URLBtn);
    setTabOrder(URLBtn, ShapeComboBox);
    setTabOrder(ShapeComboBox, CoordsEdit);
    // The radio buttons are chained one by one, continuing from CoordsEdit, so that the Tab order
    // follows the rows of the grid.
    setTabOrder(CoordsEdit, DefaultRadioGroup->button(0));
    setTabOrder(DefaultRadioGroup->button(0), DefaultRadioGroup->button(1));

    // The URL button's own link is replaced by this dialog's handler.
    disconnect(URLBtn, &QToolButton::clicked, nullptr, nullptr);
    // Must follow the disconnect above: its null receiver drops every slot on clicked, and would
    // drop this one as well.
    connect(URLBtn, &QToolButton::clicked, this, &TAreaDialog::URLBtnClick);
    // Typing in the Shape box leaves no item chosen; picking one from the list chooses it.
    connect(ShapeComboBox->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_shapeTyped = true; });
    // Both signals come only from the user, not from setCurrentIndex() or setEditText().
    // FormCreate() and setShape() therefore set the flag themselves.
    connect(ShapeComboBox, &QComboBox::activated, this, [this] { m_shapeTyped = false; });
    // The existing links from these buttons to this dialog are removed first, so that a click ends
    // the dialog through the handlers connected below and not through two slots.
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
    // The namespace qualifier is needed: without it the name finds this member function, which
    // takes no argument.
    vek::URLBtnClick(SrcEdit);
}

QString TAreaDialog::chosenShape() const
{
    const int index = ShapeComboBox->currentIndex();
    // The flag is tested along with the index because the index may still point at the item chosen
    // before typing began. After typing over "circle", for instance, it can remain 3 while no item
    // counts as chosen.
    if (m_shapeTyped || index < 0) return QString();
    return ShapeComboBox->itemText(index);
}

void TAreaDialog::setShape(QString shape)
{
    const int index = ShapeComboBox->findText(shape);
    // An unknown shape gives index -1, which clears the box, so the typed text has to be put in
    // afterwards. With "star" the flag becomes true and the box shows "star"; with an empty shape
    // the flag stays false and the box is left blank.
    ShapeComboBox->setCurrentIndex(index);
    m_shapeTyped = index < 0 && !shape.isEmpty();
    if (m_shapeTyped) ShapeComboBox->setEditText(shape);
}

namespace
{

bool isDefault(const AreaValues& v)
{
    return v.special == QLatin1String("default");
}

bool isNoHref(const AreaValues& v)
{
    return v.special == QLatin1String("nohref");
}

void addQuoted(QString& out, const char* name, const QString& value)
{
    // The leading space lets the pieces be joined in sequence and the whole text follow the tag
    // name directly.
    out += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
}

// The attribute text is ` shape="S"`, then ` coords="C" href="U"`, or ` nohref`; the map's
// default area is ` shape="default" href="U"`, its shape in place of the chosen one. Each value
// is written even when empty.
void writeShape(const AreaValues& v, QString& out)
{
    addQuoted(out, "shape", isDefault(v) ? QStringLiteral("default") : v.shape);
}

void writeCoords(const AreaValues& v, QString& out)
{
    // With shape "rect", coords "0,0,9,9" and src "a.htm", the hooks give ` shape="rect"
    // coords="0,0,9,9" href="a.htm"`. Choosing "nohref" silences both this hook and writeHref(),
    // leaving ` shape="rect" nohref`.
    if (!isDefault(v) && !isNoHref(v)) addQuoted(out, "coords", v.coords);
}

void writeNoHref(const AreaValues& v, QString& out)
{
    if (isNoHref(v)) out += QStringLiteral(" nohref");
}

void writeHref(const AreaValues& v, QString& out)
{
    if (!isNoHref(v)) addQuoted(out, "href", v.src);
}

// The radio group follows shape=default, else nohref.
void readSpecial(const StartTag& tag, AreaValues& v)
{
    // The default area is tested first, so a tag with both shape=default and nohref counts as the
    // default area. If neither is present, v.special keeps the value it came in with.
    if (tag.value(u"shape").compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        v.special = QStringLiteral("default");
    else if (tag.has(u"nohref"))
        v.special = QStringLiteral("nohref");
}

// In the order of the attribute text. A shape read from a tag is the item it names without
// regard to case, else as written.
const Fields<TAreaDialog, AreaValues>& areaFields()
{
    using D = TAreaDialog;
    using V = AreaValues;
    // The special row writes only nohref; its "default" choice is written by the shape row. A tag
    // with shape="default" also puts that word into the Shape box as typed text, so chosenShape()
    // returns empty for it, but writeShape() still writes "default" because v.special says so.
    static const Fields<D, V> rows{
        field(&V::shape, accessors(&D::chosenShape, &D::setShape),
              Hooks<V>{writeShape,
                       [](const StartTag& tag, V& v) {
                           v.shape = itemOrValue(shapes(), tag.value(u"shape"));
                       }}),
        field(&V::coords, &D::CoordsEdit,
              Hooks<V>{writeCoords,
                       [](const StartTag& tag, V& v) { v.coords = tag.value(u"coords"); }}),
        field(&V::special, &D::DefaultRadioGroup, Hooks<V>{writeNoHref, readSpecial}),
        field(&V::src, &D::SrcEdit,
              Hooks<V>{writeHref, [](const StartTag& tag, V& v) { v.src = tag.value(u"href"); }}),
    };
    return rows;
}

} // namespace

AreaValues TAreaDialog::values() const
{
    return valuesOf(*this, areaFields());
}

void TAreaDialog::setValues(const AreaValues& v)
{
    setValuesOf(*this, areaFields(), v);
}

QString AreaAttributes(const AreaValues& v)
{
    return attributesOf(areaFields(), v);
}

void ItemAreaClick(TagWriter& doc)
{
    TAreaDialog* dlg = &form<TAreaDialog>();
    // Any result other than OK leaves the document untouched.
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("area"), AreaAttributes(dlg->values()), 0);
}

AreaValues areaValuesFrom(const StartTag& tag)
{
    return valuesFromTag(areaFields(), tag);
}

std::optional<EditedAttributes> editAreaTag(const StartTag& tag)
{
    return editInDialog(form<TAreaDialog>(), areaValuesFrom(tag), AreaAttributes);
}

} // namespace vek
