/*
 * Shows one folder with its ancestors above and its sub-folders below, rebuilt as a whole by
 * setDirectory. Each item carries its full path in the user role, and itemPath reads it back when
 * an item is activated. Choosing a folder only emits folderChosen; the list changes when the
 * receiver calls setDirectory.
 */
#include "imaging/DirectoryListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace vek
{

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit folderChosen(itemPath(item)); });
}

QString TDirectoryListBox::itemPath(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void TDirectoryListBox::setDirectory(const QString& path, const QString& root)
{
    m_directory = path;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The folders from the root down to the current one, each a child of the one above.
    QStringList chain{path};
    // For /home/ana/site and root / this collects /, /home, /home/ana and /home/ana/site. The
    // length test ends the loop when path does not lie under root; root is then put in front.
    for (QString p = path; p != root && p.size() > root.size();) {
        p = QFileInfo(p).path();
        chain.prepend(p);
    }
    if (chain.first() != root) chain.prepend(root);
    QTreeWidgetItem* parentItem = nullptr;
    for (const QString& folder : chain) {
        // The top item shows its full path, as a root such as / has no file name.
        const QString text = parentItem ? QFileInfo(folder).fileName() : folder;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem, {text})
                                : new QTreeWidgetItem(this, {text});
        item->setIcon(0, open);
        item->setData(0, Qt::UserRole, folder);
        parentItem = item;
    }
    QTreeWidgetItem* current = parentItem;

    const QStringList subs =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Avoids a double slash when the folder is / itself.
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    for (const QString& sub : subs) {
        auto* item = new QTreeWidgetItem(current, {sub});
        item->setIcon(0, closed);
        item->setData(0, Qt::UserRole, prefix + sub);
    }
    // Must follow the filling, since users cannot expand items themselves.
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class is not called for Enter, so it cannot emit the same choice again through
        // itemActivated.
        if (QTreeWidgetItem* item = currentItem()) emit folderChosen(itemPath(item));
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace vek
