#pragma once
// Saving a document with one backup generation: the previous version becomes NAME.BAK.

#include "platform/TextFile.h"

#include <QString>

namespace vek
{

// NAME with its extension replaced by ".BAK"; a dot in a folder name is no extension.
QString backupName(const QString& fileName);

// Writes bytes to fileName, keeping the previous version as its backup. The new text is written
// to a temporary file beside the target first, so a failed write leaves the old file untouched;
// on failure returns false with a message.
bool saveWithBackup(const QString& fileName, const QByteArray& bytes, QString* error);

} // namespace vek
