#pragma once
// Small GIF files made in the tests: a colour table of a known size and one picture whose pixels
// are given by index, LZW-coded without compression (a clear code before the code table would
// grow), so every decoder reads them.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace vek::test
{

struct GifShape {
    int width = 4;
    int height = 4;
    int colors = 4;          // entries of the colour table: 2, 4, 8 ... 256
    bool localTable = false; // the table belongs to the picture, not to the file
    bool interlaced = false; // rows stored in the four passes of an interlaced GIF
    QSize screen;            // the logical screen; the picture's size when empty
    std::function<int(int, int)> pixel = [](int x, int y) { return (x + y) % 2; };
    std::function<QColor(int)> color = [](int i) {
        return QColor::fromHsv(i * 37 % 360, 255, 255);
    };
};

inline QByteArray makeGif(const GifShape& s)
{
    QByteArray out("GIF89a");
    const auto word = [&out](int v) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    };
    int bits = 1;
    while ((1 << bits) < s.colors)
        ++bits;
    const QSize screen = s.screen.isEmpty() ? QSize(s.width, s.height) : s.screen;
    word(screen.width());
    word(screen.height());
    const char tableBits = char(0x80 | (bits - 1));
    out.append(s.localTable ? char(0) : tableBits);
    out.append(char(0)); // background colour
    out.append(char(0)); // pixel aspect
    const auto table = [&] {
        for (int i = 0; i < (1 << bits); ++i) {
            const QColor c = s.color(i);
            out.append(char(c.red()));
            out.append(char(c.green()));
            out.append(char(c.blue()));
        }
    };
    if (!s.localTable) table();

    out.append(char(0x2C));
    word(0);
    word(0);
    word(s.width);
    word(s.height);
    out.append(char((s.localTable ? tableBits : 0) | (s.interlaced ? 0x40 : 0)));
    if (s.localTable) table();

    QList<int> rows;
    if (s.interlaced) {
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = first; y < s.height; y += step)
                rows << y;
    } else {
        for (int y = 0; y < s.height; ++y)
            rows << y;
    }

    const int minCode = qMax(bits, 2);
    const int clear = 1 << minCode;
    const int width = minCode + 1;
    QByteArray data;
    quint32 acc = 0;
    int accBits = 0;
    const auto emitCode = [&](int code) {
        acc |= quint32(code) << accBits;
        accBits += width;
        while (accBits >= 8) {
            data.append(char(acc & 0xff));
            acc >>= 8;
            accBits -= 8;
        }
    };
    emitCode(clear);
    int sinceClear = 0;
    for (int y : rows) {
        for (int x = 0; x < s.width; ++x) {
            if (sinceClear == clear - 2) {
                emitCode(clear);
                sinceClear = 0;
            }
            emitCode(s.pixel(x, y));
            ++sinceClear;
        }
    }
    emitCode(clear + 1); // end of information
    if (accBits > 0) data.append(char(acc & 0xff));

    out.append(char(minCode));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace vek::test
