#pragma once
// Saving a document with one backup generation: the previous version becomes NAME.BAK.

#include "platform/SafeWrite.h"

#include <QString>

namespace vek
{

// Writes bytes to fileName through the safe write (platform/SafeWrite.h), keeping the previous
// version as its backup and what the file is (a link, its mode and owner, its other names). On
// failure returns false with a message in *error; a save without a backup returns true with a
// message in *notice.
bool saveWithBackup(const QString& fileName, const QByteArray& bytes, QString* error,
                    QString* notice = nullptr);
// The same for bytes made while they are written.
bool saveWithBackup(const QString& fileName, const ByteSource& source, QString* error,
                    QString* notice = nullptr);

} // namespace vek
