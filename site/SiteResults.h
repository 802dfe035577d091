#pragma once
// The results of Find in Site, Replace in Site and Rename or Move, docked under the document
// windows as the check list is: page, line, column, the line with the match shown (for a change,
// the line after it too, each row with a check box, all on). A count and the time taken above;
// while a search runs its progress and Cancel, the rows appearing as pages are done. Enter or a
// double click asks for the place to be shown; Ctrl+C copies the selected rows; Esc closes.

#include "site/SiteLinks.h"
#include "site/SiteSearch.h"

#include <QDockWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace vek
{

class SiteResults : public QDockWidget
{
    Q_OBJECT
public:
    enum Column { PageColumn, LineColumn, ColumnColumn, TextColumn, AfterColumn };
    enum Role {
        PathRole = Qt::UserRole + 1,
        LineRole,
        ColumnRole,
        LengthRole,
        PageIndexRole,
        HitIndexRole,
        MatchFromRole, // where the match lies in the shown text (the Text and After columns)
        MatchLengthRole
    };
    // The rows listed at most; the changes of rows beyond them are made all the same.
    static constexpr int kMostRows = 20000;

    explicit SiteResults(QWidget* parent = nullptr);

    QTreeView* ResultView;
    QProgressBar* SearchProgress;
    QPushButton* ApplyBtn; // "Replace" or "Rename"
    QPushButton* CancelBtn;
    QLabel* SummaryLabel;

    void search(const QString& folder, const QStringList& patterns, const SiteQuery& query,
                const QHash<QString, QByteArray>& openTexts);
    // Lists the references a move mends; the references by other letters' case unticked.
    void showPlan(const MovePlan& plan);
    bool running() const { return search_.running(); }
    void cancel() { search_.cancel(); }
    const SiteSearchReport& report() const { return plan_ ? plan_->report : search_.report(); }
    const MovePlan* plan() const { return plan_ ? &*plan_ : nullptr; }
    // The changes of the rows ticked.
    QList<PageEdit> tickedEdits() const;
    // Shows what a step did (the list is of no further use then).
    void showDone(const QString& summary);

    QString selectedText() const;
    QStandardItemModel* model() const { return model_; }

Q_SIGNALS:
    void placeChosen(const QString& page, int line, int column, int length);
    // The Replace or Rename button.
    void applyChosen();
    void listClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear(bool changing);
    void addPage(int index, QStandardItem* parent = nullptr);
    void finish();
    void fit();
    void choose(const QModelIndex& index);
    QStandardItem* group(const QString& title);

    QStandardItemModel* model_;
    SiteSearch search_;
    std::optional<MovePlan> plan_;
    QHash<quint64, QStandardItem*> rows_; // page index << 32 | hit index, to the row's check
    int listed_ = 0;
    bool changing_ = false;
};

} // namespace vek
