#pragma once

#include "core/syntax/word_class.h"

#include <memory>
#include <vector>

#include <QChar>
#include <QStringView>

namespace Tagomat {

class CompiledLanguage;

// A stretch of text of one word class.
struct StyleRun
{
    int length = 0; // in UTF-16 code units
    WordClass wordClass = WordClass::Text;

    bool operator==(const StyleRun&) const = default;
};

// The languages a markup language colours the blocks of other languages in: the contents
// of "<script>" and "<style>" elements, "<? ... ?>" and "<% ... %>" blocks. A null (or a
// markup) language leaves its blocks plain text.
struct EmbeddedLanguages
{
    std::shared_ptr<const CompiledLanguage> script;
    std::shared_ptr<const CompiledLanguage> style;
    std::shared_ptr<const CompiledLanguage> php;
    std::shared_ptr<const CompiledLanguage> asp;
};

// What a markup language's line state says is open at the end of its line.
struct MarkupOpen
{
    enum Kind
    {
        Nothing,
        Comment,
        Tag,         // inside a tag, between its attributes
        TagValue,    // inside a quoted attribute value (delimiter: its quote)
        Script,      // the contents of a script element
        Style,       // the contents of a style element
        ServerBlock, // delimiter: '?' or '%'
    };
    Kind kind = Nothing;
    QChar delimiter;
    // Tag and TagValue: the tag opens a script or a style element.
    bool scriptTag = false;
    bool styleTag = false;
};
// For a line state of a markup language (as colourLine returns it).
MarkupOpen markupOpenAt(int state);

// Colours text by a compiled language definition, one line at a time. What is open at
// the end of a line (a multi-line comment, a string continued by the escape character,
// a tag, a script element, a server block, and inside those last two what is open in
// their own language) is kept in an int, the line state, so that colouring can restart at
// any line from the state saved for the line before it. The state at the start of a
// text is 0.
class SyntaxTokenizer
{
public:
    // A null language colours everything as plain text.
    explicit SyntaxTokenizer(std::shared_ptr<const CompiledLanguage> language,
                             EmbeddedLanguages embedded = {});

    // Colours one line, given with or without its line break ("\n", "\r\n" or "\r"),
    // starting in `state`. Appends runs that cover the whole line (line break included)
    // to `runs`, merging neighbours of one class, and returns the state at the start of
    // the next line.
    int colourLine(QStringView line, int state, std::vector<StyleRun>& runs) const;

    // Colours a text of any number of lines, starting in `state`. When `lineEndStates` is
    // given, it receives the state at the end of each line. Returns the final state.
    int colourText(QStringView text, int state, std::vector<StyleRun>& runs,
                   std::vector<int>* lineEndStates = nullptr) const;

    const std::shared_ptr<const CompiledLanguage>& language() const { return m_language; }

private:
    std::shared_ptr<const CompiledLanguage> m_language;
    EmbeddedLanguages m_embedded;
};

} // namespace Tagomat
