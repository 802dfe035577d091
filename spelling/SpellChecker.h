#pragma once
// Hunspell behind one small checker for every window: a dictionary per language, found in the
// folder vek.ini names and in /usr/share/hunspell and loaded when first needed; the answers
// kept per word; the personal word list ("words" in the configuration folder, one word a line,
// for every language) and the words ignored until the program ends.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace vek
{

class SpellChecker : public QObject
{
    Q_OBJECT
public:
    // The one checker of the program.
    static SpellChecker& instance();

    SpellChecker();
    ~SpellChecker() override;

    // The folders dictionaries are looked up in, first to last; dropping the dictionaries
    // loaded so far. By default the settings' folder, then /usr/share/hunspell.
    void setFolders(const QStringList& folders);
    QStringList folders() const { return folders_; }
    static QStringList defaultFolders();
    // The personal word list; by default "words" in the configuration folder.
    void setWordsFile(const QString& path);
    QString wordsFile() const { return wordsFile_; }

    // The .dic file for a language as pages declare it ("pt-BR", "en"); empty when none is
    // installed. An exact match first, then the same language in the locale's country, in its
    // own country ("fr" in fr_FR), en_US for English, then any.
    QString dictionaryFor(const QString& language) const;
    bool hasDictionary(const QString& language);

    enum Answer { NoDictionary, Misspelt, Correct };
    Answer check(const QString& word, const QString& language);
    // Up to `count` suggestions for a word, best first.
    QStringList suggestions(const QString& word, const QString& language, int count = 7);

    // Puts a word in the personal list (and its file); false, with the reason, when the file
    // could not be written (the word is still accepted until the program ends).
    bool addWord(const QString& word, QString* error = nullptr);
    void ignoreWord(const QString& word);
    bool isPersonal(const QString& word) const;

    // The language a page without lang is read in: the settings' one, else the locale's.
    static QString defaultLanguage();

    // Whether the author was already told that a language has no dictionary; the first call
    // for a language answers false and notes it.
    bool toldMissing(const QString& language);

Q_SIGNALS:
    // A word was added or ignored: marks of it are to go.
    void wordsChanged();

private:
    struct Dictionary;
    Dictionary* dictionary(const QString& language);
    void loadWords();

    QStringList folders_;
    QString wordsFile_;
    bool wordsLoaded_ = false;
    QSet<QString> personal_;
    QSet<QString> ignored_;
    QSet<QString> toldMissing_;
    QHash<QString, std::shared_ptr<Dictionary>> dictionaries_; // by language; null: none
    QHash<QString, std::shared_ptr<Dictionary>> byName_;       // the same by name as written
};

} // namespace vek
