/*
 * Opens the map editor on the picture that belongs to a client-side map and writes the edited
 * areas back into the page. picturePath() turns an image address into a local file name;
 * editMapOnPicture() finds the map, runs the editor and replaces one range of the memo. The page
 * text is read once at the start, and the replacement's offsets refer to that copy, so the memo
 * must not change in between.
 */
#include "dialogs/maps/MapOnPicture.h"

#include "imaging/MapEditDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/PageMaps.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vek
{

QString picturePath(const QString& src, const QString& pageFile)
{
    const QString address = src.trimmed().section(u'#', 0, 0).section(u'?', 0, 0);
    if (address.isEmpty()) return QString();
    if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(address).toLocalFile();
    const QUrl url(address);
    // A one-letter scheme is taken as a drive letter: "C:/a.gif" continues as a path, while "http"
    // returns empty.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return QString();
    const QString path = QUrl::fromPercentEncoding(address.toUtf8());
    const QString folder = pageFile.isEmpty() ? QDir::currentPath() : QFileInfo(pageFile).path();
    return QDir::cleanPath(QDir(folder).filePath(path));
}

bool editMapOnPicture(TMemo* memo, const QString& pageFile, int tagFrom)
{
    const QString page = memo->text();
    const PageMaps maps = readPageMaps(page);
    const int index = maps.mapAt(tagFrom);
    if (index < 0) return false;
    const PageMap& map = maps.maps[index];

    TMapEditDlg* editor = &form<TMapEditDlg>();
    QString picture = picturePath(maps.pictureFor(index, tagFrom), pageFile);
    // An empty path fails this test too, so a picture on the network also leads to the file
    // prompt.
    if (!QFileInfo(picture).isFile()) {
        // No picture uses the map, or its file is not here: the author chooses one.
        editor->OpenDialog1.FileName = QStringLiteral("*.gif");
        editor->OpenDialog1.Filter = QStringLiteral("*.gif|*.gif");
        // Cancelling still returns true, because the tag does belong to a map; false would send
        // the caller to the tag's own dialog.
        if (!editor->OpenDialog1.execute(memo)) return true;
        picture = editor->OpenDialog1.FileName;
    }
    editor->setWindowTitle(QStringLiteral("Map ") + map.name);
    if (editor->executeOnAreas(picture, map.areas) != mrOk) return true;
    const std::optional<TextChange> change = rewriteMap(page, map, editor->Areas);
    if (!change) return true;
    memo->replace(int(change->from), int(change->to), change->text);
    memo->setCaret(tagFrom);
    memo->ensureCaretVisible();
    return true;
}

} // namespace vek
