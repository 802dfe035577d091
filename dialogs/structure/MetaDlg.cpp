#include "dialogs/structure/MetaDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/structure/StructureCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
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

// The combo box is filled from this list in this order, so an index from the box is also an index
// into the list; selectedHTTPItem and metaValuesFrom rely on that.
const QStringList& httpEquivItems()
{
    static const QStringList items{QStringLiteral("refresh"), QStringLiteral("expires"),
                                   QStringLiteral("keywords")};
    return items;
}

} // namespace

TMetaDlg::TMetaDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("MetaDlg"));
    setWindowTitle(QStringLiteral("Meta"));

    NameEdit = named(new QLineEdit(this), "NameEdit");
    NameEdit->setMinimumWidth(260);
    HTTPComboBox = named(new QComboBox(this), "HTTPComboBox");
    HTTPComboBox->setEditable(true);
    // Typed text is never written, so it never joins the list either.
    HTTPComboBox->setInsertPolicy(QComboBox::NoInsert);
    HTTPComboBox->addItems(httpEquivItems());
    ContentEdit = named(new QLineEdit(this), "ContentEdit");
    URLEdit = named(new QLineEdit(this), "URLEdit");
    URLBtn = makeURLButton(this, URLEdit);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    addRow(QStringLiteral("Name:"), NameEdit);
    addRow(QStringLiteral(" HTTP-Equiv:"), HTTPComboBox);
    addRow(QStringLiteral("Contents:"), ContentEdit);
    addRow(QStringLiteral("URL:"), URLEdit);
    grid->addWidget(URLBtn, row - 1, 2);
    bodyLayout()->addLayout(grid);

    setTabOrder(NameEdit, HTTPComboBox);
    setTabOrder(HTTPComboBox, ContentEdit);
    setTabOrder(ContentEdit, URLEdit);
    setTabOrder(URLEdit, URLBtn);
    setTabOrder(URLBtn, OKBtn);
    CancelBtn->setText(QStringLiteral("Cancela"));
    FormCreate();
}

void TMetaDlg::FormCreate()
{
    // With "refresh" preselected, pressing OK in an untouched new dialog writes
    // http-equiv="refresh".
    HTTPComboBox->setCurrentIndex(0);
} // "refresh"

void TMetaDlg::FormActivate()
{
    NameEdit->setFocus();
}

QString selectedHTTPItem(const MetaValues& v)
{
    // Typing in the box leaves the former item current: it counts only while the text is its.
    const QString item = httpEquivItems().value(v.httpEquivIndex);
    return item == v.httpEquivText ? item : QString();
}

namespace
{

// " http-equiv=I" while the box shows the current item's text; a value that names an item
// chooses it, and any other value is shown as typed.
void writeHttpEquiv(const MetaValues& v, QString& out)
{
    const QString http = selectedHTTPItem(v);
    if (!http.isEmpty()) out += QLatin1String(" http-equiv=") + quotedValue(http);
}

void readHttpEquiv(const StartTag& tag, MetaValues& v)
{
    const QString http = tag.value(u"http-equiv");
    const QString item = matchingItem(httpEquivItems(), http);
    v.httpEquivIndex = int(httpEquivItems().indexOf(item));
    v.httpEquivText = item.isEmpty() ? http : item;
}

// In the order of the attribute text.
const Fields<TMetaDlg, MetaValues>& metaFields()
{
    using D = TMetaDlg;
    using V = MetaValues;
    static const Fields<D, V> rows{
        field(&V::name, &D::NameEdit, quoted("name")),
        // The item first: choosing it puts its text into the box, which the text then replaces.
        field(&V::httpEquivIndex, &D::HTTPComboBox, Hooks<V>{writeHttpEquiv, readHttpEquiv}),
        field(&V::httpEquivText, &D::HTTPComboBox), // written and read with the item
        field(&V::content, &D::ContentEdit, quoted("content")),
        field(&V::url, &D::URLEdit, quoted("URL")),
    };
    return rows;
}

} // namespace

MetaValues TMetaDlg::values() const
{
    return valuesOf(*this, metaFields());
}

void TMetaDlg::setValues(const MetaValues& v)
{
    setValuesOf(*this, metaFields(), v);
}

QString MetaAttributes(const MetaValues& v)
{
    return attributesOf(metaFields(), v);
}

MetaValues metaValuesFrom(const StartTag& tag)
{
    return valuesFromTag(metaFields(), tag);
}

std::optional<EditedAttributes> editMetaTag(const StartTag& tag)
{
    return editInDialog(form<TMetaDlg>(), metaValuesFrom(tag), &MetaAttributes);
}

void ItemMetaClick(TagWriter& doc)
{
    TMetaDlg* dlg = &form<TMetaDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("meta"), MetaAttributes(dlg->values()), 0);
}

} // namespace vek
