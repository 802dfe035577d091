/*
 * Fills a docked tree with findings, flat for a single page and grouped by page for a site. Both
 * showPage and showSite empty the model and build finding rows through row(), which stores page,
 * line, column and length on the first cell, so choose() can read the place back however the rows
 * were sorted. checkSite only starts site_; its progress signal moves the bar, and its finished
 * signal leads to showSite, which reads the report. Keys pressed in the tree pass through
 * eventFilter, which copies the selected rows or closes the list.
 */
#include "checks/CheckList.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace vek
{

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
    top->addWidget(SummaryLabel, 1);
    top->addWidget(CheckProgress, 1);
    top->addWidget(CancelBtn);
    CheckProgress->hide();
    CancelBtn->hide();
    layout->addLayout(top);

    // Five columns in the order of the Column enum; row() and the group headings in showSite fill
    // their cells by the same order and must change with it.
    model_ = new QStandardItemModel(0, 5, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Severity"), QStringLiteral("Line"),
                                       QStringLiteral("Column"), QStringLiteral("Message"),
                                       QStringLiteral("Page")});
    CheckView = new QTreeView(body);
    CheckView->setObjectName(QStringLiteral("CheckView"));
    CheckView->setModel(model_);
    CheckView->setRootIsDecorated(false);
    CheckView->setUniformRowHeights(true);
    CheckView->setAllColumnsShowFocus(true);
    CheckView->setSelectionBehavior(QAbstractItemView::SelectRows);
    CheckView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CheckView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CheckView->setSortingEnabled(true);
    // Section -1 means no sort column, so findings stay in the order they were added until a
    // header is clicked.
    CheckView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    CheckView->header()->setStretchLastSection(true);
    // The keys go to the tree, which has the focus, so the filter has to sit there and not on the
    // dock.
    CheckView->installEventFilter(this);
    layout->addWidget(CheckView, 1);
    setWidget(body);

    connect(CheckView, &QTreeView::activated, this, &CheckList::choose);
    connect(CancelBtn, &QPushButton::clicked, &site_, &SiteCheck::cancel);
    // The first report with a total above zero ends the busy display that checkSite sets.
    connect(&site_, &SiteCheck::progress, this, [this](int done, int total) {
        CheckProgress->setMaximum(total);
        CheckProgress->setValue(done);
    });
    connect(&site_, &SiteCheck::finished, this, &CheckList::showSite);
}

// Makes one finding's cells, which belong to the model once the caller appends them. The place is
// stored on the first cell alone, because choose() looks there whichever column was activated. The
// page role keeps the full name, while pageShown is only the text to read.
QList<QStandardItem*> CheckList::row(const Finding& f, const QString& pageShown) const
{
    auto* severity = new QStandardItem(severityName(f.severity));
    severity->setData(f.page, PageRole);
    severity->setData(f.line, LineRole);
    severity->setData(f.column, ColumnRole);
    severity->setData(f.length, LengthRole);
    auto number = [](int n) {
        auto* item = new QStandardItem;
        // Numbers sort as numbers; a finding about a whole file has no place.
        if (n > 0) item->setData(n, Qt::DisplayRole);
        return item;
    };
    // The page cell is made for a single page too, where its column is hidden, so that rows of
    // both kinds have the same five cells.
    return {severity, number(f.line), number(f.column), new QStandardItem(f.message),
            new QStandardItem(pageShown)};
}

// The findings become top-level rows here, so there are no branches to draw and the page column
// would say nothing new.
void CheckList::showPage(const QString& caption, const QList<Finding>& findings)
{
    model_->removeRows(0, model_->rowCount());
    CheckView->setRootIsDecorated(false);
    CheckView->setColumnHidden(PageColumn, true);
    for (const Finding& f : findings)
        model_->appendRow(row(f, QString()));
    SummaryLabel->setText(findings.isEmpty()
                              ? QStringLiteral("%1: nothing found").arg(caption)
                              : QStringLiteral("%1: %2 found").arg(caption).arg(findings.size()));
    CheckProgress->hide();
    CancelBtn->hide();
    fit();
    show();
    raise();
    CheckView->setFocus();
    // With the first row current, Enter works at once; an empty list has no index to set.
    if (model_->rowCount() > 0) CheckView->setCurrentIndex(model_->index(0, 0));
}

// Returns before there is anything to show: the findings arrive later through showSite. The check
// is started last, so that a progress report finds the bar already set up.
void CheckList::checkSite(const QString& folder)
{
    model_->removeRows(0, model_->rowCount());
    SummaryLabel->setText(QStringLiteral("Checking %1").arg(QDir::toNativeSeparators(folder)));
    // A range of 0 to 0 shows a busy bar for as long as the number of pages is not known.
    CheckProgress->setRange(0, 0);
    CheckProgress->show();
    CancelBtn->show();
    show();
    raise();
    CancelBtn->setFocus();
    site_.start(folder);
}

// Serves a cancelled check as well, whose summary then begins with "Cancelled; ".
void CheckList::showSite()
{
    const SiteReport& report = site_.report();
    model_->removeRows(0, model_->rowCount());
    CheckView->setRootIsDecorated(true);
    CheckView->setColumnHidden(PageColumn, false);
    const QDir root(report.folder);
    int found = 0;
    // Adds one heading with its findings as children and counts them into found. A page without
    // findings still gets its heading, but with no page stored on it, so choosing that heading
    // does nothing.
    auto group = [&](const QString& title, const QList<Finding>& findings) {
        auto* head = new QStandardItem(title);
        // Enter on a page's row opens the page.
        if (!findings.isEmpty() && findings.constFirst().line > 0)
            head->setData(findings.constFirst().page, PageRole);
        head->setData(0, LineRole);
        QList<QStandardItem*> heads{head};
        for (int c = 1; c < 5; ++c)
            heads.append(new QStandardItem);
        for (const Finding& f : findings)
            head->appendRow(row(f, root.relativeFilePath(f.page)));
        found += int(findings.size());
        model_->appendRow(heads);
    };
    for (const PageReport& page : report.pages)
        group(root.relativeFilePath(page.page), page.findings);
    if (!report.unlinked.isEmpty())
        group(QStringLiteral("Not linked from any page"), report.unlinked);
    // Lets each title run across all columns instead of being cut at the width of Severity. The
    // rows must be in the model before they can be spanned.
    for (int r = 0; r < model_->rowCount(); ++r)
        CheckView->setFirstColumnSpanned(r, QModelIndex(), true);
    CheckView->expandAll();
    SummaryLabel->setText(QStringLiteral("%1%2 pages checked in %3: %4 found")
                              .arg(report.cancelled ? QStringLiteral("Cancelled; ") : QString())
                              .arg(report.pagesChecked)
                              .arg(QDir::toNativeSeparators(report.folder))
                              .arg(found));
    CheckProgress->hide();
    CancelBtn->hide();
    fit();
    CheckView->setFocus();
    // Starts on the first finding under the first heading, not on the heading itself.
    if (model_->rowCount() > 0)
        CheckView->setCurrentIndex(model_->index(0, 0, model_->index(0, 0)));
}

// Sizes the columns once, without setting a lasting resize mode, so they can still be dragged. It
// has to run after the rows are in, as it measures their contents.
void CheckList::fit()
{
    CheckView->header()->resizeSections(QHeaderView::ResizeToContents);
}

QString CheckList::selectedText() const
{
    QModelIndexList rows = CheckView->selectionModel()->selectedRows();
    // In the order shown.
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return CheckView->visualRect(a).top() < CheckView->visualRect(b).top();
    });
    QStringList lines;
    for (const QModelIndex& r : rows) {
        QStringList cells;
        for (int c = 0; c < model_->columnCount(); ++c)
            if (!CheckView->isColumnHidden(c)) cells << r.siblingAtColumn(c).data().toString();
        // A heading has text in its first cell only, so this leaves its title without trailing
        // tabs. Empty cells in the middle stay, which keeps the message of a finding without a
        // line in its own column.
        while (!cells.isEmpty() && cells.constLast().isEmpty())
            cells.removeLast();
        lines << cells.join(u'\t');
    }
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

// Row data is read from the first column, where row() and the headings put it, whichever cell was
// activated.
void CheckList::choose(const QModelIndex& index)
{
    const QModelIndex first = index.siblingAtColumn(SeverityColumn);
    const QString page = first.data(PageRole).toString();
    const int line = first.data(LineRole).toInt();
    // A file without a place (a picture nothing links to) is not opened as text.
    const QString suffix = QFileInfo(page).suffix().toLower();
    if (line <= 0 && (page.isEmpty() || (suffix != u"htm" && suffix != u"html"))) return;
    Q_EMIT placeChosen(page, line, first.data(ColumnRole).toInt(), first.data(LengthRole).toInt());
}

bool CheckList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CheckView && event->type() == QEvent::ShortcutOverride) {
        // Ctrl+C and Esc are the list's own here, not the frame's.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) ||
            (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which the
            // branch below handles; otherwise a shortcut of the frame on the same key would take
            // it.
            key->accept();
            return true;
        }
    }
    if (watched == CheckView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The selected rows, not only the current cell as the view would copy.
        if (key->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(selectedText());
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Closing the list also stops a site check still under way, since its progress and
            // Cancel button disappear with it.
            if (site_.running()) site_.cancel();
            hide();
            Q_EMIT listClosed();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace vek
