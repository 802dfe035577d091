#pragma once
// What a document window asks of the frame that holds it.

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
    virtual FileDialog& openFileDialog() = 0;
    virtual FileDialog& saveFileDialog() = 0;
    // Where windows keep their unsaved text; none, and windows keep none.
    virtual RecoveryStore* recoveryStore() { return nullptr; }
};

} // namespace vek
