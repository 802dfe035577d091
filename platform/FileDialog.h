#pragma once
// The shared open and save dialogs: they keep their title, filter and last file name between uses.

#include <QString>
#include <QStringList>

class QWidget;

namespace vek
{

class FileDialog
{
public:
    enum Kind { Open, Save, Folder }; // Folder: an existing folder is chosen

    explicit FileDialog(Kind kind) : kind(kind) {}

    Kind kind;
    QString Title;
    QString FileName; // proposed before, chosen after execute()
    QString Filter;   // "Description | pattern |Description | pattern ..."
    QString DefaultExt;
    int FilterIndex = 1; // 1-based, as chosen last
    bool HideReadOnly = false;
    bool NoReadOnlyReturn = false; // a read-only file cannot be chosen
    // A save dialog that asks before a chosen file that exists is replaced; after Cancel the
    // dialog is shown again.
    bool OverwritePrompt = false;

    // Runs the dialog modally; false when the user cancelled.
    bool execute(QWidget* parent = nullptr);

    // The filter's entries as Qt name filters ("HTML files (*.htm)", ...).
    QStringList nameFilters() const;
};

// A file whose owner lacks write permission counts as read-only (mode bits, so it also holds
// for root).
bool isReadOnlyFile(const QString& path);

} // namespace vek
