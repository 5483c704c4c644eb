#pragma once

// Character classes shared by the language compiler and the tokenizer.

#include <array>

#include <QChar>

namespace Tagomat::SyntaxChars {

inline constexpr std::array<bool, 128> makeWordTable()
{
    std::array<bool, 128> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] = true;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = true;
    t['_'] = true;
    return t;
}
inline constexpr std::array<bool, 128> WordTable = makeWordTable();

// Letters, digits, "_" and every letter or digit outside ASCII.
inline bool isWordChar(char16_t c)
{
    if (c < 128)
        return WordTable[c];
    if (QChar::isSurrogate(c))
        return false;
    return QChar::isLetterOrNumber(c);
}

inline bool isDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

inline bool isLineBreak(char16_t c)
{
    return c == '\n' || c == '\r';
}

inline char16_t asciiLower(char16_t c)
{
    return (c >= 'A' && c <= 'Z') ? char16_t(c + ('a' - 'A')) : c;
}

// Lower case for comparing without regard to case.
inline char16_t foldCase(char16_t c)
{
    if (c < 128)
        return asciiLower(c);
    if (QChar::isSurrogate(c))
        return c;
    return static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(c)));
}

inline constexpr quint32 HashSeed = 2166136261u;
inline quint32 hashStep(quint32 h, char16_t c)
{
    return (h ^ c) * 16777619u;
}

// Bucket of a literal by its first two characters (folded).
inline quint32 pairKey(char16_t first, char16_t second, quint32 buckets)
{
    return (quint32(first) * 31u + second) & (buckets - 1);
}

} // namespace Tagomat::SyntaxChars
