#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Tagomat {

enum class SpellingLanguage
{
    Czech,
    English,
};

// One Hunspell dictionary ("cs_CZ" or "en_US": its .aff and .dic files). Used by one
// thread at a time.
class SpellChecker
{
public:
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The dictionary of a language from a folder; null when its files are missing, are no
    // regular files, or the program was built without Hunspell.
    static std::unique_ptr<SpellChecker> load(SpellingLanguage language, const QString& folder);
    static bool dictionaryExists(SpellingLanguage language, const QString& folder);
    // "cs_CZ", "en_US".
    static QString dictionaryName(SpellingLanguage language);

    bool isCorrect(const QString& word) const;
    // At most `limit` words the dictionary proposes instead, best first.
    QStringList suggestions(const QString& word, int limit) const;
    // Takes a word as correct (and proposes it) from now on.
    void add(const QString& word);

private:
    struct Private;
    explicit SpellChecker(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

// The spelling of the whole program: one dictionary per language, loaded in the
// background the first time it is asked for (a dictionary takes a second to read), the
// user's own words (one word a line, UTF-8, in a file of the program folder), the words
// ignored for this run, and what each word was found to be.
class SpellingService : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxSuggestions = 8;

    SpellingService(const QString& dictionaryFolder, const QString& userDictionaryPath,
                    QObject* parent = nullptr);
    ~SpellingService() override;

    // The program's: the system's Hunspell dictionaries and "slovnik.txt" in the program
    // folder.
    static SpellingService& instance();
    static QString systemDictionaryFolder();
    static QString defaultUserDictionaryPath();

    // Whether a language can be checked (Hunspell and its dictionary are there).
    bool isAvailable(SpellingLanguage language) const;
    bool isAvailable() const
    {
        return isAvailable(SpellingLanguage::Czech) || isAvailable(SpellingLanguage::English);
    }
    // Why nothing can be checked, in the user's words.
    QString unavailableReason() const;

    // True once the language's dictionary is loaded; starts loading it otherwise
    // (dictionaryLoaded follows).
    bool isReady(SpellingLanguage language);
    // Whether a word is spelt right (the user's and the ignored words are). Only once the
    // language is ready; a word is looked up once and remembered. No answer while the
    // dictionary is finding suggestions: ask again a moment later.
    std::optional<bool> isCorrect(SpellingLanguage language, const QString& word);
    // Finds at most MaxSuggestions words to put instead of a misspelt one, on a worker
    // thread (that can take the dictionary a second); `done` is called with them on this
    // thread, unless `context` has gone by then.
    void findSuggestions(SpellingLanguage language, const QString& word, QObject* context,
                         std::function<void(const QStringList&)> done);

    // Adds a word to the user's dictionary file; false, with the cause, when the file
    // cannot be written.
    bool addWord(const QString& word, QString* error = nullptr);
    // Takes a word as correct until the program ends.
    void ignoreWord(const QString& word);
    QString userDictionaryPath() const { return m_userDictionaryPath; }

Q_SIGNALS:
    void dictionaryLoaded(Tagomat::SpellingLanguage language);
    // A word was added or ignored: what was underlined may be right now.
    void wordsChanged();

private:
    struct Language
    {
        std::shared_ptr<SpellChecker> checker;
        // Held while the dictionary is in use on a worker thread.
        std::shared_ptr<std::mutex> busy = std::make_shared<std::mutex>();
        bool loading = false;
        bool failed = false;
        QHash<QString, bool> known;
    };
    Language& slot(SpellingLanguage language) { return m_languages[int(language)]; }
    bool isOwnWord(const QString& word) const;
    void readUserDictionary();

    QString m_dictionaryFolder;
    QString m_userDictionaryPath;
    std::array<Language, 2> m_languages;
    QStringList m_userWords;
    QSet<QString> m_ownWords; // the user's and the ignored ones
    bool m_userDictionaryWritable = true;
};

} // namespace Tagomat
