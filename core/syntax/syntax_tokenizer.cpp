/*
 * Colours one line at a time and returns the line state that the next line starts from. colourText
 * splits a text at "\n", "\r\n" or "\r" and passes each piece to colourLine. colourLine strips the
 * line break and builds a TokenizerRun over the line, which runs either the procedural scanner
 * (comments, strings, numbers, words, literals) or the markup scanner (tags, entities, comments,
 * script, style and server blocks). For the contents of a script, style or server block, the
 * markup scanner starts a nested TokenizerRun with the embedded language's procedural scanner and
 * packs that run's state into the high bits of its own line state. Every run appends to one shared
 * vector through put, which merges neighbouring runs of the same class.
 */
#include "core/syntax/syntax_tokenizer.h"

#include "core/syntax/compiled_language.h"
#include "core/syntax/compiled_language_lookup.h"
#include "core/syntax/syntax_chars.h"

namespace Tagomat {

using namespace SyntaxChars;

namespace {

// Line state: bits 0-3 what is open at the line end, bits 4-7 details of it, bits 8-23
// the delimiter of an open string; inside a script, style or server block, bits 24-27
// what is open in the block's own language (its delimiter in bits 8-23).
enum Mode : int
{
    // Each value must fit in the four bits of ModeMask, because the inner mode is stored again in
    // bits 24-27.
    Normal = 0,
    BlockComment = 1,
    String = 2,      // continued by the escape character at the line end
    Tag = 3,         // inside "<name ... >"
    TagString = 4,   // quoted attribute value inside a tag
    RawText = 5,     // contents of a script or style element
    ServerBlock = 6, // "<? ... ?>" or "<% ... %>"
};
constexpr int ModeMask = 0x0F;
constexpr int FlagMask = 0xF0;
// These flag values overlap: 0x10 means a script element in the tag modes but "%>" in ServerBlock,
// so the flags can only be read together with the mode.
constexpr int FlagScript = 0x10;  // Tag, TagString, RawText: a script element
constexpr int FlagStyle = 0x20;   // Tag, TagString, RawText: a style element
constexpr int FlagPercent = 0x10; // ServerBlock: closed by "%>" rather than "?>"
constexpr int DelimiterShift = 8;
// Sixteen bits hold one UTF-16 code unit, the quote or the string delimiter.
constexpr int DelimiterMask = 0xFFFF << DelimiterShift;
constexpr int InnerShift = 24;

// The state of an embedded block's language kept in its block's line state, and back.
constexpr int packInner(int inner)
{
    // The inner mode moves to bits 24-27 and its delimiter stays in bits 8-23. The outer state's
    // own delimiter bits are 0 in RawText and ServerBlock, so nothing clashes. Inner flag bits are
    // dropped; the procedural states that are packed here carry none. Example: inner String with
    // '"' is 0x2202, which packs to 0x02002200; OR-ed with RawText|FlagScript (0x15) it gives
    // 0x02002215, and unpackInner gives back 0x2202.
    return ((inner & ModeMask) << InnerShift) | (inner & DelimiterMask);
}
constexpr int unpackInner(int state)
{
    return ((state >> InnerShift) & ModeMask) | (state & DelimiterMask);
}

// Example: makeState(String, 0, '\'') = 2 | (0x27 << 8) = 0x2702.
constexpr int makeState(int mode, int flags = 0, char16_t delimiter = 0)
{
    return mode | flags | (static_cast<int>(delimiter) << DelimiterShift);
}

// Indexes into the language's m_tagDelimiter, which gives the word class each tag delimiter is
// coloured in.
enum TagDelimiter
{
    Lt = 0,
    LtSlash = 1,
    Gt = 2,
    SlashGt = 3
};

// Words found by scanning are folded into this buffer for the lookup when the
// language ignores case; longer words take the slow path.
constexpr qsizetype WordBufferSize = 128;

// In ASCII a name starts with a letter, "_" or ":", never with a digit. Beyond ASCII, any letter
// or digit may start a name.
bool isNameStart(char16_t c)
{
    return (c < 128) ? (WordTable[c] && !isDigit(c)) || c == ':' : isWordChar(c);
}

// Names go on with "-", "." and ":", so "xml:lang" and "data-id" each scan as one name.
bool isNameChar(char16_t c)
{
    return isWordChar(c) || c == '-' || c == '.' || c == ':';
}

bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// `word` must be lower-case ASCII, since only `text` is folded. The lengths must match exactly:
// "Script" against "script" matches, but "scripts" fails, because the loop stops at the end of
// `word` with k = 6, not 7.
bool equalsIgnoringAsciiCase(const char16_t* text, qsizetype length, const char* word)
{
    qsizetype k = 0;
    for (; k < length && word[k]; ++k) {
        if (asciiLower(text[k]) != static_cast<char16_t>(word[k]))
            return false;
    }
    return k == length && word[k] == 0;
}

} // namespace

// One pass over one line.
struct TokenizerRun
{
    const CompiledLanguage& lang;
    const EmbeddedLanguages* embeddedLanguages;
    // The line's text. It is read only up to `end`, except that runs are put up to `total`.
    const char16_t* s;
    qsizetype end;   // end of the line's text, before its line break
    qsizetype total; // end of the line, line break included
    std::vector<StyleRun>& runs;
    // Index in `runs` of this line's first run, so put never merges into a run from an earlier
    // line. A nested run for an embedded language shares the same value, so its runs still merge
    // with the block's runs.
    std::size_t firstRun;

    // Empty lengths are dropped. A run of the same class as the previous run of this line extends
    // it rather than adding a new one.
    Q_ALWAYS_INLINE void put(qsizetype length, WordClass wordClass)
    {
        if (length <= 0)
            return;
        if (runs.size() > firstRun && runs.back().wordClass == wordClass)
            runs.back().length += static_cast<int>(length);
        else
            runs.push_back(StyleRun{static_cast<int>(length), wordClass});
    }

    bool isStringDelimiter(char16_t c) const
    {
        if (c < 128)
            return lang.m_stringDelimiter[c];
        // Beyond ASCII, the delimiter list is searched only when the language has any entry
        // starting outside ASCII.
        return lang.m_otherStarts && lang.m_stringDelimiters.find(c) != std::u16string::npos;
    }

    // What the character can start (CompiledLanguage::Start flags); beyond ASCII, all
    // when some entry starts there, so that the full checks decide.
    quint8 startsOf(char16_t c) const
    {
        // Case-insensitive languages keep their start table under lower-case ASCII only.
        if (c < 128)
            return lang.m_start[lang.m_caseSensitive ? c : asciiLower(c)];
        // Beyond ASCII the table cannot answer, so every start bit is set and the exact matchers
        // decide, or none when no entry starts outside ASCII.
        return lang.m_otherStarts ? 0xFF : 0;
    }

    bool opensComment(qsizetype i) const
    {
        // Compares the folded first character with the opener's first character before trying the
        // full match.
        return !lang.m_commentOpen.empty() && lang.fold(s[i]) == lang.m_commentOpen.front() &&
               lang.matchesAt(s, i, end, lang.m_commentOpen);
    }

    // Position after the comment closer at or after `from`, or -1.
    qsizetype findCommentClose(qsizetype from) const
    {
        const std::u16string& close = lang.m_commentClose;
        const auto length = static_cast<qsizetype>(close.size());
        for (qsizetype k = from; k + length <= end; ++k) {
            if (lang.fold(s[k]) == close.front() && lang.matchesAt(s, k, end, close))
                return k + length;
        }
        return -1;
    }

    // Scans a string body from `from`; returns the position after the closing delimiter,
    // or `end` when the line ends first. `continued` tells whether the escape character
    // stands at the very end of the line, carrying the string to the next line.
    qsizetype scanString(qsizetype from, char16_t delimiter, bool& closed, bool& continued) const
    {
        const char16_t escape = lang.m_escape;
        closed = false;
        continued = false;
        qsizetype j = from;
        while (j < end) {
            const char16_t c = s[j];
            if (c == delimiter) {
                // A language whose escape is the delimiter itself doubles it inside.
                if (escape == delimiter && j + 1 < end && s[j + 1] == delimiter) {
                    j += 2;
                    continue;
                }
                closed = true;
                return j + 1;
            }
            // An escape hides whatever character follows it, a delimiter included. An unclosed
            // string with no escape at the end returns `end` with both flags false.
            if (escape != 0 && c == escape) {
                if (j + 1 >= end) {
                    continued = true;
                    return end;
                }
                j += 2;
                continue;
            }
            ++j;
        }
        return end;
    }

    qsizetype scanNumber(qsizetype i) const
    {
        qsizetype j = i;
        // Hex numbers take only hex digits after "0x". Decimal numbers take digits, then an
        // optional fraction, then an optional exponent.
        if (s[j] == '0' && j + 1 < end && (s[j + 1] == 'x' || s[j + 1] == 'X')) {
            j += 2;
            while (j < end && isHexDigit(s[j]))
                ++j;
        } else {
            while (j < end && isDigit(s[j]))
                ++j;
            // The dot belongs to the number only if a digit follows it, so "1." stops before the
            // dot.
            if (j + 1 < end && s[j] == '.' && isDigit(s[j + 1])) {
                ++j;
                while (j < end && isDigit(s[j]))
                    ++j;
            }
            // The exponent is taken only when digits follow the "e" and its optional sign. For
            // "1.5e-3px" this gives "1.5e-3", and the suffix loop then adds "px", for 8 units in
            // all.
            if (j < end && (s[j] == 'e' || s[j] == 'E')) {
                qsizetype k = j + 1;
                if (k < end && (s[k] == '+' || s[k] == '-'))
                    ++k;
                if (k < end && isDigit(s[k])) {
                    j = k;
                    while (j < end && isDigit(s[j]))
                        ++j;
                }
            }
        }
        // Suffixes and units belong to the number: 10L, 1.5f, 100px.
        while (j < end && isWordChar(s[j]))
            ++j;
        return j;
    }

    // Class of the text s[i, i + length) in the word lists, or null.
    const CompiledLanguage::Slot* lookup(qsizetype i, qsizetype length) const
    {
        // A word longer than any listed word cannot match, so it is rejected before hashing.
        if (length > lang.m_maxWordLength)
            return nullptr;
        quint32 hash = HashSeed;
        if (lang.m_caseSensitive) {
            for (qsizetype k = 0; k < length; ++k)
                hash = hashStep(hash, s[i + k]);
            return lang.findSlot(s + i, length, hash);
        }
        char16_t buffer[WordBufferSize];
        std::u16string longWord;
        char16_t* folded = buffer;
        // Case-insensitive words longer than the stack buffer are folded into a heap string
        // instead.
        if (length > WordBufferSize) {
            longWord.resize(static_cast<size_t>(length));
            folded = longWord.data();
        }
        for (qsizetype k = 0; k < length; ++k) {
            folded[k] = foldCase(s[i + k]);
            hash = hashStep(hash, folded[k]);
        }
        return lang.findSlot(folded, length, hash);
    }

    // Colours a literal entry of the language ("&nbsp;", "<?php") that starts at i, in
    // the class of its list; returns its length, 0 when none starts there.
    int putLiteral(qsizetype i, WordClass fallback)
    {
        // The start table rules out most characters before the literal matcher is called.
        if (!(startsOf(s[i]) & CompiledLanguage::StartsLiteral))
            return 0;
        WordClass literalClass = fallback;
        const int length = lang.matchLiteral(s, i, end, literalClass);
        if (length > 0)
            put(length, literalClass);
        return length;
    }

    int procedural(int state, qsizetype from = 0);
    int markup(int state);
    // Colours s[from, stop) in an embedded language, from its state there; returns its
    // state at stop. Without a language, plain text.
    int embedded(const CompiledLanguage* language, qsizetype from, qsizetype stop, int inner);
    void putTagName(qsizetype start, qsizetype stop, WordClass fallback);
    qsizetype findRawTextEnd(qsizetype from, int flags) const;
    const CompiledLanguage* rawTextLanguage(int flags) const
    {
        return ((flags & FlagScript) ? embeddedLanguages->script : embeddedLanguages->style).get();
    }
    const CompiledLanguage* serverLanguage(int flags) const
    {
        return ((flags & FlagPercent) ? embeddedLanguages->asp : embeddedLanguages->php).get();
    }
    qsizetype findServerClose(qsizetype from, int flags) const;
};

// Resumes what the previous line left open, then scans from `i`. The state it returns is Normal,
// String with its delimiter, or BlockComment; it never sets flag bits. `from` is non-zero only for
// an embedded block, which starts inside the line.
int TokenizerRun::procedural(int state, qsizetype from)
{
    qsizetype i = from;
    const int mode = state & ModeMask;
    // With no closer defined, a BlockComment state is scanned as Normal text.
    if (mode == BlockComment && !lang.m_commentClose.empty()) {
        const qsizetype close = findCommentClose(from);
        if (close < 0) {
            // The closer is not on this line, so the rest of the line, line break included, is
            // comment, and the same state carries on.
            put(total - from, WordClass::Comment);
            return state;
        }
        put(close - from, WordClass::Comment);
        i = close;
    } else if (mode == String) {
        const auto delimiter = static_cast<char16_t>(state >> DelimiterShift);
        bool closed = false;
        bool continued = false;
        const qsizetype j = scanString(from, delimiter, closed, continued);
        put(j - from, WordClass::String);
        // Still continued: the line break joins the string and the same state goes to the next
        // line.
        if (continued) {
            put(total - j, WordClass::String);
            return state;
        }
        i = j;
    }

    // Folded copy of the current word for case-insensitive lookup; only its first WordBufferSize
    // characters are filled.
    char16_t buffer[WordBufferSize];
    while (i < end) {
        const char16_t c = s[i];
        // Blanks and the signs that start nothing: plain text, at once.
        if (c < 128 && lang.m_inert[c]) {
            qsizetype j = i + 1;
            while (j < end && s[j] < 128 && lang.m_inert[s[j]])
                ++j;
            put(j - i, WordClass::Text);
            i = j;
            continue;
        }
        const quint8 starts = startsOf(c);

        // Block comments are tried before line comments, and both before strings and words, so
        // their openers win over any other reading of the same characters.
        if ((starts & CompiledLanguage::StartsBlockComment) && opensComment(i)) {
            const qsizetype close =
                findCommentClose(i + static_cast<qsizetype>(lang.m_commentOpen.size()));
            if (close < 0) {
                put(total - i, WordClass::Comment);
                return makeState(BlockComment);
            }
            put(close - i, WordClass::Comment);
            i = close;
            continue;
        }
        // A line comment takes the rest of the text. The break skips the loop, and the line break
        // is then put as Text, so the next line starts in Normal.
        if ((starts & CompiledLanguage::StartsComment) && lang.matchCommentMarker(s, i, end)) {
            put(end - i, WordClass::Comment);
            i = end;
            break;
        }
        if (isStringDelimiter(c)) {
            bool closed = false;
            bool continued = false;
            const qsizetype j = scanString(i + 1, c, closed, continued);
            put(j - i, WordClass::String);
            if (continued) {
                put(total - j, WordClass::String);
                // Only an escape at the end of the line carries the string on; a string that is
                // simply unclosed ends with the line.
                return makeState(String, 0, c);
            }
            i = j;
            continue;
        }
        // Digits are word characters too, so numbers are tested first. This keeps "10px" a number
        // rather than a word.
        if (isDigit(c)) {
            const qsizetype j = scanNumber(i);
            put(j - i, WordClass::Number);
            i = j;
            continue;
        }

        // A word, with a leading sign when some entry starts with that sign.
        qsizetype j = i;
        // The sign counts only when the character after it can continue a word; the sign itself is
        // hashed or folded as the word's first character.
        const bool prefixed = c < 128 && (starts & CompiledLanguage::StartsSignedWord) &&
                              i + 1 < end && isWordChar(s[i + 1]);
        if (prefixed || isWordChar(c)) {
            quint32 hash = HashSeed;
            if (lang.m_caseSensitive) {
                hash = hashStep(hash, c);
                ++j;
                while (j < end) {
                    const char16_t w = s[j];
                    if (w < 128 ? !WordTable[w] : !isWordChar(w))
                        break;
                    hash = hashStep(hash, w);
                    ++j;
                }
            } else {
                buffer[0] = foldCase(c);
                hash = hashStep(hash, buffer[0]);
                ++j;
                while (j < end) {
                    const char16_t w = s[j];
                    char16_t f;
                    if (w < 128) {
                        if (!WordTable[w])
                            break;
                        f = asciiLower(w);
                    } else {
                        if (!isWordChar(w))
                            break;
                        f = foldCase(w);
                    }
                    // Characters past the buffer are still scanned for the word's length, but they
                    // are not stored.
                    if (j - i < WordBufferSize)
                        buffer[j - i] = f;
                    hash = hashStep(hash, f);
                    ++j;
                }
            }
        }
        const qsizetype wordLength = j - i;

        WordClass literalClass = WordClass::Text;
        int literalLength = 0;
        if (starts & CompiledLanguage::StartsLiteral)
            literalLength = lang.matchLiteral(s, i, end, literalClass);

        if (wordLength > 0) {
            if (literalLength > wordLength) { // "End Sub" over "End"
                put(literalLength, literalClass);
                i += literalLength;
                continue;
            }
            const CompiledLanguage::Slot* slot = nullptr;
            // Folded words that fit the buffer are hashed from it; longer ones go through lookup,
            // which folds them again.
            if (wordLength <= lang.m_maxWordLength) {
                if (lang.m_caseSensitive || wordLength > WordBufferSize)
                    slot = lookup(i, wordLength);
                else {
                    quint32 hash = HashSeed;
                    for (qsizetype k = 0; k < wordLength; ++k)
                        hash = hashStep(hash, buffer[k]);
                    slot = lang.findSlot(buffer, wordLength, hash);
                }
            }
            // A listed word beats a literal of the same or shorter length.
            if (slot) {
                put(wordLength, slot->wordClass);
                i = j;
                continue;
            }
            // An unlisted word still yields to a literal of the same or shorter length that starts
            // at the same place.
            if (literalLength > 0) {
                put(literalLength, literalClass);
                i += literalLength;
                continue;
            }
            if (prefixed) { // the sign alone; the word is looked at next
                put(1, WordClass::Text);
                ++i;
                continue;
            }
            put(wordLength, WordClass::Text);
            i = j;
            continue;
        }
        // Not a word: a literal such as an operator may still start here.
        if (literalLength > 0) {
            put(literalLength, literalClass);
            i += literalLength;
            continue;
        }

        // Any other character is plain text, together with the inert characters that follow it.
        j = i + 1;
        while (j < end && s[j] < 128 && lang.m_inert[s[j]])
            ++j;
        put(j - i, WordClass::Text);
        i = j;
    }
    // Colours the line break. An embedded run has total == end, so it puts nothing here.
    put(total - end, WordClass::Text);
    return makeState(Normal);
}

int TokenizerRun::embedded(const CompiledLanguage* language, qsizetype from, qsizetype stop,
                           int inner)
{
    // Markup is not nested inside markup: a markup or null language leaves the block plain, and
    // the inner state is 0.
    if (!language || language->style() == LanguageStyle::Markup) {
        put(stop - from, WordClass::Text);
        return 0;
    }
    // The nested run stops at `stop` for both its end and its total, so it never colours past the
    // block's closer or puts a line break.
    TokenizerRun run{*language, embeddedLanguages, s, stop, stop, runs, firstRun};
    return run.procedural(inner, from);
}

void TokenizerRun::putTagName(qsizetype start, qsizetype stop, WordClass fallback)
{
    // Known names take their list's class; others get `fallback`.
    const CompiledLanguage::Slot* slot = lookup(start, stop - start);
    put(stop - start, slot ? slot->wordClass : fallback);
}

qsizetype TokenizerRun::findRawTextEnd(qsizetype from, int flags) const
{
    const char* name = (flags & FlagScript) ? "script" : "style";
    const qsizetype nameLength = (flags & FlagScript) ? 6 : 5;
    const QStringView line(s, end);
    // Only "<" positions with the full closing name on the line are tried. The name must be
    // followed by a non-name character or the end of the text, so "</SCRIPT >" matches but
    // "</scripts>" does not. The result is the position of "<".
    for (qsizetype k = line.indexOf(u'<', from); k >= 0 && k + 1 + nameLength < end;
         k = line.indexOf(u'<', k + 1)) {
        if (s[k + 1] != '/')
            continue;
        if (!equalsIgnoringAsciiCase(s + k + 2, nameLength, name))
            continue;
        const qsizetype after = k + 2 + nameLength;
        if (after == end || !isNameChar(s[after]))
            return k;
    }
    return -1;
}

qsizetype TokenizerRun::findServerClose(qsizetype from, int flags) const
{
    const char16_t first = (flags & FlagPercent) ? '%' : '?';
    const QStringView line(s, end);
    // Looks for ">" preceded by "?" or "%"; starting at from + 1 lets that preceding character sit
    // at `from`. The result is the position after ">". Example: in "<?php echo 1; ?>" the search
    // starts from 5, finds ">" at 15 and returns 16.
    for (qsizetype k = line.indexOf(u'>', from + 1); k >= 0; k = line.indexOf(u'>', k + 1)) {
        if (s[k - 1] == first)
            return k + 1;
    }
    return -1;
}

int TokenizerRun::markup(int state)
{
    // Every resume case either returns with the whole line coloured or sets `i` to where the loop
    // continues and `mode` to Normal or Tag.
    qsizetype i = 0;
    int mode = state & ModeMask;
    int flags = state & FlagMask;
    const auto& delimiters = lang.m_tagDelimiter;

    switch (mode) {
    case BlockComment: {
        // With no closer defined, an open comment closes at once at position 0.
        const qsizetype close = lang.m_commentClose.empty() ? 0 : findCommentClose(0);
        if (close < 0) {
            put(total, WordClass::Comment);
            return state;
        }
        put(close, WordClass::Comment);
        i = close;
        mode = Normal;
        break;
    }
    case TagString: {
        const auto delimiter = static_cast<char16_t>(state >> DelimiterShift);
        bool closed = false;
        bool continued = false;
        const qsizetype j = scanString(0, delimiter, closed, continued);
        // An attribute value stays open across lines whether or not an escape ends the line.
        if (!closed) {
            put(total, WordClass::String);
            return state;
        }
        put(j, WordClass::String);
        i = j;
        mode = Tag;
        break;
    }
    case RawText: {
        const qsizetype j = findRawTextEnd(0, flags);
        // The embedded language resumes from its packed state and stops at "</script" or
        // "</style", or at the end of the text.
        const int inner = embedded(rawTextLanguage(flags), 0, j < 0 ? end : j, unpackInner(state));
        if (j < 0) {
            put(total - end, WordClass::Text);
            return makeState(RawText, flags) | packInner(inner);
        }
        // The loop starts at the "<" of the closing tag and colours it as an ordinary tag.
        i = j;
        mode = Normal;
        flags = 0;
        break;
    }
    case ServerBlock: {
        const qsizetype j = findServerClose(0, flags);
        const int inner =
            embedded(serverLanguage(flags), 0, j < 0 ? end : j - 2, unpackInner(state));
        if (j < 0) {
            put(total - end, WordClass::Text);
            return makeState(ServerBlock, flags) | packInner(inner);
        }
        put(2, WordClass::TagEntity);
        i = j;
        mode = Normal;
        flags = 0;
        break;
    }
    case Tag:
        break;
    // Normal, and any mode that markup never returns, start the line as Normal text.
    default:
        mode = Normal;
        flags = 0;
        break;
    }

    while (i < end) {
        const char16_t c = s[i];
        if (mode == Tag) {
            // After ">" of a script or style opening tag, raw text starts on the same line with
            // the embedded language in its initial state 0.
            if (c == '>') {
                put(1, delimiters[Gt]);
                ++i;
                if (!(flags & (FlagScript | FlagStyle))) {
                    mode = Normal;
                    flags = 0;
                    continue;
                }
                const qsizetype j = findRawTextEnd(i, flags);
                const int inner = embedded(rawTextLanguage(flags), i, j < 0 ? end : j, 0);
                if (j < 0) {
                    put(total - end, WordClass::Text);
                    return makeState(RawText, flags) | packInner(inner);
                }
                i = j;
                mode = Normal;
                flags = 0;
                continue;
            }
            // "/>" ends the tag without raw text, even for a script or style element.
            if (c == '/' && i + 1 < end && s[i + 1] == '>') {
                put(2, delimiters[SlashGt]);
                i += 2;
                mode = Normal;
                flags = 0;
                continue;
            }
            if (isStringDelimiter(c)) {
                bool closed = false;
                bool continued = false;
                const qsizetype j = scanString(i + 1, c, closed, continued);
                if (!closed) { // attribute values may span lines
                    put(total - i, WordClass::String);
                    return makeState(TagString, flags, c);
                }
                put(j - i, WordClass::String);
                i = j;
                continue;
            }
            if (isDigit(c)) {
                const qsizetype j = scanNumber(i);
                put(j - i, WordClass::Number);
                i = j;
                continue;
            }
            // Attribute names are looked up like tag names and default to TagText.
            if (isNameStart(c)) {
                qsizetype j = i + 1;
                while (j < end && isNameChar(s[j]))
                    ++j;
                putTagName(i, j, WordClass::TagText);
                i = j;
                continue;
            }
            if (const int literalLength = putLiteral(i, WordClass::TagText)) {
                i += literalLength;
                continue;
            }
            // Any other character in a tag, with the blanks and tabs after it, is TagText.
            qsizetype j = i + 1;
            while (j < end && (s[j] == ' ' || s[j] == '\t'))
                ++j;
            put(j - i, WordClass::TagText);
            i = j;
            continue;
        }

        if (c == '<') {
            // The comment opener is checked before any other "<" form, so "<!--" never reads as a
            // declaration.
            if (opensComment(i)) {
                const qsizetype close =
                    findCommentClose(i + static_cast<qsizetype>(lang.m_commentOpen.size()));
                if (close < 0) {
                    put(total - i, WordClass::Comment);
                    return makeState(BlockComment);
                }
                put(close - i, WordClass::Comment);
                i = close;
                continue;
            }
            const char16_t next = i + 1 < end ? s[i + 1] : char16_t(0);
            if (next == '?' || next == '%') {
                // A server block: "<?php ... ?>", "<?= ... ?>", "<% ... %>".
                const int blockFlags = next == '%' ? FlagPercent : 0;
                // The word right after "<?" or "<%" ("php") is part of the opener. "=" joins it
                // only when it comes straight after the two characters, as in "<?=".
                qsizetype j = i + 2;
                while (j < end && isWordChar(s[j]))
                    ++j;
                if (j < end && s[j] == '=' && j == i + 2)
                    ++j;
                put(j - i, WordClass::TagEntity);
                // The embedded language colours from after the opener to just before "?>" or "%>",
                // or to the end of the text when the block goes on.
                const qsizetype close = findServerClose(j, blockFlags);
                const int inner =
                    embedded(serverLanguage(blockFlags), j, close < 0 ? end : close - 2, 0);
                if (close < 0) {
                    put(total - end, WordClass::Text);
                    return makeState(ServerBlock, blockFlags) | packInner(inner);
                }
                put(2, WordClass::TagEntity);
                i = close;
                continue;
            }
            // "</name" and "<!name" put their second character apart from "<"; "<" followed by
            // anything that cannot start a name is plain text.
            const bool closing = next == '/';
            const bool declaration = next == '!';
            const qsizetype nameStart = i + ((closing || declaration) ? 2 : 1);
            if (nameStart < end && isNameStart(s[nameStart])) {
                // Languages with an end-tag opener colour "</" as one delimiter; otherwise "<"
                // takes the Lt class and "/" or "!" is TagText.
                if (closing && lang.m_hasEndTagOpener) {
                    put(2, delimiters[LtSlash]);
                } else {
                    put(1, delimiters[Lt]);
                    if (closing || declaration)
                        put(1, WordClass::TagText);
                }
                qsizetype j = nameStart + 1;
                while (j < end && isNameChar(s[j]))
                    ++j;
                putTagName(nameStart, j, WordClass::TagText);
                flags = 0;
                // Only opening tags set the script or style flag, so the raw text starts at their
                // ">".
                if (!closing && !declaration) {
                    if (equalsIgnoringAsciiCase(s + nameStart, j - nameStart, "script"))
                        flags = FlagScript;
                    else if (equalsIgnoringAsciiCase(s + nameStart, j - nameStart, "style"))
                        flags = FlagStyle;
                }
                mode = Tag;
                i = j;
                continue;
            }
            put(1, WordClass::Text);
            ++i;
            continue;
        }
        // A listed entity such as "&nbsp;" wins; otherwise only a numeric reference, ended by ";"
        // on the same line, is an entity.
        if (c == '&') {
            if (const int literalLength = putLiteral(i, WordClass::Text)) {
                i += literalLength;
                continue;
            }
            // Numeric character references: &#233; &#xE9;
            qsizetype j = i + 1;
            if (j < end && s[j] == '#') {
                ++j;
                const bool hex = j < end && (s[j] == 'x' || s[j] == 'X');
                if (hex)
                    ++j;
                const qsizetype digits = j;
                while (j < end && (hex ? isHexDigit(s[j]) : isDigit(s[j])))
                    ++j;
                // Needs at least one digit. Example: "&#xE9;" reaches ";" at i + 5 and puts 6
                // units as TagEntity.
                if (j > digits && j < end && s[j] == ';') {
                    put(j + 1 - i, WordClass::TagEntity);
                    i = j + 1;
                    continue;
                }
            }
            put(1, WordClass::Text);
            ++i;
            continue;
        }
        // Plain text runs up to the next "<" or "&", the only characters that start something
        // outside a tag.
        qsizetype j = i + 1;
        while (j < end && s[j] != '<' && s[j] != '&')
            ++j;
        put(j - i, WordClass::Text);
        i = j;
    }
    // Here `mode` is Normal or Tag. An open tag colours its line break as TagText and carries on
    // to the next line with its script or style flag.
    put(total - end, mode == Tag ? WordClass::TagText : WordClass::Text);
    return makeState(mode, flags);
}

SyntaxTokenizer::SyntaxTokenizer(std::shared_ptr<const CompiledLanguage> language,
                                 EmbeddedLanguages embedded)
    : m_language(std::move(language)), m_embedded(std::move(embedded))
{}

// Reads the low four bits for the mode, then the flag and delimiter bits that mode uses. Packed
// inner bits are ignored, and any mode not handled here gives Nothing.
MarkupOpen markupOpenAt(int state)
{
    MarkupOpen open;
    const int flags = state & FlagMask;
    switch (state & ModeMask) {
    case BlockComment:
        open.kind = MarkupOpen::Comment;
        break;
    case Tag:
    case TagString:
        open.kind = (state & ModeMask) == Tag ? MarkupOpen::Tag : MarkupOpen::TagValue;
        // The delimiter field is non-zero only for TagString, where it holds the quote; markup
        // never stores one for Tag.
        open.delimiter = QChar(static_cast<char16_t>((state & DelimiterMask) >> DelimiterShift));
        open.scriptTag = flags & FlagScript;
        open.styleTag = flags & FlagStyle;
        break;
    case RawText:
        open.kind = (flags & FlagStyle) ? MarkupOpen::Style : MarkupOpen::Script;
        break;
    case ServerBlock:
        open.kind = MarkupOpen::ServerBlock;
        open.delimiter = (flags & FlagPercent) ? QLatin1Char('%') : QLatin1Char('?');
        break;
    default:
        break;
    }
    return open;
}

int SyntaxTokenizer::colourLine(QStringView line, int state, std::vector<StyleRun>& runs) const
{
    const qsizetype total = line.size();
    qsizetype end = total;
    // Strips every trailing "\r" and "\n", so `end` is where the text stops and `total - end` is
    // the line break.
    while (end > 0 && isLineBreak(line[end - 1].unicode()))
        --end;
    // Without a language there is no state to carry, so every line returns 0.
    if (!m_language) {
        if (total > 0)
            runs.push_back(StyleRun{static_cast<int>(total), WordClass::Text});
        return 0;
    }
    // firstRun is the current size, so this line's runs never merge into runs already in the
    // vector.
    TokenizerRun run{*m_language, &m_embedded, reinterpret_cast<const char16_t*>(line.utf16()),
                     end,         total,       runs,
                     runs.size()};
    return m_language->style() == LanguageStyle::Markup ? run.markup(state) : run.procedural(state);
}

int SyntaxTokenizer::colourText(QStringView text, int state, std::vector<StyleRun>& runs,
                                std::vector<int>* lineEndStates) const
{
    qsizetype pos = 0;
    const qsizetype size = text.size();
    // The next "\n" and "\r" are searched once, and searched again only after `pos` has passed
    // them, which keeps the split linear.
    qsizetype nextLf = text.indexOf(QLatin1Char('\n'));
    qsizetype nextCr = text.indexOf(QLatin1Char('\r'));
    while (pos < size) {
        if (nextLf >= 0 && nextLf < pos)
            nextLf = text.indexOf(QLatin1Char('\n'), pos);
        if (nextCr >= 0 && nextCr < pos)
            nextCr = text.indexOf(QLatin1Char('\r'), pos);
        qsizetype lineEnd = size;
        // A "\r" directly followed by "\n" ends one line. Example: in "a\r\nb" the first line is
        // "a\r\n" (end 3), then "b" to the end of the text. A lone "\r" ends a line by itself.
        if (nextCr >= 0 && (nextLf < 0 || nextCr < nextLf))
            lineEnd = (nextCr + 1 == nextLf) ? nextLf + 1 : nextCr + 1;
        else if (nextLf >= 0)
            lineEnd = nextLf + 1;
        // Each line's end state is the start state of the next; text after the last line break
        // forms a final line with no break.
        state = colourLine(text.sliced(pos, lineEnd - pos), state, runs);
        if (lineEndStates)
            lineEndStates->push_back(state);
        pos = lineEnd;
    }
    return state;
}

} // namespace Tagomat
