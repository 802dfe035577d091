/*
 * Edits the name, HTTP equivalent, content and address of a meta tag. ItemMetaClick inserts a new
 * tag and editMetaTag works on an existing one, both writing through MetaAttributes. The
 * HTTP-Equiv box needs the most care: it is editable, so its current index and its visible text
 * can disagree, and MetaValues carries both. selectedHTTPItem settles which of them counts.
 */
#include "dialogs/structure/MetaDlg.h"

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

MetaValues TMetaDlg::values() const
{
    return {NameEdit->text(), HTTPComboBox->currentIndex(), HTTPComboBox->currentText(),
            ContentEdit->text(), URLEdit->text()};
}

void TMetaDlg::setValues(const MetaValues& v)
{
    NameEdit->setText(v.name);
    // The item first: choosing it puts its text into the box, which the text then replaces.
    HTTPComboBox->setCurrentIndex(v.httpEquivIndex);
    // With index -1 no item is current, and this text is all the box shows.
    HTTPComboBox->setEditText(v.httpEquivText);
    ContentEdit->setText(v.content);
    URLEdit->setText(v.url);
}

QString selectedHTTPItem(const MetaValues& v)
{
    // Typing in the box leaves the former item current: it counts only while the text is its.
    const QString item = httpEquivItems().value(v.httpEquivIndex);
    return item == v.httpEquivText ? item : QString();
}

QString MetaAttributes(const MetaValues& v)
{
    const auto quoted = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
    };
    QString a;
    if (!v.name.isEmpty()) a += quoted("name", v.name);
    const QString http = selectedHTTPItem(v);
    if (!http.isEmpty()) a += quoted("http-equiv", http);
    if (!v.content.isEmpty()) a += quoted("content", v.content);
    if (!v.url.isEmpty()) a += quoted("URL", v.url);
    return a;
}

MetaValues metaValuesFrom(const StartTag& tag)
{
    MetaValues v;
    v.name = tag.value(u"name");
    const QString http = tag.value(u"http-equiv");
    const QString item = matchingItem(httpEquivItems(), http);
    // An empty item is not in the list, so indexOf gives -1, the mark for no item.
    v.httpEquivIndex = int(httpEquivItems().indexOf(item));
    // Takes the list's own spelling so that the exact comparison in selectedHTTPItem succeeds: a
    // tag value of EXPIRES becomes index 1 with the text "expires" and is written back in that
    // form.
    v.httpEquivText = item.isEmpty() ? http : item;
    v.content = tag.value(u"content");
    v.url = tag.value(u"url");
    return v;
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
