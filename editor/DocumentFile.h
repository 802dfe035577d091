#pragma once
// Saving a document with one backup generation: the previous version becomes NAME.BAK.

#include "platform/TextFile.h"

#include <QString>

namespace vek
{

// NAME with its extension replaced by ".BAK"; a dot in a folder name is no extension.
QString backupName(const QString& fileName);

// Writes bytes to fileName, keeping the previous version as its backup, and keeping what the
// file is: a symbolic link is saved through (the file it names is written, its backup beside it),
// and the new version has the old one's permission bits and, where allowed, owner. The new text
// goes to a temporary file beside the file first, so a failed write leaves the old file
// untouched. A file with more than one name, or in a folder where no temporary file can be
// made, is written in place instead; its old bytes are kept in memory and written back when the
// write fails. In place, the new bytes go to a temporary file first and are copied over the file
// once on disk, by a child process that finishes the copy even when the program is killed. On
// failure returns false with a message in *error; a save without a backup returns true with a
// message in *notice.
bool saveWithBackup(const QString& fileName, const QByteArray& bytes, QString* error,
                    QString* notice = nullptr);
// The same for bytes made while they are written: source hands them to the sink it is given, in
// order, and says false when it stops early (its sink said false, or it could not go on). It is
// called once.
using ByteSource = std::function<bool(const ByteSink& sink)>;
bool saveWithBackup(const QString& fileName, const ByteSource& source, QString* error,
                    QString* notice = nullptr);

// A save that replaces a backup removes the old one beside the program (freeing a large file
// takes as long as writing it); this waits until every such removal is done.
void waitForRemovals();

} // namespace vek
