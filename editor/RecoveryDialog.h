#pragma once
// The start-up offer of the texts an earlier vek left unsaved: one list (each row checked, with
// the file's name, its folder, when last changed, size, and whether the file changed on disk
// since) and three answers for the checked rows; the rows not checked wait for the next start.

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
    // The list's columns.
    enum Column { FileColumn, FolderColumn, ChangedColumn, SizeColumn, DiskColumn };

    explicit TRecoveryDlg(const QList<RecoveredDocument>& documents, QWidget* parent = nullptr);

    // The rows checked, as indexes into the documents shown.
    QList<int> checkedRows() const;

    QLabel* MsgLabel;
    QTreeWidget* RecoveryList;
    QPushButton* RecoverBtn;
    QPushButton* DiscardBtn;
    QPushButton* LaterBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Discard asks first: it cannot be undone.
    void DiscardBtnClick();
    void updateButtons();
};

} // namespace vek
