/*
 * Serves findings to a tree view, as a flat list for one page or as groups for a site, which is
 * filled by startSite, then addPages as often as needed, then finishSite. A group's number is its
 * place in groups_ and holds until the model is cleared or refilled; shown_ lists those numbers in
 * display order, and shownRow_ leads back from number to row. Within a group, order holds the
 * stored row numbers of the findings shown, filtered and sorted. Changes to what is shown are
 * announced to the views around the change itself.
 */
#include "checks/FindingModel.h"

#include <QBrush>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vek
{
namespace
{

// An index's id: a group's row has the top bit set, a finding's row its group's number + 1 in
// the upper half; both spread the group's number over the lower half. A group's number is
// where it came, not where it is shown, so it holds while groups go in before it. A tree view looks
// up persistent indexes for every row it lays out, and Qt hashes an index as row * 16 + column +
// id: ids of small numbers put the rows of a large site in a few crowded buckets.
static_assert(sizeof(quintptr) == 8, "ids take 64 bits");
constexpr quintptr kGroupBit = quintptr(1) << 63;

// Multiplying by an odd number modulo 2^32 is one-to-one, so no two groups share a lower half: 0
// gives 0, 1 gives 0x9E3779B1, 2 gives 0x3C6EF362.
quintptr spread(int group)
{
    return (quintptr(group) * 0x9E3779B1u) & 0xFFFFFFFFu;
}

quintptr groupId(int row)
{
    return kGroupBit | spread(row);
}

quintptr findingId(int group)
{
    return (quintptr(group + 1) << 32) | spread(group);
}

// Only for a finding's id: group 2 is stored as 3 in the upper half and comes back as 2. A group's
// own id gives -1, as its upper half holds nothing but the top bit.
int groupOfId(quintptr id)
{
    return int((id >> 32) & 0x7FFFFFFFu) - 1;
}

bool isGroup(const QModelIndex& index)
{
    return (index.internalId() & kGroupBit) != 0;
}

QColor severityColour(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QColor(0xC0, 0x00, 0x00);
    case Severity::Warning:
        return QColor(0xA0, 0x58, 0x00);
    case Severity::Info:
        break;
    }
    return QColor();
}

} // namespace

FindingModel::FindingModel(QObject* parent) : QAbstractItemModel(parent) {}

// The sort column, its direction and the choice to show addresses not checked survive, and apply
// to whatever is loaded next.
void FindingModel::clear()
{
    beginResetModel();
    groups_.clear();
    shown_.clear();
    shownRow_.clear();
    notCheckedAt_.clear();
    messages_.clear();
    messageFiles_.clear();
    folder_.clear();
    flat_ = true;
    endResetModel();
}

// The findings go through a temporary report to become compact rows, so its message tables are
// taken only after all rows are made. The one group is number 0 and counts as shown even when it
// has no rows.
void FindingModel::setPage(const QList<Finding>& findings)
{
    beginResetModel();
    SiteReport report;
    Group g;
    g.findings.page = findings.isEmpty() ? QString() : findings.first().page;
    for (const Finding& f : findings)
        g.findings.rows.append(report.row(f));
    groups_ = {g};
    shown_ = {0};
    shownRow_ = {0};
    notCheckedAt_.clear();
    messages_ = report.messages;
    messageFiles_ = report.messageFiles;
    folder_.clear();
    flat_ = true;
    rebuildOrder(groups_.first());
    endResetModel();
}

void FindingModel::setSite(const SiteReport& report)
{
    startSite();
    addPages(report.pages, report);
    finishSite(report);
}

void FindingModel::startSite()
{
    clear();
    beginResetModel();
    // clear leaves the model flat, so the switch to groups needs a reset of its own.
    flat_ = false;
    endResetModel();
}

// Rows name their message by its position in the table, so new texts must be appended in the
// report's order. With 5 texts here and 8 in the report, numbers 5, 6 and 7 are taken, with their
// files if they have one.
void FindingModel::takeMessages(const SiteReport& report)
{
    // The report's tables only grow while its check runs: what is new is taken.
    const qsizetype had = messages_.size();
    if (report.messages.size() <= had) return;
    messages_.append(report.messages.mid(had));
    for (qsizetype m = had; m < report.messages.size(); ++m)
        if (const auto it = report.messageFiles.constFind(quint32(m));
            it != report.messageFiles.cend())
            messageFiles_.insert(it.key(), *it);
}

// The one order of groups, by page name with the unlinked group last. shown_ must be kept in it,
// because showGroups searches shown_ by halving.
bool FindingModel::shownBefore(int a, int b) const
{
    const Group& x = groups_.at(a);
    const Group& y = groups_.at(b);
    if (x.unlinked != y.unlinked) return y.unlinked;
    return x.findings.page < y.findings.page;
}

void FindingModel::addPages(const QList<FindingGroup>& pages, const SiteReport& report)
{
    if (flat_ || pages.isEmpty()) return;
    takeMessages(report);
    folder_ = report.folder;
    const QDir root(folder_);
    QList<int> added;
    added.reserve(pages.size());
    for (const FindingGroup& page : pages) {
        added.append(int(groups_.size()));
        groups_.append({root.relativeFilePath(page.page), page});
        // The group stays at -1, unseen by the views, until showGroups puts it in; its rows can be
        // thinned out before then without announcing anything.
        shownRow_.append(-1);
    }
    // By name, so that of the pages that came together the first keeps an address not checked.
    std::sort(added.begin(), added.end(), [this](int a, int b) { return shownBefore(a, b); });
    for (const int g : std::as_const(added)) {
        keepNotCheckedOnce(g);
        rebuildOrder(groups_[g]);
    }
    showGroups(added);
}

void FindingModel::finishSite(const SiteReport& report)
{
    if (flat_) return;
    // The report's tables hold all the model has, and its rows are the model's: shared, the
    // model's own copies go.
    takeMessages(report);
    messages_ = report.messages;
    messageFiles_ = report.messageFiles;
    QHash<QString, int> byPage;
    byPage.reserve(groups_.size());
    for (int g = 0; g < int(groups_.size()); ++g)
        byPage.insert(groups_.at(g).findings.page, g);
    for (const FindingGroup& page : report.pages) {
        const auto it = byPage.constFind(page.page);
        // order refers to rows by number, so a list is swapped for the report's only when the two
        // are equal; nothing shown changes and no signal is needed.
        if (it != byPage.cend() && groups_.at(*it).findings.rows == page.rows)
            groups_[*it].findings.rows = page.rows;
    }
    if (report.unlinked.rows.isEmpty()) return;
    groups_.append({QStringLiteral("Not linked from any page"), report.unlinked, {}, true});
    shownRow_.append(-1);
    rebuildOrder(groups_.last());
    showGroups({int(groups_.size()) - 1});
}

void FindingModel::keepNotCheckedOnce(int group)
{
    Group& g = groups_[group];
    const QString page = g.findings.page;
    // A page's rows are its own copy only once one is taken out.
    g.findings.rows.removeIf([&](const FindingRow& r) {
        if (!r.notChecked) return false;
        const auto it = notCheckedAt_.find(r.message);
        if (it == notCheckedAt_.end()) {
            notCheckedAt_.insert(r.message, group);
            return false;
        }
        const int holder = *it;
        if (holder == group || !(page < groups_.at(holder).findings.page)) return true;
        // This page comes first: the row moves here.
        *it = group;
        const QList<FindingRow>& rows = groups_.at(holder).findings.rows;
        for (int n = 0; n < int(rows.size()); ++n) {
            if (rows.at(n).notChecked && rows.at(n).message == r.message) {
                dropRow(holder, n);
                // dropRow has just altered the list being walked, so the loop must end here.
                break;
            }
        }
        return false;
    });
}

// row is the stored number, at the position on screen, and the views are told the latter. A row
// that is filtered out, or in a group not shown, goes without a signal. Stored rows after it move
// up by one, so the numbers in order follow: removing row 2 from {3, 0, 2} leaves {2, 0}.
void FindingModel::dropRow(int group, int row)
{
    Group& g = groups_[group];
    const int at = int(g.order.indexOf(row));
    const bool seen = at >= 0 && shownRow_.at(group) >= 0;
    if (seen) {
        if (g.order.size() == 1) {
            // Its last row shown: the group goes instead.
            hideGroup(group);
            // The group's shown row is now -1, so the second call takes the silent path and does
            // not recurse again.
            return dropRow(group, row);
        }
        beginRemoveRows(index(shownRow_.at(group), 0), at, at);
    }
    g.findings.rows.removeAt(row);
    // When files is not empty it runs parallel to rows, so both lose the same place.
    if (!g.findings.files.isEmpty()) g.findings.files.removeAt(row);
    if (at >= 0) g.order.removeAt(at);
    for (int& o : g.order)
        if (o > row) --o;
    if (seen) endRemoveRows();
}

// The group stays in groups_ under its number; only its place on screen goes, and the groups below
// it move up.
void FindingModel::hideGroup(int group)
{
    const int row = shownRow_.at(group);
    beginRemoveRows(QModelIndex(), row, row);
    shown_.removeAt(row);
    shownRow_[group] = -1;
    renumber(row);
    endRemoveRows();
}

void FindingModel::showGroups(QList<int> groups)
{
    // A group whose rows are all hidden is not shown.
    groups.removeIf([this](int g) { return groups_.at(g).order.isEmpty(); });
    std::sort(groups.begin(), groups.end(), [this](int a, int b) { return shownBefore(a, b); });
    // The groups that go in at one place go in together.
    for (qsizetype n = 0; n < groups.size();) {
        // With b and e shown and a, c, d to add, a goes in alone at row 0, since c does not come
        // before b; then c and d go in together at row 2, before e.
        const int at = int(std::lower_bound(shown_.cbegin(), shown_.cend(), groups.at(n),
                                            [this](int a, int b) { return shownBefore(a, b); }) -
                           shown_.cbegin());
        qsizetype end = n + 1;
        while (end < groups.size() &&
               (at == shown_.size() || shownBefore(groups.at(end), shown_.at(at))))
            ++end;
        beginInsertRows(QModelIndex(), at, at + int(end - n) - 1);
        shown_.insert(at, end - n, 0);
        std::copy(groups.cbegin() + n, groups.cbegin() + end, shown_.begin() + at);
        // Must come before endInsertRows, since views may then ask for parents, whose rows are
        // read from shownRow_.
        renumber(at);
        endInsertRows();
        n = end;
    }
}

void FindingModel::renumber(int from)
{
    for (int r = from; r < int(shown_.size()); ++r)
        shownRow_[shown_.at(r)] = r;
}

// Rows may come and go in many groups at once, so the whole model is reset, and the views'
// persistent indexes do not survive it.
void FindingModel::setShowNotChecked(bool on)
{
    if (on == showNotChecked_) return;
    beginResetModel();
    showNotChecked_ = on;
    for (Group& g : groups_)
        rebuildOrder(g);
    if (!flat_) {
        shown_.clear();
        // Groups left without a visible row keep this -1; renumber sets only those in shown_.
        shownRow_.fill(-1);
        for (int g = 0; g < int(groups_.size()); ++g)
            if (!groups_.at(g).order.isEmpty()) shown_.append(g);
        std::sort(shown_.begin(), shown_.end(), [this](int a, int b) { return shownBefore(a, b); });
        renumber(0);
    }
    endResetModel();
}

// Hidden groups need no test here, as their order is empty.
qsizetype FindingModel::shownCount() const
{
    qsizetype n = 0;
    for (const Group& g : groups_)
        n += g.order.size();
    return n;
}

// Changes the order without telling the views, so the caller must announce it or call this while
// the group is not shown.
void FindingModel::rebuildOrder(Group& g) const
{
    g.order.clear();
    const QList<FindingRow>& rows = g.findings.rows;
    for (int r = 0; r < int(rows.size()); ++r)
        if (showNotChecked_ || !rows.at(r).notChecked) g.order.append(r);
    sortGroup(g);
}

QVariant FindingModel::sortKey(const Group& g, int row, int column) const
{
    const FindingRow& r = g.findings.rows.at(row);
    switch (column) {
    case SeverityColumn:
        return int(r.severity);
    case LineColumn:
        return r.line;
    case ColumnColumn:
        return r.column;
    case MessageColumn:
        return messages_.value(qsizetype(r.message));
    default:
        break;
    }
    return g.findings.files.isEmpty() ? g.findings.page : g.findings.files.at(row);
}

// With no sort column the rows stay in stored order.
void FindingModel::sortGroup(Group& g) const
{
    if (sortColumn_ < 0) return;
    const int column = sortColumn_;
    const bool down = sortOrder_ == Qt::DescendingOrder;
    const QList<FindingRow>& rows = g.findings.rows;
    auto less = [&](int a, int b) {
        const FindingRow& x = rows.at(a);
        const FindingRow& y = rows.at(b);
        switch (column) {
        case SeverityColumn:
            return x.severity < y.severity;
        case LineColumn:
            return x.line < y.line;
        case ColumnColumn:
            return x.column < y.column;
        case MessageColumn:
            // Equal numbers mean the same text, which saves comparing it; texts differing only in
            // case count as ties.
            return x.message != y.message &&
                   messages_.at(qsizetype(x.message))
                           .compare(messages_.at(qsizetype(y.message)), Qt::CaseInsensitive) < 0;
        default:
            break;
        }
        return sortKey(g, a, column).toString() < sortKey(g, b, column).toString();
    };
    // Ties stay in the order of their places.
    std::stable_sort(g.order.begin(), g.order.end(), [&](int a, int b) {
        if (less(a, b)) return !down;
        if (less(b, a)) return down;
        return a < b;
    });
}

void FindingModel::sort(int column, Qt::SortOrder order)
{
    // Sent before the persistent indexes are read, because a view or its selection may create some
    // in answer to it.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortColumn_ = column;
    sortOrder_ = order;
    // The rows kept by the view (selection, current row) follow their findings.
    const QModelIndexList before = persistentIndexList();
    QList<int> rows;
    // The stored row is noted while order still matches the old indexes; -1 marks a group's row,
    // which sorting does not move.
    for (const QModelIndex& i : before)
        rows.append(!flat_ && isGroup(i) ? -1 : groups_.at(groupOf(i)).order.at(i.row()));
    for (Group& g : groups_) {
        // A negative column undoes sorting: ascending stored numbers are the order in which the
        // findings came.
        if (column < 0) {
            std::sort(g.order.begin(), g.order.end());
            continue;
        }
        sortGroup(g);
    }
    QModelIndexList after;
    for (qsizetype n = 0; n < before.size(); ++n) {
        const QModelIndex& i = before.at(n);
        if (rows.at(n) < 0) {
            after.append(i);
            continue;
        }
        const Group& g = groups_.at(groupOf(i));
        const int shown = int(g.order.indexOf(rows.at(n)));
        // The id names the group by number, which sorting leaves alone, so only the row changes.
        after.append(createIndex(shown, i.column(), i.internalId()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::pair<int, int> FindingModel::position(const QModelIndex& index) const
{
    if (!index.isValid()) return {-1, -1};
    if (flat_) return {0, index.row()};
    if (isGroup(index)) return {index.row(), -1};
    return {shownRow_.at(groupOfId(index.internalId())), index.row()};
}

int FindingModel::groupOf(const QModelIndex& index) const
{
    if (flat_) return 0;
    return isGroup(index) ? shown_.at(index.row()) : groupOfId(index.internalId());
}

QModelIndex FindingModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= Columns) return QModelIndex();
    if (!parent.isValid()) {
        if (flat_)
            return !groups_.isEmpty() && row < groups_.first().order.size()
                       ? createIndex(row, column, findingId(0))
                       : QModelIndex();
        return row < shown_.size() ? createIndex(row, column, groupId(shown_.at(row)))
                                   : QModelIndex();
    }
    // Only column 0 of a group's row has children; findings have none, and a flat list has no
    // level below the top.
    if (flat_ || !isGroup(parent) || parent.column() != 0) return QModelIndex();
    const int group = shown_.at(parent.row());
    if (row >= groups_.at(group).order.size()) return QModelIndex();
    return createIndex(row, column, findingId(group));
}

QModelIndex FindingModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || flat_ || isGroup(child)) return QModelIndex();
    const int group = groupOfId(child.internalId());
    // Row and id must be those index() gives for the group, or the views would take the two for
    // different items. The row is looked up each time, as it changes when groups go in above.
    return createIndex(shownRow_.at(group), 0, groupId(group));
}

int FindingModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return flat_ ? (groups_.isEmpty() ? 0 : int(groups_.first().order.size()))
                     : int(shown_.size());
    if (flat_ || !isGroup(parent) || parent.column() != 0) return 0;
    return int(groups_.at(shown_.at(parent.row())).order.size());
}

int FindingModel::columnCount(const QModelIndex&) const
{
    return Columns;
}

QVariant FindingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const Group& g = groups_.at(groupOf(index));
    if (!flat_ && isGroup(index)) { // a page's row
        if (role == Qt::DisplayRole && index.column() == 0) return g.title;
        // Enter on a page's row opens the page.
        if (role == PageRole && !g.findings.rows.isEmpty() && g.findings.rows.first().line > 0)
            return g.findings.page;
        // A group's row has no place in a text; 0 says so, as it does for a finding about a whole
        // file.
        if (role == LineRole) return 0;
        return {};
    }
    // The index counts rows on screen; order turns that into the stored row, which files is also
    // read by.
    const int r = g.order.at(index.row());
    const FindingRow& f = g.findings.rows.at(r);
    const QString page = g.findings.files.isEmpty() ? g.findings.page : g.findings.files.at(r);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case SeverityColumn:
            return severityName(f.severity);
        case LineColumn:
            // A finding about a whole file has no place.
            return f.line > 0 ? QVariant(f.line) : QVariant();
        case ColumnColumn:
            return f.line > 0 ? QVariant(f.column) : QVariant();
        case MessageColumn:
            return messages_.value(qsizetype(f.message));
        case PageColumn:
            // folder_ is empty for a single page, so the column stays blank there.
            return folder_.isEmpty() ? QVariant() : QVariant(QDir(folder_).relativeFilePath(page));
        default:
            return {};
        }
    case Qt::ForegroundRole:
        // Info rows give no brush and so keep the view's own text colour.
        if (index.column() == SeverityColumn && f.severity != Severity::Info)
            return QBrush(severityColour(f.severity));
        return {};
    case SortRole:
        return sortKey(g, r, index.column());
    case PageRole:
        return page;
    case LineRole:
        return f.line;
    case ColumnRole:
        return f.column;
    case LengthRole:
        return f.length;
    case FileRole:
        return messageFiles_.value(f.message);
    default:
        break;
    }
    return {};
}

QVariant FindingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // One name for each value of Column before Columns, in the same order; a new column needs its
    // name here.
    static const char* const names[] = {"Severity", "Line", "Column", "Message", "Page"};
    return section >= 0 && section < Columns ? QVariant(QString::fromLatin1(names[section]))
                                             : QVariant();
}

} // namespace vek
