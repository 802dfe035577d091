/*
 * Produces the background sound tag from a file name and a loop setting, and reads an existing tag
 * back into the same dialog. SoundValues carries the state both ways: values() feeds
 * SoundAttributes for a new tag, while soundValuesFrom supplies what editInDialog shows for an old
 * one. The Infinite flag outranks the loop text when the attributes are written.
 */
#include "dialogs/maps/SoundDialog.h"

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

    // The part before the bar is the label shown to the user, the part after it the patterns that
    // select files.
    SoundOpenDialog.Filter = QStringLiteral("*.wav;*.mid|*.wav;*.mid");
    SoundOpenDialog.FileName = QStringLiteral("*.*");

    connect(FileBtn, &QToolButton::clicked, this, &TSoundDialog::FileBtnClick);
    connect(LoopCheckBox, &QCheckBox::clicked, this, &TSoundDialog::LoopCheckBoxClick);

    // Runs last because it sets captions on SoundLabel, which has to exist by then. The ampersand
    // in that caption works through the buddy set above.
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
    if (!SoundOpenDialog.execute(this)) return;
    // A chosen "sounds/rain.wav" leaves "rain.wav" in the box. A cancelled dialog returns earlier
    // and keeps the text.
    SoundEdit->setText(QFileInfo(SoundOpenDialog.FileName).fileName());
}

void TSoundDialog::LoopCheckBoxClick()
{
    LoopEdit->setText(QStringLiteral("infinite"));
}

SoundValues TSoundDialog::values() const
{
    // The initialisers are positional and follow the member order in SoundValues: sound, loop,
    // infinite.
    return SoundValues{SoundEdit->text(), LoopEdit->text(), LoopCheckBox->isChecked()};
}

void TSoundDialog::setValues(const SoundValues& v)
{
    SoundEdit->setText(v.sound);
    LoopEdit->setText(v.loop);
    // The click handler hangs on clicked, which setChecked does not emit, so the loop text set
    // just above survives.
    LoopCheckBox->setChecked(v.infinite);
}

// src is written even when the box is empty. With infinite set, a loop text of "3" is ignored and
// ` loop=infinite` results; without it the same text gives ` loop=3`, and an empty one gives no
// loop at all.
QString SoundAttributes(const SoundValues& v)
{
    QString a = QStringLiteral(" src=") + quotedValue(v.sound);
    if (v.infinite)
        a += QStringLiteral(" loop=infinite");
    else if (!v.loop.isEmpty())
        a += QStringLiteral(" loop=") + bareValue(v.loop);
    return a;
}

void ItemSoundClick(TagWriter& doc)
{
    TSoundDialog* dlg = &form<TSoundDialog>();
    if (dlg->execute() != mrOk) return;
    doc.InsertTag(QStringLiteral("bgsound"), SoundAttributes(dlg->values()), 0);
}

SoundValues soundValuesFrom(const StartTag& tag)
{
    // The loop text is kept as the tag spells it, so "INFINITE" ticks the box and still appears in
    // capitals in the edit.
    const QString loop = tag.value(u"loop");
    return SoundValues{tag.value(u"src"), loop,
                       loop.compare(QLatin1String("infinite"), Qt::CaseInsensitive) == 0};
}

std::optional<EditedAttributes> editSoundTag(const StartTag& tag)
{
    return editInDialog(form<TSoundDialog>(), soundValuesFrom(tag), SoundAttributes);
}

} // namespace vek
