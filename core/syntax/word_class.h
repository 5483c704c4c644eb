#pragma once

namespace Tagomat {

// What a piece of source text is, for colouring. Each value is the index of the
// colour item that draws it (section "Barvy"); the item after it is its background.
enum class WordClass : unsigned char
{
    Text = 4,          // "text": plain text
    Number = 6,        // "number"
    Keyword = 8,       // "keyword"
    Operator = 10,     // "operator"
    Scope = 12,        // "scope": scope keywords
    Comment = 14,      // "comment"
    String = 16,       // "string"
    TagText = 18,      // "tagtxt": text inside a tag
    TagEntity = 20,    // "tagent"
    TagElement = 22,   // "tagele"
    TagAttribute = 24, // "tagattrib"
};

inline constexpr int WordClassCount = 11;

// Colour item of the foreground and of the background of a word class.
constexpr int colourItem(WordClass c)
{
    return static_cast<int>(c);
}
constexpr int backgroundItem(WordClass c)
{
    return static_cast<int>(c) + 1;
}

// Dense number 0..10 of a word class (the lexer's style number).
constexpr int styleNumber(WordClass c)
{
    return (static_cast<int>(c) - static_cast<int>(WordClass::Text)) / 2;
}
constexpr WordClass wordClassOfStyle(int style)
{
    return static_cast<WordClass>(style * 2 + static_cast<int>(WordClass::Text));
}

} // namespace Tagomat
