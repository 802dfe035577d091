#pragma once
// Small fixtures the tests share: a stand-in frame for document windows and file helpers.

#include "editor/DocumentHost.h"
#include "platform/FileDialog.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vek::test
{

// The frame as a document window sees it: its two shared file dialogs and no windows.
struct FakeHost : DocumentHost {
    FileDialog open{FileDialog::Open};
    FileDialog save{FileDialog::Save};
    void NewChild() override {}
    void OpenChild() override {}
    void Exit1Click() override {}
    FileDialog& openFileDialog() override { return open; }
    FileDialog& saveFileDialog() override { return save; }
};

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace vek::test
