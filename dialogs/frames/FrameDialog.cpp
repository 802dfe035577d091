/*
 * Runs the dialog that inserts or edits a frameset, frame or noframes element. Field tables tie
 * each control to a member of FrameValues and, where there is one, to a tag attribute, so the same
 * rows serve filling the controls, reading them back, writing attribute text and reading a tag. A
 * menu click goes from the body check through the dialog to FrameAttributes and the document; an
 * edit goes from a start tag through frameValuesFrom into the controls and back to attribute text.
 * The main radio choice decides which section is enabled and which element is written. Code that
 * changes that choice has to follow it with enableChosenSection, as setValues and the click
 * handler do.
 */
#include "dialogs/frames/FrameDialog.h"

#include "dialogs/Fields.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/frames/FrameCommands.h"
#include "pickers/MessageDialog.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "tags/Search.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vek
{

namespace
{

// The positions matter: unitOfSizes takes 0 as the unit without suffix, 1 as the "%" unit and 2 as
// the "*" unit. The texts matter as well, since withUnitSuffix compares against them and
// FrameValues stores a unit as its text.
const QStringList kUnits = {QStringLiteral("Numeric"), QStringLiteral("Percent"),
                            QStringLiteral("Relative-sized")};
const QStringList& scrollingItems()
{
    // One list both fills the combo box and backs the scrolling row in subFrameFields, so what is
    // offered and what is recognised in a tag cannot drift apart.
    static const QStringList items = {QStringLiteral("auto"), QStringLiteral("yes"),
                                      QStringLiteral("no")};
    return items;
}

// An editable box has the window colour behind it, one that cannot be edited the button face.
void setBoxColors(QWidget* box, bool editable, bool greyText = false)
{
    QPalette pal = box->palette();
    const QPalette& app = QApplication::palette();
    // Base is the background role of a line edit and Button that of a combo box, so both get the
    // same colour and the function serves either kind. No colour group is named when setting,
    // which covers the disabled state too: a disabled box shows exactly what is chosen here, with
    // black text unless greyText asks for the disabled colour.
    const QColor back = app.color(QPalette::Active, editable ? QPalette::Base : QPalette::Button);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Button, back);
    const QColor text =
        greyText ? app.color(QPalette::Disabled, QPalette::Text) : QColor(Qt::black);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    box->setPalette(pal);
}

QComboBox* makeList(const QStringList& items, const char* name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

QLineEdit* makeEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

TFrameDialog::TFrameDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("FrameDialog"));
    setWindowTitle(QStringLiteral("Frames"));

    FramesRadioGroup = named(new RadioGroup(QString(),
                                            {QStringLiteral("FrameSet"), QStringLiteral("SubFrame"),
                                             QStringLiteral("NoFrames")},
                                            1, this),
                             "FramesRadioGroup");

    FrameSetRadioGroup =
        named(new RadioGroup(QString(), {QStringLiteral("Rows:"), QStringLiteral("Cols:")}, 1,
                             FramesRadioGroup),
              "FrameSetRadioGroup");
    // The size boxes are children of the inner radio group, which is itself a child of the outer
    // one, so disabling the inner group disables the whole frameset section.
    FrameRowEdit = makeEdit("FrameRowEdit", FrameSetRadioGroup);
    FrameRowComboBox = makeList(kUnits, "FrameRowComboBox", FrameSetRadioGroup);
    FrameColEdit = makeEdit("FrameColEdit", FrameSetRadioGroup);
    FrameColComboBox = makeList(kUnits, "FrameColComboBox", FrameSetRadioGroup);
    FrameSetRadioGroup->grid()->addWidget(FrameRowEdit, 0, 1);
    FrameSetRadioGroup->grid()->addWidget(FrameRowComboBox, 0, 2);
    FrameSetRadioGroup->grid()->addWidget(FrameColEdit, 1, 1);
    FrameSetRadioGroup->grid()->addWidget(FrameColComboBox, 1, 2);

    SubFrameGroupBox = named(new QGroupBox(FramesRadioGroup), "SubFrameGroupBox");
    SrcEdit = makeEdit("SrcEdit", SubFrameGroupBox);
    NameEdit = makeEdit("NameEdit", SubFrameGroupBox);
    MarginWidthEdit = makeEdit("MarginWidthEdit", SubFrameGroupBox);
    MarginHeightEdit = makeEdit("MarginHeightEdit", SubFrameGroupBox);
    ScrollingComboBox = makeList(scrollingItems(), "ScrollingComboBox", SubFrameGroupBox);
    NoResizeCheckBox =
        named(new QCheckBox(QStringLiteral("NoResize"), SubFrameGroupBox), "NoResizeCheckBox");
    auto* sub = new QGridLayout(SubFrameGroupBox);
    const struct {
        const char* label;
        QWidget* box;
    } rows[] = {{"SRC:", SrcEdit},
                {"Name:", NameEdit},
                {"MarginWidth:", MarginWidthEdit},
                {"MarginHeight:", MarginHeightEdit},
                {"Scrolling:", ScrollingComboBox}};
    // The row counter is used again after the loop: five labelled boxes take rows 0 to 4, which
    // leaves r at 5 for the NoResize box.
    int r = 0;
    for (const auto& row : rows) {
        auto* l = new QLabel(QLatin1String(row.label), SubFrameGroupBox);
        l->setBuddy(row.box);
        // The labels are kept because EnableSubFrame greys them one by one; the group box around
        // them is not disabled itself.
        subFrameLabels_ << l;
        sub->addWidget(l, r, 0);
        sub->addWidget(row.box, r, 1);
        ++r;
    }
    sub->addWidget(NoResizeCheckBox, r, 1);

    FramesRadioGroup->grid()->addWidget(FrameSetRadioGroup, 0, 1);
    FramesRadioGroup->grid()->addWidget(SubFrameGroupBox, 1, 1);
    FramesRadioGroup->grid()->setColumnStretch(1, 1);
    for (int i = 0; i < 3; ++i)
        FramesRadioGroup->grid()->setAlignment(FramesRadioGroup->button(i), Qt::AlignTop);
    bodyLayout()->addWidget(FramesRadioGroup);

    OKBtn->setText(QStringLiteral("&Ok"));
    CancelBtn->setText(QStringLiteral("&Cancel"));
    HelpBtn->setText(QStringLiteral("HelpBtn"));

    // Both choices must be set before FormCreate, because EnableFrameSet reads the Rows/Cols
    // choice to decide which line is enabled.
    FramesRadioGroup->setItemIndex(0);
    FrameSetRadioGroup->setItemIndex(0);
    FormCreate();

    // Connected last, so the starting selections made above do not run the handlers, which move
    // the focus or add suffixes to the size boxes.
    connect(FramesRadioGroup, &RadioGroup::clicked, this, &TFrameDialog::FramesRadioGroupClick);
    connect(FrameSetRadioGroup, &RadioGroup::clicked, this, &TFrameDialog::FrameSetRadioGroupClick);
    connect(FrameRowComboBox, &QComboBox::currentIndexChanged, this,
            &TFrameDialog::FrameRowComboBoxChange);
    connect(FrameColComboBox, &QComboBox::currentIndexChanged, this,
            &TFrameDialog::FrameColComboBoxChange);
}

void TFrameDialog::FormCreate()
{
    FrameRowComboBox->setCurrentIndex(0);
    FrameColComboBox->setCurrentIndex(0);
    ScrollingComboBox->setCurrentIndex(0);
    EnableFrameSet(true);
    EnableSubFrame(false);
}

void TFrameDialog::FormActivate()
{
    // The focus follows the selected radio items: the line in use for a frameset, the source box
    // for a frame. NoFrames has no boxes of its own, so the OK button takes it.
    switch (FramesRadioGroup->itemIndex()) {
    case 0:
        (FrameSetRadioGroup->itemIndex() == 1 ? FrameColEdit : FrameRowEdit)->setFocus();
        break;
    case 1:
        SrcEdit->setFocus();
        break;
    default:
        OKBtn->setFocus();
        break;
    }
}

// Works in two steps: the whole section is switched first, then, if it is on, the line that is not
// chosen is switched off again. With Cols chosen, for example, all four boxes are enabled and then
// the Rows edit and its unit list are disabled.
void TFrameDialog::EnableFrameSet(bool enabled)
{
    FrameSetRadioGroup->setEnabled(enabled);
    for (QWidget* w :
         {static_cast<QWidget*>(FrameRowEdit), static_cast<QWidget*>(FrameColEdit),
          static_cast<QWidget*>(FrameRowComboBox), static_cast<QWidget*>(FrameColComboBox)})
        w->setEnabled(enabled);
    // A disabled section keeps the colours it last had; they are worked out again the next time it
    // is enabled.
    if (!enabled) return;
    // Anything but index 1 counts as rows, including no selection, so one line is usable whenever
    // the section is enabled.
    const bool rows = FrameSetRadioGroup->itemIndex() != 1;
    FrameRowEdit->setEnabled(rows);
    FrameRowComboBox->setEnabled(rows);
    FrameColEdit->setEnabled(!rows);
    FrameColComboBox->setEnabled(!rows);
    setBoxColors(FrameRowEdit, rows, !rows);
    setBoxColors(FrameRowComboBox, rows);
    setBoxColors(FrameColEdit, !rows, rows);
    setBoxColors(FrameColComboBox, !rows);
}

void TFrameDialog::EnableSubFrame(bool enabled)
{
    for (QLabel* l : subFrameLabels_)
        l->setEnabled(enabled);
    // The edits are recoloured in both directions, unlike those of the frameset section, which are
    // recoloured only on enabling.
    for (QLineEdit* e : {SrcEdit, NameEdit, MarginWidthEdit, MarginHeightEdit}) {
        e->setEnabled(enabled);
        setBoxColors(e, enabled);
    }
    ScrollingComboBox->setEnabled(enabled);
    NoResizeCheckBox->setEnabled(enabled);
}

void TFrameDialog::enableChosenSection()
{
    // Every branch states both sections, so the result does not depend on what was chosen before.
    // The default branch takes NoFrames and also the case of no selection.
    switch (FramesRadioGroup->itemIndex()) {
    case 0:
        EnableFrameSet(true);
        EnableSubFrame(false);
        break;
    case 1:
        EnableFrameSet(false);
        EnableSubFrame(true);
        break;
    default:
        EnableFrameSet(false);
        EnableSubFrame(false);
        EnableNoFrames(true);
        break;
    }
}

void TFrameDialog::FramesRadioGroupClick()
{
    // The sections have to be switched before the focus moves, since a disabled widget does not
    // accept focus and the test below asks which size line has just been enabled. Choosing
    // NoFrames leaves the focus where it is.
    enableChosenSection();
    if (FramesRadioGroup->itemIndex() == 0)
        (FrameRowEdit->isEnabled() ? FrameRowEdit : FrameColEdit)->setFocus();
    else if (FramesRadioGroup->itemIndex() == 1)
        SrcEdit->setFocus();
}

void TFrameDialog::FrameSetRadioGroupClick()
{
    // Passing true is right here because this group can only be clicked while the frameset section
    // is enabled; the call swaps the usable line and its colours.
    EnableFrameSet(true);
}

// Copies the text and puts the suffix in front of each comma, then once after the last size, as no
// comma follows that one. "1,2,3" with "Relative-sized" becomes "1*,2*,3*". Numeric, or any
// unknown unit, returns the text unchanged and so does not remove suffixes already there.
QString withUnitSuffix(const QString& sizes, const QString& unit)
{
    QString suffix;
    if (unit == QLatin1String("Percent"))
        suffix = QStringLiteral("%");
    else if (unit == QLatin1String("Relative-sized"))
        suffix = QStringLiteral("*");
    else
        return sizes;
    QString out;
    for (QChar c : sizes) {
        if (c == QLatin1Char(',')) out += suffix;
        out += c;
    }
    return out + suffix;
}

void TFrameDialog::FrameRowComboBoxChange()
{
    // The suffix is put into the box's text rather than added when the tag is written: writeSizes
    // uses the text alone and never looks at the unit.
    FrameRowEdit->setText(withUnitSuffix(FrameRowEdit->text(), FrameRowComboBox->currentText()));
}

void TFrameDialog::FrameColComboBoxChange()
{
    FrameColEdit->setText(withUnitSuffix(FrameColEdit->text(), FrameColComboBox->currentText()));
}

namespace
{

// The unit whose suffix ends every size of the list; "Numeric" when none does.
QString unitOfSizes(const QString& sizes)
{
    if (sizes.isEmpty()) return kUnits.at(0);
    // A suffix has to end every entry to count. "10%,20%" gives Percent, while "10%,20*" or
    // "10%,200" fails both tests and gives Numeric. A trailing comma leaves an empty last entry,
    // which also gives Numeric.
    const QStringList each = sizes.split(QLatin1Char(','));
    for (const auto& [unit, suffix] : {std::pair{kUnits.at(1), u'%'}, {kUnits.at(2), u'*'}})
        if (std::all_of(each.begin(), each.end(),
                        [end = suffix](const QString& size) { return size.endsWith(end); }))
            return unit;
    return kUnits.at(0);
}

// The frameset's one attribute: " cols=..." with Cols chosen, else " rows=...", even empty.
void writeSizes(const FrameValues& v, QString& out)
{
    // Only the chosen line reaches the markup; sizes typed in the other one stay in the dialog.
    // Any choice other than "Cols:" writes rows.
    const bool cols = v.frameSet == QLatin1String("Cols:");
    out += QLatin1String(cols ? " cols=" : " rows=") + quotedValue(cols ? v.cols : v.rows);
}

// The sizes fill both lines, Cols chosen when the tag has cols but no rows; a unit is chosen
// when every size ends in its suffix.
void readSizes(const StartTag& tag, FrameValues& v)
{
    v.rows = tag.value(u"rows");
    v.cols = tag.value(u"cols");
    v.rowUnit = unitOfSizes(v.rows);
    v.colUnit = unitOfSizes(v.cols);
    // With both attributes present, or neither, the choice keeps the value v came in with, which
    // is "Rows:" in a default FrameValues.
    if (tag.has(u"cols") && !tag.has(u"rows")) v.frameSet = QStringLiteral("Cols:");
}

// Each section's rows write and read its element's attributes.
const Fields<TFrameDialog, FrameValues>& frameSetFields()
{
    using D = TFrameDialog;
    using V = FrameValues;
    // The first row's hooks handle all five members, which is why the others carry no attribute of
    // their own and serve only to move values to and from the controls.
    static const Fields<D, V> rows{
        field(&V::frameSet, &D::FrameSetRadioGroup, Hooks<V>{writeSizes, readSizes}),
        // Written and read with the choice.
        field(&V::rowUnit, &D::FrameRowComboBox),
        field(&V::rows, &D::FrameRowEdit),
        field(&V::colUnit, &D::FrameColComboBox),
        field(&V::cols, &D::FrameColEdit),
    };
    return rows;
}

const Fields<TFrameDialog, FrameValues>& subFrameFields()
{
    using D = TFrameDialog;
    using V = FrameValues;
    static const Fields<D, V> rows{
        field(&V::src, &D::SrcEdit, quoted("src")),
        field(&V::name, &D::NameEdit, quoted("name")),
        field(&V::marginWidth, &D::MarginWidthEdit, quoted("marginwidth")),
        field(&V::marginHeight, &D::MarginHeightEdit, quoted("marginheight")),
        // A value the list does not offer leaves nothing chosen, so it is not written.
        field(&V::scrolling, &D::ScrollingComboBox,
              item("scrolling", scrollingItems, true).byDefault("auto")),
        field(&V::noResize, &D::NoResizeCheckBox, flag("noresize")),
    };
    return rows;
}

// The whole dialog: the element chosen, then both sections.
const Fields<TFrameDialog, FrameValues>& frameFields()
{
    using D = TFrameDialog;
    using V = FrameValues;
    static const Fields<D, V> rows = [] {
        // The main choice has no attribute because it selects the element's name, which
        // FrameAttributes works out. This joined table is for moving values between controls and
        // FrameValues; attribute text is built from one section's table, so a frame never gets a
        // frameset's sizes.
        Fields<D, V> all{field(&V::frames, &D::FramesRadioGroup)};
        all.insert(all.end(), frameSetFields().begin(), frameSetFields().end());
        all.insert(all.end(), subFrameFields().begin(), subFrameFields().end());
        return all;
    }();
    return rows;
}

} // namespace

FrameValues TFrameDialog::values() const
{
    return valuesOf(*this, frameFields());
}

void TFrameDialog::setValues(const FrameValues& v)
{
    {
        // Choosing a unit here is no author's change: the sizes stay as given.
        const QSignalBlocker rowUnit(FrameRowComboBox);
        // A unit change let through would run the combo box handlers, which rewrite the text of
        // the size boxes in the middle of the load.
        const QSignalBlocker colUnit(FrameColComboBox);
        setValuesOf(*this, frameFields(), v);
    }
    // Done once all controls are set, since it reads both the main choice and the Rows/Cols
    // choice.
    enableChosenSection();
}

FrameMarkup FrameAttributes(const FrameValues& v)
{
    // The text of the main choice selects both the element and the table its attributes come from.
    // Any text but the first two gives noframes, with empty attribute text.
    if (v.frames == QLatin1String("FrameSet"))
        return {QStringLiteral("frameset"), attributesOf(frameSetFields(), v), 1};
    if (v.frames == QLatin1String("SubFrame"))
        return {QStringLiteral("frame"), attributesOf(subFrameFields(), v), 0};
    return {QStringLiteral("noframes"), QString(), 1};
}

FrameValues frameValuesFrom(const StartTag& tag)
{
    // A frame starts from values with SubFrame chosen, because the default main choice is
    // FrameSet. Other elements are read with the frameset table and keep that default.
    if (tag.element != QLatin1String("frame")) return valuesFromTag(frameSetFields(), tag);
    FrameValues v;
    v.frames = QStringLiteral("SubFrame");
    return valuesFromTag(subFrameFields(), tag, v);
}

namespace
{
// The name of the first BODY start tag, as a match in bytes.
SearchMatch findBodyStartTag(QByteArrayView text)
{
    SearchOptions o;
    for (qsizetype from = 0;;) {
        const SearchMatch m = SearchBuf(text, from, 0, QStringLiteral("<body"), o);
        if (!m) return m;
        // A match that reaches the end of the text has no next character, so a blank stands in for
        // it and the tag counts.
        const char next = m.end < text.size() ? text[m.end] : ' ';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '\f' ||
            next == '/' || next == '>')
            return SearchMatch{m.start + 1, m.end};
        // Moving one byte past the start of the rejected hit keeps the loop advancing, so it ends
        // when no hit is left.
        from = m.start + 1;
    }
}
} // namespace

void ItemFrameClick(TagWriter& doc)
{
    // A document with a BODY start tag cannot take frames: the text is searched for "<body"
    // without regard to case, followed by a blank, "/", ">" or the end (so not "<tbody>" or the
    // word in running text), and the element's name stays selected for the author to see.
    TMemo& memo = *doc.memo();
    // The bytes need a name of their own because the view passed to the search does not own them.
    const QByteArray text = memo.utf8Text();
    const SearchMatch body = findBodyStartTag(QByteArrayView(text));
    if (body) {
        // The match is in UTF-8 bytes while the selection takes memo positions. The two differ
        // after any non-ASCII text, where one character takes several bytes, so both ends are
        // converted.
        const int from = memo.positionFromUtf8(body.start);
        memo.setSelection(from, memo.positionFromUtf8(body.end));
        memo.ensureCaretVisible();
        form<TMessageDialog>().notice(
            QStringLiteral("BODY Tag found. Cannot run FRAME whith a BODY TAG. "
                           "Remove BODY tag and try again"));
        return;
    }
    TFrameDialog* dlg = &form<TFrameDialog>();
    // Any result but OK leaves the document as it was.
    if (dlg->execute() != mrOk) return;
    const FrameMarkup m = FrameAttributes(dlg->values());
    doc.InsertTag(m.element, m.attributes, m.kind);
}

std::optional<EditedAttributes> editFrameTag(const StartTag& tag)
{
    TFrameDialog& dlg = form<TFrameDialog>();
    // What the dialog held before is put back at the end, so editing a tag does not change what
    // the next insertion starts with.
    const FrameValues kept = dlg.values();
    const FrameValues loaded = frameValuesFrom(tag);
    // Loaded before the activation step too, so the focus goes to the tag's own section; the
    // other main choices are greyed, as their markup would not fit the element on the page.
    dlg.setValues(loaded);
    const int own = dlg.FramesRadioGroup->indexOf(loaded.frames);
    for (int i = 0; i < dlg.FramesRadioGroup->count(); ++i)
        dlg.FramesRadioGroup->button(i)->setEnabled(i == own);
    // The main choice is set back to that of the tag before the markup is built, so the attributes
    // always belong to the element being edited. The function takes its values by copy and may
    // change them freely.
    auto out = editInDialog(dlg, loaded, [&loaded](FrameValues v) {
        v.frames = loaded.frames;
        return FrameAttributes(v).attributes;
    });
    // The buttons are enabled again whatever the outcome of the edit, as ItemFrameClick needs all
    // the choices.
    for (int i = 0; i < dlg.FramesRadioGroup->count(); ++i)
        dlg.FramesRadioGroup->button(i)->setEnabled(true);
    dlg.setValues(kept);
    return out;
}

} // namespace vek
