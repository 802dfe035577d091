/*
 * Edits a start tag's common attributes by passing one CommonAttributeValues through three forms:
 * read from the tag, shown in the boxes, and written as attribute text. editCommonAttributes
 * leaves the order to editInDialog, which loads the boxes through setValues and builds the text
 * from values(), once as shown and once more after OK. A new attribute therefore has to be added
 * to the reading, the writing, values() and setValues alike.
 */
#include "dialogs/IdClassLanguageDialog.h"

#include "dialogs/ComboBoxes.h"
#include "dialogs/ValuesFromTag.h"
#include "dialogs/text/DialogBuild.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vek
{

namespace
{

const QStringList& dirItems()
{
    // The empty first item lets the author take a direction away again from the list, as an empty
    // text writes no dir piece.
    static const QStringList items = {QString(), QStringLiteral("ltr"), QStringLiteral("rtl")};
    return items;
}

} // namespace

QString CommonAttributes(const CommonAttributeValues& v)
{
    QString a;
    // Each piece brings its own leading space, so pieces can be joined in any combination, and
    // with all boxes empty the result is an empty text.
    const auto piece = [&a](const char* name, const QString& value, bool quoted) {
        if (value.isEmpty()) return;
        a += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') +
             (quoted ? quotedValue(value) : bareValue(value));
    };
    piece("id", v.id, false);
    piece("class", v.className, true);
    piece("lang", v.lang, false);
    piece("dir", v.dir, false);
    piece("title", v.title, true);
    piece("style", v.style, true);
    return a;
}

CommonAttributeValues commonAttributeValuesFrom(const StartTag& tag)
{
    CommonAttributeValues v;
    v.id = tag.value(u"id");
    v.className = tag.value(u"class");
    v.lang = tag.value(u"lang");
    // "RTL" on the page is loaded as "rtl", while "auto" stays as written. The new spelling alone
    // does not count as an edit, since the text as shown is also built from the loaded values.
    v.dir = itemOrValue(dirItems(), tag.value(u"dir"));
    v.title = tag.value(u"title");
    v.style = tag.value(u"style");
    return v;
}

IdClassLanguageDialog::IdClassLanguageDialog(QWidget* parent) : TStandardDlg(parent)
{
    setObjectName(QStringLiteral("IdClassLanguageDialog"));
    setWindowTitle(QStringLiteral("Id, Class & Language"));
    IdEdit = named(new QLineEdit(this), "IdEdit");
    ClassEdit = named(new QLineEdit(this), "ClassEdit");
    LangEdit = named(new QLineEdit(this), "LangEdit");
    DirComboBox = makeComboBox(this, "DirComboBox", dirItems(), true);
    TitleEdit = named(new QLineEdit(this), "TitleEdit");
    StyleEdit = named(new QLineEdit(this), "StyleEdit");
    StyleEdit->setMinimumWidth(260);

    auto* grid = new QGridLayout;
    addLabelledRow(grid, 0, "&Id:", IdEdit);
    addLabelledRow(grid, 1, "&Class:", ClassEdit);
    addLabelledRow(grid, 2, "&Language:", LangEdit);
    addLabelledRow(grid, 3, "&Direction:", DirComboBox);
    addLabelledRow(grid, 4, "&Title:", TitleEdit);
    addLabelledRow(grid, 5, "&Style:", StyleEdit);
    grid->setColumnStretch(1, 1);
    bodyLayout()->addLayout(grid);
    setTabChain({IdEdit, ClassEdit, LangEdit, DirComboBox, TitleEdit, StyleEdit, OKBtn, CancelBtn,
                 HelpBtn});
    HelpBtn->setEnabled(false);
}

void IdClassLanguageDialog::FormActivate()
{
    focusFirst(IdEdit);
}

CommonAttributeValues IdClassLanguageDialog::values() const
{
    // The order must follow the fields of CommonAttributeValues. They are all strings, so two
    // swapped entries would still compile.
    return {IdEdit->text(),    ClassEdit->text(), LangEdit->text(), DirComboBox->currentText(),
            TitleEdit->text(), StyleEdit->text()};
}

void IdClassLanguageDialog::setValues(const CommonAttributeValues& v)
{
    IdEdit->setText(v.id);
    ClassEdit->setText(v.className);
    LangEdit->setText(v.lang);
    // An item when one matches, else the text as typed.
    const int item = DirComboBox->findText(v.dir);
    // Must come before setEditText: index -1 empties the edit text, which would wipe a value such
    // as "auto". An empty direction finds item 0, the empty one.
    DirComboBox->setCurrentIndex(item);
    if (item < 0) DirComboBox->setEditText(v.dir);
    TitleEdit->setText(v.title);
    StyleEdit->setText(v.style);
}

std::optional<EditedAttributes> editCommonAttributes(const StartTag& tag)
{
    return editInDialog(form<IdClassLanguageDialog>(), commonAttributeValuesFrom(tag),
                        CommonAttributes);
}

} // namespace vek
