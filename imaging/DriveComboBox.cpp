/*
 * Lists mounted volume roots and reports a choice the user makes. It relies on activated, which Qt
 * emits for user action and not for changes made by code.
 */
#include "imaging/DriveComboBox.h"

#include <QStorageInfo>

#include <algorithm>

namespace vek
{

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit driveChosen(itemText(index)); });
    Update();
}

void TDriveComboBox::Update()
{
    const QString current = currentText();
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& v : volumes)
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath())) roots << v.rootPath();
    // Keeps / in the list even when no ready volume reports it, matching the fallback in driveOf.
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    std::sort(roots.begin(), roots.end());
    // Clearing and refilling would otherwise signal passing index changes.
    const QSignalBlocker quiet(this);
    clear();
    addItems(roots);
    // A current drive that was unmounted is added again at the end, outside the sorted order.
    if (!current.isEmpty()) setDrive(current);
}

QStringList TDriveComboBox::drives() const
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemText(i);
    return roots;
}

void TDriveComboBox::setDrive(const QString& root)
{
    const QSignalBlocker quiet(this);
    int index = findText(root);
    if (index < 0) {
        addItem(root);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

QString TDriveComboBox::driveOf(const QString& path, const QStringList& roots)
{
    QString best = QStringLiteral("/");
    for (const QString& root : roots) {
        // The added slash keeps /mnt/usb from matching /mnt/usb2/a. With roots / and /mnt/usb,
        // /mnt/usb/a gives /mnt/usb, the longer match.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        const bool under = path == root || path.startsWith(prefix);
        if (under && root.size() > best.size()) best = root;
    }
    return best;
}

} // namespace vek
