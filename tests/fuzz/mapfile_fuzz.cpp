// The map file's reader (NCSA form) on any text. Every line that is not blank or a comment is
// either a figure or a fault, once, in the order of the lines; a figure has a known shape, an
// address and the number of points its shape takes; the text read again with other line breaks
// gives the same.

#include "checks/PageCheck.h"

#include "FuzzCheck.h"

#include <cstdint>

using namespace vek;

namespace
{

bool sameFigures(const MapFile& a, const MapFile& b)
{
    if (a.figures.size() != b.figures.size() || a.faults != b.faults) return false;
    for (qsizetype i = 0; i < a.figures.size(); ++i) {
        const MapFileLine &x = a.figures[i], &y = b.figures[i];
        if (x.line != y.line || x.shape != y.shape || x.url != y.url || x.points != y.points)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const MapFile map = parseMapFile(text);
    check(map.read);

    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& l : lines)
        l.replace(u'\r', u'\n');
    const QStringList all = lines.join(u'\n').split(u'\n');
    int expected = 0;
    for (const QString& l : all)
        if (!l.trimmed().isEmpty() && !l.trimmed().startsWith(u'#')) ++expected;
    check(map.figures.size() + map.faults.size() == expected);

    int last = 0;
    qsizetype fig = 0, fault = 0;
    while (fig < map.figures.size() || fault < map.faults.size()) {
        const bool takeFigure =
            fault == map.faults.size() ||
            (fig < map.figures.size() && map.figures[fig].line < map.faults[fault].first);
        const int line = takeFigure ? map.figures[fig].line : map.faults[fault].first;
        check(line > last && line <= all.size());
        last = line;
        if (!takeFigure) {
            check(!map.faults[fault++].second.isEmpty());
            continue;
        }
        const MapFileLine& f = map.figures[fig++];
        const qsizetype n = f.points.size();
        check(!f.url.isEmpty() && f.url == f.url.trimmed());
        check((f.shape == u"rect" && n == 2) || (f.shape == u"circle" && n == 2) ||
              (f.shape == u"poly" && n >= 3) || (f.shape == u"point" && n == 1) ||
              (f.shape == u"default" && n == 0));
        if (f.shape == u"circle")
            check(f.points[0].x() <= f.points[1].x() && f.points[0].y() <= f.points[1].y());
    }

    // The same lines with LF breaks only, and with CR LF.
    check(sameFigures(parseMapFile(all.join(u'\n')), map));
    check(sameFigures(parseMapFile(all.join(QStringLiteral("\r\n"))), map));
    return 0;
}
