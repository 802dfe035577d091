#include "DocumentFile.h"

namespace vek
{
namespace
{

// No sync: the new version takes the name by rename, so the name always holds one whole
// version, and a save costs what the write costs.
constexpr WriteOptions kSave{.backup = true, .sync = false};

bool report(const WriteResult& r, QString* error, QString* notice)
{
    if (!r.ok && error) *error = r.error;
    if (r.ok && notice && !r.notice.isEmpty()) *notice = r.notice;
    return r.ok;
}

} // namespace

bool saveWithBackup(const QString& fileName, const QByteArray& bytes, QString* error,
                    QString* notice)
{
    return report(writeFileSafely(fileName, QByteArrayView(bytes), kSave), error, notice);
}

bool saveWithBackup(const QString& fileName, const ByteSource& source, QString* error,
                    QString* notice)
{
    return report(writeFileSafely(fileName, source, kSave), error, notice);
}

} // namespace vek
