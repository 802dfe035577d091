/*
 * Asks for a script's language and source address and turns them into the attributes of a script
 * tag. One field table links the two boxes to JavaValues and to their attributes, and it serves
 * inserting a new tag as well as editing an existing one. Inserting runs the dialog and hands its
 * values to the document; editing starts from the values read from the tag.
 */
#include "dialogs/frames/JavaDialog.h"

#include "dialogs/Fields.h"
#include "dialogs/frames/FrameCommands.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

TJavaDialog::TJavaDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("JavaDialog"));
    setWindowTitle(QStringLiteral("Java Script"));

    // The same text as the default language in JavaValues, so a new dialog and default values
    // agree.
    LangEdit = named(new QLineEdit(QStringLiteral("LiveScript"), this), "LangEdit");
    LangEdit->setMinimumWidth(240);
    SrcEdit = named(new QLineEdit(this), "SrcEdit");
    URLBtn = makeURLButton(this, SrcEdit);
    auto* langLabel = new QLabel(QStringLiteral("Language:"), this);
    langLabel->setBuddy(LangEdit);

    auto* grid = new QGridLayout;
    grid->addWidget(langLabel, 0, 0);
    // Spans two columns because the row below needs the third for the URL button.
    grid->addWidget(LangEdit, 0, 1, 1, 2);
    addLabelledRow(grid, 1, "Src:", SrcEdit);
    grid->addWidget(URLBtn, 1, 2);
    bodyLayout()->addLayout(grid);

    // Each call places its second widget after its first, so the three calls form one chain only
    // in this order.
    setTabOrder(LangEdit, SrcEdit);
    setTabOrder(SrcEdit, URLBtn);
    setTabOrder(URLBtn, OKBtn);
    OKBtn->setText(QStringLiteral("&Ok"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("&Help"));
}

void TJavaDialog::FormActivate()
{
    LangEdit->setFocus();
}

namespace
{

// In the order of the attribute text.
const Fields<TJavaDialog, JavaValues>& javaFields()
{
    using D = TJavaDialog;
    using V = JavaValues;
    // Built on the first call and shared afterwards. A new attribute needs a JavaValues member, a
    // control and a row here; both directions follow from the row.
    static const Fields<D, V> rows{
        field(&V::language, &D::LangEdit, quoted("language")),
        field(&V::src, &D::SrcEdit, quoted("src")),
    };
    return rows;
}

} // namespace

JavaValues TJavaDialog::values() const
{
    return valuesOf(*this, javaFields());
}

void TJavaDialog::setValues(const JavaValues& v)
{
    setValuesOf(*this, javaFields(), v);
}

QString JavaAttributes(const JavaValues& v)
{
    return attributesOf(javaFields(), v);
}

void ItemJavaClick(TagWriter& doc)
{
    TJavaDialog* dlg = &form<TJavaDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("script"), JavaAttributes(dlg->values()), 1);
}

JavaValues javaValuesFrom(const StartTag& tag)
{
    return valuesFromTag(javaFields(), tag);
}

std::optional<EditedAttributes> editJavaTag(const StartTag& tag)
{
    // JavaAttributes is passed as the function that turns the dialog's values into attribute text,
    // so an edited tag is written by the same rules as a new one.
    return editInDialog(form<TJavaDialog>(), javaValuesFrom(tag), JavaAttributes);
}

} // namespace vek
