#include "dialogs/structure/MetaDlg.h"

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
    HTTPComboBox->addItems(
        {QStringLiteral("refresh"), QStringLiteral("expires"), QStringLiteral("keywords")});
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
    HTTPComboBox->setCurrentIndex(0);
} // "refresh"

void TMetaDlg::FormActivate()
{
    NameEdit->setFocus();
}

QString selectedHTTPItem(const TMetaDlg& dlg)
{
    const QComboBox* box = dlg.HTTPComboBox;
    const int index = box->currentIndex();
    // Typing in the box leaves the former item current: it counts only while the text is its.
    if (index < 0 || box->currentText() != box->itemText(index)) return QString();
    return box->itemText(index);
}

QString MetaAttributes(const TMetaDlg& dlg)
{
    const auto quoted = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
    };
    QString a;
    if (!dlg.NameEdit->text().isEmpty()) a += quoted("name", dlg.NameEdit->text());
    const QString http = selectedHTTPItem(dlg);
    if (!http.isEmpty()) a += quoted("http-equiv", http);
    if (!dlg.ContentEdit->text().isEmpty()) a += quoted("content", dlg.ContentEdit->text());
    if (!dlg.URLEdit->text().isEmpty()) a += quoted("URL", dlg.URLEdit->text());
    return a;
}

void ItemMetaClick(TagWriter& doc)
{
    TMetaDlg* dlg = &form<TMetaDlg>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("meta"), MetaAttributes(*dlg), 0);
}

} // namespace vek
