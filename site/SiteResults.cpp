/*
 * Fills one list from either of two sources, a search whose pages arrive by signal or a move plan
 * that is complete from the start, and turns the ticked rows back into edits. Both ways go through
 * clear(), which sets whether rows get check boxes, then addPage() for the pages with hits, then
 * finish() for the summary, the button and the sort. report() gives the plan's report while plan_
 * is set and the search's otherwise, so plan_ must be set or reset before the first row is added.
 * No file is changed here: the button emits applyChosen, and tickedEdits() gives the edits.
 */
#include "site/SiteResults.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace vek
{
namespace
{

// A line of text with its match on a highlight.
class MatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style draws the cell without its text, so that background and selection look as in other
    // cells. The text is then laid over it in three pieces, each starting where the width of the
    // last one ends: with from 4 and length 7, "see old.htm here" is drawn as "see ", "old.htm" on
    // the highlight, and " here".
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int from = index.data(SiteResults::MatchFromRole).toInt();
        const int length = index.data(SiteResults::MatchLengthRole).toInt();
        // Validity is tested rather than a length of 0, because 0 is a real length: the After cell
        // of a match replaced by nothing has it. Headings and skipped files have no such role and
        // are painted plainly.
        if (!index.data(SiteResults::MatchLengthRole).isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget)
                            .adjusted(2, 0, -2, 0);
        const QFontMetrics fm(opt.font);
        const QString before = text.left(from), match = text.mid(from, length);
        const int x0 = r.left() + fm.horizontalAdvance(before);
        // A match of no length still gets a bar two pixels wide, so that the place of a deletion
        // can be seen.
        const int w = std::max(fm.horizontalAdvance(match), length > 0 ? 0 : 2);
        painter->save();
        painter->setClipRect(r);
        painter->fillRect(QRect(x0, r.top() + 1, w, r.height() - 2), QColor(255, 225, 110));
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, before);
        // Black in both states, since the highlight under it has a fixed pale colour whatever the
        // palette or the selection.
        painter->setPen(Qt::black);
        painter->drawText(QRect(x0, r.top(), r.right() - x0, r.height()),
                          Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, match);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int x1 = x0 + fm.horizontalAdvance(match);
        // In a narrow column the text before the match may already pass the right edge, so the
        // width is kept from going below 0.
        painter->drawText(QRect(x1, r.top(), std::max(0, r.right() - x1), r.height()),
                          Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          text.mid(from + length));
        painter->restore();
    }
};

// Both numbers go through quint32, so the hit fills the lower half alone and cannot spill into the
// page's. Page 2, hit 5 gives 2 * 4294967296 + 5 = 8589934597.
quint64 key(int page, int hit)
{
    return quint64(quint32(page)) << 32 | quint32(hit);
}

} // namespace

SiteResults::SiteResults(QWidget* parent) : QDockWidget(QStringLiteral("Find in Site"), parent)
{
    setObjectName(QStringLiteral("SiteResults"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    SummaryLabel = new QLabel(body);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    SearchProgress = new QProgressBar(body);
    SearchProgress->setObjectName(QStringLiteral("SearchProgress"));
    ApplyBtn = new QPushButton(QStringLiteral("Replace"), body);
    ApplyBtn->setObjectName(QStringLiteral("ApplyBtn"));
    // Ctrl+Enter while the list has the keyboard: every Alt letter of the button's names is
    // already a menu's or a document window's.
    ApplyBtn->setFocusPolicy(Qt::TabFocus);
    // Return and the keypad's Enter are different keys to Qt, so each needs a shortcut of its own.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(
            QKeySequence(Qt::CTRL | key), this, this,
            [this] {
                // The button is hidden while a search runs, after a cancel and when there is
                // nothing to change, so this test keeps the shortcut from applying an unfinished
                // list.
                if (ApplyBtn->isVisible()) ApplyBtn->click();
            },
            Qt::WidgetWithChildrenShortcut);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), body);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    top->addWidget(SummaryLabel, 1);
    top->addWidget(SearchProgress, 1);
    top->addWidget(ApplyBtn);
    top->addWidget(CancelBtn);
    SearchProgress->hide();
    CancelBtn->hide();
    ApplyBtn->hide();
    layout->addLayout(top);

    // The five columns follow the Column enum, and addPage(), group() and finish() append their
    // cells in that order.
    model_ = new QStandardItemModel(0, 5, this);
    ResultView = new QTreeView(body);
    ResultView->setObjectName(QStringLiteral("ResultView"));
    ResultView->setModel(model_);
    // The view may take one row's height for all, which spares it measuring up to kMostRows rows.
    ResultView->setUniformRowHeights(true);
    ResultView->setAllColumnsShowFocus(true);
    ResultView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ResultView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultView->header()->setStretchLastSection(true);
    // A view does not take ownership of its delegate, so the view is given as the parent too.
    ResultView->setItemDelegateForColumn(TextColumn, new MatchDelegate(ResultView));
    ResultView->setItemDelegateForColumn(AfterColumn, new MatchDelegate(ResultView));
    ResultView->installEventFilter(this);
    layout->addWidget(ResultView, 1);
    setWidget(body);

    connect(ResultView, &QTreeView::activated, this, &SiteResults::choose);
    connect(CancelBtn, &QPushButton::clicked, &search_, &SiteSearch::cancel);
    connect(ApplyBtn, &QPushButton::clicked, this, &SiteResults::applyChosen);
    // A maximum of 0 together with a minimum of 0 would show the bar as busy, so a folder with no
    // files counts as 1.
    connect(&search_, &SiteSearch::progress, this, [this](int done, int total) {
        SearchProgress->setMaximum(std::max(total, 1));
        SearchProgress->setValue(done);
    });
    // A lambda, because a pointer to addPage() would not bring its default parent along.
    connect(&search_, &SiteSearch::pageFound, this, [this](int index) { addPage(index); });
    connect(&search_, &SiteSearch::finished, this, &SiteResults::finish);
}

// Starts an empty list. removeRows() deletes the items that rows_ points to, so rows_ must be
// emptied with it, and listed_ goes back to 0 so that the limit of rows counts afresh.
void SiteResults::clear(bool changing)
{
    changing_ = changing;
    model_->removeRows(0, model_->rowCount());
    rows_.clear();
    listed_ = 0;
    QStringList heads{QStringLiteral("Page"), QStringLiteral("Line"), QStringLiteral("Column"),
                      changing ? QStringLiteral("Before") : QStringLiteral("Text"),
                      QStringLiteral("After")};
    model_->setHorizontalHeaderLabels(heads);
    ResultView->setColumnHidden(AfterColumn, !changing);
    // No sorting by a click on the header while rows come in; finish() turns it on again.
    ResultView->setSortingEnabled(false);
    ApplyBtn->hide();
}

void SiteResults::search(const QString& folder, const QStringList& patterns, const SiteQuery& query,
                         const QHash<QString, QByteArray>& openTexts)
{
    // Must come before any page arrives: with an old plan still set, report() would look the
    // page's index up in the plan.
    plan_.reset();
    clear(query.replacing);
    setWindowTitle(query.replacing ? QStringLiteral("Replace in Site")
                                   : QStringLiteral("Find in Site"));
    SummaryLabel->setText(QStringLiteral("Searching %1").arg(QDir::toNativeSeparators(folder)));
    // A range of 0 to 0 shows a busy bar until start() has listed the files and emits the first
    // progress with their number.
    SearchProgress->setRange(0, 0);
    SearchProgress->show();
    CancelBtn->show();
    show();
    raise();
    // The list has the keyboard from the start (Esc cancels and closes): Enter does nothing
    // until the search ends and its first row is chosen.
    ResultView->setFocus();
    search_.start(folder, patterns, query, openTexts);
}

// Appends a heading at the top level and returns its first item, to which the caller appends the
// rows below it. The other cells are filled with empty items, and the span is set after the append
// because it goes by row number.
QStandardItem* SiteResults::group(const QString& title)
{
    auto* head = new QStandardItem(title);
    QList<QStandardItem*> cells{head};
    for (int c = 1; c < 5; ++c)
        cells.append(new QStandardItem);
    model_->appendRow(cells);
    ResultView->setFirstColumnSpanned(model_->rowCount() - 1, QModelIndex(), true);
    return head;
}

// Lists the hits of one page until kMostRows rows stand in the whole list. With 19990 rows listed,
// a page of 25 hits gets 10 more; the other 15 have neither a row nor an entry in rows_, a case
// tickedEdits() provides for. A null parent puts the rows at the top level.
void SiteResults::addPage(int index, QStandardItem* parent)
{
    const SiteSearchReport& r = report();
    const PageResult& page = r.pages.at(index);
    const QString shown = QDir::toNativeSeparators(QDir(r.folder).relativeFilePath(page.path));
    QStandardItem* apart = nullptr;
    for (int i = 0; i < page.hits.size() && listed_ < kMostRows; ++i, ++listed_) {
        const SiteHit& h = page.hits.at(i);
        auto* first = new QStandardItem(shown);
        // All that choose() needs lies on the first cell, so a row can be chosen from any column
        // and after any sort.
        first->setData(page.path, PathRole);
        first->setData(h.line, LineRole);
        first->setData(h.column, ColumnRole);
        first->setData(h.length, LengthRole);
        first->setData(index, PageIndexRole);
        first->setData(i, HitIndexRole);
        // value() gives false where there is no entry, as for the pages of a search, since
        // searchPage() fills no otherCase.
        const bool otherCase = page.otherCase.value(i);
        if (changing_) {
            first->setCheckable(true);
            first->setCheckState(otherCase ? Qt::Unchecked : Qt::Checked);
            rows_.insert(key(index, i), first);
        }
        // The number is stored as an int and not as text, so that a sort by the column puts 9
        // before 10.
        auto number = [](int n) {
            auto* item = new QStandardItem;
            item->setData(n, Qt::DisplayRole);
            return item;
        };
        auto* text = new QStandardItem(h.lineText);
        text->setData(h.from, MatchFromRole);
        text->setData(h.shownLength, MatchLengthRole);
        auto* after = new QStandardItem(h.after);
        if (changing_) {
            after->setData(h.from, MatchFromRole);
            // The text after the match is equally long in both lines, so the new text is what
            // remains of the After line without it. For "a old b" becoming "a newer b", from is 2
            // and the tail is 7 - 2 - 3 = 2, which gives 9 - 2 - 2 = 5, the length of "newer".
            after->setData(int(h.after.size() - (h.lineText.size() - h.from - h.shownLength)) -
                               h.from,
                           MatchLengthRole);
        }
        const QList<QStandardItem*> cells{first, number(h.line), number(h.column), text, after};
        QStandardItem* to = parent;
        if (otherCase) {
            // The heading is made at the first such hit, so a page without one gets no empty
            // group.
            if (!apart)
                apart = group(QStringLiteral(
                    "Named only with other letters' case (left alone unless ticked)"));
            to = apart;
        }
        if (to)
            to->appendRow(cells);
        else
            model_->appendRow(cells);
    }
    // A new parent starts folded, which would hide its unticked rows from someone about to apply
    // the change.
    if (apart) ResultView->expandAll();
}

// Runs on the signal that ends a search, also after a cancel, or straight from showPlan(). The
// skipped files are added before the sort, so they take part in it.
void SiteResults::finish()
{
    const SiteSearchReport& r = report();
    SearchProgress->hide();
    CancelBtn->hide();
    if (!r.skipped.isEmpty()) {
        QStandardItem* head =
            group(r.skipped.size() == 1 ? QStringLiteral("1 file skipped")
                                        : QStringLiteral("%1 files skipped").arg(r.skipped.size()));
        for (const SkippedFile& s : r.skipped) {
            auto* first = new QStandardItem(
                QDir::toNativeSeparators(QDir(r.folder).relativeFilePath(s.path)));
            // The reason stands in the Text column. With no PathRole on its first cell, choose()
            // passes over the row.
            head->appendRow({first, new QStandardItem, new QStandardItem,
                             new QStandardItem(s.reason), new QStandardItem});
        }
    }
    const int hits = r.hitCount();
    QString text =
        plan_
            ? QStringLiteral("%1 references to %2 in %3 files")
                  .arg(hits)
                  .arg(QDir::toNativeSeparators(QDir(r.folder).relativeFilePath(plan_->move.from)))
                  .arg(r.pages.size())
            : QStringLiteral("%1 matches in %2 files").arg(hits).arg(r.pages.size());
    // The bracket opened here is closed after the skipped count, so the whole reads like "12
    // matches in 3 files (40 files read in 0.52 s, 2 skipped)".
    text += QStringLiteral(" (%1 files read in %2 s")
                .arg(r.filesSearched)
                .arg(double(r.elapsedMs) / 1000.0, 0, 'f', 2);
    if (!r.skipped.isEmpty()) text += QStringLiteral(", %1 skipped").arg(r.skipped.size());
    text += u')';
    if (listed_ < hits) text += QStringLiteral("; the first %1 listed").arg(listed_);
    if (r.cancelled) text = QStringLiteral("Cancelled; ") + text;
    SummaryLabel->setText(text);
    ApplyBtn->setText(plan_ ? QStringLiteral("Rename") : QStringLiteral("Replace"));
    ApplyBtn->setToolTip(
        plan_ ? QStringLiteral("Move the file and mend the ticked references (Ctrl+Enter)")
              : QStringLiteral("Replace the ticked matches (Ctrl+Enter)"));
    // A move is offered even with no references, since the file itself is still to be moved, while
    // a replacement needs a hit. A cancelled search covers part of the site only and is not
    // applied.
    ApplyBtn->setVisible(changing_ && (hits > 0 || plan_) && !r.cancelled);
    // By page (the rows of a page came in the order of their lines, and the sort keeps it).
    ResultView->setSortingEnabled(true);
    ResultView->sortByColumn(PageColumn, Qt::AscendingOrder);
    fit();
    ResultView->setFocus();
    // Done after the sort, so that the current row is the one at the top and Enter works at once.
    if (model_->rowCount() > 0) ResultView->setCurrentIndex(model_->index(0, 0));
}

// Keeps a copy of the plan, set before clear() and addPage() so that report() already gives the
// plan's pages. finish() is called directly, as no search runs that would signal it.
void SiteResults::showPlan(const MovePlan& plan)
{
    plan_ = plan;
    clear(true);
    setWindowTitle(QStringLiteral("Rename or Move"));
    show();
    raise();
    for (int i = 0; i < plan_->report.pages.size(); ++i)
        addPage(i);
    finish();
}

// A hit with no row, beyond the limit, is judged as its box would have started: taken when the
// name matches exactly, left when only the case differs. Of 20500 exact matches with 20000 rows,
// the last 500 are thus changed too.
QList<PageEdit> SiteResults::tickedEdits() const
{
    return report().edits([this](int page, int hit) {
        const QStandardItem* row = rows_.value(key(page, hit));
        return row ? row->checkState() == Qt::Checked
                   : !report().pages.at(page).otherCase.value(hit);
    });
}

// Drops the plan, so a pointer taken from plan() before is no longer valid after this call.
void SiteResults::showDone(const QString& summary)
{
    ApplyBtn->hide();
    clear(false);
    plan_.reset();
    SummaryLabel->setText(summary);
}

// The text columns are left out, since a long line would push the others out of view.
void SiteResults::fit()
{
    for (int c : {PageColumn, LineColumn, ColumnColumn})
        ResultView->resizeColumnToContents(c);
}

// Gives the selected rows as lines with tabs between the cells, or an empty string when nothing is
// selected.
QString SiteResults::selectedText() const
{
    QModelIndexList rows = ResultView->selectionModel()->selectedRows();
    // The selection lists rows in no set order, so they are put in the order seen on the screen.
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return ResultView->visualRect(a).top() < ResultView->visualRect(b).top();
    });
    QStringList lines;
    for (const QModelIndex& r : rows) {
        QStringList cells;
        for (int c = 0; c < model_->columnCount(); ++c)
            if (!ResultView->isColumnHidden(c)) cells << r.siblingAtColumn(c).data().toString();
        // Empty cells at the end are dropped, so that a heading is copied as its title with no
        // tabs after it.
        while (!cells.isEmpty() && cells.constLast().isEmpty())
            cells.removeLast();
        lines << cells.join(u'\t');
    }
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

// Headings and skipped files carry no path, so choosing them does nothing.
void SiteResults::choose(const QModelIndex& index)
{
    const QModelIndex first = index.siblingAtColumn(PageColumn);
    const QString page = first.data(PathRole).toString();
    if (page.isEmpty()) return;
    Q_EMIT placeChosen(page, first.data(LineRole).toInt(), first.data(ColumnRole).toInt(),
                       first.data(LengthRole).toInt());
}

bool SiteResults::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends this event before it looks for a shortcut. Accepting it makes the key arrive as a
    // plain key press below, instead of setting off a Ctrl+C or Esc shortcut of the window.
    if (watched == ResultView && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) ||
            (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)) {
            key->accept();
            return true;
        }
    }
    if (watched == ResultView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(selectedText());
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // This only asks the search to stop; finish() still runs later, when its end is
            // signalled.
            if (search_.running()) search_.cancel();
            // Hidden before the signal, so that whoever receives listClosed finds the list already
            // gone.
            hide();
            Q_EMIT listClosed();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace vek
