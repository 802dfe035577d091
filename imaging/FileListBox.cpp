#include "imaging/FileListBox.h"

#include <QDir>

namespace vek
{

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current item: a list that gains the focus makes its first item
    // current without selecting it, and that is no click.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_filling && !selectedItems().isEmpty()) emit fileClicked();
    });
}

void TFileListBox::setDirectory(const QString& path)
{
    if (path != m_directory) {
        m_directory = path;
        selectName(QString());
    }
    Update();
}

void TFileListBox::setMask(const QString& mask)
{
    m_mask = mask;
    Update();
}

void TFileListBox::Update()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    const QString keep = selected.isEmpty() ? QString() : selected.first()->text();
    m_filling = true;
    clear();
    if (!m_directory.isEmpty()) {
        // No QDir::CaseSensitive: "*.gif" also lists "LOGO.GIF".
        const QStringList names = QDir(m_directory)
                                      .entryList(m_mask.split(QLatin1Char(';'), Qt::SkipEmptyParts),
                                                 QDir::Files, QDir::Name | QDir::IgnoreCase);
        addItems(names);
    }
    m_filling = false;
    selectName(keep);
}

void TFileListBox::selectName(const QString& name)
{
    m_filling = true;
    const QList<QListWidgetItem*> found =
        name.isEmpty() ? QList<QListWidgetItem*>() : findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) {
        clearSelection();
        setCurrentItem(nullptr);
    } else {
        setCurrentItem(found.first());
        found.first()->setSelected(true);
    }
    m_filling = false;
}

void TFileListBox::focusInEvent(QFocusEvent* event)
{
    const bool noneSelected = selectedItems().isEmpty();
    QListWidget::focusInEvent(event);
    // The view makes its first item current on gaining the focus; without a selection that
    // only means the first Down key would skip it. With no current item, Down selects the first.
    if (noneSelected && currentItem() && !currentItem()->isSelected()) {
        m_filling = true;
        setCurrentItem(nullptr);
        m_filling = false;
    }
}

QString TFileListBox::FileName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return QString();
    return joinFileName(m_directory, selected.first()->text());
}

QString TFileListBox::joinFileName(const QString& folder, const QString& name)
{
    if (name.isEmpty()) return QString();
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace vek
