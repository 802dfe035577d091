/*
 * Lets the author pick a sound file and a loop count, and turns the two into the attribute text of
 * a bgsound tag or reads them back from one. The table in soundFields ties each value to its
 * widget and its markup, and values, setValues, SoundAttributes and soundValuesFrom all run
 * through it. ItemSoundClick goes from the accepted dialog to text and inserts a new tag;
 * editSoundTag starts from an existing tag and hands the same text builder to the editing helper.
 */
#include "dialogs/maps/SoundDialog.h"

#include "dialogs/Fields.h"
#include "dialogs/maps/MapCommands.h"
#include "platform/Forms.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace vek
{

TSoundDialog::TSoundDialog(QWidget* parent) : TElementDlg(parent)
{
    setObjectName(QStringLiteral("SoundDialog"));
    setWindowTitle(QStringLiteral("Sound"));

    SoundEdit = named(new QLineEdit(this), "SoundEdit");
    SoundEdit->setMinimumWidth(220);
    FileBtn = named(new QToolButton(this), "FileBtn");
    FileBtn->setText(QStringLiteral("|||"));
    FileBtn->setToolTip(QStringLiteral("Sound file"));
    FileBtn->setAccessibleName(QStringLiteral("Sound file"));
    LoopEdit = named(new QLineEdit(this), "LoopEdit");
    LoopCheckBox = named(new QCheckBox(QStringLiteral("&Infinite"), this), "LoopCheckBox");
    SoundLabel = new QLabel(this);
    SoundLabel->setBuddy(SoundEdit);

    auto* grid = new QGridLayout;
    grid->addWidget(SoundLabel, 0, 0);
    grid->addWidget(SoundEdit, 0, 1);
    grid->addWidget(FileBtn, 0, 2);
    addLabelledRow(grid, 1, "&Loop:", LoopEdit);
    grid->addWidget(LoopCheckBox, 1, 2);
    bodyLayout()->addLayout(grid);

    setTabOrder(SoundEdit, FileBtn);
    setTabOrder(FileBtn, LoopEdit);
    setTabOrder(LoopEdit, LoopCheckBox);

    SoundOpenDialog.Filter = QStringLiteral("*.wav;*.mid|*.wav;*.mid");
    SoundOpenDialog.FileName = QStringLiteral("*.*");

    connect(FileBtn, &QToolButton::clicked, this, &TSoundDialog::FileBtnClick);
    // The clicked signal comes from the user alone, not from setChecked, so ticking the box while
    // a tag is loaded does not overwrite the Loop box.
    connect(LoopCheckBox, &QCheckBox::clicked, this, &TSoundDialog::LoopCheckBoxClick);

    // Runs after the widgets are made, because it sets the text of SoundLabel, which is created
    // without any.
    FormCreate();
}

void TSoundDialog::FormCreate()
{
    SoundLabel->setText(QStringLiteral("&Sound:"));
    OKBtn->setText(QStringLiteral("&Ok"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("&Help"));
}

void TSoundDialog::FormActivate()
{
    SoundEdit->setFocus();
}

void TSoundDialog::FileBtnClick()
{
    // A cancelled file dialog leaves the Sound box as it was.
    if (!SoundOpenDialog.execute(this)) return;
    // A choice of /music/rain.mid puts rain.mid in the box.
    SoundEdit->setText(QFileInfo(SoundOpenDialog.FileName).fileName());
}

void TSoundDialog::LoopCheckBoxClick()
{
    LoopEdit->setText(QStringLiteral("infinite"));
}

namespace
{

// The src attribute is written even when the box is empty.
void writeSound(const SoundValues& v, QString& out)
{
    out += QStringLiteral(" src=") + quotedValue(v.sound);
}

// Infinite writes loop=infinite in place of the Loop box.
void writeLoop(const SoundValues& v, QString& out)
{
    // The check box wins over the text: infinite with "3" in the box gives " loop=infinite", "3"
    // alone gives a loop attribute with that value, and an empty box writes no loop at all.
    if (v.infinite)
        out += QStringLiteral(" loop=infinite");
    else if (!v.loop.isEmpty())
        out += QStringLiteral(" loop=") + bareValue(v.loop);
}

// In the order of the attribute text.
const Fields<TSoundDialog, SoundValues>& soundFields()
{
    using D = TSoundDialog;
    using V = SoundValues;
    // The infinite row has no writer because writeLoop already covers both members; a second one
    // would repeat the attribute.
    static const Fields<D, V> rows{
        field(&V::sound, &D::SoundEdit,
              Hooks<V>{writeSound, [](const StartTag& tag, V& v) { v.sound = tag.value(u"src"); }}),
        field(&V::loop, &D::LoopEdit,
              Hooks<V>{writeLoop, [](const StartTag& tag, V& v) { v.loop = tag.value(u"loop"); }}),
        field(&V::infinite, &D::LoopCheckBox,
              Hooks<V>{nullptr, [](const StartTag& tag, V& v) { v.infinite = loopsForever(tag); }}),
    };
    return rows;
}

} // namespace

// Case is ignored, so loop=INFINITE counts, while a number such as loop=3 does not and stays plain
// text for the Loop box.
bool loopsForever(const StartTag& tag)
{
    return tag.value(u"loop").compare(QLatin1String("infinite"), Qt::CaseInsensitive) == 0;
}

SoundValues TSoundDialog::values() const
{
    return valuesOf(*this, soundFields());
}

void TSoundDialog::setValues(const SoundValues& v)
{
    setValuesOf(*this, soundFields(), v);
}

QString SoundAttributes(const SoundValues& v)
{
    return attributesOf(soundFields(), v);
}

void ItemSoundClick(TagWriter& doc)
{
    TSoundDialog* dlg = &form<TSoundDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("bgsound"), SoundAttributes(dlg->values()), 0);
}

SoundValues soundValuesFrom(const StartTag& tag)
{
    return valuesFromTag(soundFields(), tag);
}

std::optional<EditedAttributes> editSoundTag(const StartTag& tag)
{
    return editInDialog(form<TSoundDialog>(), soundValuesFrom(tag), SoundAttributes);
}

} // namespace vek
