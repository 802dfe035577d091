#pragma once
// The start-up offer of the texts an earlier vek left unsaved: one list (file, when last changed,
// size) and three answers for all of them.

#include "RecoveryStore.h"
#include "platform/Seams.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vek
{

class TRecoveryDlg : public QDialog
{
    Q_OBJECT
public:
    // The modal results of the three answers; closing the dialog (Escape) is Later.
    enum Answer { Recover = mrYes, Discard = mrNo, Later = mrCancel };

    explicit TRecoveryDlg(const QList<RecoveredDocument>& documents, QWidget* parent = nullptr);

    QLabel* MsgLabel;
    QTreeWidget* RecoveryList;
    QPushButton* RecoverBtn;
    QPushButton* DiscardBtn;
    QPushButton* LaterBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vek
