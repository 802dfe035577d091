#include "Pictures.h"

#include <QFile>
#include <QImageReader>

namespace vek
{

QPixmap programPicture(const QSize& size)
{
    QString name =
        QStringLiteral(":/pictures/program-%1x%2.png").arg(size.width()).arg(size.height());
    if (!QFile::exists(name)) name = QStringLiteral(":/pictures/program-320x200.png");
    QImageReader stored(name, "png");
    // The built-in reader only: guessing the format would load every image format plugin.
    stored.setAutoDetectImageFormat(false);
    QImage image = stored.read();
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

} // namespace vek
