#include "MarkupLexer.h"

#include <algorithm>
#include <cstring>

namespace vek
{

namespace
{

using namespace markup;

// What the bytes at a line end belong to; with the element whose text is raw and whether the
// tag under way is an end tag, it is the whole state.
enum Mode {
    kText,
    kInTag,       // after a tag's name: attributes, blanks
    kAfterEquals, // after an attribute's '=': its value comes
    kDoubleQuoted,
    kSingleQuoted,
    kComment,
    kDeclaration,
    kCData,
    kInstruction,
    kRawText, // the text of script, style, textarea, title or xmp, up to its end tag
};

// Elements whose text holds no tags, as browsers read them.
constexpr const char* kRawElements[] = {nullptr, "script", "style", "textarea", "title", "xmp"};
constexpr int kScript = 1;

bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
bool isHex(int c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int lower(int c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

class Styler
{
public:
    Styler(const char* text, long n, long available, bool atEnd, char* styles)
        : text_(text), n_(n), available_(available), atEnd_(atEnd), styles_(styles)
    {
    }

    // The byte at k, or -1 past what can be seen.
    int at(long k) const { return k < available_ ? static_cast<unsigned char>(text_[k]) : -1; }
    // Whether k lies past the end of the document.
    bool pastEnd(long k) const { return k >= available_ && atEnd_; }
    void put(long from, long to, Style s) const
    {
        to = std::min(to, n_);
        if (from < to) std::memset(styles_ + from, s, size_t(to - from));
    }
    bool startsWith(long k, const char* word) const
    {
        for (; *word; ++word, ++k)
            if (lower(at(k)) != *word) return false;
        return true;
    }
    // The end of a run from k that holds no line end, no NUL and neither of two bytes.
    long runEnd(long k, char stop, char other = '\n') const
    {
        const long end = available_;
        while (k < end) {
            const char c = text_[k];
            if (c == stop || c == other || c == '\n' || c == '\r' || c == '\0') break;
            ++k;
        }
        return k;
    }
    // The end of a run of name bytes from k: up to a blank, '/', '>', '<' or `stop`.
    long nameEnd(long k, int stop) const
    {
        for (int c;
             (c = at(k)) >= 0 && !isBlank(c) && c != '/' && c != '>' && c != '<' && c != stop;)
            ++k;
        return k;
    }
    // The raw element named by [from, to), 0 for any other.
    int rawElement(long from, long to) const
    {
        for (int e = 1; e < int(std::size(kRawElements)); ++e) {
            const long length = long(std::strlen(kRawElements[e]));
            if (to - from == length && startsWith(from, kRawElements[e])) return e;
        }
        return 0;
    }
    // The end of a character reference at k ('&'), or k when none is there: a name or a
    // number, ended by ';'.
    long referenceEnd(long k) const
    {
        long p = k + 1;
        if (at(p) == '#') {
            ++p;
            const bool hex = at(p) == 'x' || at(p) == 'X';
            if (hex) ++p;
            const long digits = p;
            while (p - k < 16 && (hex ? isHex(at(p)) : isDigit(at(p))))
                ++p;
            if (p == digits) return k;
        } else {
            if (!isLetter(at(p))) return k;
            while (p - k < 40 && (isLetter(at(p)) || isDigit(at(p))))
                ++p;
        }
        return at(p) == ';' ? p + 1 : k;
    }
    // Whether "</" at k ends the raw text of `element`: its name follows, or a start of it that
    // is still being typed (the end of the document or a blank after it).
    long rawEndTag(long k, int element) const
    {
        const char* name = kRawElements[element];
        long m = 0;
        while (name[m] && lower(at(k + 2 + m)) == name[m])
            ++m;
        const int after = at(k + 2 + m);
        const bool whole =
            !name[m] && (after < 0 || isBlank(after) || after == '/' || after == '>');
        const bool typing = name[m] && (pastEnd(k + 2 + m) || isBlank(after));
        return whole || typing ? k + 2 + m : -1;
    }

private:
    const char* text_;
    long n_;
    long available_;
    bool atEnd_;
    char* styles_;
};

} // namespace

void styleMarkup(const char* text, long n, long available, bool atEnd, int state, char* styles,
                 const std::function<void(long, int)>& lineEnd)
{
    const Styler s(text, n, available, atEnd, styles);
    int mode = state & 0xF;
    int raw = (state >> 4) & 0xF;
    bool closing = (state >> 8) & 1;
    if (mode > kRawText || raw >= int(std::size(kRawElements)) || (mode == kRawText && !raw))
        mode = kText, raw = 0, closing = false;

    // The tag under way has ended: the text after it, raw for a start tag of a raw element.
    const auto tagEnded = [&] {
        mode = raw && !closing ? kRawText : kText;
        if (mode == kText) raw = 0;
        closing = false;
    };

    long i = 0;
    while (i < n) {
        const int c = s.at(i);
        long next = i + 1; // a step of several bytes never holds a line end
        switch (mode) {
        case kText:
            if (c == '<') {
                const int c1 = s.at(i + 1);
                if (isLetter(c1) || c1 == '/') {
                    closing = c1 == '/';
                    const long name = i + (closing ? 2 : 1);
                    next = s.nameEnd(name, -1);
                    raw = closing ? 0 : s.rawElement(name, next);
                    s.put(i, next, Tag);
                    mode = kInTag;
                } else if (s.startsWith(i, "<!--")) {
                    next = i + 4;
                    s.put(i, next, Comment);
                    mode = kComment;
                } else if (s.startsWith(i, "<![cdata[")) {
                    next = i + 9;
                    s.put(i, next, CData);
                    mode = kCData;
                } else if (c1 == '!' || c1 == '?') {
                    next = i + 2;
                    s.put(i, next, c1 == '!' ? Declaration : Instruction);
                    mode = c1 == '!' ? kDeclaration : kInstruction;
                } else {
                    s.put(i, next, Text);
                }
            } else if (c == '&' && (next = s.referenceEnd(i)) > i) {
                s.put(i, next, Entity);
            } else {
                next = c == '\n' || c == '\r' ? i + 1 : s.runEnd(i + 1, '<', '&');
                s.put(i, next, Text);
            }
            break;
        case kRawText: {
            const long end = c == '<' && s.at(i + 1) == '/' ? s.rawEndTag(i, raw) : -1;
            if (end > i) {
                next = end;
                s.put(i, next, Tag);
                closing = true;
                mode = kInTag;
            } else {
                if (c != '\n' && c != '\r') next = s.runEnd(i + 1, '<');
                s.put(i, next, raw == kScript ? ScriptText : Text);
            }
            break;
        }
        case kInTag:
        case kAfterEquals:
            if (isBlank(c)) {
                s.put(i, next, OtherInTag);
            } else if (c == '>') {
                s.put(i, next, Tag);
                tagEnded();
            } else if (c == '/' && s.at(i + 1) == '>') {
                next = i + 2;
                s.put(i, next, TagEnd);
                tagEnded();
            } else if (c == '<' && (isLetter(s.at(i + 1)) || s.at(i + 1) == '/')) {
                // A tag left open ends where the next one begins: one unclosed tag does not
                // swallow the markup typed after it.
                mode = kText;
                raw = 0;
                closing = false;
                continue;
            } else if (mode == kAfterEquals) {
                if (c == '"' || c == '\'') {
                    s.put(i, next, c == '"' ? DoubleQuoted : SingleQuoted);
                    mode = c == '"' ? kDoubleQuoted : kSingleQuoted;
                } else {
                    while (s.at(next) >= 0 && !isBlank(s.at(next)) && s.at(next) != '>')
                        ++next;
                    s.put(i, next, Value);
                    mode = kInTag;
                }
            } else if (c == '=') {
                s.put(i, next, OtherInTag);
                mode = kAfterEquals;
            } else if (c == '/') {
                s.put(i, next, OtherInTag);
            } else {
                next = s.nameEnd(i + 1, '=');
                s.put(i, next, Attribute);
            }
            break;
        case kDoubleQuoted:
        case kSingleQuoted: {
            const char* quote = mode == kDoubleQuoted ? "\"" : "'";
            if (c == *quote)
                mode = kInTag;
            else if (c != '\n' && c != '\r')
                next = s.runEnd(i + 1, *quote);
            s.put(i, next, *quote == '"' ? DoubleQuoted : SingleQuoted);
            break;
        }
        case kComment:
            if (c == '-' && s.startsWith(i, "-->")) {
                next = i + 3;
                mode = kText;
            } else if (c != '\n' && c != '\r') {
                next = s.runEnd(i + 1, '-');
            }
            s.put(i, next, Comment);
            break;
        case kDeclaration:
            s.put(i, next, Declaration);
            if (c == '>') mode = kText;
            break;
        case kCData:
            if (c == ']' && s.startsWith(i, "]]>")) {
                next = i + 3;
                mode = kText;
            }
            s.put(i, next, CData);
            break;
        case kInstruction:
            if (c == '?' && s.at(i + 1) == '>') {
                next = i + 2;
                mode = kText;
            }
            s.put(i, next, Instruction);
            break;
        }
        if (next == i + 1 && (c == '\n' || (c == '\r' && s.at(i + 1) != '\n')))
            lineEnd(i, mode | raw << 4 | int(closing) << 8);
        i = next;
    }
}

} // namespace vek
