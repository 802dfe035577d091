/*
 * Builds the list of recovered documents and ends with one of three results; opening or deleting
 * anything is left to the caller. The constructor adds one row per document in the order given,
 * and checkedRows turns the check marks back into indexes, which works because nothing here sorts,
 * adds or removes rows afterwards. A change to a row runs updateButtons, so Recover and Discard
 * need at least one check. Letter keys pass through eventFilter, which clicks the matching button,
 * so keyboard and mouse take the same route.
 */
#include "RecoveryDialog.h"

#include "pickers/MessageDialog.h"
#include "platform/Forms.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vek
{

TRecoveryDlg::TRecoveryDlg(const QList<RecoveredDocument>& documents, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RecoveryDlg"));
    setWindowTitle(QStringLiteral("Recover unsaved work"));
    MsgLabel = new QLabel(
        QStringLiteral("vek ended without saving these documents. Their last text was kept."),
        this);
    MsgLabel->setObjectName(QStringLiteral("MsgLabel"));
    MsgLabel->setWordWrap(true);

    RecoveryList = new QTreeWidget(this);
    RecoveryList->setObjectName(QStringLiteral("RecoveryList"));
    RecoveryList->setRootIsDecorated(false);
    // A long folder loses its middle, so both its start and the part next to the file show.
    RecoveryList->setTextElideMode(Qt::ElideMiddle);
    RecoveryList->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Folder"),
                                   QStringLiteral("Last changed"), QStringLiteral("Size"),
                                   QStringLiteral("On disk")});
    const QLocale locale;
    for (const RecoveredDocument& d : documents) {
        const bool untitled = d.info.fileName.isEmpty();
        const QFileInfo file(d.info.fileName);
        // Stays empty for both Same and Unknown; only a file known to differ or to be gone gets a
        // remark.
        QString disk;
        if (d.onDisk == DiskChange::Changed) disk = QStringLiteral("changed on disk since");
        if (d.onDisk == DiskChange::Deleted) disk = QStringLiteral("deleted since");
        // The size is that of the kept UTF-8 text, not of the file on disk.
        auto* item = new QTreeWidgetItem(
            RecoveryList, {untitled ? QStringLiteral("(untitled)") : file.fileName(),
                           untitled ? QString() : QDir::toNativeSeparators(file.path()),
                           locale.toString(d.info.changed.toLocalTime(), QLocale::ShortFormat),
                           locale.formattedDataSize(d.text.size()), disk});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FileColumn, Qt::Checked);
        // The tips hold the full path, as either cell may be too narrow for its text.
        for (int c : {FileColumn, FolderColumn})
            item->setToolTip(c, untitled ? item->text(FileColumn)
                                         : QDir::toNativeSeparators(d.info.fileName));
        item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    QHeaderView* header = RecoveryList->header();
    // The spare width goes to the folder; a stretching last section would take part of it.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    for (int c : {FileColumn, ChangedColumn, SizeColumn, DiskColumn})
        RecoveryList->resizeColumnToContents(c);
    if (RecoveryList->topLevelItemCount() > 0)
        RecoveryList->setCurrentItem(RecoveryList->topLevelItem(0));
    // Connected after the rows are filled: setCheckState above also emits itemChanged, and
    // updateButtons would then use button pointers that are not set yet.
    connect(RecoveryList, &QTreeWidget::itemChanged, this, &TRecoveryDlg::updateButtons);

    // The text must begin with '&' and the answer's letter, as eventFilter reads the key from the
    // second character.
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    RecoverBtn = button("RecoverBtn", "&Recover");
    DiscardBtn = button("DiscardBtn", "&Discard");
    LaterBtn = button("LaterBtn", "&Later");
    connect(RecoverBtn, &QPushButton::clicked, this, [this] { done(Recover); });
    connect(DiscardBtn, &QPushButton::clicked, this, &TRecoveryDlg::DiscardBtnClick);
    connect(LaterBtn, &QPushButton::clicked, this, [this] { done(Later); });
    RecoverBtn->setDefault(true);
    RecoverBtn->setToolTip(QStringLiteral("Open each checked one in a window; the files on disk "
                                          "stay as they are until you save"));
    DiscardBtn->setToolTip(QStringLiteral("Throw the checked unsaved texts away"));
    LaterBtn->setToolTip(QStringLiteral("Keep them all and ask at the next start"));
    // The plain letter of an answer answers, as Alt with it does; in the list letters would
    // otherwise search.
    for (QWidget* w : {static_cast<QWidget*>(RecoveryList), static_cast<QWidget*>(RecoverBtn),
                       static_cast<QWidget*>(DiscardBtn), static_cast<QWidget*>(LaterBtn)})
        w->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(RecoverBtn);
    buttons->addWidget(DiscardBtn);
    buttons->addWidget(LaterBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MsgLabel);
    layout->addWidget(RecoveryList, 1);
    layout->addLayout(buttons);
    resize(640, 260);
    RecoverBtn->setFocus();
}

QList<int> TRecoveryDlg::checkedRows() const
{
    QList<int> out;
    for (int i = 0; i < RecoveryList->topLevelItemCount(); ++i)
        if (RecoveryList->topLevelItem(i)->checkState(FileColumn) == Qt::Checked) out << i;
    return out;
}

void TRecoveryDlg::updateButtons()
{
    const bool any = !checkedRows().isEmpty();
    RecoverBtn->setEnabled(any);
    DiscardBtn->setEnabled(any);
}

// Any answer but yes leaves the dialog open with its checks as they were. Even yes only ends the
// dialog with Discard; no file is touched here.
void TRecoveryDlg::DiscardBtnClick()
{
    const qsizetype n = checkedRows().size();
    if (n == 0) return;
    const QString question =
        n == 1 ? QStringLiteral("Throw away the unsaved work of 1 document?")
               : QStringLiteral("Throw away the unsaved work of %1 documents?").arg(n);
    if (form<TMessageDialog>().ask(question, mrNo) == mrYes) done(Discard);
}

bool TRecoveryDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Shift is let through so that a capital works; with Ctrl or Alt the key goes on to its
        // normal handling.
        if (!(k->modifiers() & ~Qt::ShiftModifier)) {
            for (QPushButton* b : {RecoverBtn, DiscardBtn, LaterBtn}) {
                // Qt's codes for letter keys are those of the capitals: R arrives as 0x52, which
                // equals the 'R' at index 1 of "&Recover".
                if (k->key() == b->text().at(1).toUpper().unicode()) {
                    // The letter of a disabled button is swallowed too, or the list would search
                    // for it.
                    if (b->isEnabled()) b->click();
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vek
