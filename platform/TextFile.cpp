#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek
{
namespace
{

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes stay as the same code points.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c) return 0x80 + i;
    return -1;
}

// Turns CR LF and lone CR into '\n' in place.
void normaliseBreaks(QString& s)
{
    const qsizetype n = s.size();
    if (s.indexOf(QLatin1Char('\r')) < 0) return;
    QChar* d = s.data();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const QChar c = d[r];
        if (c == QLatin1Char('\r')) {
            d[w++] = QLatin1Char('\n');
            if (r + 1 < n && d[r + 1] == QLatin1Char('\n')) ++r;
        } else {
            d[w++] = c;
        }
    }
    s.truncate(w);
}

} // namespace

QString decodeText(const QByteArray& bytes, TextEncoding* encoding)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (encoding) *encoding = TextEncoding::Utf8;
    } else {
        text.resize(bytes.size());
        char16_t* d = reinterpret_cast<char16_t*>(text.data());
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            d[i] = (b[i] >= 0x80 && b[i] < 0xA0) ? kCp1252High[b[i] - 0x80] : char16_t(b[i]);
        if (encoding) *encoding = TextEncoding::Windows1252;
    }
    normaliseBreaks(text);
    return text;
}

QByteArray encodeUtf8Text(QByteArrayView u)
{
    // Sized once, then filled line by line with plain copies.
    qsizetype breaks = 0;
    for (const char* q = u.data();
         (q = static_cast<const char*>(memchr(q, '\n', size_t(u.data() + u.size() - q)))); ++q)
        ++breaks;
    const bool addFinalBreak = !u.isEmpty() && u.back() != '\n';
    QByteArray out(u.size() + breaks + (addFinalBreak ? 2 : 0), Qt::Uninitialized);
    char* w = out.data();
    const char* p = u.data();
    const char* end = p + u.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        memcpy(w, p, size_t(stop - p));
        w += stop - p;
        if (!nl) break;
        *w++ = '\r';
        *w++ = '\n';
        p = nl + 1;
    }
    if (addFinalBreak) {
        *w++ = '\r';
        *w++ = '\n';
    }
    return out;
}

QByteArray utf8WithNewlines(QByteArray bytes)
{
    if (!bytes.contains('\r')) return bytes;
    char* d = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        if (d[r] == '\r') {
            d[w++] = '\n';
            if (r + 1 < n && d[r + 1] == '\n') ++r;
        } else {
            d[w++] = d[r];
        }
    }
    bytes.truncate(w);
    return bytes;
}

bool isValidUtf8(QByteArrayView bytes)
{
    // RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* end = p + bytes.size();
    while (p < end) {
        // Runs of ASCII, eight bytes at a time.
        while (end - p >= 8) {
            quint64 w;
            memcpy(&w, p, 8);
            if (w & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p >= end) break;
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        uchar lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (end - p <= n) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i <= n; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += n + 1;
    }
    return true;
}

qsizetype longestUtf8Line(QByteArrayView u)
{
    qsizetype longest = 0;
    const char* p = u.data();
    const char* end = p + u.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        // A quick bound first: a line has at most as many characters as bytes.
        if (stop - p > longest) {
            qsizetype chars = 0;
            for (const char* q = p; q < stop; ++q)
                chars += (uchar(*q) & 0xC0) != 0x80;
            longest = std::max(longest, chars);
        }
        if (!nl) break;
        p = nl + 1;
    }
    return longest;
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    QByteArray out;
    const qsizetype n = text.size();
    const bool addFinalBreak = n > 0 && text.at(n - 1) != QLatin1Char('\n');
    if (encoding == TextEncoding::Utf8) {
        const QByteArray u = text.toUtf8();
        out.reserve(u.size() + u.size() / 16 + 2);
        const char* p = u.constData();
        const char* end = p + u.size();
        while (p < end) {
            const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
            if (!nl) {
                out.append(p, end - p);
                break;
            }
            out.append(p, nl - p);
            out.append("\r\n", 2);
            p = nl + 1;
        }
    } else {
        out.reserve(n + n / 16 + 2);
        const char16_t* d = reinterpret_cast<const char16_t*>(text.constData());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = d[i];
            if (c == u'\n') {
                out.append("\r\n", 2);
                continue;
            }
            const int b = cp1252Byte(c);
            if (b >= 0) {
                out.append(char(b));
                continue;
            }
            char32_t cp = c;
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(d[i + 1]))
                cp = QChar::surrogateToUcs4(c, d[++i]);
            out.append("&#" + QByteArray::number(uint(cp)) + ';');
        }
    }
    if (addFinalBreak) out.append("\r\n", 2);
    return out;
}

std::optional<TextEncoding> declaredEncoding(const QByteArray& utf8)
{
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QByteArrayList windows1252 = {
        "ansi_x3.4-1968", "ascii",           "cp1252",     "cp819",     "csisolatin1",
        "ibm819",         "iso-8859-1",      "iso-ir-100", "iso8859-1", "iso88591",
        "iso_8859-1",     "iso_8859-1:1987", "l1",         "latin1",    "us-ascii",
        "windows-1252",   "x-cp1252"};
    static const QByteArrayList utf8Labels = {
        "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"};
    // A declaration belongs in the head: the search ends at the body's start tag, or after the
    // first megabyte, so saving a large document costs no scan of all its tags.
    const QByteArray& bytes = utf8;
    const qsizetype limit = std::min<qsizetype>(bytes.size(), 1 << 20);
    for (qsizetype at = 0;;) {
        at = bytes.indexOf('<', at);
        if (at < 0 || at + 5 > limit) return std::nullopt;
        if (qstrnicmp(bytes.constData() + at + 1, "body", 4) == 0) return std::nullopt;
        if (qstrnicmp(bytes.constData() + at + 1, "meta", 4) != 0 ||
            (at + 5 < bytes.size() && !QChar::isSpace(uchar(bytes[at + 5])) &&
             bytes[at + 5] != '>' && bytes[at + 5] != '/')) {
            ++at;
            continue;
        }
        qsizetype end = bytes.indexOf('>', at);
        if (end < 0) end = bytes.size();
        const auto m = charset.match(QString::fromUtf8(bytes.mid(at, end - at)));
        at = end;
        if (!m.hasMatch()) continue;
        const QByteArray label = m.captured(1).toLatin1().toLower();
        if (windows1252.contains(label)) return TextEncoding::Windows1252;
        if (utf8Labels.contains(label)) return TextEncoding::Utf8;
        return std::nullopt;
    }
}

qsizetype unencodableInScript(const QString& text)
{
    static const QRegularExpression open(QStringLiteral("<(script|style)(?=[\\s>/])"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (qsizetype at = 0;;) {
        const auto m = open.match(text, at);
        if (!m.hasMatch()) return -1;
        const qsizetype start = m.capturedEnd();
        qsizetype end =
            text.indexOf(QStringLiteral("</") + m.captured(1), start, Qt::CaseInsensitive);
        if (end < 0) end = text.size();
        for (qsizetype i = start; i < end; ++i)
            if (cp1252Byte(text.at(i).unicode()) < 0) return i;
        at = end;
        if (at >= text.size()) return -1;
    }
}

qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype nl = text.indexOf(QLatin1Char('\n'), from);
        const qsizetype end = nl < 0 ? text.size() : nl;
        longest = std::max(longest, end - from);
        if (nl < 0) return longest;
        from = nl + 1;
    }
}

bool readTextFile(const QString& path, QString& text, TextEncoding& encoding, QString* error)
{
    QByteArray bytes;
    if (!readTextBytes(path, bytes, error)) return false;
    text = decodeText(bytes, &encoding);
    return true;
}

namespace
{

QString kindOfFile(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("it is a named pipe, not a file");
    if (S_ISSOCK(mode)) return QStringLiteral("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("it is a device, not a file");
    return QStringLiteral("it is not a regular file");
}

} // namespace

int openRegularFile(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Cannot open %1: %2.").arg(path, why);
        return -1;
    };
    if (path.isEmpty()) return fail(QStringLiteral("no file name"));
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    if (::stat(name.constData(), &st) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return fail(kindOfFile(st.st_mode));
    // The name may have become a pipe since: O_NONBLOCK keeps the open from waiting for a
    // writer, and the descriptor is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(kindOfFile(st.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void ignoreFileSizeSignal()
{
    static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    Q_UNUSED(ignored);
}

bool readTextBytes(const QString& path, QByteArray& bytes, QString* error)
{
    const int fd = openRegularFile(path, error);
    if (fd < 0) return false;
    struct stat st {
    };
    ::fstat(fd, &st);
    const auto tooLarge = [&] {
        ::close(fd);
        bytes.clear();
        if (error)
            *error = QStringLiteral("%1 is too large: files of up to %2 bytes can be opened.")
                         .arg(path, QLocale().toString(kLargestTextFile));
        return false;
    };
    if (st.st_size > kLargestTextFile) return tooLarge();
    const auto readFailed = [&] {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        bytes.clear();
        if (error) *error = QStringLiteral("Cannot read %1: %2.").arg(path, why);
        return false;
    };
    // The size the file has, straight into place; then on to its end, which comes later for a
    // file still growing, but never past the limit.
    bytes = QByteArray(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return readFailed();
        if (n == 0) break;
        have += n;
    }
    bytes.truncate(have);
    if (have == st.st_size) {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return readFailed();
            if (n == 0) break;
            if (bytes.size() + n > kLargestTextFile) return tooLarge();
            bytes.append(chunk, n);
        }
    }
    ::close(fd);
    if (bytes.contains('\0')) {
        if (error)
            *error = QStringLiteral("%1 is not a text file (it contains NUL bytes).").arg(path);
        return false;
    }
    return true;
}

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    ignoreFileSizeSignal();
    QFile f(path);
    if (QFileInfo(path).isDir()) {
        if (error) *error = QStringLiteral("Cannot write %1: it is a folder.").arg(path);
        return false;
    }
    // O_NONBLOCK: a named pipe without a reader fails at once instead of waiting for one.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Cannot create %1: %2.")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error) *error = QStringLiteral("Cannot create %1: %2.").arg(path, f.errorString());
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        if (error) *error = QStringLiteral("Cannot write %1: %2.").arg(path, f.errorString());
        f.close();
        return false;
    }
    f.close();
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("Cannot write %1: %2.").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace vek
