// libFuzzer harness for the settings file's reader and writer (not part of the test suite).
// Input: one byte choosing section, key and value, then the file's bytes. Checked after a write:
// the value reads back; every other key reads as before; the bytes outside the written line are
// the old ones; a byte-order mark stays; writing the same value again changes nothing.

#include "platform/IniFile.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace vek;

namespace
{

void check(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "invariant broken: %s\n", what);
        abort();
    }
}

// Every name that may be a section or key in the bytes, found crudely.
QList<QString> candidates(const QByteArray& bytes, char open, char close)
{
    QList<QString> names;
    for (const QByteArray& l : QByteArray(bytes).replace('\r', '\n').split('\n')) {
        const qsizetype a = open ? l.indexOf(open) : -1;
        const qsizetype b = l.indexOf(close, a + 1);
        if (b < 0) continue;
        const QString n = QString::fromUtf8(l.mid(a + 1, b - a - 1)).trimmed();
        if (!names.contains(n)) names << n;
        if (names.size() > 24) break;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t sel = data[0];
    const QByteArray in(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static const QString sections[] = {QStringLiteral("Options"), QStringLiteral("options"),
                                       QStringLiteral("Other"), QStringLiteral("a b")};
    static const QString keys[] = {QStringLiteral("Browser"), QStringLiteral("Highlight"),
                                   QStringLiteral("x"), QStringLiteral("BROWSER")};
    static const QString values[] = {
        QStringLiteral("b"),         QString(),
        QStringLiteral(" lynx -a "), QStringLiteral("a\r\nb\rc\n"),
        QStringLiteral("caf\u00e9"), QStringLiteral("="),
        QStringLiteral("[Options]"), QStringLiteral("long value with = and ; and [")};
    const QString& section = sections[sel & 3];
    const QString& key = keys[(sel >> 2) & 3];
    const QString& value = values[(sel >> 4) & 7];

    const QByteArray out = ini::write(in, section, key, value);

    // The value reads back (one line, blanks at its ends dropped as the reader drops them).
    QString expected = value;
    expected.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto back = ini::read(out, section, key);
    check(back.has_value(), "written key is missing");
    check(*back == QString::fromUtf8(expected.toUtf8().trimmed()), "written value differs");

    // Every other key reads as before.
    const QList<QString> secs = candidates(in, '[', ']');
    const QList<QString> ks = candidates(in, 0, '=');
    for (const QString& s : secs)
        for (const QString& k : ks) {
            if (s.compare(section, Qt::CaseInsensitive) == 0 &&
                k.compare(key, Qt::CaseInsensitive) == 0)
                continue;
            check(ini::read(in, s, k) == ini::read(out, s, k), "another key changed");
        }

    // Only one place differs: the old part there is part of one line's text, the new part the
    // written line (and the line ends, blank line or header it needs).
    qsizetype p = 0;
    while (p < in.size() && p < out.size() && in[p] == out[p])
        ++p;
    qsizetype s = 0;
    while (s < in.size() - p && s < out.size() - p &&
           in[in.size() - 1 - s] == out[out.size() - 1 - s])
        ++s;
    const QByteArray oldPart = in.mid(p, in.size() - p - s);
    const QByteArray newPart = out.mid(p, out.size() - p - s);
    check(!oldPart.contains('\n') && !oldPart.contains('\r'), "a line end was changed");
    check(newPart.count('\n') + newPart.count('\r') <= 8, "too many new line ends");
    check(out.size() >= in.size() - oldPart.size(), "bytes lost");
    if (in.startsWith("\xef\xbb\xbf")) check(out.startsWith("\xef\xbb\xbf"), "mark lost");

    // Writing the same again changes nothing.
    check(ini::write(out, section, key, value) == out, "second write changed the file");
    return 0;
}
