/*
 * Lists the findings of one page, or of a whole site grouped by page, in a dock with a summary, a
 * progress bar and a Cancel button. A single page's findings go into the model at once. For a
 * site, the pages that site_ reports gather in checked_ until a timer hands them to the model in
 * one go; when the check ends, the rest is handed over, then the whole report, and the summary is
 * written. A row the author chooses leaves as a signal with its file or place, and nothing is
 * opened here.
 */
#include "checks/CheckList.h"

#include "checks/CheckSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace vek
{
namespace
{

// Goes by the last suffix in any case: INDEX.HTM and a.old.html are pages, a name without a suffix
// is not.
bool isPage(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == u"htm" || suffix == u"html";
}

} // namespace

CheckList::CheckList(QWidget* parent) : QDockWidget(QStringLiteral("Check"), parent)
{
    setObjectName(QStringLiteral("CheckList"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    SummaryLabel = new QLabel(body);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    CheckProgress = new QProgressBar(body);
    CheckProgress->setObjectName(QStringLiteral("CheckProgress"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), body);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    NotCheckedBox = new QCheckBox(QStringLiteral("Show addresses &not checked"), body);
    NotCheckedBox->setObjectName(QStringLiteral("NotCheckedBox"));
    // Set before toggled is connected below, so that reading the setting does not write it back.
    NotCheckedBox->setChecked(showNotChecked());
    top->addWidget(SummaryLabel, 1);
    top->addWidget(CheckProgress, 1);
    top->addWidget(CancelBtn);
    top->addWidget(NotCheckedBox);
    CheckProgress->hide();
    CancelBtn->hide();
    layout->addLayout(top);

    model_ = new FindingModel(this);
    model_->setShowNotChecked(NotCheckedBox->isChecked());
    CheckView = new QTreeView(body);
    CheckView->setObjectName(QStringLiteral("CheckView"));
    CheckView->setModel(model_);
    CheckView->setRootIsDecorated(false);
    // Lets the view lay out a long list without measuring each row, which holds only while all
    // rows are equally high.
    CheckView->setUniformRowHeights(true);
    CheckView->setAllColumnsShowFocus(true);
    CheckView->setSelectionBehavior(QAbstractItemView::SelectRows);
    CheckView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CheckView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CheckView->setSortingEnabled(true);
    // Turning sorting on sorts at once by the header's column; -1 then leaves no column marked
    // until a header is clicked.
    CheckView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    CheckView->header()->setStretchLastSection(true);
    CheckView->installEventFilter(this);
    // Esc while a site is checked cancels, wherever the list's keyboard is.
    CancelBtn->installEventFilter(this);
    layout->addWidget(CheckView, 1);
    setWidget(body);

    connect(CheckView, &QTreeView::activated, this, &CheckList::choose);
    RowPopUp = new QMenu(this);
    RenameMoveItem = RowPopUp->addAction(QStringLiteral("Rename or &Move..."));
    RenameMoveItem->setObjectName(QStringLiteral("RenameMoveItem"));
    // menuFile_ is read when the item is triggered, so prepareRowMenu must have set it before the
    // menu opens.
    connect(RenameMoveItem, &QAction::triggered, this, [this] { Q_EMIT renameChosen(menuFile_); });
    CheckView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CheckView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (prepareRowMenu(CheckView->indexAt(pos)))
            RowPopUp->exec(CheckView->viewport()->mapToGlobal(pos));
    });
    connect(CancelBtn, &QPushButton::clicked, &site_, &SiteCheck::cancel);
    connect(&site_, &SiteCheck::progress, this, [this](int done, int total) {
        CheckProgress->setMaximum(total);
        CheckProgress->setValue(done);
    });
    connect(&site_, &SiteCheck::finished, this, &CheckList::showSite);
    // The pages checked go in together, a few times a second: one insertion for many pages.
    listTimer_ = new QTimer(this);
    listTimer_->setSingleShot(true);
    listTimer_->setInterval(100);
    connect(listTimer_, &QTimer::timeout, this, &CheckList::listChecked);
    connect(&site_, &SiteCheck::pageListed, this, [this](const FindingGroup& page) {
        checked_.append(page);
        // A running timer is left alone. Restarted at each page, it would never fire while pages
        // came faster than its 100 ms; as it is, pages at 0, 30 and 60 ms go in together at 100.
        if (!listTimer_->isActive()) listTimer_->start();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // Only rows at the top level of a grouped model are groups. The view was connected
                // first, by setModel, so it knows the new rows before they are expanded.
                if (!parent.isValid() && model_->grouped()) openGroups(first, last);
            });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // A reset makes the view forget what was expanded and spanned, so all groups are opened
        // again. With no rows the range is 0 to -1 and nothing is done.
        if (model_->grouped()) openGroups(0, model_->rowCount() - 1);
    });
    connect(NotCheckedBox, &QCheckBox::toggled, this, [this](bool on) {
        setShowNotChecked(on);
        // The model must change before shown(), which counts the rows it now shows.
        model_->setShowNotChecked(on);
        shown();
    });
}

// Replaces the list with one page's findings. The caption and the model are set before shown(),
// which builds the summary from them; the page column is hidden, as all rows are about the same
// page.
void CheckList::showPage(const QString& caption, const QList<Finding>& findings)
{
    caption_ = caption;
    model_->setPage(findings);
    CheckView->setRootIsDecorated(false);
    CheckView->setColumnHidden(PageColumn, true);
    CheckProgress->hide();
    CancelBtn->hide();
    shown();
    show();
    raise();
    CheckView->setFocus();
    if (model_->rowCount() > 0) CheckView->setCurrentIndex(model_->index(0, 0));
}

void CheckList::checkSite(const QString& folder)
{
    caption_.clear();
    // Pages still waiting from an earlier check must not get into the new list.
    listTimer_->stop();
    checked_.clear();
    model_->startSite();
    CheckView->setRootIsDecorated(true);
    CheckView->setColumnHidden(PageColumn, false);
    SummaryLabel->setText(QStringLiteral("Checking %1").arg(QDir::toNativeSeparators(folder)));
    // An empty range shows a busy bar until the first progress signal brings the total.
    CheckProgress->setRange(0, 0);
    CheckProgress->show();
    CancelBtn->show();
    show();
    raise();
    CancelBtn->setFocus();
    // Started last, so that the model, the list of waiting pages and the bar are ready for its
    // signals.
    site_.start(folder);
}

// Called by the timer and by showSite. Stopping the timer matters for the second: it could
// otherwise fire again after the check has ended.
void CheckList::listChecked()
{
    listTimer_->stop();
    if (checked_.isEmpty()) return;
    // Asked before the pages go in, since afterwards the model is no longer empty.
    const bool first = model_->rowCount() == 0;
    model_->addPages(checked_, site_.report());
    checked_.clear();
    // The columns are fitted to the first rows, and again to all at the end.
    if (first) fit();
}

// Takes top-level rows, last included. The second loop lets a group's text run across all the
// columns.
void CheckList::openGroups(int first, int last)
{
    // Expanded first: a span lays the view out, and then it lays out the expanded groups once.
    for (int r = first; r <= last; ++r)
        CheckView->expand(model_->index(r, 0));
    for (int r = first; r <= last; ++r)
        CheckView->setFirstColumnSpanned(r, QModelIndex(), true);
}

// Runs when the check ends. Pages that came since the timer last fired are listed first, then the
// model gets the whole report. If no row is current, the first finding under the first group
// becomes so, not the group's own row.
void CheckList::showSite()
{
    listChecked();
    model_->finishSite(site_.report());
    CheckProgress->hide();
    CancelBtn->hide();
    shown();
    // A row the author chose while the check ran stays the current one.
    if (!CheckView->currentIndex().isValid() && model_->rowCount() > 0)
        CheckView->setCurrentIndex(model_->index(0, 0, model_->index(0, 0)));
    CheckView->setFocus();
}

// Writes the summary, such as "index.htm: 3 found" for a page or "Cancelled; 12 pages checked in
// ..." for a site. While a site is being checked neither branch applies, and the "Checking" text
// from checkSite stays.
void CheckList::shown()
{
    const qsizetype found = model_->shownCount();
    if (!model_->grouped()) {
        SummaryLabel->setText(found == 0 ? QStringLiteral("%1: nothing found").arg(caption_)
                                         : QStringLiteral("%1: %2 found").arg(caption_).arg(found));
    } else if (!site_.running()) {
        const SiteReport& report = site_.report();
        SummaryLabel->setText(QStringLiteral("%1%2 pages checked in %3: %4 found")
                                  .arg(report.cancelled ? QStringLiteral("Cancelled; ") : QString())
                                  .arg(report.pagesChecked)
                                  .arg(QDir::toNativeSeparators(report.folder))
                                  .arg(found));
    }
    fit();
}

// Fits the widths once and leaves the header's resize mode as it is, so the author can still drag
// the columns.
void CheckList::fit()
{
    CheckView->header()->resizeSections(QHeaderView::ResizeToContents);
}

// One line for each selected row, cells parted by tabs, hidden columns left out; empty if nothing
// is selected. The rows are sorted because the selection gives them in no promised order.
QString CheckList::selectedText() const
{
    QModelIndexList rows = CheckView->selectionModel()->selectedRows();
    // In the order shown: by group, a group's row before its findings.
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return model_->position(a) < model_->position(b);
    });
    QStringList lines;
    for (const QModelIndex& r : rows) {
        QStringList cells;
        for (int c = 0; c < model_->columnCount(); ++c)
            if (!CheckView->isColumnHidden(c)) cells << r.siblingAtColumn(c).data().toString();
        // Only empty cells at the end go; those between stay, so that columns line up: "a", "",
        // "b", "" becomes a, two tabs, b.
        while (!cells.isEmpty() && cells.constLast().isEmpty())
            cells.removeLast();
        lines << cells.join(u'\t');
    }
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

// Keeps the row's file in menuFile_ and tells whether the menu applies to it. Off the rows the
// index is invalid, its data is empty, and no menu opens.
bool CheckList::prepareRowMenu(const QModelIndex& index)
{
    menuFile_ = index.siblingAtColumn(SeverityColumn).data(PageRole).toString();
    return !menuFile_.isEmpty() && (isPage(menuFile_) || isPicture(menuFile_));
}

// The roles are read from the severity column, whichever cell was activated. The row's own file is
// tried before its page, and an empty name has no suffix, so it cannot match.
void CheckList::choose(const QModelIndex& index)
{
    const QModelIndex first = index.siblingAtColumn(SeverityColumn);
    const QString page = first.data(PageRole).toString();
    const int line = first.data(LineRole).toInt();
    // A map file is edited on a picture, not as text: a row about one (a map file not linked
    // from any page, or a page's link to one) opens it in the map editor.
    const QString file = first.data(FindingModel::FileRole).toString();
    for (const QString& f : {file, page}) {
        if (QFileInfo(f).suffix().compare(u"map", Qt::CaseInsensitive) == 0) {
            Q_EMIT mapFileChosen(f);
            return;
        }
    }
    // A file without a place (a picture nothing links to) is not opened as text.
    if (line <= 0 && (page.isEmpty() || !isPage(page))) return;
    // Reached with a line in any file, or without one for an .htm or .html page.
    Q_EMIT placeChosen(page, line, first.data(ColumnRole).toInt(), first.data(LengthRole).toInt());
}

bool CheckList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CheckView && event->type() == QEvent::ShortcutOverride) {
        // Ctrl+C, Ctrl+A and Esc are the list's own here, not the frame's.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) ||
            (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)) {
            // Accepting the override makes Qt deliver the key to the list as an ordinary press,
            // handled below or by the view, instead of running a shortcut of the frame.
            key->accept();
            return true;
        }
    }
    // The type is tested first because only a key event may be cast.
    const bool escape =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
    // One press of Esc can arrive twice, as an override and as a key press; both are taken, but
    // only the press cancels. The dock stays open.
    if (watched == CancelBtn && escape) {
        event->accept();
        // As the button does: the pages checked so far are listed.
        if (event->type() == QEvent::KeyPress && site_.running()) site_.cancel();
        return true;
    }
    if (watched == CheckView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The selected rows, not only the current cell as the view would copy.
        if (key->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(selectedText());
            return true;
        }
        // On the list, Esc also closes the dock and tells it by listClosed, after cancelling a
        // check still running.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (site_.running()) site_.cancel();
            hide();
            Q_EMIT listClosed();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace vek
