#pragma once
// The words a reader of a page sees, each with the language the page declares for it: the text
// of the elements and the attribute values a browser shows (alt, title, placeholder, the value
// of a button, the content of a description meta). Tags, other attributes, comments, scripts,
// styles, URLs, e-mail addresses and words with digits are left out. Character references are
// read as what they stand for, and a word split by an inline tag ("wo<b>rd</b>") is one word.
//
// The markup is told apart by the memo's own lexer, a line at a time, so the reading can start
// again at any line start whose state was kept.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

namespace vek
{

struct ReaderWord {
    qsizetype from = 0; // UTF-8 offsets [from, to) of the word in the page, inline tags included
    qsizetype to = 0;
    QString text;     // the word as a reader sees it
    QString language; // as the page declares it ("pt-BR"), or the default
    bool operator==(const ReaderWord&) const = default;
};

// An element that declares a language, still open.
struct LanguageScope {
    QByteArray element; // its name in lower case
    QString language;   // "" for lang="": a language not known, whose words are not read
    int nested = 0;     // elements of the same name opened inside it and still open
    bool operator==(const LanguageScope&) const = default;
};

// Where the reading stands at a line start outside any tag.
struct ReaderState {
    int lexer = 0;         // the markup lexer's state
    bool skipping = false; // inside the text of a script or a style
    QList<LanguageScope> scopes;
    bool operator==(const ReaderState&) const = default;
};
size_t qHash(const ReaderState& state, size_t seed = 0);

// Reads `page` from `from`, a line start outside any tag in `state`, and calls `word` for each
// word (those of a tag once the tag has ended) and `lineStart` at each line start reached: its
// offset, whether it lies outside any tag, and the state there when it does. The reading stops
// at a line start where `lineStart` answers false, or at the end of the page.
void readWords(QByteArrayView page, qsizetype from, ReaderState state,
               const QString& defaultLanguage, const std::function<void(const ReaderWord&)>& word,
               const std::function<bool(qsizetype offset, bool outsideTags,
                                        const ReaderState& state)>& lineStart);

// Every word of a page, in the order of their places.
QList<ReaderWord> readerWords(QByteArrayView page, const QString& defaultLanguage);

} // namespace vek
