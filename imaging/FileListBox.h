#pragma once
// The file list of the file controls: the files of one folder that match a mask ("*.gif"; several
// patterns separated by ";"), letter case ignored as the drives these pictures come from ignore
// it. Selecting an item with the mouse or the keyboard emits fileClicked.

#include <QListWidget>

namespace vek
{

class TFileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    QString Directory() const { return m_directory; }
    // Lists another folder; the selection goes.
    void setDirectory(const QString& path);
    QString Mask() const { return m_mask; }
    void setMask(const QString& mask);
    // Reads the folder again; the selected name stays selected while it is still listed.
    void Update();

    // The selected file's full path: the folder, a "/" unless the folder ends with one, and the
    // selected name; empty when nothing is selected.
    QString FileName() const;
    static QString joinFileName(const QString& folder, const QString& name);
    // Selects the named item (none when it is not listed) without emitting fileClicked.
    void selectName(const QString& name);

signals:
    void fileClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_directory;
    QString m_mask = QStringLiteral("*.*");
    bool m_filling = false;
};

} // namespace vek
