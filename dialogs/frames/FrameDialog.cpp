#include "dialogs/frames/FrameDialog.h"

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

const QStringList kUnits = {QStringLiteral("Numeric"), QStringLiteral("Percent"),
                            QStringLiteral("Relative-sized")};
const QStringList kScrolling = {QStringLiteral("auto"), QStringLiteral("yes"),
                                QStringLiteral("no")};

// An editable box has the window colour behind it, one that cannot be edited the button face.
void setBoxColors(QWidget* box, bool editable, bool greyText = false)
{
    QPalette pal = box->palette();
    const QPalette& app = QApplication::palette();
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
    ScrollingComboBox = makeList(kScrolling, "ScrollingComboBox", SubFrameGroupBox);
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
    int r = 0;
    for (const auto& row : rows) {
        auto* l = new QLabel(QLatin1String(row.label), SubFrameGroupBox);
        l->setBuddy(row.box);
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

    FramesRadioGroup->setItemIndex(0);
    FrameSetRadioGroup->setItemIndex(0);
    FormCreate();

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

void TFrameDialog::EnableFrameSet(bool enabled)
{
    FrameSetRadioGroup->setEnabled(enabled);
    for (QWidget* w :
         {static_cast<QWidget*>(FrameRowEdit), static_cast<QWidget*>(FrameColEdit),
          static_cast<QWidget*>(FrameRowComboBox), static_cast<QWidget*>(FrameColComboBox)})
        w->setEnabled(enabled);
    if (!enabled) return;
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
    for (QLineEdit* e : {SrcEdit, NameEdit, MarginWidthEdit, MarginHeightEdit}) {
        e->setEnabled(enabled);
        setBoxColors(e, enabled);
    }
    ScrollingComboBox->setEnabled(enabled);
    NoResizeCheckBox->setEnabled(enabled);
}

void TFrameDialog::enableChosenSection()
{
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
    enableChosenSection();
    if (FramesRadioGroup->itemIndex() == 0)
        (FrameRowEdit->isEnabled() ? FrameRowEdit : FrameColEdit)->setFocus();
    else if (FramesRadioGroup->itemIndex() == 1)
        SrcEdit->setFocus();
}

void TFrameDialog::FrameSetRadioGroupClick()
{
    EnableFrameSet(true);
}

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
    FrameRowEdit->setText(withUnitSuffix(FrameRowEdit->text(), FrameRowComboBox->currentText()));
}

void TFrameDialog::FrameColComboBoxChange()
{
    FrameColEdit->setText(withUnitSuffix(FrameColEdit->text(), FrameColComboBox->currentText()));
}

FrameValues TFrameDialog::values() const
{
    FrameValues v;
    v.frames = FramesRadioGroup->currentText();
    v.frameSet = FrameSetRadioGroup->currentText();
    v.rows = FrameRowEdit->text();
    v.rowUnit = FrameRowComboBox->currentText();
    v.cols = FrameColEdit->text();
    v.colUnit = FrameColComboBox->currentText();
    v.src = SrcEdit->text();
    v.name = NameEdit->text();
    v.marginWidth = MarginWidthEdit->text();
    v.marginHeight = MarginHeightEdit->text();
    v.scrolling = ScrollingComboBox->currentText();
    v.noResize = NoResizeCheckBox->isChecked();
    return v;
}

void TFrameDialog::setValues(const FrameValues& v)
{
    FramesRadioGroup->chooseText(v.frames);
    FrameSetRadioGroup->chooseText(v.frameSet);
    {
        // Choosing a unit here is no author's change: the sizes stay as given.
        const QSignalBlocker rowUnit(FrameRowComboBox);
        const QSignalBlocker colUnit(FrameColComboBox);
        FrameRowComboBox->setCurrentIndex(FrameRowComboBox->findText(v.rowUnit));
        FrameColComboBox->setCurrentIndex(FrameColComboBox->findText(v.colUnit));
    }
    FrameRowEdit->setText(v.rows);
    FrameColEdit->setText(v.cols);
    SrcEdit->setText(v.src);
    NameEdit->setText(v.name);
    MarginWidthEdit->setText(v.marginWidth);
    MarginHeightEdit->setText(v.marginHeight);
    ScrollingComboBox->setCurrentIndex(ScrollingComboBox->findText(v.scrolling));
    NoResizeCheckBox->setChecked(v.noResize);
    enableChosenSection();
}

FrameMarkup FrameAttributes(const FrameValues& v)
{
    FrameMarkup m;
    const auto quoted = [](const char* name, const QString& value) {
        return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quotedValue(value);
    };
    if (v.frames == QLatin1String("FrameSet")) {
        m.element = QStringLiteral("frameset");
        m.kind = 1;
        m.attributes =
            v.frameSet == QLatin1String("Cols:") ? quoted("cols", v.cols) : quoted("rows", v.rows);
    } else if (v.frames == QLatin1String("SubFrame")) {
        m.element = QStringLiteral("frame");
        m.kind = 0;
        const struct {
            const char* name;
            const QString& box;
        } boxes[] = {{"src", v.src},
                     {"name", v.name},
                     {"marginwidth", v.marginWidth},
                     {"marginheight", v.marginHeight}};
        for (const auto& b : boxes)
            if (!b.box.isEmpty()) m.attributes += quoted(b.name, b.box);
        if (v.scrolling == QLatin1String("yes") || v.scrolling == QLatin1String("no"))
            m.attributes += quoted("scrolling", v.scrolling);
        if (v.noResize) m.attributes += QStringLiteral(" noresize");
    } else {
        m.element = QStringLiteral("noframes");
        m.kind = 1;
    }
    return m;
}

namespace
{

// The unit whose suffix ends every size of the list; "Numeric" when none does.
QString unitOfSizes(const QString& sizes)
{
    if (sizes.isEmpty()) return kUnits.at(0);
    const QStringList each = sizes.split(QLatin1Char(','));
    for (const auto& [unit, suffix] : {std::pair{kUnits.at(1), u'%'}, {kUnits.at(2), u'*'}})
        if (std::all_of(each.begin(), each.end(),
                        [end = suffix](const QString& size) { return size.endsWith(end); }))
            return unit;
    return kUnits.at(0);
}

} // namespace

FrameValues frameValuesFrom(const StartTag& tag)
{
    FrameValues v;
    if (tag.element == QLatin1String("frame")) {
        v.frames = QStringLiteral("SubFrame");
        v.src = tag.value(u"src");
        v.name = tag.value(u"name");
        v.marginWidth = tag.value(u"marginwidth");
        v.marginHeight = tag.value(u"marginheight");
        // A value the list does not offer leaves nothing chosen, so it is not written.
        if (tag.has(u"scrolling")) {
            v.scrolling.clear();
            for (const QString& item : kScrolling)
                if (item.compare(tag.value(u"scrolling"), Qt::CaseInsensitive) == 0)
                    v.scrolling = item;
        }
        v.noResize = tag.has(u"noresize");
        return v;
    }
    v.rows = tag.value(u"rows");
    v.cols = tag.value(u"cols");
    v.rowUnit = unitOfSizes(v.rows);
    v.colUnit = unitOfSizes(v.cols);
    if (tag.has(u"cols") && !tag.has(u"rows")) v.frameSet = QStringLiteral("Cols:");
    return v;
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
        const char next = m.end < text.size() ? text[m.end] : ' ';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '\f' ||
            next == '/' || next == '>')
            return SearchMatch{m.start + 1, m.end};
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
    const QByteArray text = memo.utf8Text();
    const SearchMatch body = findBodyStartTag(QByteArrayView(text));
    if (body) {
        const int from = memo.positionFromUtf8(body.start);
        memo.setSelection(from, memo.positionFromUtf8(body.end));
        memo.ensureCaretVisible();
        form<TMessageDialog>().notice(
            QStringLiteral("BODY Tag found. Cannot run FRAME whith a BODY TAG. "
                           "Remove BODY tag and try again"));
        return;
    }
    TFrameDialog* dlg = &form<TFrameDialog>();
    if (dlg->execute() != mrOk) return;
    const FrameMarkup m = FrameAttributes(dlg->values());
    doc.InsertTag(m.element, m.attributes, m.kind);
}

std::optional<EditedAttributes> editFrameTag(const StartTag& tag)
{
    TFrameDialog& dlg = form<TFrameDialog>();
    const FrameValues kept = dlg.values();
    const FrameValues loaded = frameValuesFrom(tag);
    // Loaded before the activation step too, so the focus goes to the tag's own section; the
    // other main choices are greyed, as their markup would not fit the element on the page.
    dlg.setValues(loaded);
    const int own = dlg.FramesRadioGroup->indexOf(loaded.frames);
    for (int i = 0; i < dlg.FramesRadioGroup->count(); ++i)
        dlg.FramesRadioGroup->button(i)->setEnabled(i == own);
    auto out = editInDialog(dlg, loaded, [&loaded](FrameValues v) {
        v.frames = loaded.frames;
        return FrameAttributes(v).attributes;
    });
    for (int i = 0; i < dlg.FramesRadioGroup->count(); ++i)
        dlg.FramesRadioGroup->button(i)->setEnabled(true);
    dlg.setValues(kept);
    return out;
}

} // namespace vek
