/*
 * Spell-checks words against Hunspell dictionaries and keeps the user's own word list.
 * SpellChecker wraps one dictionary, loaded from its .aff and .dic pair, and converts words to the
 * dictionary's byte encoding and back. SpellingService keeps one Language slot per
 * SpellingLanguage. The first isReady call loads that slot's checker on a worker thread and then
 * adds the user's words to it. isCorrect caches answers per language and only try-locks the slot's
 * shared mutex, which a suggestion worker holds for its whole search. The word file is read once
 * at construction, and addWord rewrites all of it before it changes any state in memory.
 */
#include "platform/spell_checker.h"

#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtConcurrent/QtConcurrentRun>

#ifdef TAGOMAT_HAVE_HUNSPELL
#include <hunspell.hxx>
#endif

namespace Tagomat {

namespace {

// Size cap handed to readOwnFile for the user's word file; the read status then decides, in
// readUserDictionary, whether addWord may ever rewrite the file.
constexpr qint64 MaxUserDictionaryBytes = 4 * 1024 * 1024;
// Words remembered per language before the memory starts again.
constexpr int MaxKnownWords = 50000;

QString affixPath(SpellingLanguage language, const QString& folder)
{
    // For example, English with folder "/usr/share/hunspell" gives
    // "/usr/share/hunspell/en_US.aff".
    return folder + QLatin1Char('/') + SpellChecker::dictionaryName(language) +
           QStringLiteral(".aff");
}

QString wordsPath(SpellingLanguage language, const QString& folder)
{
    return folder + QLatin1Char('/') + SpellChecker::dictionaryName(language) +
           QStringLiteral(".dic");
}

bool isRegularFile(const QString& path)
{
    const QFileInfo info(path);
    // A directory or an unreadable file counts as absent, so dictionaryExists and load both return
    // their negative result for it.
    return info.isFile() && info.isReadable();
}

} // namespace

struct SpellChecker::Private
{
#ifdef TAGOMAT_HAVE_HUNSPELL
    // Owned here; a SpellingService slot shares the whole SpellChecker with suggestion workers, so
    // this lives as long as the longest holder.
    std::unique_ptr<Hunspell> hunspell;
#endif
    bool utf8 = true;
    QByteArray encoding;

    std::string encode(const QString& word) const
    {
        if (utf8)
            return word.toStdString();
        QStringEncoder encoder(encoding.constData());
        const QByteArray bytes = encoder.encode(word);
        // An empty result means the word cannot be written in the dictionary's encoding. Every
        // caller treats empty as "cannot check": isCorrect says false, suggestions gives none, add
        // skips it.
        return encoder.hasError() ? std::string() : bytes.toStdString();
    }
    QString decode(const std::string& word) const
    {
        if (utf8)
            return QString::fromStdString(word);
        QStringDecoder decoder(encoding.constData());
        return decoder.decode(QByteArrayView(word.data(), qsizetype(word.size())));
    }
};

SpellChecker::SpellChecker(std::unique_ptr<Private> d) : d(std::move(d)) {}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::dictionaryName(SpellingLanguage language)
{
    // Every language other than English maps to the Czech dictionary.
    return language == SpellingLanguage::English ? QStringLiteral("en_US")
                                                 : QStringLiteral("cs_CZ");
}

bool SpellChecker::dictionaryExists(SpellingLanguage language, const QString& folder)
{
#ifdef TAGOMAT_HAVE_HUNSPELL
    // Both the affix file and the word file must be present; one alone is not enough.
    return isRegularFile(affixPath(language, folder)) && isRegularFile(wordsPath(language, folder));
#else
    Q_UNUSED(language);
    Q_UNUSED(folder);
    return false;
#endif
}

std::unique_ptr<SpellChecker> SpellChecker::load(SpellingLanguage language, const QString& folder)
{
#ifdef TAGOMAT_HAVE_HUNSPELL
    if (!dictionaryExists(language, folder))
        return nullptr;
    auto d = std::make_unique<Private>();
    // QFile::encodeName gives the path in the local file-name encoding that Hunspell's char*
    // constructor expects.
    d->hunspell =
        std::make_unique<Hunspell>(QFile::encodeName(affixPath(language, folder)).constData(),
                                   QFile::encodeName(wordsPath(language, folder)).constData());
    d->encoding = QByteArray::fromStdString(d->hunspell->get_dict_encoding()).trimmed();
    // The encoding name is trimmed and compared case-insensitively. When it is not UTF-8, Qt must
    // know the encoding, or load returns null and the service marks the language failed.
    d->utf8 = d->encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
    if (!d->utf8 && !QStringEncoder(d->encoding.constData()).isValid())
        return nullptr;
    return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(d)));
#else
    Q_UNUSED(language);
    Q_UNUSED(folder);
    return nullptr;
#endif
}

bool SpellChecker::isCorrect(const QString& word) const
{
#ifdef TAGOMAT_HAVE_HUNSPELL
    const std::string encoded = d->encode(word);
    // An empty encoding, whether from an empty word or one that cannot be encoded, is reported as
    // misspelt.
    return !encoded.empty() && d->hunspell->spell(encoded);
#else
    Q_UNUSED(word);
    return true;
#endif
}

QStringList SpellChecker::suggestions(const QString& word, int limit) const
{
    QStringList words;
#ifdef TAGOMAT_HAVE_HUNSPELL
    const std::string encoded = d->encode(word);
    if (encoded.empty())
        return words;
    for (const std::string& suggestion : d->hunspell->suggest(encoded)) {
        const QString text = d->decode(suggestion);
        // Drops empty decodings, the word itself and duplicates. The limit is tested after each
        // kept word.
        if (!text.isEmpty() && text != word && !words.contains(text))
            words << text;
        if (words.size() >= limit)
            break;
    }
#else
    Q_UNUSED(word);
    Q_UNUSED(limit);
#endif
    return words;
}

void SpellChecker::add(const QString& word)
{
#ifdef TAGOMAT_HAVE_HUNSPELL
    const std::string encoded = d->encode(word);
    // Only the loaded dictionary in memory learns the word; nothing is written to disk here.
    if (!encoded.empty())
        d->hunspell->add(encoded);
#else
    Q_UNUSED(word);
#endif
}

SpellingService::SpellingService(const QString& dictionaryFolder, const QString& userDictionaryPath,
                                 QObject* parent)
    : QObject(parent), m_dictionaryFolder(dictionaryFolder),
      m_userDictionaryPath(userDictionaryPath)
{
    // Read before any dictionary loads, so every checker gets the full list when its load
    // finishes.
    readUserDictionary();
}

SpellingService::~SpellingService() = default;

SpellingService& SpellingService::instance()
{
    // Created on the first call and parented to the application object, which deletes it.
    static SpellingService* service = new SpellingService(
        systemDictionaryFolder(), defaultUserDictionaryPath(), QCoreApplication::instance());
    return *service;
}

QString SpellingService::systemDictionaryFolder()
{
    return QStringLiteral("/usr/share/hunspell");
}

QString SpellingService::defaultUserDictionaryPath()
{
    return ProgramFolder::path() + QStringLiteral("/slovnik.txt");
}

bool SpellingService::isAvailable(SpellingLanguage language) const
{
    // A failed load is not retried. The dictionary files are checked on disk at every call.
    return !m_languages[int(language)].failed &&
           SpellChecker::dictionaryExists(language, m_dictionaryFolder);
}

QString SpellingService::unavailableReason() const
{
#ifdef TAGOMAT_HAVE_HUNSPELL
    return QStringLiteral("Kontrola pravopisu není k dispozici: chybí slovník v %1")
        .arg(m_dictionaryFolder);
#else
    return QStringLiteral("Kontrola pravopisu není k dispozici: program je sestaven bez Hunspellu");
#endif
}

void SpellingService::readUserDictionary()
{
    const OwnFileRead read = readOwnFile(m_userDictionaryPath, MaxUserDictionaryBytes);
    // A file there that cannot be read (too large, no regular file) is never replaced.
    m_userDictionaryWritable = read.ok() || read.status == OwnFileRead::Missing;
    if (!read.ok())
        return;
    // Trimming also drops a trailing '\r', so CRLF files read the same. m_userWords keeps file
    // order for rewriting, and m_ownWords is the lookup set.
    for (const QString& line : QString::fromUtf8(read.bytes).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !m_ownWords.contains(word)) {
            m_userWords << word;
            m_ownWords.insert(word);
        }
    }
}

bool SpellingService::isReady(SpellingLanguage language)
{
    Language& lang = slot(language);
    if (lang.checker)
        return true;
    // While loading, after a failure, or without files, this answers false and starts nothing.
    if (lang.loading || lang.failed || !isAvailable(language))
        return false;
    lang.loading = true;
    // Read on a worker thread: the dictionary is not touched here until it is ready.
    auto* watcher = new QFutureWatcher<std::shared_ptr<SpellChecker>>(this);
    // Runs on this object's thread when the worker ends. The user's words go in before
    // dictionaryLoaded, so the first check after the signal already sees them.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, language] {
        Language& done = slot(language);
        done.loading = false;
        done.checker = watcher->result();
        watcher->deleteLater();
        if (!done.checker) {
            done.failed = true;
            return;
        }
        for (const QString& word : std::as_const(m_userWords))
            done.checker->add(word);
        Q_EMIT dictionaryLoaded(language);
    });
    // Copied so the worker never reads a member of this object.
    const QString folder = m_dictionaryFolder;
    watcher->setFuture(QtConcurrent::run([language, folder] {
        return std::shared_ptr<SpellChecker>(SpellChecker::load(language, folder));
    }));
    return false;
}

bool SpellingService::isOwnWord(const QString& word) const
{
    if (m_ownWords.contains(word))
        return true;
    // A word the user keeps in small letters may begin a sentence.
    return !word.isEmpty() && word.front().isUpper() &&
           m_ownWords.contains(word.front().toLower() + word.mid(1));
}

std::optional<bool> SpellingService::isCorrect(SpellingLanguage language, const QString& word)
{
    Language& lang = slot(language);
    // Without a loaded checker every word counts as right. Own words are tested before the cache,
    // so a word cached as wrong and later added or ignored still answers true.
    if (!lang.checker || isOwnWord(word))
        return true;
    const auto known = lang.known.constFind(word);
    if (known != lang.known.cend())
        return *known;
    // A suggestion worker holds this mutex for its whole search; try-locking answers "no answer
    // yet" instead of blocking the calling thread.
    std::unique_lock<std::mutex> hold(*lang.busy, std::try_to_lock);
    if (!hold.owns_lock())
        return std::nullopt;
    // The cache is emptied whole at the limit rather than trimmed entry by entry.
    if (lang.known.size() >= MaxKnownWords)
        lang.known.clear();
    const bool correct = lang.checker->isCorrect(word);
    lang.known.insert(word, correct);
    return correct;
}

void SpellingService::findSuggestions(SpellingLanguage language, const QString& word,
                                      QObject* context,
                                      std::function<void(const QStringList&)> done)
{
    Language& lang = slot(language);
    if (!lang.checker) {
        // Without a checker, `done` runs at once on the caller's stack with an empty list.
        done({});
        return;
    }
    // Parented to `context` and connected with `context` as receiver, so if `context` is destroyed
    // first, the watcher goes with it and `done` is not called.
    auto* watcher = new QFutureWatcher<QStringList>(context);
    connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    // The lambda holds its own references to the checker and the mutex, so both outlive any change
    // to the slot during the search.
    watcher->setFuture(QtConcurrent::run([checker = lang.checker, busy = lang.busy, word] {
        const std::lock_guard<std::mutex> hold(*busy);
        return checker->suggestions(word, MaxSuggestions);
    }));
}

bool SpellingService::addWord(const QString& word, QString* error)
{
    const QString clean = word.trimmed();
    // Rejected because the file holds one word per line.
    if (clean.isEmpty() || clean.contains(QLatin1Char('\n')))
        return false;
    // A word already in the file is not written again, but it still becomes an own word and
    // triggers wordsChanged.
    if (!m_userWords.contains(clean)) {
        if (!m_userDictionaryWritable) {
            if (error)
                *error = QStringLiteral("soubor nelze přečíst");
            return false;
        }
        // The new list is built aside and adopted only after the write succeeds, so a failure
        // leaves memory unchanged. For example, "a","b" plus "c" writes "a\nb\nc\n".
        QStringList words = m_userWords;
        words << clean;
        const WriteOutcome outcome = writeFile(
            m_userDictionaryPath, (words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        if (!outcome) {
            if (error)
                *error = writeFailureCause(outcome);
            return false;
        }
        m_userWords = words;
        // Proposed from now on, unless the dictionary is busy (it is right anyway).
        for (Language& lang : m_languages) {
            // A dictionary still loading has no checker here; it gets the word from m_userWords
            // when the load finishes.
            std::unique_lock<std::mutex> hold(*lang.busy, std::try_to_lock);
            if (lang.checker && hold.owns_lock())
                lang.checker->add(clean);
        }
    }
    m_ownWords.insert(clean);
    Q_EMIT wordsChanged();
    return true;
}

void SpellingService::ignoreWord(const QString& word)
{
    // Not trimmed or stored on disk; it lasts only as long as this object.
    m_ownWords.insert(word);
    Q_EMIT wordsChanged();
}

} // namespace Tagomat
