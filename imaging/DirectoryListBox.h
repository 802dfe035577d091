#pragma once
// The folder list of the file controls: the chain of folders from the drive's root down to the
// current folder (open), then the current folder's sub-folders (closed). A double click or Enter
// on an item emits folderChosen with its full path; Enter goes no further, so it never closes the
// dialog around the list.

#include <QTreeWidget>

namespace vek
{

class TDirectoryListBox : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    QString Directory() const { return m_directory; }
    // Shows `path` below `root` (path lies under root). Hidden folders are not listed; a folder
    // that cannot be read simply shows no sub-folders.
    void setDirectory(const QString& path, const QString& root);

    // The full path an item stands for.
    static QString itemPath(const QTreeWidgetItem* item);

signals:
    void folderChosen(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The chain is always open: no expand or collapse marks beside it.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    QString m_directory;
};

} // namespace vek
