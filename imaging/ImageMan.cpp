#include "imaging/ImageMan.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <unistd.h>

namespace vek
{
namespace
{

// What the block structure of a GIF file tells before any pixel is decoded. Qt's GIF reader
// hands out 32-bit pictures, so the colour table size comes from here; the walk also finds a
// file cut off inside its first picture, which the reader would show half grey.
struct GifLayout {
    bool isGif = false;
    bool complete = false; // the first picture's data ends with its block terminator
    int colors = 0;        // entries of the colour table the first picture uses
    QSize extent;          // the logical screen, grown to hold the first picture's frame
};

bool skipBytes(QIODevice& in, qint64 count)
{
    if (in.size() - in.pos() < count) return false;
    return in.seek(in.pos() + count);
}

// Data sub-blocks: a length byte and that many bytes, until a length of zero.
bool skipSubBlocks(QIODevice& in)
{
    for (;;) {
        char length;
        if (!in.getChar(&length)) return false;
        if (length == 0) return true;
        if (!skipBytes(in, uchar(length))) return false;
    }
}

int word(const QByteArray& bytes, int at)
{
    return int(uchar(bytes.at(at))) | int(uchar(bytes.at(at + 1))) << 8;
}

int tableSize(uchar packed)
{
    return (packed & 0x80) ? 2 << (packed & 0x07) : 0;
}

GifLayout scanGif(QIODevice& in)
{
    GifLayout g;
    const QByteArray screen = in.read(13);
    if (screen.size() < 13 || !(screen.startsWith("GIF87a") || screen.startsWith("GIF89a")))
        return g;
    g.isGif = true;
    int width = word(screen, 6);
    int height = word(screen, 8);
    const int globalColors = tableSize(uchar(screen.at(10)));
    if (!skipBytes(in, 3 * globalColors)) return g;
    for (;;) {
        char introducer;
        if (!in.getChar(&introducer)) return g;
        if (uchar(introducer) == 0x21) { // extension: its label, then sub-blocks
            if (!skipBytes(in, 1) || !skipSubBlocks(in)) return g;
            continue;
        }
        if (uchar(introducer) != 0x2C) return g; // the trailer, or no GIF block at all
        const QByteArray frame = in.read(9);
        if (frame.size() < 9) return g;
        width = std::max(width, word(frame, 0) + word(frame, 4));
        height = std::max(height, word(frame, 2) + word(frame, 6));
        const int localColors = tableSize(uchar(frame.at(8)));
        if (!skipBytes(in, 3 * localColors)) return g;
        char minimumCodeSize;
        if (!in.getChar(&minimumCodeSize) || !skipSubBlocks(in)) return g;
        g.colors = localColors ? localColors : globalColors;
        // Without any table the decoder's default one has as many entries as the codes allow.
        if (g.colors == 0) g.colors = 1 << std::clamp(int(minimumCodeSize), 1, 8);
        g.extent = QSize(width, height);
        g.complete = true;
        return g;
    }
}

struct Loaded {
    QImage image;
    int colors = 0;
};

std::optional<Loaded> readPicture(const QString& fileName, QString& error, bool& tooLarge)
{
    tooLarge = false;
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        error = QStringLiteral("File not found");
        return std::nullopt;
    }
    if (QFileInfo(fileName).isDir()) {
        error = QStringLiteral("Is a folder, not a picture");
        return std::nullopt;
    }
    // Only a regular file: a pipe or device named like a picture would hang the open or never
    // end.
    QString why;
    const int fd = openRegularFile(fileName, &why);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        // The reason alone, as the other reasons read: "It is a named pipe, not a file".
        error = why.section(QStringLiteral(": "), -1);
        if (error.endsWith(QLatin1Char('.'))) error.chop(1);
        if (!error.isEmpty()) error[0] = error[0].toUpper();
        return std::nullopt;
    }
    const GifLayout gif = scanGif(file);
    if (gif.isGif && !gif.complete) {
        error = QStringLiteral("The GIF file is damaged or cut short");
        return std::nullopt;
    }
    file.seek(0);
    // The reader decides the format from the content alone, so a file named .gif that holds no
    // picture is refused whatever its name says (the descriptor gives it no name to go by, and
    // it is told not to guess). No reader may allocate more than the cap, whatever size it
    // announced beforehand.
    QImageReader::setAllocationLimit(int(TImageMan::MaxPictureBytes >> 20));
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (gif.isGif) size = size.expandedTo(gif.extent);
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > TImageMan::MaxPictureBytes) {
        error = QStringLiteral("The picture is too large (%1 x %2 pixels)")
                    .arg(size.width())
                    .arg(size.height());
        tooLarge = true;
        return std::nullopt;
    }
    Loaded out;
    out.image = reader.read();
    if (out.image.isNull()) {
        error = reader.errorString();
        return std::nullopt;
    }
    if (qint64(out.image.width()) * out.image.height() * 4 > TImageMan::MaxPictureBytes) {
        error = QStringLiteral("The picture is too large (%1 x %2 pixels)")
                    .arg(out.image.width())
                    .arg(out.image.height());
        tooLarge = true;
        return std::nullopt;
    }
    if (out.image.colorCount() > 0)
        out.colors = out.image.colorCount();
    else if (gif.isGif)
        out.colors = gif.colors;
    else
        out.colors = 1 << std::min(out.image.bitPlaneCount(), 24);
    return out;
}

} // namespace

QSize readPictureSize(const QString& fileName, QString* error)
{
    QString why;
    const int fd = openRegularFile(fileName, &why);
    const auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return QSize();
    };
    if (fd < 0) return fail(why);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    const GifLayout gif = scanGif(file);
    if (gif.isGif && !gif.complete) return fail(QStringLiteral("the GIF is cut short"));
    file.seek(0);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return QSize();
    QSize size = reader.size();
    if (size.isValid()) return size;
    // A format that tells its size only once decoded.
    if (qint64(file.size()) > TImageMan::MaxPictureBytes)
        return fail(QStringLiteral("it is too large to decode"));
    const QImage image = reader.read();
    if (image.isNull()) return fail(reader.errorString());
    return image.size();
}

TImageMan::TImageMan(QWidget* parent) : QFrame(parent)
{
    // The button-face background shows wherever no picture is drawn.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setBorderStyle(0);
}

bool TImageMan::setPicture(const QString& fileName)
{
    QString error;
    std::optional<Loaded> loaded = readPicture(fileName, error, m_tooLarge);
    if (!loaded) {
        m_error = error;
        return false;
    }
    m_error.clear();
    m_fileName = fileName;
    m_image = std::move(loaded->image);
    m_colors = loaded->colors;
    m_scaled = QImage();
    if (m_autoSize) {
        const int border = 2 * frameWidth();
        resize(m_image.width() + border, m_image.height() + border);
    }
    updateGeometry();
    update();
    return true;
}

QString TImageMan::failureMessage() const
{
    // A sound picture the tools will not decode is named for what it is, not as unreadable.
    return m_tooLarge ? m_error + QLatin1Char('.')
                      : QStringLiteral("Cannot read file. Must be Interlaced!");
}

void TImageMan::setAutoSize(bool on)
{
    m_autoSize = on;
    update();
}

void TImageMan::setBorderStyle(int style)
{
    m_borderStyle = style == 1 ? 1 : 0;
    if (m_borderStyle == 1) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    m_scaled = QImage();
    update();
}

QSize TImageMan::sizeHint() const
{
    if (m_image.isNull()) return QFrame::sizeHint();
    const int border = 2 * frameWidth();
    return m_image.size() + QSize(border, border);
}

void TImageMan::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_image.isNull()) return;
    const QRect inner = contentsRect();
    if (inner.isEmpty()) return;
    QPainter p(this);
    p.setClipRect(inner);
    if (m_autoSize || inner.size() == m_image.size()) {
        // Natural size: only the part asked for, as a large picture may be mostly hidden.
        const QRect wanted = event->rect() & QRect(inner.topLeft(), m_image.size());
        p.drawImage(wanted, m_image, wanted.translated(-inner.topLeft()));
        return;
    }
    if (m_scaled.size() != inner.size()) {
        // Shrinking averages the pixels; enlarging keeps them square, as a picture's pixels are.
        const bool shrinks = inner.width() < m_image.width() && inner.height() < m_image.height();
        m_scaled = m_image.scaled(inner.size(), Qt::IgnoreAspectRatio,
                                  shrinks ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    p.drawImage(inner.topLeft(), m_scaled);
}

} // namespace vek
