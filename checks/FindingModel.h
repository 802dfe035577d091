#pragma once
// The findings as the check list shows them: a page's findings as rows, or a site's grouped by
// page under a row naming it. Each row is read from the report's compact rows when it is shown,
// so a site of any size costs a few bytes a finding. The rows of addresses not checked are
// left out unless asked for; sorting orders the rows within each group, severities by weight.
// A site's pages can go in as they are checked, each at its place by name, with the rows the
// view keeps (selection, current row) following their findings.

#include "checks/SiteCheck.h"

#include <QAbstractItemModel>

namespace vek
{

class FindingModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { SeverityColumn, LineColumn, ColumnColumn, MessageColumn, PageColumn, Columns };
    enum Role {
        PageRole = Qt::UserRole + 1,
        LineRole,
        ColumnRole,
        LengthRole,
        SortRole,
        FileRole
    }; // FileRole: another file a finding is about, else nothing

    explicit FindingModel(QObject* parent = nullptr);

    // A page's findings, as rows at the top.
    void setPage(const QList<Finding>& findings);
    // A site's findings, a group per page (and one for the files no page links to).
    void setSite(const SiteReport& report);
    // A site's check begins: grouped, nothing listed yet.
    void startSite();
    // Pages of a site checked so far, their texts in report. An address not checked stays
    // listed once, at the first page by name that links to it, as the finished report has it.
    void addPages(const QList<FindingGroup>& pages, const SiteReport& report);
    // The site's check ended: the files no page links to go in last; the rows are then the
    // report's own, shared with it.
    void finishSite(const SiteReport& report);
    void clear();
    // Whether the addresses not checked are shown.
    void setShowNotChecked(bool on);
    bool grouped() const { return !flat_; }
    // The findings shown.
    qsizetype shownCount() const;
    // Where an index is shown: its group's row and its own (-1 for a group's row).
    std::pair<int, int> position(const QModelIndex& index) const;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Group {
        QString title;
        FindingGroup findings;
        QList<int> order{};    // the rows shown, in the order shown
        bool unlinked = false; // the files no page links to, shown last
    };
    void rebuildOrder(Group& g) const;
    void sortGroup(Group& g) const;
    QVariant sortKey(const Group& g, int row, int column) const;
    // The group an index is in, by its number.
    int groupOf(const QModelIndex& index) const;
    bool shownBefore(int a, int b) const;
    void takeMessages(const SiteReport& report);
    // Each address not checked kept at its first page by name; the others' rows taken out.
    void keepNotCheckedOnce(int group);
    void dropRow(int group, int row);
    void showGroups(QList<int> groups);
    void hideGroup(int group);
    void renumber(int from);

    // By number, in the order they came: a finding's index names its group by number, so the
    // view's indexes stay right as groups go in before it.
    QList<Group> groups_;
    QList<int> shown_;                 // the groups shown, in the order shown
    QList<int> shownRow_;              // a group's row among those shown, -1 when not shown
    QHash<quint32, int> notCheckedAt_; // an address not checked: the group that lists it
    QStringList messages_;
    QHash<quint32, QString> messageFiles_;
    QString folder_; // a site's, for the pages' names shown
    bool flat_ = true;
    bool showNotChecked_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace vek
