/*
 * Finds text forward or backward in UTF-8 bytes, optionally ignoring case or matching whole words,
 * and replaces it going forward. The search text is compiled into a Pattern, which holds its
 * characters and the lead bytes a match can have at its start and at one later offset. findDown
 * and findUp pick a scan function by the number of those bytes; it filters positions with them and
 * has Scan::verify compare each hit in full. Replace-all gathers its ranges in the unchanged text
 * and edits afterwards. The memo functions convert between memo positions and byte offsets.
 */
#include "Search.h"

#include "platform/Memo.h"

#include <QChar>

#include <array>
#include <bit>
#include <mutex>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__) && !defined(VEK_NO_SIMD)
#define VEK_SEARCH_SSE2 1
#include <emmintrin.h>
#endif

namespace vek
{

namespace
{

// The fixed map of the first 256 characters.
constexpr std::array<char32_t, 256> kFoldTable = [] {
    std::array<char32_t, 256> t{};
    for (char32_t c = 0; c < 256; ++c)
        t[c] = c;
    for (char32_t c = 'a'; c <= 'z'; ++c)
        t[c] = c - 0x20;
    // The letters à to þ lie 0x20 above their capitals, as in ASCII; 0xF7 among them is the
    // division sign and stays. So é (0xE9) becomes É (0xC9), while ß (0xDF) lies outside the range
    // and maps to itself.
    for (char32_t c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[c] = c - 0x20;
    t[0xFF] = 0x178; // ÿ -> Ÿ
    return t;
}();

// Only ASCII digits and letters count, so an underscore separates words; bytes from 0x80 up go
// through isWordDelimiter instead.
inline bool isWordByte(uchar b)
{
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// One character of valid UTF-8 (the memo's text); a stray byte counts as one character.
inline char32_t decode(const uchar* p, const uchar* end, int& len)
{
    const uchar b = p[0];
    if (b < 0x80) {
        len = 1;
        return b;
    }
    // The lead byte gives the length. A lone continuation byte, or a sequence cut off by the end,
    // becomes U+FFFD with length 1, so callers still move on and nothing past end is read.
    int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (n == 1 || end - p < n) {
        len = 1;
        return 0xFFFD;
    }
    char32_t c = b & (0x3F >> (n - 1));
    for (int i = 1; i < n; ++i)
        c = (c << 6) | (p[i] & 0x3F);
    len = n;
    return c;
}

// Whether the character that starts at byte b, or the one that ends right before it, is a word
// character. ASCII is decided by the byte alone.
inline bool wordCharAt(const uchar* s, qsizetype len, qsizetype b)
{
    if (s[b] < 0x80) return isWordByte(s[b]);
    int n;
    return !isWordDelimiter(decode(s + b, s + len, n));
}
inline bool wordCharBefore(const uchar* s, qsizetype len, qsizetype b)
{
    if (b <= 0) return false;
    if (s[b - 1] < 0x80) return isWordByte(s[b - 1]);
    // Steps back over at most three continuation bytes to the lead byte, since a UTF-8 character
    // has no more than four bytes.
    qsizetype p = b - 1;
    while (p > 0 && b - p < 4 && (s[p] & 0xC0) == 0x80)
        --p;
    return wordCharAt(s, len, p);
}

inline int utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}
inline uchar leadByte(char32_t c)
{
    if (c < 0x80) return uchar(c);
    if (c < 0x800) return uchar(0xC0 | (c >> 6));
    if (c < 0x10000) return uchar(0xE0 | (c >> 12));
    return uchar(0xF0 | (c >> 18));
}

// The characters that fold to each folded character other than itself (built once).
const std::unordered_map<char32_t, std::vector<char32_t>>& foldSources()
{
    // The first search that ignores case pays for a walk over every code point but the surrogates,
    // which valid UTF-8 cannot hold; later ones reuse the map. S, for instance, gets s and the
    // long s U+017F.
    static const auto map = [] {
        std::unordered_map<char32_t, std::vector<char32_t>> m;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            const char32_t f = foldChar(c);
            if (f != c) m[f].push_back(c);
        }
        return m;
    }();
    return map;
}

// The compiled search text: the folded characters and the byte filter of the scan.
struct Pattern {
    std::vector<char32_t> chars;
    bool matchCase = false;
    bool wholeWord = false;
    // Sum of the shortest encodings, so no match can be shorter; findDown and findUp derive the
    // last possible start from it.
    qsizetype minBytes = 0;
    // Lead bytes a match can start with, and those at byte offset `offK` (0 values: unused).
    std::array<uchar, 4> set0{};
    // Counts every lead byte, even past the four that set0 can hold; above four, pickScan falls
    // back to the byte tables.
    int n0 = 0;
    std::array<uchar, 4> setK{};
    int nK = 0;
    qsizetype offK = 0;
    std::array<bool, 256> table0{};
    std::array<bool, 256> tableK{};

    Pattern(const QString& what, SearchOptions o) : matchCase(o.matchCase), wholeWord(o.wholeWord)
    {
        const QList<uint> ucs = what.toUcs4();
        chars.reserve(ucs.size());
        std::vector<std::vector<char32_t>> classes;
        for (uint u : ucs) {
            const char32_t c = matchCase ? char32_t(u) : foldChar(char32_t(u));
            chars.push_back(c);
            // The characters that match at this place: those that fold to c, and c itself unless
            // it folds to something else. With matchCase it is c alone.
            std::vector<char32_t> members;
            if (matchCase || foldChar(c) == c) members.push_back(c);
            if (!matchCase) {
                const auto& src = foldSources();
                if (const auto it = src.find(c); it != src.end())
                    members.insert(members.end(), it->second.begin(), it->second.end());
            }
            classes.push_back(std::move(members));
        }
        if (chars.empty()) return;
        // A character nothing folds to cannot match; an empty class marks that.
        qsizetype offset = 0;
        bool fixed = true;
        int k = 0;
        qsizetype kOffset = 0;
        for (size_t i = 0; i < classes.size(); ++i) {
            int lo = 5, hi = 0;
            std::array<bool, 256> leads{};
            int nLeads = 0;
            for (char32_t m : classes[i]) {
                lo = std::min(lo, utf8Length(m));
                hi = std::max(hi, utf8Length(m));
                if (!leads[leadByte(m)]) ++nLeads;
                leads[leadByte(m)] = true;
            }
            if (classes[i].empty()) lo = hi = 1;
            // A second filter byte is usable only at a constant distance from the start, so the
            // characters before it must each have a single encoded length. The last one that
            // qualifies wins. Ignoring case, "ab" gets b at offset 1; "st" gets none, since its s
            // also matches the two-byte U+017F.
            if (i > 0 && fixed && nLeads <= 4 && nLeads > 0) {
                k = int(i);
                kOffset = offset;
            }
            minBytes += lo;
            offset += lo;
            if (lo != hi) fixed = false;
        }
        auto fill = [](const std::vector<char32_t>& cls, std::array<bool, 256>& table,
                       std::array<uchar, 4>& set, int& n) {
            for (char32_t m : cls)
                table[leadByte(m)] = true;
            n = 0;
            for (int b = 0; b < 256; ++b)
                if (table[b]) {
                    if (n < 4) set[n] = uchar(b);
                    ++n;
                }
        };
        fill(classes[0], table0, set0, n0);
        if (k > 0) {
            fill(classes[size_t(k)], tableK, setK, nK);
            offK = kOffset;
        }
    }
    bool empty() const { return chars.empty(); }
};

// One scan: candidates in [lo, hi], a match ending at or before `limit`.
struct Scan {
    const Pattern& p;
    const uchar* s;
    qsizetype len;
    qsizetype limit;
    qsizetype lo;
    int wordBeforeLo; // -1: the text's own; 0: a delimiter (or nothing); 1: a word character

    // The end of the match at b, or -1.
    qsizetype verify(qsizetype b) const
    {
        // A whole word must start with a word character that has none before it, so a search text
        // that begins with ASCII punctuation finds nothing in this mode.
        if (p.wholeWord) {
            if (!wordCharAt(s, len, b)) return -1;
            // At lo the caller may override the preceding character: during replace-all, new text
            // will stand there that the original bytes do not show.
            const bool wordBefore =
                (b == lo && wordBeforeLo >= 0) ? wordBeforeLo == 1 : wordCharBefore(s, len, b);
            if (wordBefore) return -1;
        }
        const uchar* q = s + b;
        const uchar* end = s + limit;
        for (char32_t want : p.chars) {
            if (q >= end) return -1;
            char32_t c;
            int n;
            if (*q < 0x80) {
                c = *q;
                n = 1;
            } else {
                c = decode(q, s + len, n);
            }
            if (!p.matchCase) c = c < 256 ? kFoldTable[c] : foldChar(c);
            if (c != want) return -1;
            q += n;
        }
        const qsizetype e = q - s;
        // The character after the match is looked up to len, not limit, so an upward search also
        // sees a word that goes on past limit.
        if (p.wholeWord && e < len && wordCharAt(s, len, e)) return -1;
        return e;
    }

    // b + offK stays inside the text: b is at most limit - minBytes, and offK is less than
    // minBytes.
    bool passes(qsizetype b) const
    {
        return p.table0[s[b]] && (p.nK == 0 || p.tableK[s[b + p.offK]]);
    }
};

#ifdef VEK_SEARCH_SSE2
template <int N> inline __m128i anyEqual(__m128i v, const __m128i* set)
{
    __m128i r = _mm_cmpeq_epi8(v, set[0]);
    if constexpr (N > 1) r = _mm_or_si128(r, _mm_cmpeq_epi8(v, set[1]));
    if constexpr (N > 2) r = _mm_or_si128(r, _mm_cmpeq_epi8(v, set[2]));
    if constexpr (N > 3) r = _mm_or_si128(r, _mm_cmpeq_epi8(v, set[3]));
    return r;
}

// The lead bytes a candidate must have: its first character's, and where that offset is fixed,
// a later one's. candidates() marks the starts among 32 bytes that have both.
template <int N0, int NK> struct LeadBytes {
    __m128i s0[4], sK[4];
    qsizetype offK;

    explicit LeadBytes(const Pattern& p) : offK(p.offK)
    {
        // Slots beyond the count repeat the last used byte. The max keeps the index at 0 when NK
        // is 0, where sK is not compared.
        for (int i = 0; i < 4; ++i) {
            s0[i] = _mm_set1_epi8(char(p.set0[size_t(std::min(i, N0 - 1))]));
            sK[i] = _mm_set1_epi8(char(p.setK[size_t(std::min(i, std::max(NK, 1) - 1))]));
        }
    }

    // Bit i of the result stands for the start at + i. This loads 32 bytes from at and, with NK
    // above 0, 32 more from at + offK, so at + 31 must not lie beyond the last allowed start or
    // the loads could leave the text.
    quint32 candidates(const uchar* at) const
    {
        const __m128i* a = reinterpret_cast<const __m128i*>(at);
        __m128i m1 = anyEqual<N0>(_mm_loadu_si128(a), s0);
        __m128i m2 = anyEqual<N0>(_mm_loadu_si128(a + 1), s0);
        if constexpr (NK > 0) {
            const __m128i* k = reinterpret_cast<const __m128i*>(at + offK);
            m1 = _mm_and_si128(m1, anyEqual<NK>(_mm_loadu_si128(k), sK));
            m2 = _mm_and_si128(m2, anyEqual<NK>(_mm_loadu_si128(k + 1), sK));
        }
        return quint32(_mm_movemask_epi8(m1)) | (quint32(_mm_movemask_epi8(m2)) << 16);
    }
};
#else
// The same filter as a plain loop over the byte tables, for machines (or builds) without SSE2.
template <int N0, int NK> struct LeadBytes {
    const std::array<bool, 256>& table0;
    const std::array<bool, 256>& tableK;
    qsizetype offK;

    explicit LeadBytes(const Pattern& p) : table0(p.table0), tableK(p.tableK), offK(p.offK) {}

    quint32 candidates(const uchar* at) const
    {
        quint32 bits = 0;
        for (int i = 0; i < 32; ++i) {
            bool hit = table0[at[i]];
            if constexpr (NK > 0) hit = hit && tableK[at[i + offK]];
            bits |= quint32(hit) << i;
        }
        return bits;
    }
};
#endif

// Candidates of 32 bytes at once; each hit is compared character by character.
template <int N0, int NK> SearchMatch scanDown(const Scan& sc, qsizetype hi)
{
    const LeadBytes<N0, NK> lead(sc.p);
    qsizetype b = sc.lo;
    while (b + 32 <= hi + 1) {
        quint32 bits = lead.candidates(sc.s + b);
        while (bits) {
            // Lowest bit first, so the first verified hit is the earliest match; a failed one is
            // cleared and the next bit tried.
            const qsizetype c = b + std::countr_zero(bits);
            if (const qsizetype e = sc.verify(c); e >= 0) return {c, e};
            bits &= bits - 1;
        }
        b += 32;
    }
    for (; b <= hi; ++b)
        if (sc.passes(b))
            if (const qsizetype e = sc.verify(b); e >= 0) return {b, e};
    return {};
}

template <int N0, int NK> SearchMatch scanUp(const Scan& sc, qsizetype hi)
{
    const LeadBytes<N0, NK> lead(sc.p);
    qsizetype top = hi; // candidates left: [lo, top]
    while (top - 31 >= sc.lo) {
        const qsizetype b = top - 31;
        quint32 bits = lead.candidates(sc.s + b);
        while (bits) {
            // Highest bit first, so the hit nearest the end wins. Binary 10010 has 27 leading
            // zeros, which gives t = 4.
            const int t = 31 - std::countl_zero(bits);
            if (const qsizetype e = sc.verify(b + t); e >= 0) return {b + t, e};
            bits &= ~(1u << t);
        }
        top -= 32;
    }
    for (; top >= sc.lo; --top)
        if (sc.passes(top))
            if (const qsizetype e = sc.verify(top); e >= 0) return {top, e};
    return {};
}

template <bool Down> SearchMatch scanSlow(const Scan& sc, qsizetype hi)
{
    if constexpr (Down) {
        for (qsizetype b = sc.lo; b <= hi; ++b)
            if (sc.passes(b))
                if (const qsizetype e = sc.verify(b); e >= 0) return {b, e};
    } else {
        for (qsizetype b = hi; b >= sc.lo; --b)
            if (sc.passes(b))
                if (const qsizetype e = sc.verify(b); e >= 0) return {b, e};
    }
    return {};
}

using ScanFn = SearchMatch (*)(const Scan&, qsizetype);

// Turns the run-time counts into template arguments. Pattern takes a second character only when it
// has at most four lead bytes, so the default case stands for 4.
template <bool Down, int N0> ScanFn pickK(int nK)
{
    auto f = [](auto n0, auto nk) -> ScanFn {
        if constexpr (Down)
            return &scanDown<decltype(n0)::value, decltype(nk)::value>;
        else
            return &scanUp<decltype(n0)::value, decltype(nk)::value>;
    };
    using I0 = std::integral_constant<int, N0>;
    switch (nK) {
    case 0:
        return f(I0{}, std::integral_constant<int, 0>{});
    case 1:
        return f(I0{}, std::integral_constant<int, 1>{});
    case 2:
        return f(I0{}, std::integral_constant<int, 2>{});
    case 3:
        return f(I0{}, std::integral_constant<int, 3>{});
    default:
        return f(I0{}, std::integral_constant<int, 4>{});
    }
}

template <bool Down> ScanFn pickScan(const Pattern& p)
{
    if (p.nK > 4) return &scanSlow<Down>;
    switch (p.n0) {
    case 1:
        return pickK<Down, 1>(p.nK);
    case 2:
        return pickK<Down, 2>(p.nK);
    case 3:
        return pickK<Down, 3>(p.nK);
    case 4:
        return pickK<Down, 4>(p.nK);
    default:
        return &scanSlow<Down>;
    }
}

// Down from `from`: the first match that fits in the text.
SearchMatch findDown(const Pattern& p, QByteArrayView text, qsizetype from, int wordBefore)
{
    const qsizetype len = text.size();
    if (p.empty() || p.n0 == 0 || from > len) return {};
    const qsizetype hi = len - p.minBytes;
    if (from > hi) return {};
    const Scan sc{p, reinterpret_cast<const uchar*>(text.data()), len, len, from, wordBefore};
    return pickScan<true>(p)(sc, hi);
}

// Up: the last match that ends at or before `limit`.
SearchMatch findUp(const Pattern& p, QByteArrayView text, qsizetype limit)
{
    const qsizetype len = text.size();
    if (p.empty() || p.n0 == 0) return {};
    limit = std::min(limit, len);
    const qsizetype hi = limit - p.minBytes;
    if (hi < 0) return {};
    const Scan sc{p, reinterpret_cast<const uchar*>(text.data()), len, limit, 0, -1};
    return pickScan<false>(p)(sc, hi);
}

QString withNewlines(QString s)
{
    // CR LF goes first; otherwise the second replacement would turn each pair into two line feeds.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

char32_t foldChar(char32_t c)
{
    // The table decides below 256, even where Unicode has a capital elsewhere: the micro sign
    // U+00B5 stays itself instead of becoming U+039C.
    if (c < 256) return kFoldTable[c];
    return QChar::toUpper(c);
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    if (x.size() != y.size()) return false;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (foldChar(x[i]) != foldChar(y[i])) return false;
    return true;
}

SearchMatch SearchBuf(QByteArrayView text, qsizetype selStart, qsizetype selLength,
                      const QString& what, SearchOptions options)
{
    if (text.isEmpty() || what.isEmpty()) return {};
    const Pattern p(what, options);
    // The selection itself is not searched: down starts at its end, up needs a match that ends by
    // its start. Repeating a search from a selected match thus moves on.
    if (options.down) return findDown(p, text, selStart + selLength, -1);
    return findUp(p, text, selStart);
}

int SearchBuf(const QString& text, int selStart, int selLength, const QString& what,
              SearchOptions options)
{
    const QByteArray utf8 = text.toUtf8();
    // Turns a UTF-16 index into a byte offset by encoding the text before it. The result goes back
    // by decoding the prefix: in "é b" the b is at byte 3 and index 2.
    const auto bytes = [&](int pos) { return text.left(pos).toUtf8().size(); };
    const SearchMatch m = SearchBuf(utf8, bytes(selStart),
                                    bytes(selStart + selLength) - bytes(selStart), what, options);
    if (!m) return -1;
    return int(QString::fromUtf8(utf8.left(m.start)).size());
}

bool SearchMemo(TMemo& memo, const QString& what, SearchOptions options)
{
    if (what.isEmpty()) return false;
    const QByteArray text = memo.utf8Text();
    if (text.isEmpty()) return false;
    const qsizetype start = memo.utf8Offset(memo.selectionStart());
    const qsizetype end = memo.utf8Offset(memo.selectionEnd());
    const SearchMatch m = SearchBuf(text, start, end - start, what, options);
    if (!m) return false;
    const int from = memo.positionFromUtf8(m.start);
    memo.setSelection(from, from + int(what.size()));
    memo.ensureCaretVisible();
    return true;
}

ReplaceAllResult replaceAllUtf8(QByteArrayView text, qsizetype selStart, qsizetype selEnd,
                                const QString& what, const QString& with, SearchOptions options)
{
    ReplaceAllResult r;
    if (what.isEmpty()) return r;
    options.down = true;
    const QByteArray w = withNewlines(with).toUtf8();
    const Pattern p(what, options);
    const auto* s = reinterpret_cast<const uchar*>(text.data());
    // The text after the caret is the original text from j on; before the caret stands the
    // original text up to the first range with the rebuilt part after it.
    qsizetype j = selEnd;
    int wordBefore = -1; // whether a word character stands before the caret; -1: the original's
    // Records a range and works out what will stand before the text after it: the end of the
    // replacement or, when that is empty, the character before the deleted range.
    auto add = [&](qsizetype from, qsizetype to) {
        if (!w.isEmpty())
            wordBefore =
                int(wordCharBefore(reinterpret_cast<const uchar*>(w.data()), w.size(), w.size()));
        else if (r.ranges.isEmpty() || from > r.ranges.back().second)
            wordBefore = int(wordCharBefore(s, text.size(), from));
        // else: nothing stands between this range and the last one; what stood before stays.
        r.ranges.append({from, to});
    };
    // findDown starts at selEnd, so a selected occurrence has to be taken here. The slice needs
    // selStart <= selEnd <= text.size().
    if (equalsIgnoringCase(QString::fromUtf8(text.sliced(selStart, selEnd - selStart)), what))
        add(selStart, selEnd);
    // Searches the original bytes only, so replacing a with aa ends, and each match moves j on
    // because minBytes is at least 1. Take a whole-word search for b in "bb" with the first b
    // selected: replaced by a hyphen it leaves wordBefore 0 and the second b matches; replaced by
    // x it leaves 1 and the second b stays.
    for (;;) {
        const SearchMatch m = findDown(p, text, j, wordBefore);
        if (!m) break;
        add(m.start, m.end);
        j = m.end;
    }
    if (r.ranges.isEmpty()) return r;
    // Moves the end of the last range into the new text. Replacing a with xyz in "a b a" gives the
    // ranges 0-1 and 4-5, shift 4 and caret 9, the end of "xyz b xyz".
    qsizetype shift = 0;
    for (const auto& [from, to] : r.ranges)
        shift += w.size() - (to - from);
    r.caret = r.ranges.back().second + shift;
    return r;
}

// The ranges must ascend without overlapping, in offsets of the unchanged text, as replaceAllUtf8
// builds them. The replacement goes in as given, so its line ends must already be LF for
// result.caret to fit.
QByteArray applyReplacements(QByteArrayView text, const ReplaceAllResult& result,
                             QByteArrayView with)
{
    QByteArray out;
    qsizetype at = 0;
    for (const auto& [from, to] : result.ranges) {
        out.append(text.sliced(at, from - at));
        out.append(with);
        at = to;
    }
    out.append(text.sliced(at));
    return out;
}

// The result tells whether a further match was found and selected, so false can follow a
// replacement that did take place.
bool ReplaceInMemo(TMemo& memo, const QString& what, const QString& with, SearchOptions options)
{
    options.down = true;
    if (what.isEmpty()) return false;
    if (memo.hasSelection() && equalsIgnoringCase(memo.selectedText(), what))
        memo.replaceSelection(with);
    return SearchMemo(memo, what, options);
}

int ReplaceAllInMemo(TMemo& memo, const QString& what, const QString& with, SearchOptions options)
{
    const QByteArray text = memo.utf8Text();
    const qsizetype selStart = memo.utf8Offset(memo.selectionStart());
    const qsizetype selEnd = memo.utf8Offset(memo.selectionEnd());
    const ReplaceAllResult r = replaceAllUtf8(text, selStart, selEnd, what, with, options);
    if (r.ranges.isEmpty()) return 0;
    // One undo step; the memo repaints once, when the event loop next runs.
    memo.replaceUtf8Ranges(r.ranges, withNewlines(with).toUtf8());
    // r.caret counts bytes of the new text, so it can be converted to a position only after the
    // replacement.
    memo.setCaret(memo.positionFromUtf8(r.caret));
    memo.ensureCaretVisible();
    return r.count();
}

QString notFoundText(const QString& what)
{
    return QStringLiteral("Not found \"%1\".").arg(what);
}

} // namespace vek
