#include "dialogs/structure/DocTypeDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/structure/StructureCommands.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{

TDocTypeDlg::TDocTypeDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("DocTypeDlg"));
    DocTypeLabel = named(new QLabel(this), "DocTypeLabel");
    DocTypeEdit = named(new QLineEdit(this), "DocTypeEdit");
    DocTypeEdit->setMinimumWidth(320);
    // The buddy link lets a mnemonic in the label's text move the focus to the box.
    DocTypeLabel->setBuddy(DocTypeEdit);
    bodyLayout()->addWidget(DocTypeLabel);
    bodyLayout()->addWidget(DocTypeEdit);
    CancelBtn->setText(QStringLiteral("Cancela"));
    FormCreate();
}

void TDocTypeDlg::FormCreate()
{
    // Only the initial text: captioned replaces it, ampersand included, before a command shows the
    // dialog.
    DocTypeLabel->setText(QStringLiteral("&Document Type"));
}

void TDocTypeDlg::FormActivate()
{
    DocTypeEdit->setFocus();
}

namespace
{

using DocTypeFields = Fields<TDocTypeDlg, DocTypeValues>;

// The box as one row, under the attribute a command writes it as.
DocTypeFields boxAs(TextAttribute a)
{
    return {field(&DocTypeValues::text, &TDocTypeDlg::DocTypeEdit, a)};
}

// The box alone, as every command shows it; Document Type and Comment write it as it stands.
const DocTypeFields& boxFields()
{
    static const DocTypeFields rows = boxAs({});
    return rows;
}

const DocTypeFields& nextIdFields()
{
    static const DocTypeFields rows = boxAs(bare("N"));
    return rows;
}

const DocTypeFields& spotFields()
{
    static const DocTypeFields rows = boxAs(bare("ID"));
    return rows;
}

const DocTypeFields& styleFields()
{
    static const DocTypeFields rows = boxAs(bare("notation"));
    return rows;
}

} // namespace

DocTypeValues TDocTypeDlg::values() const
{
    return valuesOf(*this, boxFields());
}

void TDocTypeDlg::setValues(const DocTypeValues& v)
{
    setValuesOf(*this, boxFields(), v);
}

QString DocumentAttributes(const DocTypeValues& v)
{
    // No leading space, unlike the three attribute writers below, because the element name passed
    // with it already ends in "=".
    return v.text;
}

QString NextIdAttributes(const DocTypeValues& v)
{
    return attributesOf(nextIdFields(), v);
}

QString SpotAttributes(const DocTypeValues& v)
{
    return attributesOf(spotFields(), v);
}

QString StyleAttributes(const DocTypeValues& v)
{
    return attributesOf(styleFields(), v);
}

QString CommentAttributes(const DocTypeValues& v)
{
    // Supplies the closing dashes for the "!--" that ItemCommentClick passes as the element: the
    // text note becomes !--note--. No spaces are added around the text.
    return v.text + QStringLiteral("--");
}

namespace
{

// The shared dialog under a command's caption and label.
TDocTypeDlg& captioned(const QString& caption, const QString& label)
{
    TDocTypeDlg* dlg = &form<TDocTypeDlg>();
    dlg->setWindowTitle(caption);
    dlg->DocTypeLabel->setText(label);
    return *dlg;
}

// Shows the shared dialog under the command's caption and label; after OK with text in the box,
// writes element + attributes(values) with the given kind.
void oneLineCommand(TagWriter& doc, const QString& caption, const QString& label,
                    const QString& element, QString (*attributes)(const DocTypeValues&), int kind)
{
    TDocTypeDlg* dlg = &captioned(caption, label);
    if (dlg->execute() != mrOk) return;
    const DocTypeValues v = dlg->values();
    // The attribute functions do not check for empty text themselves; without this return, an
    // empty box would give a name and "=" with no value. Only a truly empty box counts, as spaces
    // are not trimmed.
    if (v.text.isEmpty()) return;
    doc.InsertTag(element, attributes(v), kind);
}

} // namespace

DocTypeValues nextIdValuesFrom(const StartTag& tag)
{
    return valuesFromTag(nextIdFields(), tag);
}

DocTypeValues spotValuesFrom(const StartTag& tag)
{
    return valuesFromTag(spotFields(), tag);
}

DocTypeValues styleValuesFrom(const StartTag& tag)
{
    return valuesFromTag(styleFields(), tag);
}

std::optional<EditedAttributes> editNextIdTag(const StartTag& tag)
{
    return editInDialog(captioned(QStringLiteral("Next Id"), QStringLiteral("Next Id")),
                        nextIdValuesFrom(tag), &NextIdAttributes);
}

std::optional<EditedAttributes> editSpotTag(const StartTag& tag)
{
    return editInDialog(captioned(QStringLiteral("Spot Id"), QStringLiteral("Spot Id")),
                        spotValuesFrom(tag), &SpotAttributes);
}

std::optional<EditedAttributes> editStyleTag(const StartTag& tag)
{
    return editInDialog(
        captioned(QStringLiteral("Style Notation"), QStringLiteral("Style Notation")),
        styleValuesFrom(tag), &StyleAttributes);
}

void ItemDocumentClick(TagWriter& doc)
{
    oneLineCommand(doc, QStringLiteral("Document Type"), QStringLiteral("Document Type"),
                   QStringLiteral("!DOCTYPE="), &DocumentAttributes, 0);
}

void ItemNextIdClick(TagWriter& doc)
{
    oneLineCommand(doc, QStringLiteral("Next Id"), QStringLiteral("Next Id"),
                   QStringLiteral("nextid"), &NextIdAttributes, 0);
}

void ItemSpotClick(TagWriter& doc)
{
    oneLineCommand(doc, QStringLiteral("Spot Id"), QStringLiteral("Spot Id"),
                   QStringLiteral("spot"), &SpotAttributes, 1);
}

void ItemStyleClick(TagWriter& doc)
{
    oneLineCommand(doc, QStringLiteral("Style Notation"), QStringLiteral("Style Notation"),
                   QStringLiteral("style"), &StyleAttributes, 0);
}

void ItemCommentClick(TagWriter& doc)
{
    oneLineCommand(doc, QStringLiteral("Coments"), QStringLiteral("Comentário"),
                   QStringLiteral("!--"), &CommentAttributes, 0);
}

} // namespace vek
