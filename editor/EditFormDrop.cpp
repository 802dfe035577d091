// Files dropped on a document window: pictures become image tags at the drop point, other files
// open in windows of their own.

#include "DocumentHost.h"
#include "EditForm.h"
#include "imaging/ImageMan.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vek
{
namespace
{

bool isPictureFile(const QString& path)
{
    static const QStringList kinds = {QStringLiteral("gif"), QStringLiteral("png"),
                                      QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("svg")};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

// The picture's address as a URL, relative to the document's folder: a blank is written %20,
// and so is every other character a URL cannot hold as it is (%, #, ?, letters beyond ASCII),
// so the address means the same file in a page of any encoding.
QString pictureAddress(const QString& picture, const QString& document)
{
    const QString abs = QFileInfo(picture).absoluteFilePath();
    // An untitled document has no folder to be relative to.
    if (document.isEmpty()) return QUrl::fromLocalFile(abs).toString(QUrl::FullyEncoded);
    QString relative = QDir(QFileInfo(document).absolutePath()).relativeFilePath(abs);
    // "a:b.gif" would read as an address of the scheme "a".
    if (relative.section(QLatin1Char('/'), 0, 0).contains(QLatin1Char(':')))
        relative.prepend(QLatin1String("./"));
    QUrl url;
    url.setPath(relative, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

void TEditForm::dropFiles(const QStringList& paths, int position)
{
    QString tags;
    for (const QString& path : paths) {
        if (!isPictureFile(path)) {
            if (host_) host_->OpenFile(path);
            continue;
        }
        TImageMan picture;
        if (!picture.setPicture(path)) {
            seam::errorBox(picture.failureMessage());
            continue;
        }
        QString src = pictureAddress(path, FileName);
        src.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        tags += QStringLiteral("<img src=\"%1\" width=%2 height=%3 alt=\"\">")
                    .arg(src)
                    .arg(picture.ImageWidth())
                    .arg(picture.ImageHeight());
    }
    if (tags.isEmpty()) return;
    Memo1->replace(position, position, tags); // one undo step
    Memo1->setCaret(position + int(tags.size()));
    Memo1->setFocus();
}

} // namespace vek
