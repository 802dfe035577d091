/*
 * Finds a Hunspell dictionary for a language as a page writes it and answers whether a word is
 * good in it. A question goes through dictionary(), which loads on first use and remembers the
 * result, then through the answers kept per word, and reaches Hunspell only for a word not asked
 * before. Personal words are both held in personal_ and added to each loaded Hunspell, while
 * ignored words are known only to check(). Whatever changes the accepted words must therefore also
 * drop the answers kept for them.
 */
#include "SpellChecker.h"

#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

namespace vek
{

// One loaded Hunspell with the encoding its files declare; words cross between QString and that
// encoding only through encode() and decode().
struct SpellChecker::Dictionary {
    std::unique_ptr<Hunspell> hunspell;
    bool utf8 = true;
    QByteArray encoding;
    QHash<QString, bool> answers; // the words asked so far

    // Gives an empty string when the dictionary's encoding cannot hold the word, which check()
    // takes as not found instead of asking Hunspell.
    std::string encode(const QString& word) const
    {
        if (utf8) return word.toStdString();
        QStringEncoder e(encoding.constData());
        const QByteArray b = e.encode(word);
        return e.hasError() ? std::string() : b.toStdString();
    }
    QString decode(const std::string& bytes) const
    {
        if (utf8) return QString::fromStdString(bytes);
        QStringDecoder d(encoding.constData());
        return d.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
};

SpellChecker& SpellChecker::instance()
{
    static SpellChecker checker;
    return checker;
}

SpellChecker::SpellChecker()
    : folders_(defaultFolders()), wordsFile_(configDir() + QStringLiteral("/words"))
{
}

SpellChecker::~SpellChecker() = default;

QStringList SpellChecker::defaultFolders()
{
    QStringList folders;
    if (!SpellingFolder().isEmpty()) folders << QDir::cleanPath(SpellingFolder());
    folders << QStringLiteral("/usr/share/hunspell");
    return folders;
}

void SpellChecker::setFolders(const QStringList& folders)
{
    folders_ = folders;
    // Both maps share the same objects, so they are cleared together; pointers handed out by
    // dictionary() end here.
    dictionaries_.clear();
    byName_.clear();
    // A language missing in the old folders may be missing in the new ones too, and may be told
    // once more.
    toldMissing_.clear();
}

void SpellChecker::setWordsFile(const QString& path)
{
    wordsFile_ = path;
    wordsLoaded_ = false;
    personal_.clear();
    // The loaded dictionaries already hold the old list's words, so they are built anew with the
    // new list.
    dictionaries_.clear();
    byName_.clear();
}

QString SpellChecker::defaultLanguage()
{
    if (!SpellingLanguage().isEmpty()) return SpellingLanguage();
    const QLocale locale = QLocale::system();
    // The C locale reads as American English, as Hunspell's own tools take it.
    if (locale.language() == QLocale::C) return QStringLiteral("en-US");
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

namespace
{
// "pt-BR", "pt_br", "PT-br" all as "pt_BR"; "en" as "en".
QString normalised(const QString& language)
{
    QStringList parts = language.trimmed().split(QRegularExpression(QStringLiteral("[-_]")));
    if (parts.isEmpty() || parts.front().isEmpty()) return QString();
    QString name = parts.front().toLower();
    // Only a two-character second part counts as a country: "pt-br" gives "pt_BR", but
    // "zh-Hant-TW" gives just "zh".
    if (parts.size() > 1 && parts.at(1).size() == 2) name += u'_' + parts.at(1).toUpper();
    return name;
}
} // namespace

QString SpellChecker::dictionaryFor(const QString& language) const
{
    const QString wanted = normalised(language);
    if (wanted.isEmpty()) return QString();
    const QString primary = wanted.section(u'_', 0, 0);
    QStringList candidates; // every installed dictionary of that language, folder order
    for (const QString& folder : folders_) {
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            const QString name = f.chopped(4);
            if (name.section(u'_', 0, 0).compare(primary, Qt::CaseInsensitive) != 0) continue;
            // Hunspell needs the .aff beside the .dic, so a .dic alone is no candidate.
            if (!QFileInfo::exists(folder + u'/' + name + QStringLiteral(".aff"))) continue;
            candidates << folder + u'/' + f;
        }
    }
    // The first match wins, so an earlier folder takes precedence over a later one.
    const auto named = [&](const QString& name) {
        for (const QString& c : candidates)
            if (QFileInfo(c).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) return c;
        return QString();
    };
    QString found = named(wanted);
    if (found.isEmpty()) {
        const QLocale locale = QLocale::system();
        const QString country = locale.name().section(u'_', 1, 1);
        // The locale's country helps only for the locale's own language: under pt_BR, "pt" tries
        // pt_BR, while "fr" goes on to fr_FR below.
        if (locale.name().section(u'_', 0, 0) == primary && !country.isEmpty())
            found = named(primary + u'_' + country);
    }
    if (found.isEmpty()) found = named(primary + u'_' + primary.toUpper());
    if (found.isEmpty() && primary == QLatin1String("en")) found = named(QStringLiteral("en_US"));
    if (found.isEmpty() && !candidates.isEmpty()) found = candidates.front();
    return found;
}

void SpellChecker::loadWords()
{
    if (wordsLoaded_) return;
    // Set before the file is opened, so a missing list is not tried again at each load.
    wordsLoaded_ = true;
    QFile f(wordsFile_);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QString w = QString::fromUtf8(line).trimmed();
        if (!w.isEmpty()) personal_.insert(w);
    }
}

SpellChecker::Dictionary* SpellChecker::dictionary(const QString& language)
{
    // Pages name few languages, each many times: the name as written finds its dictionary.
    if (const auto named = byName_.constFind(language); named != byName_.cend())
        return named->get();
    const QString key = normalised(language);
    // Different spellings meet here: "pt-br" and "pt_BR" share one Dictionary, each then getting
    // its own entry in byName_.
    auto it = dictionaries_.find(key);
    if (it != dictionaries_.end()) return it->get();
    std::shared_ptr<Dictionary> d;
    const QString dic = dictionaryFor(key);
    if (!dic.isEmpty()) {
        const QByteArray dicPath = QFile::encodeName(dic);
        const QByteArray affPath = QFile::encodeName(dic.chopped(4) + QStringLiteral(".aff"));
        d = std::make_shared<Dictionary>();
        d->hunspell = std::make_unique<Hunspell>(affPath.constData(), dicPath.constData());
        d->encoding = QByteArray::fromStdString(d->hunspell->get_dict_encoding()).toUpper();
        d->utf8 = d->encoding.isEmpty() || d->encoding == "UTF-8" || d->encoding == "UTF8";
        // The list must be in memory before the loop below; later additions reach this Hunspell
        // through addWord().
        loadWords();
        for (const QString& w : std::as_const(personal_))
            d->hunspell->add(d->encode(w));
    }
    // A null is kept too, so a language without a dictionary does not search the folders at every
    // word.
    dictionaries_.insert(key, d);
    byName_.insert(language, d);
    return d.get();
}

bool SpellChecker::hasDictionary(const QString& language)
{
    return dictionary(language) != nullptr;
}

SpellChecker::Answer SpellChecker::check(const QString& word, const QString& language)
{
    Dictionary* d = dictionary(language);
    if (!d) return NoDictionary;
    auto it = d->answers.constFind(word);
    if (it == d->answers.cend()) {
        const std::string bytes = d->encode(word);
        // Ignored and personal words are matched exactly, case included, and pass even when the
        // encoding cannot hold them.
        const bool good = ignored_.contains(word) || personal_.contains(word) ||
                          (!bytes.empty() && d->hunspell->spell(bytes));
        it = d->answers.insert(word, good);
    }
    return *it ? Correct : Misspelt;
}

QStringList SpellChecker::suggestions(const QString& word, const QString& language, int count)
{
    QStringList out;
    Dictionary* d = dictionary(language);
    if (!d) return out;
    for (const std::string& s : d->hunspell->suggest(d->encode(word))) {
        if (out.size() >= count) break;
        out << d->decode(s);
    }
    return out;
}

bool SpellChecker::isPersonal(const QString& word) const
{
    return personal_.contains(word);
}

bool SpellChecker::addWord(const QString& word, QString* error)
{
    // The words already in the file must be known first, or one of them would be appended again.
    loadWords();
    bool written = true;
    if (!personal_.contains(word)) {
        personal_.insert(word);
        QDir().mkpath(QFileInfo(wordsFile_).absolutePath());
        QFile f(wordsFile_);
        // A list whose last line has no break gets one before the new word.
        bool needsBreak = false;
        if (f.open(QIODevice::ReadOnly)) {
            needsBreak = f.size() > 0 && f.seek(f.size() - 1) && f.read(1) != "\n";
            f.close();
        }
        const QByteArray line = (needsBreak ? "\n" : "") + word.toUtf8() + '\n';
        written = f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(line) == line.size();
        // Writes are buffered, so a full disk may show only here.
        if (!f.flush()) written = false;
        if (!written && error) *error = f.errorString();
    }
    // Runs even when the file could not be written. Languages without a dictionary have a null
    // entry; dictionaries loaded later take the word from personal_.
    for (const auto& d : std::as_const(dictionaries_)) {
        if (!d) continue;
        d->hunspell->add(d->encode(word));
        d->answers.remove(word);
    }
    Q_EMIT wordsChanged();
    return written;
}

void SpellChecker::ignoreWord(const QString& word)
{
    ignored_.insert(word);
    for (const auto& d : std::as_const(dictionaries_))
        if (d) d->answers.remove(word);
    // Sent after the old answers are gone, so a receiver that checks the word again gets the new
    // one.
    Q_EMIT wordsChanged();
}

bool SpellChecker::toldMissing(const QString& language)
{
    // Keyed by the normalised name, so "pt-br" and "pt_BR" count as one language.
    const QString key = normalised(language);
    if (toldMissing_.contains(key)) return true;
    toldMissing_.insert(key);
    return false;
}

} // namespace vek
