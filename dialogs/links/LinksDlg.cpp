/*
 * Builds the links dialog and turns its values into start tags and back. The table in
 * linksFields() ties each box to a member of LinksValues and to the attribute that carries it;
 * values(), setValues(), the attribute writers and linksValuesFrom() work through that one table.
 * Inserting runs from the dialog through values() and LinkMarkupOf() to the document, with the
 * element picked from the closing button and the filled boxes. Editing a tag takes another path:
 * linksValuesFrom() fills the dialog and LinkTagAttributes() writes the attributes, with no say
 * over the element.
 */
#include "dialogs/links/LinksDlg.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/Fields.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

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

// The same words fill the Rel and Rev lists and, through their rows in linksFields(), are matched
// against a tag's value. A word changed here therefore changes both what is offered and what is
// recognised. The list is built once, on the first call.
const QStringList& relationWords()
{
    static const QStringList words = {
        QStringLiteral("Approves"),   QStringLiteral("Banner"),      QStringLiteral("Bookmark"),
        QStringLiteral("Contents"),   QStringLiteral("Copyright"),   QStringLiteral("Embbed"),
        QStringLiteral("Glossary"),   QStringLiteral("Help"),        QStringLiteral("History"),
        QStringLiteral("Home"),       QStringLiteral("Includes"),    QStringLiteral("Index"),
        QStringLiteral("Interested"), QStringLiteral("Made"),        QStringLiteral("Next"),
        QStringLiteral("Owns"),       QStringLiteral("Parent"),      QStringLiteral("Precedes"),
        QStringLiteral("Present"),    QStringLiteral("Previous"),    QStringLiteral("Refutes"),
        QStringLiteral("Rel"),        QStringLiteral("Reply"),       QStringLiteral("Rev"),
        QStringLiteral("Search"),     QStringLiteral("StyleSheet"),  QStringLiteral("Subdocument"),
        QStringLiteral("Supercedes"), QStringLiteral("Supports"),    QStringLiteral("ToC"),
        QStringLiteral("Up"),         QStringLiteral("UseGlossary"), QStringLiteral("UseIndex"),
    };
    return words;
}

// Passed both to makeComboBox and to the Print row in linksFields(), so the items on screen and
// the items a value is matched with stay the same.
const QStringList& printItems()
{
    static const QStringList items = {QStringLiteral("Footnote"), QStringLiteral("Reference"),
                                      QStringLiteral("Section"), QStringLiteral("Sidebar"),
                                      QStringLiteral("Silent")};
    return items;
}

const QStringList& effectItems()
{
    static const QStringList items = {QStringLiteral("New"), QStringLiteral("Overlay"),
                                      QStringLiteral("Replace")};
    return items;
}

} // namespace

TLinksDlg::TLinksDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("LinksDlg"));
    setWindowTitle(QStringLiteral("Links"));

    HREFedit = named(new QLineEdit(this), "HREFedit");
    HREFedit->setMinimumWidth(300);
    URLbtn = named(new QToolButton(this), "URLbtn");
    URLbtn->setText(QStringLiteral("URL"));
    TargetEdit = named(new QLineEdit(this), "TargetEdit");
    NameEdit = named(new QLineEdit(this), "NameEdit");
    TitleEdit = named(new QLineEdit(this), "TitleEdit");
    RelComboBox = makeComboBox(this, "RelComboBox", relationWords(), true);
    RevComboBox = makeComboBox(this, "RevComboBox", relationWords(), true);
    PrintComboBox = makeComboBox(this, "PrintComboBox", printItems(), true);
    EffectsComboBox = makeComboBox(this, "EffectsComboBox", effectItems(), true);
    UrnEdit = named(new QLineEdit(this), "UrnEdit");
    MethodsEdit = named(new QLineEdit(this), "MethodsEdit");

    auto* grid = new QGridLayout;
    // Adds only the label and makes the box its buddy; the box goes into the grid by its own
    // addWidget call. The label is returned because Target's is coloured further down.
    const auto label = [this, grid](const char* text, QWidget* box, int row, int column) {
        auto* l = new QLabel(QLatin1String(text), this);
        l->setBuddy(box);
        grid->addWidget(l, row, column);
        return l;
    };
    label("Href:", HREFedit, 0, 0);
    grid->addWidget(HREFedit, 0, 1, 1, 3);
    grid->addWidget(URLbtn, 0, 4);
    QLabel* targetLabel = label("Target:", TargetEdit, 1, 0);
    grid->addWidget(TargetEdit, 1, 1, 1, 3);
    label("Name:", NameEdit, 2, 0);
    grid->addWidget(NameEdit, 2, 1, 1, 3);
    label("Title:", TitleEdit, 3, 0);
    grid->addWidget(TitleEdit, 3, 1, 1, 3);
    label("Rel:", RelComboBox, 4, 0);
    grid->addWidget(RelComboBox, 4, 1);
    label("Rev:", RevComboBox, 4, 2);
    grid->addWidget(RevComboBox, 4, 3);
    label("Print:", PrintComboBox, 5, 0);
    grid->addWidget(PrintComboBox, 5, 1);
    label("Effects:", EffectsComboBox, 5, 2);
    grid->addWidget(EffectsComboBox, 5, 3);
    label("Urn:", UrnEdit, 6, 0);
    grid->addWidget(UrnEdit, 6, 1);
    label("Methods:", MethodsEdit, 6, 2);
    grid->addWidget(MethodsEdit, 6, 3);
    // Columns 1 and 3 hold the boxes, so they share the spare width; the four upper boxes span
    // columns 1 to 3 and grow with both.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    bodyLayout()->addLayout(grid);
    setTextColor(targetLabel, clMaroon);
    setTextColor(TargetEdit, clMaroon);

    // The base dialog's OK button is the Anchor button; both closing buttons say their element.
    AnchorBtn = OKBtn;
    AnchorBtn->setObjectName(QStringLiteral("AnchorBtn"));
    // Cuts the connections from this button's click to the dialog that came with OKBtn, leaving
    // AnchorBtnClick to answer it. This must stand before the connect below, or that connection
    // would be removed as well.
    disconnect(AnchorBtn, &QPushButton::clicked, this, nullptr);
    LinkBtn = addButton(QStringLiteral("&Link"), "LinkBtn", AnchorBtn);
    connect(AnchorBtn, &QPushButton::clicked, this, &TLinksDlg::AnchorBtnClick);
    connect(LinkBtn, &QPushButton::clicked, this, &TLinksDlg::LinkBtnClick);
    connect(URLbtn, &QToolButton::clicked, this, &TLinksDlg::URLbtnClick);

    FormCreate();
}

// Called at the end of the constructor, since it writes through AnchorBtn, which has no value
// until it is pointed at OKBtn.
void TLinksDlg::FormCreate()
{
    AnchorBtn->setText(QStringLiteral("&Anchor"));
    CancelBtn->setText(QStringLiteral("Cancela"));
    HelpBtn->setText(QStringLiteral("&Help"));
    HelpBtn->setEnabled(false);
}

void TLinksDlg::FormActivate()
{
    HREFedit->setFocus();
}

// Hands the Href box to a free function whose name differs from this method's only in the capital
// B.
void TLinksDlg::URLbtnClick()
{
    vek::URLBtnClick(HREFedit);
}

void TLinksDlg::LinkBtnClick()
{
    // The kind is stored before the dialog closes, because ItemLinksClick reads it through
    // values() as soon as execute() returns.
    LinkKind = QStringLiteral("link");
    done(mrOk);
}

void TLinksDlg::AnchorBtnClick()
{
    LinkKind = QStringLiteral("a");
    done(mrOk);
}

namespace
{

// The element is the tag's own; the dialog keeps the one its closing button chose.
void readKind(const StartTag& tag, LinksValues& v)
{
    v.kind = tag.element == u"link" ? QStringLiteral("link") : QStringLiteral("a");
}

// In the order of the attribute text of a tag on the page.
const Fields<TLinksDlg, LinksValues>& linksFields()
{
    using D = TLinksDlg;
    using V = LinksValues;
    // The order of the rows is the order of the attributes written. The kind row has a reader but
    // no writer: LinkKind travels with the values, yet adds nothing to the attribute text.
    static const Fields<D, V> rows{
        field(&V::href, &D::HREFedit, quoted("href")),
        field(&V::target, &D::TargetEdit, quoted("Target")),
        field(&V::name, &D::NameEdit, quoted("name")),
        field(&V::rel, &D::RelComboBox, capitals("rel", relationWords).orAsWritten()),
        field(&V::rev, &D::RevComboBox, capitals("rev", relationWords).orAsWritten()),
        field(&V::urn, &D::UrnEdit, bare("URN")),
        field(&V::methods, &D::MethodsEdit, bare("methods")),
        field(&V::effects, &D::EffectsComboBox, capitals("effect", effectItems).orAsWritten()),
        field(&V::print, &D::PrintComboBox, capitals("print", printItems).orAsWritten()),
        // The Title box is quoted as the free text it is.
        field(&V::title, &D::TitleEdit, quoted("title")),
        field(&V::kind, &D::LinkKind, Hooks<V>{nullptr, readKind}),
    };
    return rows;
}

} // namespace

LinksValues TLinksDlg::values() const
{
    return valuesOf(*this, linksFields());
}

void TLinksDlg::setValues(const LinksValues& v)
{
    // This overwrites LinkKind too, so a link tag loaded for editing leaves "link" there until a
    // closing button sets it again.
    setValuesOf(*this, linksFields(), v);
}

// A name wins over an address. With the name "top", Anchor gives an a element whose href is
// "#top", and Link gives an a element whose name is "top"; both keep the end tag. Without a name,
// the kind itself becomes the element, and Target is written even when its box is empty.
LinkMarkup LinkMarkupOf(const LinksValues& v)
{
    LinkMarkup m;
    if (v.name.isEmpty() && v.href.isEmpty()) return m;
    if (!v.name.isEmpty()) {
        // A name makes an anchor either way; Href and Target are not used.
        m.startTag = v.kind == QLatin1String("link")
                         ? QLatin1String("a name=") + quotedValue(v.name)
                         : QLatin1String("a href=") + quotedValue(QLatin1Char('#') + v.name);
    } else {
        m.startTag = v.kind + QLatin1String(" href=") + quotedValue(v.href) +
                     QLatin1String(" Target=") + quotedValue(v.target);
        // Only a link element with an address goes without an end tag; the named branch keeps the
        // default, true, even after the Link button.
        m.endTag = v.kind != QLatin1String("link");
    }
    // The other boxes follow as their rows write them.
    LinksValues rest = v;
    // These three are settled above. Left in place, they would be written a second time by their
    // rows, and a named anchor would regain the Href and Target it drops.
    rest.href.clear();
    rest.target.clear();
    rest.name.clear();
    m.startTag += attributesOf(linksFields(), rest);
    return m;
}

QString LinkAttributes(const LinksValues& v)
{
    const QString tag = LinkMarkupOf(v).startTag;
    // The element name holds no blank, so the first one ends it. The cut keeps that blank: "a
    // href=..." gives " href=...". An empty start tag has none and gives an empty text.
    const qsizetype blank = tag.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : tag.mid(blank);
}

QString LinkTagAttributes(const LinksValues& v)
{
    return attributesOf(linksFields(), v);
}

LinksValues linksValuesFrom(const StartTag& tag)
{
    return valuesFromTag(linksFields(), tag);
}

std::optional<EditedAttributes> editLinksTag(const StartTag& tag)
{
    // The element is not changed, whichever button closed the dialog.
    return editInDialog(form<TLinksDlg>(), linksValuesFrom(tag), &LinkTagAttributes);
}

void ItemLinksClick(TagWriter& doc)
{
    TLinksDlg* dlg = &form<TLinksDlg>();
    if (dlg->execute() != mrOk) return;
    const LinkMarkup m = LinkMarkupOf(dlg->values());
    // Title, Rel and the other boxes do not count here: filled in without a name or an address,
    // they write nothing.
    if (m.startTag.isEmpty()) return;
    if (m.endTag)
        doc.InsertLink(m.startTag);
    else
        doc.InsertTag(m.startTag, QString(), 0); // the start tag alone, before the selection
}

} // namespace vek
