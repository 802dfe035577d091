#pragma once
// The list of what a page or site check found, docked under the document windows: severity,
// line, column and message (and the page, grouped, for a site), sortable by any column, the
// selected rows copied as text with Ctrl+C, every row selected with Ctrl+A. Enter or a double
// click asks for the place to be selected in its document; Esc closes the list. A site check
// shows its progress and Cancel (Esc too while it runs). The addresses not checked show only
// with "Show addresses not checked" ticked.

#include "checks/FindingModel.h"
#include "checks/SiteCheck.h"

#include <QDockWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace vek
{

class CheckList : public QDockWidget
{
    Q_OBJECT
public:
    enum Column {
        SeverityColumn = FindingModel::SeverityColumn,
        LineColumn = FindingModel::LineColumn,
        ColumnColumn = FindingModel::ColumnColumn,
        MessageColumn = FindingModel::MessageColumn,
        PageColumn = FindingModel::PageColumn
    };
    enum Role {
        PageRole = FindingModel::PageRole,
        LineRole = FindingModel::LineRole,
        ColumnRole = FindingModel::ColumnRole,
        LengthRole = FindingModel::LengthRole
    };

    explicit CheckList(QWidget* parent = nullptr);

    QTreeView* CheckView;
    QProgressBar* CheckProgress;
    QPushButton* CancelBtn;
    QLabel* SummaryLabel;
    QCheckBox* NotCheckedBox; // "Show addresses not checked"

    // Shows a page's findings (replacing what the list showed) and gives the list the keyboard.
    void showPage(const QString& caption, const QList<Finding>& findings);
    // Checks the site under folder, showing its progress, then its findings grouped by page.
    void checkSite(const QString& folder);
    SiteCheck& siteCheck() { return site_; }

    // The selected rows as text: one line each, the columns separated by tabs.
    QString selectedText() const;
    FindingModel* model() const { return model_; }

Q_SIGNALS:
    // A finding's place: the page (empty for an untitled page), its 1-based line and column,
    // and the length to select.
    void placeChosen(const QString& page, int line, int column, int length);
    // Esc closed the list.
    void listClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSite();
    // After the rows changed: groups spanned and opened, the summary, the columns fitted.
    void shown();
    void fit();
    void choose(const QModelIndex& index);

    FindingModel* model_;
    QString caption_; // of the page shown; empty for a site
    SiteCheck site_;
};

} // namespace vek
