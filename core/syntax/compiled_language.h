#pragma once

#include "core/syntax/language_definition.h"
#include "core/syntax/word_class.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QStringView>

namespace Tagomat {

// A language definition turned into lookup tables for the tokenizer: every entry of
// every word list in one hashed set, and the entries that are not plain words
// (operators, "<?php", "End Sub", "&nbsp;") also by their first character, longest
// first. When one text stands in several lists, the first list of this order gives its
// class: scope openers and closers, tag element names, tag attribute names, tag
// entities, keywords, operators.
class CompiledLanguage
{
public:
    static std::shared_ptr<const CompiledLanguage> compile(const LanguageDefinition& definition);

    LanguageStyle style() const { return m_style; }
    bool caseSensitive() const { return m_caseSensitive; }

    // The class of a whole entry of the word lists, matched with the language's case
    // sensitivity; nothing when no list holds it.
    std::optional<WordClass> classify(QStringView entry) const;

private:
    friend struct TokenizerRun;

    struct Slot
    {
        quint32 hash = 0;
        quint32 offset = 0;
        quint16 length = 0; // 0: empty slot
        WordClass wordClass = WordClass::Text;
    };
    // A text matched literally at a position: an entry that is not a plain word, or a
    // comment marker.
    struct Literal
    {
        quint32 offset = 0;
        quint16 length = 0;
        WordClass wordClass = WordClass::Text;
        bool wordAtStart = false; // the text before must not be a word character
        bool wordAtEnd = false;   // nor the text after
    };
    // What an ASCII character (folded) can start.
    enum Start : quint8
    {
        StartsLiteral = 1,
        StartsComment = 2,
        StartsSignedWord = 4, // "$" of "$PHP_SELF"
        StartsBlockComment = 8,
    };
    // Literals of two characters or more are kept by their first two characters.
    static constexpr quint32 PairBuckets = 512;

    CompiledLanguage() = default;

    char16_t fold(char16_t c) const;
    quint32 addToPool(QStringView text);
    void insertWord(QStringView entry, WordClass wordClass);
    void addLiteral(std::vector<Literal>& list, QStringView entry, WordClass wordClass);
    void addEntryLiteral(QStringView entry, WordClass wordClass);
    const Slot* findSlot(const char16_t* text, qsizetype length, quint32 hash) const;
    bool matchesAt(const char16_t* text, qsizetype pos, qsizetype end, QStringView folded) const;
    // The longest literal of `list` at text[pos]: its length, or 0.
    int matchIn(const std::vector<Literal>& list, const char16_t* text, qsizetype pos,
                qsizetype end, WordClass& wordClass) const;
    // The longest entry literal at text[pos]: its length, or 0; its class in `wordClass`.
    int matchLiteral(const char16_t* text, qsizetype pos, qsizetype end,
                     WordClass& wordClass) const;
    // Whether a single-line comment marker starts at text[pos].
    bool matchCommentMarker(const char16_t* text, qsizetype pos, qsizetype end) const;

    LanguageStyle m_style = LanguageStyle::Procedural;
    bool m_caseSensitive = false;
    std::u16string m_pool; // folded entries
    std::vector<Slot> m_slots;
    quint32 m_slotMask = 0;
    int m_maxWordLength = 0;
    std::vector<std::vector<Literal>> m_pairLiterals; // PairBuckets lists, longest first
    std::array<qint8, 128> m_singleLiteral{};         // class of a one-character literal, or -1
    std::vector<std::pair<char16_t, WordClass>> m_otherSingleLiterals;
    std::array<std::vector<Literal>, 128> m_commentMarkers;
    std::vector<Literal> m_otherCommentMarkers;
    std::u16string m_commentOpen;  // folded
    std::u16string m_commentClose; // folded
    std::u16string m_stringDelimiters;
    std::array<bool, 128> m_stringDelimiter{};
    char16_t m_escape = 0;
    std::array<quint8, 128> m_start{}; // Start flags of each folded ASCII character
    bool m_otherStarts = false;        // some literal, marker or delimiter starts beyond ASCII
    // ASCII characters that can start nothing but plain text.
    std::array<bool, 128> m_inert{};
    // Classes of the tag delimiters of a markup language: "<", "</", ">", "/>"; a
    // delimiter no list holds is tag text ("</" falls back to "<" and "/").
    std::array<WordClass, 4> m_tagDelimiter{};
    bool m_hasEndTagOpener = false;
};

} // namespace Tagomat
