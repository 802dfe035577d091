/*
 * Lists recovered documents and lets the user give one answer for the whole list: Recover, Discard
 * or Later. The answer is the dialog's result code; nothing is opened or deleted here, so acting
 * on it is left to the caller. The constructor fills the list and makes the buttons, then installs
 * the dialog as event filter on all four widgets, so that a plain letter key works like a click on
 * the matching button.
 */
#include "RecoveryDialog.h"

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
    RecoveryList->setHeaderLabels(
        {QStringLiteral("File"), QStringLiteral("Last changed"), QStringLiteral("Size")});
    const QLocale locale;
    for (const RecoveredDocument& d : documents) {
        // A document that was never given a file name still needs a recognisable row.
        const QString file = d.info.fileName.isEmpty() ? QStringLiteral("(untitled)")
                                                       : QDir::toNativeSeparators(d.info.fileName);
        auto* item = new QTreeWidgetItem(
            RecoveryList,
            {file, locale.toString(d.info.changed.toLocalTime(), QLocale::ShortFormat),
             locale.formattedDataSize(d.text.size())});
        item->setToolTip(0, file);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    RecoveryList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    RecoveryList->header()->setStretchLastSection(false);
    // Columns 1 and 2 are fitted once the rows exist, since their width comes from the contents;
    // the file column takes what remains.
    for (int c = 1; c < 3; ++c)
        RecoveryList->resizeColumnToContents(c);
    if (RecoveryList->topLevelItemCount() > 0)
        RecoveryList->setCurrentItem(RecoveryList->topLevelItem(0));

    // Each button closes the dialog with its own answer as the result.
    auto button = [this](const char* name, const char* text, int answer) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, [this, answer] { done(answer); });
        return b;
    };
    // The ampersand has to come first in these texts: eventFilter takes the character after it as
    // the answer key. The three letters must also differ, or the earlier button would win.
    RecoverBtn = button("RecoverBtn", "&Recover", Recover);
    DiscardBtn = button("DiscardBtn", "&Discard", Discard);
    LaterBtn = button("LaterBtn", "&Later", Later);
    RecoverBtn->setDefault(true);
    RecoverBtn->setToolTip(QStringLiteral("Open each in a window; the files on disk stay as they "
                                          "are until you save"));
    DiscardBtn->setToolTip(QStringLiteral("Throw the unsaved texts away"));
    LaterBtn->setToolTip(QStringLiteral("Keep them and ask at the next start"));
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
    resize(560, 260);
    // The focus starts here and not in the list, so Enter at once means Recover.
    RecoverBtn->setFocus();
}

bool TRecoveryDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Shift is allowed, so r and R both answer. With Ctrl, Alt or another modifier the key
        // takes its usual course.
        if (!(k->modifiers() & ~Qt::ShiftModifier)) {
            for (QPushButton* b : {RecoverBtn, DiscardBtn, LaterBtn}) {
                // Qt's codes for letter keys equal the capital letters: for "&Discard" position 1
                // is D, which is Qt::Key_D.
                if (k->key() == b->text().at(1).toUpper().unicode()) {
                    b->click();
                    // The key is used up here, so the list does not also search for it.
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vek
