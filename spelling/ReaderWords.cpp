/*
 * Turns the bytes of a marked-up page into the words a reader sees, each with its byte range and
 * language. Reader cuts the styled page into runs of one style within one line: text and character
 * references go to a Run, which gathers characters up to a blank and then splits them into words,
 * while tag runs build up a pending tag that finishTag acts on. What must survive from line to
 * line is held in ReaderState, so a reading can start again at a line start, provided no tag is
 * open there, since the pending tag is not part of that state.
 */
#include "ReaderWords.h"

#include "platform/MarkupLexer.h"

#include <QHash>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vek
{

// Every part of the state has to go into the hash: DocumentSpelling stops checking at a clean line
// whose hash is unchanged, so a field left out would let it stop while the lines below still read
// differently.
size_t qHash(const ReaderState& state, size_t seed)
{
    size_t h = qHashMulti(seed, state.lexer, state.skipping);
    for (const LanguageScope& s : state.scopes)
        h = qHashMulti(h, s.element, s.language, s.nested);
    return h;
}

namespace
{

using namespace markup;

// The comparison is exact, so callers pass names already in lower case.
bool among(QByteArrayView name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* n) { return name == QByteArrayView(n); });
}

// Elements that hold no content, so never open a language of their own.
bool isVoid(QByteArrayView name)
{
    // With no end tag to wait for, a language scope opened by one of these would stay open over
    // the text after it.
    return among(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "keygen",
                        "link", "meta", "param", "source", "track", "wbr"});
}

// Inline elements: a word goes on across their tags.
bool joinsWords(QByteArrayView name)
{
    return among(name, {"a",      "abbr",   "acronym", "b",   "bdi", "bdo",  "big",   "blink",
                        "cite",   "code",   "del",     "dfn", "em",  "font", "i",     "ins",
                        "kbd",    "mark",   "nobr",    "q",   "s",   "samp", "small", "span",
                        "strike", "strong", "sub",     "sup", "tt",  "u",    "var",   "wbr"});
}

// Elements whose start tag ends an open one of the same name.
bool endsSibling(QByteArrayView name)
{
    // Matters only for a scope opened by a lang attribute: in <li lang="fr">un<li>two the second
    // li ends the French scope, although no </li> was written.
    return among(name, {"p", "li", "dt", "dd", "option", "tr", "td", "th"});
}

bool isNameByte(char c)
{
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '/' && c != '>' &&
           c != '<' && c != '=';
}

// The end of a character reference at k ('&'): a name or a number and ';', or k when none.
qsizetype referenceEnd(QByteArrayView t, qsizetype k)
{
    // For "&#233;" at k = 0 the digits start at 2, the scan stops at 5 on the ';' and 6 is
    // returned. A bare "&", a "&#x;" without digits or a name without its ';' returns k, which
    // callers take as no reference.
    qsizetype p = k + 1;
    // Gives a zero byte past the end, which fails every test below, so the scans need no bounds
    // checks of their own.
    const auto at = [&](qsizetype i) { return i < t.size() ? t[i] : '\0'; };
    if (at(p) == '#') {
        ++p;
        const bool hex = at(p) == 'x' || at(p) == 'X';
        if (hex) ++p;
        const qsizetype digits = p;
        // The length limit keeps a long row of digits from being scanned to its end; a reference
        // cut off here has no ';' at p and counts as none.
        while (p - k < 16 && (hex ? std::isxdigit(uchar(at(p))) : std::isdigit(uchar(at(p)))))
            ++p;
        if (p == digits) return k;
    } else {
        if (!std::isalpha(uchar(at(p)))) return k;
        while (p - k < 40 && std::isalnum(uchar(at(p))))
            ++p;
    }
    return at(p) == ';' ? p + 1 : k;
}

// What a character reference ("&eacute;", "&#233;", "&#xE9;") stands for; itself when it names
// nothing known.
QString decodeReference(QByteArrayView ref)
{
    if (ref.size() > 3 && ref[1] == '#') {
        const bool hex = ref[2] == 'x' || ref[2] == 'X';
        bool ok = false;
        const uint code =
            ref.sliced(hex ? 3 : 2).chopped(1).toByteArray().toUInt(&ok, hex ? 16 : 10);
        // Zero, surrogates, values above 0x10FFFF and numbers too large for toUInt are no
        // characters. The replacement character given instead is not a letter, so it parts words
        // as punctuation does.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar::ReplacementCharacter);
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    // Qt's HTML reader knows the named references; each is asked once.
    static QHash<QByteArray, QString> names;
    const QByteArray key = ref.toByteArray();
    auto it = names.constFind(key);
    if (it == names.cend())
        it = names.insert(key, QTextDocumentFragment::fromHtml(QString::fromLatin1(key))
                                   .toPlainText()
                                   .replace(QChar::Nbsp, QLatin1Char(' ')));
    return *it;
}

bool isSpace(QChar c)
{
    return c.isSpace() || c == QChar::Nbsp;
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The underscore counts so that a name such as foo_bar stays in one piece and splitWords can drop
// it whole, rather than have "foo" and "bar" checked. Marks count so that a combining accent stays
// with its letter.
bool inWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The characters a reader sees between two blanks, each with the bytes it came from.
class Run
{
public:
    void add(const QString& chars, qsizetype from, qsizetype to, const QString& language)
    {
        // Each character of a decoded reference gets the range of the whole reference. In
        // caf&eacute; at byte 0 the last letter has the range 3 to 11, so the word found spans 0
        // to 11.
        for (QChar c : chars)
            add(c, from, to, language);
    }
    void add(QChar c, qsizetype from, qsizetype to, const QString& language)
    {
        if (isSpace(c)) {
            // A blank is not stored; it only ends the run, so the text in a run never holds one.
            flush();
            return;
        }
        // The first character sets the language for the whole run, even when an inline tag inside
        // the word switches to another one.
        if (text_.isEmpty()) language_ = language;
        text_ += c;
        // text_, from_ and to_ grow and are cleared together, one entry for each UTF-16 unit;
        // splitWords indexes all three with the same number.
        from_.push_back(from);
        to_.push_back(to);
    }
    // The words of the run so far; a run that is an address gives none.
    void flush()
    {
        if (text_.isEmpty()) return;
        // The address test needs the whole run, which is why nothing is split before a blank or
        // another break ends it.
        if (!isAddress()) splitWords();
        text_.clear();
        from_.clear();
        to_.clear();
    }
    std::function<void(const ReaderWord&)> found;

private:
    bool isAddress() const
    {
        if (text_.contains(QLatin1String("://")) ||
            text_.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            return true;
        // The bounds leave a neighbour on both sides of the '@'. So me@example is an address,
        // while in @name the sign is first and "name" is still checked as a word.
        for (qsizetype i = 1; i + 1 < text_.size(); ++i)
            if (text_.at(i) == QLatin1Char('@') && inWord(text_.at(i - 1)) &&
                inWord(text_.at(i + 1)))
                return true;
        return false;
    }
    void splitWords()
    {
        // An empty language, as lang="" gives, means there is nothing to check the words against,
        // so none are reported.
        if (language_.isEmpty()) return;
        const qsizetype n = text_.size();
        qsizetype i = 0;
        while (i < n) {
            if (!inWord(text_.at(i))) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            bool skip = false;
            while (i < n) {
                const QChar c = text_.at(i);
                if (inWord(c)) {
                    // One digit or underscore drops the whole word, but the scan goes on to its
                    // end: "mp3s" gives nothing, not a leftover "s".
                    skip = skip || c.isDigit() || c.isNumber() || c == QLatin1Char('_');
                    ++i;
                } else if (isApostrophe(c) && i + 1 < n && text_.at(i + 1).isLetter()) {
                    ++i;
                } else {
                    break;
                }
            }
            if (skip || i - start < 2) continue;
            QString word = text_.mid(start, i - start);
            // Both apostrophes reach the checker as the straight one. One character replaces one,
            // and the range is taken from the run, so the bytes reported still match the page.
            word.replace(QChar(0x2019), QLatin1Char('\''));
            if (found) found({from_[size_t(start)], to_[size_t(i - 1)], word, language_});
        }
    }

    QString text_;
    std::vector<qsizetype> from_;
    std::vector<qsizetype> to_;
    QString language_;
};

struct TagAttribute {
    QByteArray name;
    // Offsets into the page rather than a copy, so that words found in the value can be reported
    // where they stand. -1 means no value was seen, which differs from an empty one, where from
    // equals to.
    qsizetype from = -1; // its value's bytes, quotes left out
    qsizetype to = -1;
};

class Reader
{
public:
    Reader(QByteArrayView page, ReaderState state, const QString& defaultLanguage,
           const std::function<void(const ReaderWord&)>& word)
        : page_(page), state_(std::move(state)), default_(defaultLanguage)
    {
        // Two runs, so that reading a title on an inline tag in the middle of a word does not
        // disturb the word being gathered around it.
        run_.found = word;
        attributeRun_.found = word;
    }

    void read(qsizetype from,
              const std::function<bool(qsizetype, bool, const ReaderState&)>& lineStart)
    {
        constexpr qsizetype kSegment = 16384;
        qsizetype pos = from;
        std::vector<char> styles;
        std::vector<int> lineStates;
        while (pos < page_.size()) {
            // A segment of whole lines, styled in one go.
            qsizetype end = std::min(page_.size(), pos + kSegment);
            if (end < page_.size()) {
                // The segment grows to the next line break, however far that is. It must end there
                // because state_.lexer, which the next segment is styled from, is brought up to
                // date only at line ends.
                const void* nl = std::memchr(page_.data() + end, '\n', size_t(page_.size() - end));
                end = nl ? static_cast<const char*>(nl) - page_.data() + 1 : page_.size();
            }
            const long n = long(end - pos);
            styles.resize(size_t(n));
            lineStates.clear();
            styleMarkup(page_.data() + pos, n, long(page_.size() - pos), true, state_.lexer,
                        styles.data(), [&](long, int s) { lineStates.push_back(s); });
            size_t nextLine = 0;
            qsizetype i = pos;
            while (i < end) {
                const char style = styles[size_t(i - pos)];
                qsizetype j = i + 1;
                while (j < end && styles[size_t(j - pos)] == style && page_[j - 1] != '\n')
                    ++j;
                step(i, j, style);
                // The run [i, j) ends at a line end at most.
                if (page_[j - 1] == '\n') {
                    // A tag or comment may cross the line end without a blank reaching the run, so
                    // it is ended here. The line's words are then out before lineStart is told of
                    // the next line.
                    run_.flush();
                    // Set before the call below, so that the state handed on is the one the new
                    // line starts with. The collected states are used up in order, one for each
                    // line end.
                    if (nextLine < lineStates.size()) state_.lexer = lineStates[nextLine++];
                    if (!lineStart(j, !tag_.open, state_)) {
                        run_.flush();
                        return;
                    }
                }
                i = j;
            }
            pos = end;
        }
        // A last line without a line break gets no lineStart call, and a tag still open at the end
        // of the page has its attributes read here.
        finishTag();
        run_.flush();
    }

private:
    QString language() const
    {
        return state_.scopes.isEmpty() ? default_ : state_.scopes.last().language;
    }

    // One run [i, j) of bytes of one style, within one line.
    void step(qsizetype i, qsizetype j, char style)
    {
        switch (style) {
        case Text:
            if (state_.skipping) return;
            for (qsizetype k = i; k < j;) {
                const uchar c = uchar(page_[k]);
                if (c < 0x80) {
                    run_.add(QChar(char16_t(c)), k, k + 1, language());
                    ++k;
                    continue;
                }
                qsizetype len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                // A sequence cut short by the end of the run is not read beyond it.
                len = std::min(len, j - k);
                run_.add(QString::fromUtf8(page_.data() + k, len), k, k + len, language());
                k += len;
            }
            break;
        case Entity:
            if (state_.skipping) return;
            for (qsizetype k = i; k < j;) {
                qsizetype e = referenceEnd(page_, k);
                // Where no complete reference starts, one byte is taken, so that the loop moves
                // on.
                if (e <= k) e = k + 1;
                run_.add(decodeReference(page_.sliced(k, e - k)), k, e, language());
                k = e;
            }
            break;
        case Tag:
            // Adjacent tags such as </b><i> can share one run, so each '<' and '>' in it is looked
            // at. A '<' also finishes a tag that never got its '>'.
            for (qsizetype k = i; k < j;) {
                if (page_[k] == '<') {
                    finishTag();
                    qsizetype p = k + 1;
                    const bool closing = p < j && page_[p] == '/';
                    if (closing) ++p;
                    const qsizetype nameFrom = p;
                    while (p < j && isNameByte(page_[p]))
                        ++p;
                    tag_ = {};
                    tag_.open = true;
                    tag_.closing = closing;
                    tag_.name = page_.sliced(nameFrom, p - nameFrom).toByteArray().toLower();
                    // Inline tags leave the run open: <b>W</b>ord gives "Word" with the range 3 to
                    // 11, the end tag's bytes included.
                    if (!joinsWords(tag_.name)) run_.flush();
                    // In the text of a script or style only its end tag is a tag.
                    state_.skipping = false;
                    k = p;
                } else {
                    if (page_[k] == '>') finishTag();
                    ++k;
                }
            }
            break;
        case TagEnd:
            tag_.selfClosing = true;
            finishTag();
            break;
        case Attribute:
            if (tag_.open)
                tag_.attributes.push_back(
                    TagAttribute{page_.sliced(i, j - i).toByteArray().toLower()});
            break;
        case DoubleQuoted:
        case SingleQuoted:
        case Value: {
            if (!tag_.open || tag_.attributes.isEmpty()) return;
            TagAttribute& a = tag_.attributes.last();
            qsizetype from = i;
            qsizetype to = j;
            if (style != Value) {
                // A quoted value may run over several lines, one run a line: the first starts
                // with the quote, the last ends with it.
                const char quote = style == DoubleQuoted ? '"' : '\'';
                const bool continued = a.from >= 0;
                if (!continued && page_[from] == quote) ++from;
                // A lone quote is the opening one unless the value is continued. For "one, a line
                // break, then two", the first run drops its opening quote, the second its closing
                // one, and a.from keeps the start.
                if (page_[to - 1] == quote && (to - 1 > i || continued)) --to;
                if (continued) from = a.from;
            }
            a.from = from;
            a.to = std::max(to, from);
            break;
        }
        case Comment:
        // The run is left standing, so a word goes on across a comment within its line.
        case OtherInTag:
            break;
        default: // scripts, declarations, CDATA sections, processing instructions
            run_.flush();
            break;
        }
    }

    QString value(const TagAttribute& a) const
    {
        if (a.from < 0) return QString();
        QString v;
        for (qsizetype k = a.from; k < a.to;) {
            const qsizetype e = page_[k] == '&' ? referenceEnd(page_, k) : k;
            if (e > k) {
                v += decodeReference(page_.sliced(k, e - k));
                k = e;
            } else {
                // Starting at k + 1 takes in an '&' that begins no reference as plain text and
                // keeps the loop moving.
                qsizetype m = k + 1;
                while (m < a.to && page_[m] != '&')
                    ++m;
                v += QString::fromUtf8(page_.data() + k, m - k);
                k = m;
            }
        }
        return v;
    }

    const TagAttribute* attribute(QByteArrayView name) const
    {
        for (const TagAttribute& a : tag_.attributes)
            if (a.name == name) return &a;
        return nullptr;
    }

    // The words of an attribute value a reader sees, in the element's language.
    void readValue(const TagAttribute& a, const QString& language)
    {
        // Goes character by character, unlike value(), because each needs its own byte range for
        // the words reported.
        for (qsizetype k = a.from; k < a.to;) {
            qsizetype e = page_[k] == '&' ? referenceEnd(page_, k) : k;
            if (e > k) {
                attributeRun_.add(decodeReference(page_.sliced(k, e - k)), k, e, language);
            } else {
                const uchar c = uchar(page_[k]);
                e = k + (c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2);
                e = std::min(e, a.to);
                attributeRun_.add(QString::fromUtf8(page_.data() + k, e - k), k, e, language);
            }
            k = e;
        }
        attributeRun_.flush();
    }

    void finishTag()
    {
        // Several places may finish the same tag; only the first call for it does anything.
        if (!tag_.open) return;
        tag_.open = false;
        QList<LanguageScope>& scopes = state_.scopes;
        const QByteArray& name = tag_.name;
        if (tag_.closing) {
            // Looks from the innermost scope outwards. With <div lang="fr"><div></div></div> the
            // inner start tag raises nested to 1, the first end tag lowers it to 0 and the second
            // removes the scope. Removing a scope takes those inside it too, and an end tag that
            // matches none changes nothing.
            for (qsizetype k = scopes.size() - 1; k >= 0; --k) {
                if (scopes.at(k).element != name) continue;
                if (k == scopes.size() - 1 && scopes.at(k).nested > 0)
                    --scopes[k].nested;
                else
                    scopes.resize(k);
                break;
            }
            return;
        }
        const TagAttribute* lang = attribute("xml:lang");
        if (!lang) lang = attribute("lang");
        // Has to come before language() is asked below, or the new element would inherit the
        // language of the sibling it ends.
        if (!scopes.isEmpty() && scopes.last().element == name && endsSibling(name) &&
            scopes.last().nested == 0)
            scopes.removeLast();
        // An element's own lang also covers its attributes, so the value is worked out before they
        // are read; this serves an img too, which never opens a scope.
        const QString own = lang ? value(*lang).trimmed() : language();
        for (const TagAttribute& a : tag_.attributes) {
            bool shown = a.name == "alt" || a.name == "title" || a.name == "placeholder";
            if (a.name == "value" && name == "input") {
                const TagAttribute* type = attribute("type");
                shown = type && among(value(*type).trimmed().toLower().toLatin1(),
                                      {"submit", "reset", "button"});
            }
            if (a.name == "content" && name == "meta") {
                const TagAttribute* n = attribute("name");
                shown = n && value(*n).trimmed().compare(QLatin1String("description"),
                                                         Qt::CaseInsensitive) == 0;
            }
            // An attribute without a value has from at -1, which readValue would use as an index.
            if (shown && a.from >= 0) readValue(a, own);
        }
        if (isVoid(name) || tag_.selfClosing) return;
        if (lang)
            scopes.push_back({name, own, 0});
        else if (!scopes.isEmpty() && scopes.last().element == name)
            ++scopes.last().nested;
        // Set only once the start tag is finished; the next '<' styled as a tag clears it. It is
        // kept in the state so that a reading resumed inside a script still skips its text.
        if (name == "script" || name == "style") state_.skipping = true;
    }

    struct PendingTag {
        bool open = false;
        bool closing = false;
        bool selfClosing = false;
        QByteArray name;
        QList<TagAttribute> attributes;
    };

    // A view only: the page's bytes must stay in place until the reading is over.
    QByteArrayView page_;
    ReaderState state_;
    QString default_;
    Run run_;
    Run attributeRun_;
    PendingTag tag_;
};

} // namespace

// The state must be the one that held at from. Offsets count from the start of the page passed in,
// so a caller that passes only the tail of a text, as DocumentSpelling does, adds the tail's
// offset itself. Returning false from lineStart ends the reading.
void readWords(QByteArrayView page, qsizetype from, ReaderState state,
               const QString& defaultLanguage, const std::function<void(const ReaderWord&)>& word,
               const std::function<bool(qsizetype, bool, const ReaderState&)>& lineStart)
{
    Reader reader(page, std::move(state), defaultLanguage, word);
    reader.read(from, lineStart);
}

QList<ReaderWord> readerWords(QByteArrayView page, const QString& defaultLanguage)
{
    QList<ReaderWord> words;
    readWords(
        page, 0, ReaderState(), defaultLanguage, [&](const ReaderWord& w) { words << w; },
        [](qsizetype, bool, const ReaderState&) { return true; });
    // A title inside a word is reported before the word around it, which is still being gathered,
    // so the order found is not always the order on the page.
    std::stable_sort(words.begin(), words.end(),
                     [](const ReaderWord& a, const ReaderWord& b) { return a.from < b.from; });
    return words;
}

} // namespace vek
