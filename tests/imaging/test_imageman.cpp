// The picture control: sizes and colour counts of GIFs made here, true colour, the files it must
// refuse (keeping its picture), the AutoSize and stretch rule, the border.

#include "imaging/ImageMan.h"
#include "tests/imaging/GifFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vek;
using vek::test::GifShape;
using vek::test::makeGif;
using vek::test::writeFile;

// QTest keeps each data value as a QVariant of a registered type, which addColumn and QFETCH in
// indexedGif need for this struct.
Q_DECLARE_METATYPE(GifShape)

namespace
{

// Red, green, blue and yellow in the four quarters of a 2 x 2 picture.
GifShape quarters()
{
    GifShape s;
    s.width = 2;
    s.height = 2;
    s.colors = 4;
    // Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right, so pixel (1, 1) gives 1
    // * 2 + 1 = 3, yellow.
    s.pixel = [](int x, int y) { return y * 2 + x; };
    s.color = [](int i) {
        // The array has four entries, so colors and the indices that pixel returns have to stay
        // within 0 to 3.
        const QColor c[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        return c[i];
    };
    return s;
}

} // namespace

class ImageManTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // Writes the bytes under the temporary folder and returns the full path. It returns a value,
    // so QVERIFY, which leaves with a plain return, cannot be used here; a failed write ends the
    // whole program through qFatal.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        if (!writeFile(path, bytes)) qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void indexedGif_data();
    void indexedGif();
    void otherPictures_data();
    void otherPictures();
    void refusedFilesKeepThePicture_data();
    void refusedFilesKeepThePicture();
    void hugePictureRefusedAtOnce();
    void stretchedWhileAutoSizeIsOff();
    void autoSizeTakesTheNaturalSize();
    void singleLineBorder();
};

void ImageManTest::indexedGif_data()
{
    QTest::addColumn<GifShape>("shape");
    const auto shape = [](int w, int h, int colors, bool local, bool interlaced) {
        GifShape s;
        s.width = w;
        s.height = h;
        s.colors = colors;
        s.localTable = local;
        s.interlaced = interlaced;
        // The colour count is captured by value because the lambda outlives this helper. With 16
        // colours, pixel (4, 3) is (12 + 15) % 16 = 11, so neighbouring pixels differ and a
        // shifted row or column shows up.
        s.pixel = [colors](int x, int y) { return (x * 3 + y * 5) % colors; };
        return s;
    };
    QTest::newRow("2 colours, 3 x 2") << shape(3, 2, 2, false, false);
    QTest::newRow("4 colours, 4 x 4") << shape(4, 4, 4, false, false);
    QTest::newRow("16 colours in the picture's own table") << shape(17, 9, 16, true, false);
    QTest::newRow("256 colours, 40 x 30") << shape(40, 30, 256, false, false);
    // GIF interlacing stores the rows in four passes. For 19 rows these take 3 (0, 8, 16), 2 (4,
    // 12), 5 (2, 6, 10, 14, 18) and 9 (the odd ones), so no pass is empty and the height is not a
    // multiple of 8.
    QTest::newRow("interlaced, 8 colours") << shape(10, 19, 8, false, true);
    // The single pixel uses index 0 alone, yet two colours are expected: the count is the size of
    // the colour table, not the number of colours in use.
    QTest::newRow("one pixel") << shape(1, 1, 2, false, false);
}

void ImageManTest::indexedGif()
{
    QFETCH(GifShape, shape);
    TImageMan control;
    const QString path = file(QStringLiteral("pic.gif"), makeGif(shape));
    QVERIFY2(control.setPicture(path), qPrintable(control.errorString()));
    QCOMPARE(control.Picture(), path);
    QCOMPARE(control.ImageWidth(), shape.width);
    QCOMPARE(control.ImageHeight(), shape.height);
    QCOMPARE(control.ImageColors(), shape.colors);
    // Every pixel as written, so the picture shown is the file's.
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            QCOMPARE(control.image().pixel(x, y), shape.color(shape.pixel(x, y)).rgb());
}

void ImageManTest::otherPictures_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("colors");

    QImage rgb(30, 20, QImage::Format_RGB32);
    // The factors keep each channel within a byte: x * 8 reaches 232 at x = 29, and y * 12 reaches
    // 228 at y = 19.
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y, qRgb(x * 8, y * 12, (x * y) % 256));
    QTest::newRow("true colour: 2^24") << rgb << 16777216;
    QImage alpha = rgb.convertToFormat(QImage::Format_ARGB32);
    // One nearly transparent pixel makes the alpha channel carry something; the count expected is
    // still 2^24, not 2^32.
    alpha.setPixel(0, 0, qRgba(1, 2, 3, 4));
    QTest::newRow("true colour with alpha: 2^24") << alpha << 16777216;
    QImage indexed(6, 5, QImage::Format_Indexed8);
    indexed.setColorTable(
        {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)});
    // The sum modulo 5 uses all five table entries. A PNG palette need not be a power of two, so 5
    // is expected and not 8.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            indexed.setPixel(x, y, uint((x + y) % 5));
    QTest::newRow("indexed PNG: its table") << indexed << 5;
}

void ImageManTest::otherPictures()
{
    QFETCH(QImage, picture);
    QFETCH(int, colors);
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    QVERIFY(picture.save(path, "PNG"));
    TImageMan control;
    QVERIFY2(control.setPicture(path), qPrintable(control.errorString()));
    QCOMPARE(control.ImageWidth(), picture.width());
    QCOMPARE(control.ImageHeight(), picture.height());
    QCOMPARE(control.ImageColors(), colors);
}

void ImageManTest::refusedFilesKeepThePicture_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty with a "name" of a folder or missing file
    QTest::addColumn<QString>("name");

    GifShape big;
    big.width = 60;
    big.height = 40;
    big.colors = 16;
    big.pixel = [](int x, int y) { return (x ^ y) % 16; };
    const QByteArray whole = makeGif(big);
    QTest::newRow("zero bytes") << QByteArray() << "empty.gif";
    QTest::newRow("cut inside the picture data") << whole.left(whole.size() / 2) << "cut.gif";
    // By the GIF layout the last two bytes are the empty block that closes the picture data and
    // the trailer, so all pixels may be there and the file still has to be refused.
    QTest::newRow("cut before the terminator") << whole.left(whole.size() - 2) << "cut2.gif";
    // 13 bytes are the 6 of the signature and the 7 of the screen descriptor, which leaves a size
    // but no picture.
    QTest::newRow("only the header") << whole.left(13) << "head.gif";
    QTest::newRow("text named .gif") << QByteArray("not a picture\n") << "text.gif";
    // The length is given because the bytes contain zeros, at which a plain C string would end: 6
    // + 7 + 7 = 20. The letter g is no hex digit, so it does not join the escape before it.
    QTest::newRow("GIF signature, then garbage")
        << QByteArray("GIF89a\x10\x00\x10\x00\x80\x00\x00garbage", 20) << "garbage.gif";
    // Read by its name's reader this would decode as a 4097 x 4096 picture.
    QTest::newRow("no picture, named .gif")
        << QByteArray::fromHex("000000000000011000100000002c00000000010001000002024401") << "x.gif";
    // Opening a pipe for reading waits until somebody writes to it, so a control that just opened
    // the path would hang this row.
    QTest::newRow("named pipe named .gif") << QByteArray() << "pipe.gif";
    QTest::newRow("missing file") << QByteArray() << "missing";
    QTest::newRow("folder") << QByteArray() << "folder";
    QTest::newRow("empty name") << QByteArray() << "";
}

void ImageManTest::refusedFilesKeepThePicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    TImageMan control;
    GifShape good;
    good.width = 5;
    good.height = 3;
    good.colors = 8;
    // No data row uses the name good.gif, so the bad file written below does not replace the one
    // already loaded.
    const QString goodPath = file(QStringLiteral("good.gif"), makeGif(good));
    QVERIFY(control.setPicture(goodPath));

    QString path;
    if (name.isEmpty()) {
        path = QString();
    } else if (name == QLatin1String("folder")) {
        path = dir.filePath(name);
        QVERIFY(QDir().mkpath(path));
    } else if (name == QLatin1String("missing")) {
        path = dir.filePath(name);
    } else if (name == QLatin1String("pipe.gif")) {
        path = dir.filePath(name);
        // mkfifo fails when the name exists, so anything left under it has to go first.
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        path = file(name, bytes);
    }
    QVERIFY(!control.setPicture(path));
    QVERIFY(!control.errorString().isEmpty());
    // After a refusal the path, both sizes and the colour count still describe good.gif, so the
    // control must not change its state before a file has proved readable.
    QCOMPARE(control.Picture(), goodPath);
    QCOMPARE(control.ImageWidth(), 5);
    QCOMPARE(control.ImageHeight(), 3);
    QCOMPARE(control.ImageColors(), 8);
    // The next good file loads, and the error is gone.
    QVERIFY(control.setPicture(goodPath));
    QVERIFY(control.errorString().isEmpty());
}

void ImageManTest::hugePictureRefusedAtOnce()
{
    // 20000 x 20000 would take 1.6 GB: refused from its header, whichever size says so.
    GifShape s;
    s.width = 8;
    s.height = 8;
    QByteArray screen = makeGif(s);
    // The screen size is at bytes 6 to 9, low byte first: 20000 is 0x4E20, stored as 0x20, 0x4E.
    // Only these bytes change; the picture inside stays 8 x 8.
    screen[6] = char(20000 & 0xff);
    screen[7] = char(20000 >> 8);
    screen[8] = char(20000 & 0xff);
    screen[9] = char(20000 >> 8);
    s.screen = QSize(8, 8);
    QByteArray frame = makeGif(s);
    // Finds the picture descriptor by its mark 0x2C. The search starts at 13, after the signature
    // and the screen descriptor, and relies on the colour table before the picture not containing
    // that byte.
    const qsizetype descriptor = frame.indexOf(char(0x2C), 13);
    // After the mark come two bytes each for left and top, so the width is at offset 5 and the
    // height at 7. Here the screen stays 8 x 8 and the picture claims the large size.
    frame[descriptor + 5] = char(20000 & 0xff);
    frame[descriptor + 6] = char(20000 >> 8);
    frame[descriptor + 7] = char(20000 & 0xff);
    frame[descriptor + 8] = char(20000 >> 8);
    for (const QByteArray& bytes : {screen, frame}) {
        TImageMan control;
        QElapsedTimer t;
        t.start();
        QVERIFY(!control.setPicture(file(QStringLiteral("huge.gif"), bytes)));
        QVERIFY2(control.errorString().contains(QLatin1String("20000 x 20000")),
                 qPrintable(control.errorString()));
        QVERIFY(control.image().isNull());
        // The time includes writing the small file. The generous limit tells a refusal from an
        // attempt to allocate and decode.
        QVERIFY(t.elapsed() < 2000);
    }
}

void ImageManTest::stretchedWhileAutoSizeIsOff()
{
    TImageMan control;
    control.setBorderStyle(1);
    control.resize(100, 60);
    QVERIFY(control.setPicture(file(QStringLiteral("q.gif"), makeGif(quarters()))));
    QCOMPARE(control.size(), QSize(100, 60));
    const QImage shown = control.grab().toImage();
    // The inner area (inside the one-pixel line) is filled by the four quarters.
    QCOMPARE(QColor(shown.pixel(2, 2)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(97, 2)), QColor(Qt::green));
    QCOMPARE(QColor(shown.pixel(2, 57)), QColor(Qt::blue));
    QCOMPARE(QColor(shown.pixel(97, 57)), QColor(Qt::yellow));
    // The inner area is 98 x 58, so each picture pixel covers 49 x 29 and the seams lie between x
    // 49 and 50 and between y 29 and 30. These two points are just off the seams on either side.
    QCOMPARE(QColor(shown.pixel(48, 28)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(51, 31)), QColor(Qt::yellow));
    // A new size stretches the picture anew.
    control.resize(40, 200);
    const QImage tall = control.grab().toImage();
    QCOMPARE(QColor(tall.pixel(37, 197)), QColor(Qt::yellow));
    QCOMPARE(QColor(tall.pixel(37, 2)), QColor(Qt::green));
}

void ImageManTest::autoSizeTakesTheNaturalSize()
{
    GifShape s = quarters();
    s.width = 30;
    s.height = 12;
    // The four quarters are now 15 x 6 each: (14, 5) gives 0, red, and its diagonal neighbour (15,
    // 6) gives 1 + 2 = 3, yellow.
    s.pixel = [](int x, int y) { return (x < 15 ? 0 : 1) + (y < 6 ? 0 : 2); };
    const QString path = file(QStringLiteral("n.gif"), makeGif(s));
    for (int border : {0, 1}) {
        TImageMan control;
        control.setBorderStyle(border);
        control.resize(200, 150);
        control.setAutoSize(true);
        QVERIFY(control.setPicture(path));
        // The border is added on both sides: with border 1 a 30 x 12 picture makes a control of 32
        // x 14.
        QCOMPARE(control.size(), QSize(30 + 2 * border, 12 + 2 * border));
        // Off again: the control keeps the natural size, and the picture fills it one to one.
        control.setAutoSize(false);
        QVERIFY(control.setPicture(path));
        QCOMPARE(control.size(), QSize(30 + 2 * border, 12 + 2 * border));
        const QImage shown = control.grab().toImage();
        // The two points touch at the centre of the picture, so a shift or a scale error of one
        // pixel would change a colour.
        QCOMPARE(QColor(shown.pixel(border + 14, border + 5)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(border + 15, border + 6)), QColor(Qt::yellow));
    }
}

void ImageManTest::singleLineBorder()
{
    TImageMan control;
    control.resize(20, 20);
    QCOMPARE(control.BorderStyle(), 0);
    QCOMPARE(control.contentsRect(), QRect(0, 0, 20, 20));
    control.setBorderStyle(1);
    QCOMPARE(control.BorderStyle(), 1);
    QCOMPARE(control.contentsRect(), QRect(1, 1, 18, 18));
    QVERIFY(control.setPicture(file(QStringLiteral("b.gif"), makeGif(quarters()))));
    const QImage shown = control.grab().toImage();
    const QColor line = control.palette().color(QPalette::WindowText);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19), QPoint(9, 0)})
        QCOMPARE(QColor(shown.pixel(p)), line);
    // The first pixel inside the line already belongs to the picture, so there is no gap between
    // them.
    QCOMPARE(QColor(shown.pixel(1, 1)), QColor(Qt::red));
}

QTEST_MAIN(ImageManTest)
#include "test_imageman.moc"
