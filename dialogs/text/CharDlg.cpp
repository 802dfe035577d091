/*
 * Offers 88 characters as radio buttons and inserts the entity of the chosen one. One constant
 * table drives it all: the constructor fills the button texts and a hidden list of names from it
 * in a single pass, and CharEntity indexes it with the number of the chosen button. The order of
 * the table is therefore what charIndex means, and buttons, names and table have to stay in step.
 * The field table only carries that index between control and value; the text is built separately.
 */
#include "dialogs/text/CharDlg.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/text/DialogBuild.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Forms.h"
#include "tags/TagWriter.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace vek
{

namespace
{

// One UTF-16 unit is enough for each character, the highest in the table being U+2122. The size of
// the array is written out: a new row does not compile until the size is raised, and a row removed
// without lowering it leaves a last entry with a null name.
struct SpecialChar {
    char16_t shown;
    // The bare name; the ampersand and semicolon are added where it is used.
    const char* entity;
};

// In the order of the dialog. Each shows the character its entity stands for, except "brvbar",
// shown as a plain vertical bar.
constexpr std::array<SpecialChar, 88> kSpecialChars{{
    {u'\u00C6', "AElig"},  {u'\u00C1', "Aacute"}, {u'\u00C2', "Acirc"},  {u'\u00C0', "Agrave"},
    {u'\u00C5', "Aring"},  {u'\u00C3', "Atilde"}, {u'\u00C4', "Auml"},   {u'\u00C7', "Ccedil"},
    {u'\u00D0', "ETH"},    {u'\u00C9', "Eacute"}, {u'\u00CA', "Ecirc"},  {u'\u00C8', "Egrave"},
    {u'\u00CB', "Euml"},   {u'\u00CD', "Iacute"}, {u'\u00CE', "Icirc"},  {u'\u00CC', "Igrave"},
    {u'\u00CF', "Iuml"},   {u'\u00D1', "Ntilde"}, {u'\u00D3', "Oacute"}, {u'\u00D4', "Ocirc"},
    {u'\u00D2', "Ograve"}, {u'\u00D8', "Oslash"}, {u'\u00D5', "Otilde"}, {u'\u00D6', "Ouml"},
    {u'\u00DE', "THORN"},  {u'\u00DA', "Uacute"}, {u'\u00DB', "Ucirc"},  {u'\u00D9', "Ugrave"},
    {u'\u00DC', "Uuml"},   {u'\u00DD', "Yacute"}, {u'\u00E1', "aacute"}, {u'\u00E2', "acirc"},
    {u'\u00E6', "aelig"},  {u'\u00E0', "agrave"}, {u'\u00E5', "aring"},  {u'\u00E3', "atilde"},
    {u'\u00E4', "auml"},   {u'|', "brvbar"},      {u'\u00E7', "ccedil"}, {u'\u00A2', "cent"},
    {u'\u00A9', "copy"},   {u'\u00E9', "eacute"}, {u'\u00EA', "ecirc"},  {u'\u00E8', "egrave"},
    {u'\u00F0', "eth"},    {u'\u00EB', "euml"},   {u'\u00BD', "frac12"}, {u'\u00BC', "frac14"},
    {u'\u00BE', "frac34"}, {u'>', "gt"},          {u'\u00ED', "iacute"}, {u'\u00EE', "icirc"},
    {u'\u00A1', "iexcl"},  {u'\u00EC', "igrave"}, {u'\u00BF', "iquest"}, {u'\u00EF', "iuml"},
    {u'\u00AB', "laquo"},  {u'<', "lt"},          {u'\u00B5', "micro"},  {u'\u00B7', "middot"},
    {u'\u00AC', "not"},    {u'\u00F1', "ntilde"}, {u'\u00F3', "oacute"}, {u'\u00F4', "ocirc"},
    {u'\u00F2', "ograve"}, {u'\u00F8', "oslash"}, {u'\u00F5', "otilde"}, {u'\u00F6', "ouml"},
    {u'\u00B6', "para"},   {u'\u00B1', "plusmn"}, {u'\u00A3', "pound"},  {u'\u00BB', "raquo"},
    {u'\u00AE', "reg"},    {u'\u00A7', "sect"},   {u'\u00AD', "shy"},    {u'\u00B9', "sup1"},
    {u'\u00B2', "sup2"},   {u'\u00B3', "sup3"},   {u'\u00DF', "szlig"},  {u'\u00FE', "thorn"},
    {u'\u2122', "trade"},  {u'\u00FA', "uacute"}, {u'\u00FB', "ucirc"},  {u'\u00F9', "ugrave"},
    {u'\u00FC', "uuml"},   {u'\u00FD', "yacute"}, {u'\u00A5', "yen"},    {u'&', "amp"},
}};

} // namespace

TCharDlg::TCharDlg(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("CharDlg"));
    QStringList shown;
    CharListBox = named(new QListWidget(this), "CharListBox");
    for (const SpecialChar& c : kSpecialChars) {
        shown.append(QString(QChar(c.shown)));
        CharListBox->addItem(QLatin1String(c.entity));
    }
    CharListBox->hide();
    CharRadioGroup = named(new RadioGroup(QString(), shown, 10, this), "CharRadioGroup");
    // Needs both the buttons and the filled list, since button i takes its tool tip from list row
    // i: the first gets AElig between an ampersand and a semicolon.
    for (int i = 0; i < CharRadioGroup->count(); ++i)
        CharRadioGroup->button(i)->setToolTip(QLatin1Char('&') + CharListBox->item(i)->text() +
                                              QLatin1Char(';'));
    bodyLayout()->addWidget(CharRadioGroup);
    setTabChain({CharRadioGroup, OKBtn, CancelBtn, HelpBtn});
    // Has to follow the creation of CharRadioGroup, whose title it sets.
    FormCreate();
}

void TCharDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Special characters"));
    CharRadioGroup->setTitle(QStringLiteral("&Special characters"));
    CancelBtn->setText(QStringLiteral("Cancela"));
}

void TCharDlg::FormActivate()
{
    focusFirst(CharRadioGroup);
}

namespace
{

const Fields<TCharDlg, CharValues>& charFields()
{
    static const Fields<TCharDlg, CharValues> rows{
        field(&CharValues::charIndex, &TCharDlg::CharRadioGroup),
    };
    return rows;
}

} // namespace

CharValues TCharDlg::values() const
{
    return valuesOf(*this, charFields());
}

void TCharDlg::setValues(const CharValues& v)
{
    setValuesOf(*this, charFields(), v);
}

// Index 0 gives the entity AElig and 87, the last, gives amp. An index of -1 (nothing chosen) or
// of 88 and more gives an empty string instead of a read outside the table.
QString CharEntity(const CharValues& v)
{
    // The same table fills CharListBox, row for row.
    if (v.charIndex < 0 || v.charIndex >= int(kSpecialChars.size())) return QString();
    return QLatin1Char('&') + QLatin1String(kSpecialChars[size_t(v.charIndex)].entity) +
           QLatin1Char(';');
}

void ItemSpecialCClick(TagWriter& doc)
{
    TCharDlg* dlg = &form<TCharDlg>();
    if (dlg->execute() != mrOk) return;
    const QString entity = CharEntity(dlg->values());
    // OK with nothing chosen inserts nothing. The entity goes in the place of the tag name, with
    // empty attributes.
    if (!entity.isEmpty()) doc.InsertTag(entity, QString(), 3);
}

} // namespace vek
