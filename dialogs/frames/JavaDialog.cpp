/*
 * Asks for a script's language and source address and writes or edits a script start tag. For a
 * new tag the boxes go through values() and JavaAttributes into the document; an existing tag is
 * first read by javaValuesFrom into the same JavaValues, and the same JavaAttributes builds its
 * new text.
 */
#include "dialogs/frames/JavaDialog.h"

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

    // The same word is the default of JavaValues::language, so a default JavaValues matches the
    // boxes as created; change both together.
    LangEdit = named(new QLineEdit(QStringLiteral("LiveScript"), this), "LangEdit");
    LangEdit->setMinimumWidth(240);
    SrcEdit = named(new QLineEdit(this), "SrcEdit");
    URLBtn = makeURLButton(this, SrcEdit);
    auto* langLabel = new QLabel(QStringLiteral("Language:"), this);
    langLabel->setBuddy(LangEdit);

    auto* grid = new QGridLayout;
    grid->addWidget(langLabel, 0, 0);
    grid->addWidget(LangEdit, 0, 1, 1, 2);
    addLabelledRow(grid, 1, "Src:", SrcEdit);
    grid->addWidget(URLBtn, 1, 2);
    bodyLayout()->addLayout(grid);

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

JavaValues TJavaDialog::values() const
{
    return JavaValues{LangEdit->text(), SrcEdit->text()};
}

void TJavaDialog::setValues(const JavaValues& v)
{
    LangEdit->setText(v.language);
    SrcEdit->setText(v.src);
}

// Each piece brings its own leading blank, so the text can follow the element's name directly;
// with both boxes empty it is empty.
QString JavaAttributes(const JavaValues& v)
{
    QString a;
    if (!v.language.isEmpty()) a += QStringLiteral(" language=") + quotedValue(v.language);
    if (!v.src.isEmpty()) a += QStringLiteral(" src=") + quotedValue(v.src);
    return a;
}

// Empty boxes do not stop the command: OK still inserts a script tag, without attributes.
void ItemJavaClick(TagWriter& doc)
{
    TJavaDialog* dlg = &form<TJavaDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("script"), JavaAttributes(dlg->values()), 1);
}

JavaValues javaValuesFrom(const StartTag& tag)
{
    return JavaValues{tag.value(u"language"), tag.value(u"src")};
}

std::optional<EditedAttributes> editJavaTag(const StartTag& tag)
{
    return editInDialog(form<TJavaDialog>(), javaValuesFrom(tag), JavaAttributes);
}

} // namespace vek
