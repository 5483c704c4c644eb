/*
 * Hot-path lookups on the tables a compiled language builds: folding a character by the language's
 * case rule, finding a whole word in the hash table, and matching literals and comment markers at
 * a position. The stored texts are already folded, so each lookup folds the input before it
 * compares. Literal lists are kept longest first, so matchIn can stop at its first hit and still
 * return the longest match.
 */
#pragma once

// The lookups of a compiled language that the tokenizer runs for every word and sign.
// They are defined inline here, apart from the class, so that the tokenizer's inner loop
// inlines them; only the compiler of languages and the tokenizer include this header.

#include "core/syntax/compiled_language.h"
#include "core/syntax/syntax_chars.h"

#include <string>

namespace Tagomat {

inline char16_t CompiledLanguage::fold(char16_t c) const
{
    return m_caseSensitive ? c : SyntaxChars::foldCase(c);
}

// Linear probing from hash & m_slotMask. The walk ends only at a match or at an empty slot (length
// 0), so the table must keep at least one empty slot. The caller passes text that is already
// folded, because the pool holds folded entries and nothing is folded here.
inline const CompiledLanguage::Slot*
CompiledLanguage::findSlot(const char16_t* text, qsizetype length, quint32 hash) const
{
    if (m_slots.empty())
        return nullptr;
    for (quint32 i = hash & m_slotMask;; i = (i + 1) & m_slotMask) {
        const Slot& slot = m_slots[i];
        if (slot.length == 0)
            return nullptr;
        if (slot.hash == hash && slot.length == length &&
            std::char_traits<char16_t>::compare(m_pool.data() + slot.offset, text,
                                                static_cast<size_t>(length)) == 0)
            return &slot;
    }
}

inline bool CompiledLanguage::matchesAt(const char16_t* text, qsizetype pos, qsizetype end,
                                        QStringView folded) const
{
    if (end - pos < folded.size())
        return false;
    for (qsizetype k = 0; k < folded.size(); ++k) {
        if (fold(text[pos + k]) != folded[k].unicode())
            return false;
    }
    return true;
}

inline int CompiledLanguage::matchIn(const std::vector<Literal>& list, const char16_t* text,
                                     qsizetype pos, qsizetype end, WordClass& wordClass) const
{
    for (const Literal& literal : list) {
        if (!matchesAt(text, pos, end, QStringView(m_pool.data() + literal.offset, literal.length)))
            continue;
        // A literal flagged wordAtStart is skipped when a word character comes before it, and one
        // flagged wordAtEnd when one comes after it, so "End Sub" does not match inside "End
        // Subs".
        if (literal.wordAtStart && pos > 0 && SyntaxChars::isWordChar(text[pos - 1]))
            continue;
        const qsizetype after = pos + literal.length;
        if (literal.wordAtEnd && after < end && SyntaxChars::isWordChar(text[after]))
            continue;
        wordClass = literal.wordClass;
        return literal.length;
    }
    return 0;
}

inline int CompiledLanguage::matchLiteral(const char16_t* text, qsizetype pos, qsizetype end,
                                          WordClass& wordClass) const
{
    // This reads text[pos], so pos must be below end. Literals of two or more characters are tried
    // first, from the bucket of the folded first pair; a one-character literal is tried only when
    // none of them fits, so "<=" wins over "<".
    const char16_t first = fold(text[pos]);
    if (pos + 1 < end) {
        const auto& bucket =
            m_pairLiterals[SyntaxChars::pairKey(first, fold(text[pos + 1]), PairBuckets)];
        if (!bucket.empty()) {
            if (const int length = matchIn(bucket, text, pos, end, wordClass))
                return length;
        }
    }
    if (first < 128) {
        if (m_singleLiteral[first] < 0)
            return 0;
        wordClass = static_cast<WordClass>(m_singleLiteral[first]);
        return 1;
    }
    for (const auto& [c, singleClass] : m_otherSingleLiterals) {
        if (c == first) {
            wordClass = singleClass;
            return 1;
        }
    }
    return 0;
}

inline bool CompiledLanguage::matchCommentMarker(const char16_t* text, qsizetype pos,
                                                 qsizetype end) const
{
    const char16_t first = fold(text[pos]);
    const auto& list = first < 128 ? m_commentMarkers[first] : m_otherCommentMarkers;
    WordClass ignored;
    return !list.empty() && matchIn(list, text, pos, end, ignored) > 0;
}

} // namespace Tagomat
