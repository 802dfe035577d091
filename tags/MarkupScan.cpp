#include "MarkupScan.h"

#include "platform/MarkupLexer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace vek
{

namespace
{

// How far back the start tag being typed in is looked for.
constexpr long kTagLength = 4096;

uchar lowered(char c)
{
    return uchar(std::tolower(uchar(c)));
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_' || c == '.';
}

bool opensTag(const MarkupText& text, long byte)
{
    return text.at(byte) == '<' && text.styleAt(byte) == markup::Tag;
}

// Whether the '>' at `byte` ends a tag (not one inside a quoted value or a comment).
bool closesTag(const MarkupText& text, long byte)
{
    const int s = text.styleAt(byte);
    return s == markup::Tag || s == markup::TagEnd;
}

// The last '<' (or, with `orGt`, '<' or '>') at or before `from` and at or after `end` (end - 1:
// none), read from the text in pieces.
long previousOf(const MarkupText& text, long from, long end, bool orGt = false)
{
    constexpr long kPiece = 65536;
    while (from >= end) {
        const long start = std::max(end, from - kPiece + 1);
        const long n = from - start + 1;
        const char* p = text.piece(start, n);
        if (!p) return end - 1;
        if (!orGt) {
            if (const void* hit = memrchr(p, '<', size_t(n)))
                return start + (static_cast<const char*>(hit) - p);
        } else {
            for (long i = n - 1; i >= 0; --i)
                if (p[i] == '<' || p[i] == '>') return start + i;
        }
        from = start - 1;
    }
    return end - 1;
}

// The next `byte` at or after `from` before `end` (end: none).
long nextOf(const MarkupText& text, long from, long end, char byte)
{
    constexpr long kPiece = 65536;
    while (from < end) {
        const long n = std::min(kPiece, end - from);
        const char* p = text.piece(from, n);
        if (!p) return end;
        if (const void* hit = std::memchr(p, byte, size_t(n)))
            return from + (static_cast<const char*>(hit) - p);
        from += n;
    }
    return end;
}

// The tag whose '<' is at `from`, read up to its '>', whatever its length (or, with `limit`, up
// to a '>' before that byte).
MarkupTag readTag(const MarkupText& text, long from, long limit = -1)
{
    MarkupTag t;
    t.from = from;
    const long n = limit < 0 ? text.size() : std::min(limit, text.size());
    long p = from + 1;
    if (p < n && text.at(p) == '/') {
        t.closing = true;
        ++p;
    }
    for (; p < n && isNameChar(text.at(p)); ++p) {
        t.written += text.at(p);
        t.name += char(lowered(text.at(p)));
    }
    for (; (p = nextOf(text, p, n, '>')) < n; ++p) {
        if (closesTag(text, p)) {
            t.to = p + 1;
            t.selfClosing = p > from && text.at(p - 1) == '/';
            return t;
        }
    }
    return t;
}

// Whether the tag at `from` bears the name (only its name is read).
bool tagNamed(const MarkupText& text, long from, bool closing, const QByteArray& name)
{
    long p = from + 1;
    if ((text.at(p) == '/') != closing) return false;
    if (closing) ++p;
    for (char c : name)
        if (lowered(text.at(p++)) != uchar(c)) return false;
    return !isNameChar(text.at(p));
}

// The last '<' in text[0, before), or -1.
long lastLessThan(const char* text, long before)
{
    const void* hit = before > 0 ? memrchr(text, '<', size_t(before)) : nullptr;
    return hit ? static_cast<const char*>(hit) - text : -1;
}

} // namespace

MarkupTag scannedTagAt(const MarkupText& text, long c)
{
    // A tag is looked for no further than kTagReach either way: in a long text without tags
    // each caret move costs no more than that.
    const long end = std::max(0L, c - kTagReach);
    for (long p = std::min(c, text.size() - 1); (p = previousOf(text, p, end, true)) >= end; --p) {
        if (text.at(p) == '>' && p < c - 1 && closesTag(text, p)) return {};
        if (text.at(p) == '<' && opensTag(text, p)) {
            MarkupTag t = readTag(text, p, c + kTagReach);
            if (t.to < 0 || c > t.to) return {};
            return t;
        }
    }
    return {};
}

std::pair<long, long> scannedPartner(const MarkupText& text, const MarkupWords& words, long byte)
{
    const MarkupTag t = scannedTagAt(text, byte);
    if (t.to < 0 || t.name.isEmpty() || t.selfClosing || words.isVoid(QLatin1StringView(t.name)))
        return {0, 0};
    int depth = 1;
    if (!t.closing) {
        const long end = std::min(text.size(), t.to + kTagReach);
        for (long p = t.to; p < end; ++p) {
            p = nextOf(text, p, end, '<');
            if (p >= end) break;
            if (!opensTag(text, p)) continue;
            if (tagNamed(text, p, false, t.name)) {
                ++depth;
            } else if (tagNamed(text, p, true, t.name) && --depth == 0) {
                const MarkupTag m = readTag(text, p);
                return m.to < 0 ? std::pair{0L, 0L} : std::pair{m.from, m.to};
            }
        }
    } else {
        const long end = std::max(0L, t.from - kTagReach);
        for (long p = t.from - 1; p >= end; --p) {
            p = previousOf(text, p, end);
            if (p < end) break;
            if (!opensTag(text, p)) continue;
            if (tagNamed(text, p, true, t.name)) {
                ++depth;
            } else if (tagNamed(text, p, false, t.name) && --depth == 0) {
                const MarkupTag m = readTag(text, p);
                if (m.to < 0 || m.selfClosing) return {0, 0};
                return {m.from, m.to};
            }
        }
    }
    return {0, 0};
}

MarkupTag scannedOpenElement(const MarkupText& text, const MarkupWords& words, long before)
{
    const long end = std::max(0L, before - kTagReach);
    if (before <= end) return {};
    // Styled once up to the tag, then read straight from the text: one look at a style per
    // '<', and names compared in place.
    text.styleTo(before);
    const long n = before - end;
    const char* piece = text.piece(end, n);
    if (!piece) return {};
    const auto ch = [&piece](long i) { return piece[i]; };
    struct Name {
        long at;
        long length;
    };
    const auto same = [&](Name a, Name b) {
        if (a.length != b.length) return false;
        for (long k = 0; k < a.length; ++k)
            if (lowered(ch(a.at + k)) != lowered(ch(b.at + k))) return false;
        return true;
    };
    const auto isVoid = [&](Name a) {
        char lower[16];
        if (a.length >= long(sizeof lower)) return false;
        for (long k = 0; k < a.length; ++k)
            lower[k] = char(lowered(ch(a.at + k)));
        return words.isVoid(QLatin1StringView(lower, a.length));
    };
    std::vector<Name> closed; // the end tags read, the earliest in the text last
    for (long i = n; (i = lastLessThan(piece, i)) >= 0;) {
        const bool closing = i + 1 < n && ch(i + 1) == '/';
        Name name{i + (closing ? 2 : 1), 0};
        while (name.at + name.length < n && isNameChar(ch(name.at + name.length)))
            ++name.length;
        if (!name.length || text.styledAt(end + i) != markup::Tag || isVoid(name)) continue;
        if (closing) {
            closed.push_back(name);
        } else if (!closed.empty()) {
            if (same(closed.back(), name)) closed.pop_back();
        } else {
            const MarkupTag t = readTag(text, end + i);
            if (t.to >= 0 && t.to <= before && !t.selfClosing) return t;
            // The piece is promised only until the next call into the text.
            piece = text.piece(end, n);
            if (!piece) return {};
        }
    }
    return {};
}

QByteArray scannedStartTagAround(const MarkupText& text, long at)
{
    const int s = text.styleAt(at);
    if (s != markup::OtherInTag && s != markup::Tag) return {};
    const long end = std::max(0L, at - kTagLength);
    for (long p = at; p >= end; --p) {
        p = previousOf(text, p, end);
        if (p < end) break;
        if (!opensTag(text, p)) continue;
        const MarkupTag t = readTag(text, p);
        if (t.closing || (t.to >= 0 && t.to <= at)) return {};
        return t.name;
    }
    return {};
}

} // namespace vek
