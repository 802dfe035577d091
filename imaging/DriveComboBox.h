#pragma once
// The drive box of the file controls: the roots of the mounted volumes, the Linux counterpart of
// a system's drives. Choosing one with the mouse or the keyboard emits driveChosen.

#include <QComboBox>
#include <QStringList>

namespace vek
{

class TDriveComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // Reads the mounted volumes again (one may have come or gone), keeping the current one.
    void Update();
    QStringList drives() const;
    QString Drive() const { return currentText(); }
    // Shows a drive as current without emitting driveChosen; a drive not in the list is added.
    void setDrive(const QString& root);

    // The drive of `roots` that holds `path`: the longest root that the path lies under, or "/".
    static QString driveOf(const QString& path, const QStringList& roots);

signals:
    void driveChosen(const QString& root);
};

} // namespace vek
