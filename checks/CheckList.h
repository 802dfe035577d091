#pragma once
// The list of what a page or site check found, docked under the document windows: severity,
// line, column and message (and the page, grouped, for a site), sortable by any column, the
// selected rows copied as text with Ctrl+C, every row selected with Ctrl+A. Enter or a double
// click asks for the place to be selected in its document (a map file's row, for the map
// editor); Esc closes the list. A page's or picture's row offers Rename or Move in its menu. A site
// check shows its progress and Cancel (Esc too while it runs), and its pages' findings as they are
// checked, a few times a second. The addresses not checked show only with "Show addresses not
// checked" ticked.

#include "checks/FindingModel.h"
#include "checks/SiteCheck.h"

#include <QDockWidget>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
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
    // A row's menu: "Rename or Move..." for a page's or picture's row.
    QMenu* RowPopUp;
    QAction* RenameMoveItem;

    // Shows a page's findings (replacing what the list showed) and gives the list the keyboard.
    void showPage(const QString& caption, const QList<Finding>& findings);
    // Checks the site under folder, showing its progress, then its findings grouped by page.
    void checkSite(const QString& folder);
    SiteCheck& siteCheck() { return site_; }

    // The selected rows as text: one line each, the columns separated by tabs.
    QString selectedText() const;
    FindingModel* model() const { return model_; }
    // Readies the row menu for the row at index; false when it has nothing for that row.
    bool prepareRowMenu(const QModelIndex& index);

Q_SIGNALS:
    // A finding's place: the page (empty for an untitled page), its 1-based line and column,
    // and the length to select.
    void placeChosen(const QString& page, int line, int column, int length);
    // Enter or a double click on the row of an NCSA map file.
    void mapFileChosen(const QString& path);
    // Rename or Move chosen in the menu of the row of this page or picture.
    void renameChosen(const QString& file);
    // Esc closed the list.
    void listClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages checked since the list was last filled go in.
    void listChecked();
    // Groups' rows span the columns and show their findings.
    void openGroups(int first, int last);
    void showSite();
    // After the rows changed: groups spanned and opened, the summary, the columns fitted.
    void shown();
    void fit();
    void choose(const QModelIndex& index);

    FindingModel* model_;
    QString caption_;  // of the page shown; empty for a site
    QString menuFile_; // the file of the row the menu was readied for
    SiteCheck site_;
    QList<FindingGroup> checked_; // pages checked, not listed yet
    QTimer* listTimer_;
};

} // namespace vek
