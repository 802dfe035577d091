#pragma once
// The frame as a document window's benchmark needs it: file dialogs of its own, nothing else.

#include "editor/DocumentHost.h"
#include "platform/FileDialog.h"

namespace vek::bench
{

struct Host : DocumentHost {
    FileDialog open{FileDialog::Open};
    FileDialog save{FileDialog::Save};
    void NewChild() override {}
    void OpenChild() override {}
    void Exit1Click() override {}
    FileDialog& openFileDialog() override { return open; }
    FileDialog& saveFileDialog() override { return save; }
};

} // namespace vek::bench
