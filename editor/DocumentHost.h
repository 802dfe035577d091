#pragma once
// What a document window asks of the frame that holds it.

#include <QString>

namespace vek
{

class FileDialog;
class RecoveryStore;

class DocumentHost
{
public:
    virtual ~DocumentHost() = default;
    virtual void NewChild() = 0;
    virtual void OpenChild() = 0;
    virtual void Exit1Click() = 0;
    // Opens a file in a window of its own, as Open does; one that cannot be read is said so.
    virtual void OpenFile(const QString& name) { Q_UNUSED(name); }
    // Opens a document of the Reopen list in a window of its own; one that no longer exists is
    // said so and taken off the list.
    virtual void ReopenFile(const QString& name) { Q_UNUSED(name); }
    virtual FileDialog& openFileDialog() = 0;
    virtual FileDialog& saveFileDialog() = 0;
    // Where windows keep their unsaved text; none, and windows keep none.
    virtual RecoveryStore* recoveryStore() { return nullptr; }
    // Find and Replace in Site, and taking the last replace (or move) in the site back.
    virtual void FindInSite() {}
    virtual void UndoSiteReplace() {}
    virtual bool canUndoSiteReplace() const { return false; }
};

} // namespace vek
