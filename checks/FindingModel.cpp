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
// the upper half; both spread the group's number over the lower half. A tree view looks up
// persistent indexes for every row it lays out, and Qt hashes an index as row * 16 + column +
// id: ids of small numbers put the rows of a large site in a few crowded buckets.
static_assert(sizeof(quintptr) == 8, "ids take 64 bits");
constexpr quintptr kGroupBit = quintptr(1) << 63;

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

int groupOf(quintptr id)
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

void FindingModel::clear()
{
    beginResetModel();
    groups_.clear();
    messages_.clear();
    messageFiles_.clear();
    folder_.clear();
    flat_ = true;
    endResetModel();
}

void FindingModel::setPage(const QList<Finding>& findings)
{
    beginResetModel();
    SiteReport report;
    Group g;
    g.findings.page = findings.isEmpty() ? QString() : findings.first().page;
    for (const Finding& f : findings)
        g.findings.rows.append(report.row(f));
    groups_ = {g};
    messages_ = report.messages;
    messageFiles_ = report.messageFiles;
    folder_.clear();
    flat_ = true;
    rebuildOrder(groups_.first());
    endResetModel();
}

void FindingModel::setSite(const SiteReport& report)
{
    beginResetModel();
    groups_.clear();
    messages_ = report.messages;
    messageFiles_ = report.messageFiles;
    folder_ = report.folder;
    flat_ = false;
    const QDir root(report.folder);
    for (const FindingGroup& page : report.pages)
        groups_.append({root.relativeFilePath(page.page), page, {}});
    if (!report.unlinked.rows.isEmpty())
        groups_.append({QStringLiteral("Not linked from any page"), report.unlinked, {}});
    for (Group& g : groups_)
        rebuildOrder(g);
    // A group whose rows are all hidden is not shown.
    groups_.removeIf([](const Group& g) { return g.order.isEmpty(); });
    endResetModel();
}

void FindingModel::setShowNotChecked(bool on)
{
    if (on == showNotChecked_) return;
    beginResetModel();
    showNotChecked_ = on;
    for (Group& g : groups_)
        rebuildOrder(g);
    endResetModel();
}

qsizetype FindingModel::shownCount() const
{
    qsizetype n = 0;
    for (const Group& g : groups_)
        n += g.order.size();
    return n;
}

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
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortColumn_ = column;
    sortOrder_ = order;
    // The rows kept by the view (selection, current row) follow their findings.
    const QModelIndexList before = persistentIndexList();
    QList<int> rows;
    for (const QModelIndex& i : before)
        rows.append(!flat_ && isGroup(i) ? -1 : groups_.at(position(i).first).order.at(i.row()));
    for (Group& g : groups_) {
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
        const Group& g = groups_.at(position(i).first);
        const int shown = int(g.order.indexOf(rows.at(n)));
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
    return {groupOf(index.internalId()), index.row()};
}

QModelIndex FindingModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= Columns) return QModelIndex();
    if (!parent.isValid()) {
        if (flat_)
            return !groups_.isEmpty() && row < groups_.first().order.size()
                       ? createIndex(row, column, findingId(0))
                       : QModelIndex();
        return row < groups_.size() ? createIndex(row, column, groupId(row)) : QModelIndex();
    }
    if (flat_ || !isGroup(parent) || parent.column() != 0) return QModelIndex();
    if (row >= groups_.at(parent.row()).order.size()) return QModelIndex();
    return createIndex(row, column, findingId(parent.row()));
}

QModelIndex FindingModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || flat_ || isGroup(child)) return QModelIndex();
    const int group = groupOf(child.internalId());
    return createIndex(group, 0, groupId(group));
}

int FindingModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return flat_ ? (groups_.isEmpty() ? 0 : int(groups_.first().order.size()))
                     : int(groups_.size());
    if (flat_ || !isGroup(parent) || parent.column() != 0) return 0;
    return int(groups_.at(parent.row()).order.size());
}

int FindingModel::columnCount(const QModelIndex&) const
{
    return Columns;
}

QVariant FindingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const auto [group, shown] = position(index);
    const Group& g = groups_.at(group);
    if (shown < 0) { // a page's row
        if (role == Qt::DisplayRole && index.column() == 0) return g.title;
        // Enter on a page's row opens the page.
        if (role == PageRole && !g.findings.rows.isEmpty() && g.findings.rows.first().line > 0)
            return g.findings.page;
        if (role == LineRole) return 0;
        return {};
    }
    const int r = g.order.at(shown);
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
            return folder_.isEmpty() ? QVariant() : QVariant(QDir(folder_).relativeFilePath(page));
        default:
            return {};
        }
    case Qt::ForegroundRole:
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
    static const char* const names[] = {"Severity", "Line", "Column", "Message", "Page"};
    return section >= 0 && section < Columns ? QVariant(QString::fromLatin1(names[section]))
                                             : QVariant();
}

} // namespace vek
