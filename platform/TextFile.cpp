/*
 * Carries text between files and memory. readTextBytes accepts only regular files without NUL
 * bytes; decodeFile settles the encoding and gives UTF-8 with '\n' breaks and a record of the
 * breaks found, from which encodeFileTo writes them back. decodeText and encodeText do similar
 * work for a QString but keep no such record and write CR LF. The scans for breaks and tags search
 * UTF-8 bytewise, which works because a byte under 0x80 is always a whole ASCII character there.
 * Failures are told in an optional error string.
 */
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#if defined(__SSE2__) && !defined(VEK_NO_SIMD)
// Turns on the sixteen-byte loop in appendWithBreaks. Without it the memchr loop there does all
// the work with the same result, and defining VEK_NO_SIMD forces that.
#define VEK_BREAKS_SSE2 1
#include <emmintrin.h>
#endif

namespace vek
{
namespace
{

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes stay as the same code points.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F the byte equals the code point; the rest is looked up in the table, where
// position i stands for byte 0x80 + i. U+20AC is at position 0 and gives 0x80. Characters the
// encoding lacks give -1.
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
    // Leaves before data() is called, since that would copy a string shared with others for
    // nothing.
    if (s.indexOf(QLatin1Char('\r')) < 0) return;
    QChar* d = s.data();
    // The write position never passes the read position, as a break only keeps its length or
    // shrinks. "a\r\r\nb" becomes "a\n\nb".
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

// The byte a single-byte encoding writes for a character, or -1.
int singleByte(TextEncoding encoding, char32_t c)
{
    if (encoding == TextEncoding::Latin1) return c <= 0xFF ? int(c) : -1;
    // The range test must come before the narrowing cast: U+120AC cut to sixteen bits would be
    // 0x20AC and pass for the euro sign.
    return c <= 0xFFFF ? cp1252Byte(char16_t(c)) : -1;
}

// The reverse of singleByte. The undefined bytes map to equal code points and back, so each byte
// of a single-byte file survives loading and saving.
char16_t singleByteChar(TextEncoding encoding, uchar b)
{
    if (encoding == TextEncoding::Windows1252 && b >= 0x80 && b < 0xA0)
        return kCp1252High[b - 0x80];
    return b;
}

// Where the run of ASCII bytes from p ends: the first byte at or above 0x80, or end. Eight bytes
// at a time, so that text in a single-byte encoding, mostly ASCII, is copied in runs.
const uchar* asciiRunEnd(const uchar* p, const uchar* end)
{
    constexpr quint64 kHigh = 0x8080808080808080ull;
    for (; end - p >= 8; p += 8) {
        quint64 w;
        // memcpy because p may stand at any address, where a direct 64-bit load would need
        // alignment.
        memcpy(&w, p, sizeof w);
        if (const quint64 high = w & kHigh) {
            // The first byte in memory is the lowest in a little-endian word and the highest in a
            // big-endian one. With the first high byte at p + 3, the little-endian count is 31,
            // and 31 / 8 gives 3.
            if constexpr (std::endian::native == std::endian::little)
                return p + std::countr_zero(high) / 8;
            else
                return p + std::countl_zero(high) / 8;
        }
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// The first byte tells the length and holds the top bits, and each further byte holds six more.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The code point of the valid UTF-8 sequence at p, moving p past it.
char32_t nextCodePoint(const uchar*& p, const uchar* end)
{
    // Needs p before end, since the first byte is read without a test.
    const uchar c = *p++;
    if (c < 0x80) return c;
    const int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // The mask strips the length bits from the first byte: for E2 82 AC, n is 2, the mask 0x0F
    // leaves 2, and the two steps below give 0x82 and then 0x20AC.
    char32_t cp = c & (0x3F >> n);
    // The test against end keeps a sequence cut short from being read past the buffer.
    for (int i = 0; i < n && p < end; ++i)
        cp = (cp << 6) | (*p++ & 0x3F);
    return cp;
}

} // namespace

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Latin1:
        return QStringLiteral("ISO-8859-1");
    }
    return QString();
}

QString lineEndName(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return QStringLiteral("LF");
    case LineEnd::CrLf:
        return QStringLiteral("CR LF");
    case LineEnd::Cr:
        return QStringLiteral("CR");
    }
    return QString();
}

// The view points at a string literal, so it stays good for the whole run, and its size, 1 or 2,
// leaves out the closing NUL.
QByteArrayView lineEndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::Cr:
        return "\r";
    }
    return {};
}

bool canEncode(TextEncoding encoding, char32_t c)
{
    // Uses the same test as encodeFileTo: a character refused here is one that function writes as
    // a numeric reference. The euro sign passes for Windows-1252 but not for Latin-1.
    return encoding == TextEncoding::Utf8 || singleByte(encoding, c) >= 0;
}

// Works in place and leaves only '\n' breaks. `ends` receives the most common break and the lines
// that differ from it, and may be null.
void splitLineEnds(QByteArray& bytes, LineEnds* ends)
{
    LineEnds found;
    // Taken before any break is rewritten. Empty input counts as ending in a break.
    found.finalBreak = bytes.isEmpty() || bytes.back() == '\n' || bytes.back() == '\r';
    if (!bytes.contains('\r')) {
        // LF alone (or no break at all, which keeps the CR LF of a new document).
        if (bytes.contains('\n')) found.dominant = LineEnd::Lf;
        if (ends) *ends = std::move(found);
        return;
    }
    // One pass of memchr runs: breaks become '\n'. Each line's break is kept only once a second
    // kind is seen, so a file with one kind of break costs no more than the pass.
    qsizetype counts[3] = {0, 0, 0};
    std::vector<LineEnd> kinds;
    LineEnd first = LineEnd::CrLf;
    int line = 0;
    // Called once for each break, in file order. When the first differing kind turns up, `kinds`
    // is filled with `first` for all the earlier lines, so that from then on its index is the line
    // number.
    auto note = [&](LineEnd kind) {
        if (line == 0)
            first = kind;
        else if (kinds.empty() && kind != first)
            kinds.assign(size_t(line), first);
        if (!kinds.empty()) kinds.push_back(kind);
        ++counts[int(kind)];
        ++line;
    };
    char* d = bytes.data();
    const char* p = d;
    const char* end = d + bytes.size();
    char* out = d;
    // memmove, because source and target overlap once a CR LF has shrunk and the text moves
    // forward. Until then both are at the same place and nothing is copied.
    auto copy = [&](const char* from, const char* to) {
        if (out != from) memmove(out, from, size_t(to - from));
        out += to - from;
    };
    while (p < end) {
        const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        // Only the CR directly before the LF belongs to it; earlier ones are breaks of their own.
        // "a\r\r\n" holds a lone CR and then a CR LF.
        const bool crlf = nl && stop > p && stop[-1] == '\r';
        const char* run = crlf ? stop - 1 : stop;
        // Lone CRs inside the line.
        for (const char* cr; (cr = static_cast<const char*>(memchr(p, '\r', size_t(run - p))));) {
            copy(p, cr);
            *out++ = '\n';
            note(LineEnd::Cr);
            p = cr + 1;
        }
        copy(p, run);
        // Text after the last break has been copied but has no break to note.
        if (!nl) break;
        *out++ = '\n';
        note(crlf ? LineEnd::CrLf : LineEnd::Lf);
        p = nl + 1;
    }
    const qsizetype w = out - d;
    bytes.truncate(w);
    // The most common break; a tie goes to CR LF, then LF.
    found.dominant = LineEnd::CrLf;
    if (counts[int(LineEnd::Lf)] > counts[int(found.dominant)]) found.dominant = LineEnd::Lf;
    if (counts[int(LineEnd::Cr)] > counts[int(found.dominant)]) found.dominant = LineEnd::Cr;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] != found.dominant) found.exceptions.append({int(i), kinds[i]});
    if (ends) *ends = std::move(found);
}

// The order of trust is a byte order mark, then the caller's choice, then the declared charset,
// then UTF-8. Taking the bytes by value allows them to be changed in place and moved into the
// result.
DecodedFile decodeFile(QByteArray bytes, std::optional<TextEncoding> forced)
{
    DecodedFile file;
    // The mark is dropped only if the rest really is UTF-8 and the caller asked for nothing else.
    // Otherwise its three bytes stay in the text as characters.
    if (bytes.startsWith("\xEF\xBB\xBF") && (!forced || *forced == TextEncoding::Utf8) &&
        isValidUtf8(QByteArrayView(bytes).sliced(3))) {
        file.bom = true;
        bytes.remove(0, 3);
        forced = TextEncoding::Utf8;
    }
    file.declared = declaredEncoding(bytes);
    TextEncoding enc = TextEncoding::Utf8;
    if (!file.bom) {
        enc = forced ? *forced : file.declared.value_or(TextEncoding::Utf8);
        // UTF-8 that was declared or assumed gives way to Windows-1252 when the bytes do not fit
        // it. UTF-8 forced by the caller is kept and marked lossy.
        if (enc == TextEncoding::Utf8 && !isValidUtf8(bytes)) {
            if (forced)
                file.lossy = true;
            else
                enc = TextEncoding::Windows1252;
        }
    }
    file.encoding = enc;
    // Can run before the conversion, since CR and LF are the same bytes in all three encodings.
    splitLineEnds(bytes, &file.ends);
    if (enc == TextEncoding::Utf8) {
        // The trip through QString puts replacement characters where bytes were invalid, so the
        // result is valid UTF-8. Valid bytes are moved without a copy.
        file.utf8 = file.lossy ? QString::fromUtf8(bytes).toUtf8() : std::move(bytes);
        return file;
    }
    // Single bytes to UTF-8: ASCII runs copied as they are.
    qsizetype high = 0;
    for (char c : std::as_const(bytes))
        high += uchar(c) >= 0x80;
    // Pure ASCII is already UTF-8, so no second buffer is needed.
    if (high == 0) {
        file.utf8 = std::move(bytes);
        return file;
    }
    // A high byte becomes at most three bytes of UTF-8, two more than it had, so the buffer does
    // not grow during the loop.
    file.utf8.reserve(bytes.size() + high * 2);
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = p + bytes.size();
    while (p < end) {
        const uchar* run = asciiRunEnd(p, end);
        file.utf8.append(reinterpret_cast<const char*>(p), run - p);
        if (run == end) break;
        appendUtf8(file.utf8, singleByteChar(enc, *run));
        p = run + 1;
    }
    return file;
}

namespace
{

// Bytes gathered into pieces of about kPiece bytes for a sink; a run longer than a piece goes
// to the sink as it is.
class Pieces
{
public:
    // Keeps a reference to the sink, which must outlive this object.
    explicit Pieces(const ByteSink& sink) : sink_(sink) {}
    void append(const char* p, qsizetype n)
    {
        // What is gathered goes out before a long run is handed over directly, which keeps the
        // bytes in order.
        if (used_ + n > kPiece) flush();
        if (n >= kPiece) {
            // After one failure the sink is not called again; later bytes are dropped and the
            // failure shows in ok() and flush().
            ok_ = ok_ && sink_(QByteArrayView(p, n));
            return;
        }
        memcpy(buffer_.get() + used_, p, size_t(n));
        used_ += n;
    }
    void append(QByteArrayView b) { append(b.data(), b.size()); }
    void append(char c)
    {
        if (used_ == kPiece) flush();
        buffer_[size_t(used_++)] = c;
    }
    // Room for n more bytes (n at most 2 * kSlack) at the returned place, free to be written
    // past what advance() then keeps (by up to kSlack bytes beyond the piece).
    char* room(qsizetype n)
    {
        if (used_ + n > kPiece) flush();
        return buffer_.get() + used_;
    }
    void advance(qsizetype n) { used_ += n; }
    // How many bytes can be written from room() before the piece is full.
    qsizetype left() const { return kPiece - used_; }
    static constexpr qsizetype kSlack = 64;
    bool flush()
    {
        // Must be called once at the end, as the last piece would otherwise never reach the sink.
        if (used_ > 0) ok_ = ok_ && sink_(QByteArrayView(buffer_.get(), used_));
        used_ = 0;
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    static constexpr qsizetype kPiece = 256 * 1024;
    const ByteSink& sink_;
    // The slack behind the piece takes the surplus of sixteen-byte stores that run past the bytes
    // kept.
    std::unique_ptr<char[]> buffer_{new char[kPiece + kSlack]};
    qsizetype used_ = 0;
    bool ok_ = true;
};

// UTF-8 text with every '\n' written as brk (CR LF or CR): the usual save of a document whose
// breaks are all alike. Sixteen bytes at a time where the build has SSE2: a block without a break
// is stored whole; in one with breaks, each stretch up to a break is stored as sixteen bytes from
// its start and the break written over what follows it.
void appendWithBreaks(Pieces& out, const char* p, const char* end, QByteArrayView brk)
{
#ifdef VEK_BREAKS_SSE2
    // Both breaks this function serves start with CR, and they differ only in brkSize, so the loop
    // needs no branch on the kind.
    const char b0 = brk[0];
    const qsizetype brkSize = brk.size();
    const __m128i newline = _mm_set1_epi8('\n');
    const auto load = [](const char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    const auto store = [](char* at, __m128i v) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    };
    // A block reads up to 32 bytes from its start, keeps at most 32 and writes at most 16
    // beyond those: stay that clear of the text's end and of the piece's.
    while (end - p >= 32 && out.ok()) {
        char* o = out.room(2 * Pieces::kSlack);
        // room() leaves at least 128 bytes in the piece, so stop lies at least 64 ahead and each
        // round of the outer loop moves on.
        char* const stop = o + (out.left() - Pieces::kSlack);
        char* const start = o;
        for (; o < stop && end - p >= 32; p += 16) {
            const __m128i v = load(p);
            // Bit i is set where byte i is a '\n': a block starting "ab\ncd\n" with no other break
            // gives 0x24, bits 2 and 5.
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, newline)));
            if (!mask) {
                store(o, v);
                o += 16;
                continue;
            }
            const char* from = p;
            do {
                const int i = __builtin_ctz(mask);
                store(o, load(from));
                // Only the bytes before the break count; the rest of the sixteen just stored is
                // overwritten by the break and the next store.
                o += p + i - from;
                o[0] = b0;
                // Written for a lone CR as well, where brkSize is 1 and the next store covers it.
                o[1] = '\n';
                o += brkSize;
                from = p + i + 1;
                // Clears the lowest set bit, so 0x24 becomes 0x20 and the next round finds the
                // second break.
                mask &= mask - 1;
            } while (mask);
            // The stretch after the last break of the block, empty if the block ends in one.
            store(o, load(from));
            o += p + 16 - from;
        }
        out.advance(o - start);
    }
#endif
    // Takes what the block loop left, fewer than 32 bytes, or the whole text in a build without
    // SSE2.
    while (p < end && out.ok()) {
        const char* nl = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        out.append(p, stop - p);
        if (!nl) break;
        out.append(brk);
        p = nl + 1;
    }
}

} // namespace

// Expects valid UTF-8 with '\n' breaks. Returns false as soon as the sink has refused a piece;
// what it took before that has already been delivered.
bool encodeFileTo(QByteArrayView u, TextEncoding encoding, const LineEnds& ends, bool bom,
                  bool addFinalBreak, const ByteSink& sink, int* references)
{
    int refs = 0;
    // Set before the early returns for UTF-8, where no character needs a reference.
    if (references) *references = 0;
    // Empty text gets no break, so an empty document stays an empty file.
    const bool finalBreak = addFinalBreak && !u.isEmpty() && u.back() != '\n';
    const QByteArrayView dominant = lineEndBytes(ends.dominant);
    const bool plain = ends.exceptions.isEmpty() && ends.dominant == LineEnd::Lf;
    // Three ways from here: untouched text in one call, one kind of break in blocks, and line by
    // line when breaks are mixed or the encoding is single-byte.
    if (encoding == TextEncoding::Utf8 && plain) {
        // Nothing to change: the text itself goes to the sink.
        if (bom && !sink("\xEF\xBB\xBF")) return false;
        if (!u.isEmpty() && !sink(u)) return false;
        return !finalBreak || sink(dominant);
    }
    Pieces out(sink);
    if (bom && encoding == TextEncoding::Utf8) out.append("\xEF\xBB\xBF");
    if (encoding == TextEncoding::Utf8 && ends.exceptions.isEmpty()) {
        appendWithBreaks(out, u.data(), u.data() + u.size(), dominant);
        if (finalBreak) out.append(dominant);
        return out.flush();
    }
    // The exceptions are walked beside the lines in one pass, which needs them sorted by line
    // number.
    auto next = ends.exceptions.cbegin();
    const auto last = ends.exceptions.cend();
    int line = 0;
    const auto* p = reinterpret_cast<const uchar*>(u.data());
    const uchar* end = p + u.size();
    while (p < end && out.ok()) {
        const uchar* nl = static_cast<const uchar*>(memchr(p, '\n', size_t(end - p)));
        const uchar* stop = nl ? nl : end;
        if (encoding == TextEncoding::Utf8) {
            out.append(reinterpret_cast<const char*>(p), stop - p);
            p = stop;
        } else {
            while (p < stop) {
                // Copies ASCII in runs, so only the other characters are decoded one by one.
                if (const uchar* run = asciiRunEnd(p, stop); run > p) {
                    out.append(reinterpret_cast<const char*>(p), run - p);
                    p = run;
                    continue;
                }
                // Bounded by stop, so even a damaged sequence cannot swallow the line break.
                const char32_t cp = nextCodePoint(p, stop);
                const int b = singleByte(encoding, cp);
                if (b >= 0) {
                    out.append(char(b));
                } else {
                    // The euro sign in Latin-1 is written as "&#8364;" and counted once.
                    out.append("&#" + QByteArray::number(uint(cp)) + ';');
                    ++refs;
                }
            }
        }
        if (!nl) break;
        // Passes over entries for earlier lines, such as a second one for the same line, which
        // would otherwise block the rest of the list.
        while (next != last && next->first < line)
            ++next;
        out.append(next != last && next->first == line ? lineEndBytes(next->second) : dominant);
        ++line;
        p = nl + 1;
    }
    // The added break is the most common one, as the last line had none to restore.
    if (finalBreak) out.append(dominant);
    if (references) *references = refs;
    return out.flush();
}

QByteArray encodeFile(QByteArrayView u, TextEncoding encoding, const LineEnds& ends, bool bom,
                      bool addFinalBreak, int* references)
{
    QByteArray out;
    // Leaves room for CRs and references in ordinary text, with 8 bytes for the mark and a final
    // break; a text that needs more only makes the array grow.
    out.reserve(u.size() + u.size() / 16 + 8);
    // The sink only appends and always returns true, so the result needs no test.
    encodeFileTo(
        u, encoding, ends, bom, addFinalBreak,
        [&out](QByteArrayView piece) {
            out.append(piece);
            return true;
        },
        references);
    return out;
}

QString decodeText(const QByteArray& bytes, TextEncoding* encoding)
{
    // Stateless makes a sequence cut off at the end an error instead of input kept for a next
    // call. ConvertInitialBom keeps a byte order mark as the character U+FEFF.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // Has a meaning only after decode() has run.
    if (!utf8.hasError()) {
        if (encoding) *encoding = TextEncoding::Utf8;
    } else {
        // One UTF-16 unit for each byte, replacing whatever the failed attempt left in the string.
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
    // Each '\n' grows by one byte, so counting them first gives the exact size.
    for (const char* q = u.data();
         (q = static_cast<const char*>(memchr(q, '\n', size_t(u.data() + u.size() - q)))); ++q)
        ++breaks;
    const bool addFinalBreak = !u.isEmpty() && u.back() != '\n';
    // "a\nb" needs 3 + 1 + 2 bytes: a, CR LF, b, CR LF. The count must match the writes below
    // exactly, since the memory is neither filled nor grown.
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
    // Without a CR the array goes back as it came, with no copy made.
    if (!bytes.contains('\r')) return bytes;
    char* d = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        if (d[r] == '\r') {
            d[w++] = '\n';
            // The LF of a pair is skipped, since its CR has already been written as '\n'.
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
            // Any byte at or above 0x80 in the word ends the fast run; the code below then checks
            // one character and the fast run is tried again.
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
        // The range allowed for the second byte, narrowed for four first bytes. ED A0 80 would be
        // the surrogate U+D800: after ED the limit is 0x9F, so A0 is refused.
        uchar lo = 0x80, hi = 0xBF;
        // C0 and C1 could only begin overlong forms, so the range starts at C2.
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
        // The sequence takes n + 1 bytes, and this comes before p[1] is read.
        if (end - p <= n) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i <= n; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += n + 1;
    }
    return true;
}

// Counts code points and leaves the break out. longestLine counts UTF-16 units instead, so a
// character beyond U+FFFF is 1 here and 2 there.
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
            // Each character has one byte that is not of the form 10xxxxxx, so counting those
            // counts characters.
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
    // Non-empty text always ends in a break after this, while empty text gives empty bytes.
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
            // Both halves of a surrogate pair make one reference: D83D DE00 is U+1F600 and becomes
            // "&#128512;". The ++i steps over the second half.
            char32_t cp = c;
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(d[i + 1]))
                cp = QChar::surrogateToUcs4(c, d[++i]);
            out.append("&#" + QByteArray::number(uint(cp)) + ';');
        }
    }
    if (addFinalBreak) out.append("\r\n", 2);
    return out;
}

namespace
{
// The label of the charset the first <meta> tag naming one declares, as a byte range.
std::pair<qsizetype, qsizetype> charsetLabel(QByteArrayView bytes)
{
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // A declaration belongs in the head: the search ends at the body's start tag, or after the
    // first megabyte, so saving a large document costs no scan of all its tags.
    const qsizetype limit = std::min<qsizetype>(bytes.size(), 1 << 20);
    const char* b = bytes.data();
    for (qsizetype at = 0;;) {
        at = bytes.indexOf('<', at);
        // Also makes sure that the four letters compared below lie within the bytes.
        if (at < 0 || at + 5 > limit) return {-1, -1};
        if (qstrnicmp(b + at + 1, 4, "body", 4) == 0) return {-1, -1};
        // The name must end after "meta", so a longer name that only starts with it is passed
        // over.
        if (qstrnicmp(b + at + 1, 4, "meta", 4) != 0 ||
            (at + 5 < bytes.size() && !QChar::isSpace(uchar(b[at + 5])) && b[at + 5] != '>' &&
             b[at + 5] != '/')) {
            ++at;
            continue;
        }
        qsizetype end = bytes.indexOf('>', at);
        // A tag never closed is searched to the end of the bytes.
        if (end < 0) end = bytes.size();
        // The tag's bytes as Latin-1, so a match's offsets are byte offsets.
        const auto m = charset.match(QString::fromLatin1(b + at, end - at));
        // For "<meta charset=utf-8>" at offset 0 this gives {14, 19}, the second number being one
        // past the label.
        if (m.hasMatch()) return {at + m.capturedStart(1), at + m.capturedEnd(1)};
        // A meta tag without a charset, such as one for keywords, does not end the search.
        at = end;
    }
}
} // namespace

std::pair<qsizetype, qsizetype> declaredCharsetRange(QByteArrayView bytes)
{
    return charsetLabel(bytes);
}

std::optional<TextEncoding> declaredEncoding(QByteArrayView bytes)
{
    // The Latin-1 and ASCII labels count as Windows-1252, as in web browsers, so this function
    // never returns Latin1. The labels are in small letters because the one found is lowered
    // before the lookup.
    static const QByteArrayList windows1252 = {
        "ansi_x3.4-1968", "ascii",           "cp1252",     "cp819",     "csisolatin1",
        "ibm819",         "iso-8859-1",      "iso-ir-100", "iso8859-1", "iso88591",
        "iso_8859-1",     "iso_8859-1:1987", "l1",         "latin1",    "us-ascii",
        "windows-1252",   "x-cp1252"};
    static const QByteArrayList utf8Labels = {
        "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"};
    const auto [from, to] = charsetLabel(bytes);
    if (from < 0) return std::nullopt;
    const QByteArray label = bytes.sliced(from, to - from).toByteArray().toLower();
    if (windows1252.contains(label)) return TextEncoding::Windows1252;
    if (utf8Labels.contains(label)) return TextEncoding::Utf8;
    // An unknown label counts as no declaration, and decodeFile then tries UTF-8 first.
    return std::nullopt;
}

namespace
{

// Whether the bytes at p begin with word, in any case.
bool startsWithNoCase(const char* p, const char* end, QByteArrayView word)
{
    // The length comes first, so a word cut off by the end of the text does not match.
    return end - p >= word.size() && qstrnicmp(p, word.size(), word.data(), word.size()) == 0;
}

// The first "</name" (in any case) from p, or end.
const char* endTag(const char* p, const char* end, QByteArrayView name)
{
    while (const char* lt = static_cast<const char*>(memchr(p, '<', size_t(end - p)))) {
        if (lt + 1 < end && lt[1] == '/' && startsWithNoCase(lt + 2, end, name)) return lt;
        p = lt + 1;
    }
    return end;
}

} // namespace

// Returns the byte offset of the first such character, or -1. It matters because the numeric
// references encodeFileTo writes are not read as characters within scripts, styles and comments.
// inComment is set only when something is found.
qsizetype unencodableInScript(QByteArrayView utf8, TextEncoding encoding, bool* inComment)
{
    if (encoding == TextEncoding::Utf8) return -1;
    const char* const begin = utf8.data();
    const char* const end = begin + utf8.size();
    for (const char* p = begin;;) {
        const char* lt = static_cast<const char*>(memchr(p, '<', size_t(end - p)));
        if (!lt) return -1;
        p = lt + 1;
        const char* start = nullptr;
        const char* stop = nullptr;
        bool comment = false;
        if (QByteArrayView(p, end - p).startsWith("!--")) {
            comment = true;
            start = p + 3;
            const qsizetype close = QByteArrayView(start, end - start).indexOf("-->");
            // A comment left open reaches to the end of the text.
            stop = close < 0 ? end : start + close;
        } else {
            const QByteArrayView name =
                startsWithNoCase(p, end, "script")  ? QByteArrayView("script")
                : startsWithNoCase(p, end, "style") ? QByteArrayView("style")
                                                    : QByteArrayView();
            const char* after = p + name.size();
            // "<scripts>" is no script: after the name a blank, '>' or '/' must follow. p already
            // stands behind the '<', so the search moves on.
            if (name.isEmpty() || after >= end ||
                !(QChar::isSpace(uchar(*after)) || *after == '>' || *after == '/'))
                continue;
            start = after;
            stop = endTag(start, end, name);
        }
        const auto* q = reinterpret_cast<const uchar*>(start);
        const auto* const qEnd = reinterpret_cast<const uchar*>(stop);
        while ((q = asciiRunEnd(q, qEnd)) < qEnd) {
            // nextCodePoint moves q past the character, so its start is kept for the result.
            const uchar* at = q;
            if (!canEncode(encoding, nextCodePoint(q, qEnd))) {
                if (inComment) *inComment = comment;
                return reinterpret_cast<const char*>(at) - begin;
            }
        }
        if (stop >= end) return -1;
        // Goes on at the closing mark, so nothing inside the block is taken for a tag.
        p = stop;
    }
}

qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype nl = text.indexOf(QLatin1Char('\n'), from);
        const qsizetype end = nl < 0 ? text.size() : nl;
        // Without the break: "ab\ncde" gives 2 and then 3. The last line counts even when no break
        // follows it.
        longest = std::max(longest, end - from);
        if (nl < 0) return longest;
        from = nl + 1;
    }
}

bool readTextFile(const QString& path, QString& text, TextEncoding& encoding, QString* error)
{
    QByteArray bytes;
    // On failure text and encoding keep their former values.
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

// Returns a descriptor the caller must close, or -1 with the reason in error. A link to a regular
// file is accepted, as stat follows links.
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
    // Checked before the open, because merely opening a device or a pipe can have effects of its
    // own.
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
    // The static makes this happen once, for the whole process. With the signal ignored, a write
    // past the file size limit fails with an error instead of ending the program.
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
    // Refused before any memory is set aside for the content.
    if (st.st_size > kLargestTextFile) return tooLarge();
    const auto readFailed = [&] {
        // Read before close(), which may change errno.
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
        // A signal interrupted the call before any byte came, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return readFailed();
        // The file has become shorter since fstat; what was read is kept.
        if (n == 0) break;
        have += n;
    }
    bytes.truncate(have);
    // Reached with the full size read, also for files that report size 0 but have content, as
    // those under /proc do.
    if (have == st.st_size) {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return readFailed();
            if (n == 0) break;
            // Tested before appending, so the array does not pass the limit.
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
    // Comes before the first write, so that hitting a size limit arrives below as an ordinary
    // error.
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
    // AutoCloseHandle hands the descriptor to f, which closes it from here on. If open() fails it
    // was not taken over and has to be closed by hand.
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error) *error = QStringLiteral("Cannot create %1: %2.").arg(path, f.errorString());
        return false;
    }
    // flush() pushes Qt's buffer to the system, so an error such as a full disk is noticed here.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        // The message is taken before close(), which resets the error string.
        if (error) *error = QStringLiteral("Cannot write %1: %2.").arg(path, f.errorString());
        f.close();
        return false;
    }
    f.close();
    // Closing can itself report a failed write, so success is decided only after it.
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("Cannot write %1: %2.").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace vek
