/*
 * Builds a read-only lookup form of a LanguageDefinition for the syntax colouring. compile() folds
 * each entry of every list into one character pool and enters it in an open-addressing table of
 * slots; entries that are not plain words are also kept as literals, bucketed by their first one
 * or two folded characters and ordered longest first. Tables indexed by ASCII character then
 * record what each character may start (literal, signed word, comment, block comment, string) and
 * which characters start nothing. classify() looks a text up in the slot table the same way
 * insertWord stored it.
 */
#include "core/syntax/compiled_language.h"

#include "core/syntax/compiled_language_lookup.h"
#include "core/syntax/syntax_chars.h"

#include <algorithm>

namespace Tagomat {

using namespace SyntaxChars;

namespace {

// An entry is a plain word when it is made of word characters, possibly after one
// leading sign ("$PHP_SELF", "@cc_on", "#include"); such entries are found by
// scanning a word. Every other entry is matched literally.
bool isPlainWord(QStringView entry)
{
    if (entry.isEmpty())
        return false;
    qsizetype i = 0;
    const char16_t first = entry[0].unicode();
    if (!isWordChar(first)) {
        // A leading sign must be ASCII, printable and followed by word characters only, so "$"
        // alone and "!=" are matched literally.
        if (entry.size() < 2 || first >= 128 || first <= ' ')
            return false;
        i = 1;
    }
    for (; i < entry.size(); ++i) {
        if (!isWordChar(entry[i].unicode()))
            return false;
    }
    return true;
}

QStringView trimmedEntry(QStringView entry)
{
    // Lists written on Windows may carry a carriage return before each line feed.
    while (!entry.isEmpty() && entry.back() == QLatin1Char('\r'))
        entry.chop(1);
    return entry;
}

template <typename F> void forEachEntry(const QString& list, F f)
{
    // Splits on line feeds; blank lines and lines made only of carriage returns are dropped.
    for (QStringView entry : QStringView(list).tokenize(QLatin1Char('\n'))) {
        entry = trimmedEntry(entry);
        if (!entry.isEmpty())
            f(entry);
    }
}

} // namespace

quint32 CompiledLanguage::addToPool(QStringView text)
{
    // The pool holds folded text, so later comparisons against it use folded characters; the
    // offset is where this entry's characters begin.
    const auto offset = static_cast<quint32>(m_pool.size());
    for (QChar c : text)
        m_pool.push_back(fold(c.unicode()));
    return offset;
}

void CompiledLanguage::insertWord(QStringView entry, WordClass wordClass)
{
    // Longer entries are not stored, since a slot keeps the length in 16 bits.
    if (entry.size() > 0xFFFF)
        return;
    std::u16string folded;
    folded.reserve(static_cast<size_t>(entry.size()));
    quint32 hash = HashSeed;
    for (QChar c : entry) {
        folded.push_back(fold(c.unicode()));
        hash = hashStep(hash, folded.back());
    }
    // compile() walks the lists in a fixed order, so the first list holding a word decides its
    // class: a word listed as both keyword and operator stays a keyword.
    if (findSlot(folded.data(), entry.size(), hash))
        return; // an earlier list or an earlier entry already gave it a class
    Slot slot;
    slot.hash = hash;
    slot.offset = addToPool(entry);
    slot.length = static_cast<quint16>(entry.size());
    slot.wordClass = wordClass;
    // Linear probing from the hash; a zero length marks a free slot, and no stored entry is empty,
    // since forEachEntry drops empty ones. compile() makes the table at least twice the entry
    // count, so a free slot is always found.
    for (quint32 i = hash & m_slotMask;; i = (i + 1) & m_slotMask) {
        if (m_slots[i].length == 0) {
            m_slots[i] = slot;
            break;
        }
    }
    m_maxWordLength = std::max(m_maxWordLength, static_cast<int>(entry.size()));
}

void CompiledLanguage::addLiteral(std::vector<Literal>& list, QStringView entry,
                                  WordClass wordClass)
{
    if (entry.size() > 0xFFFF)
        return;
    // A duplicate literal in the same list keeps its first class, as insertWord does for words.
    for (const Literal& literal : list) {
        if (literal.length == entry.size() &&
            matchesAt(reinterpret_cast<const char16_t*>(entry.utf16()), 0, entry.size(),
                      QStringView(m_pool.data() + literal.offset, literal.length)))
            return; // the first occurrence keeps its class
    }
    Literal literal;
    literal.offset = addToPool(entry);
    literal.length = static_cast<quint16>(entry.size());
    literal.wordClass = wordClass;
    // Records whether each end is a word character: "<?php" starts with a non-word character and
    // ends with a word one.
    literal.wordAtStart = isWordChar(entry.front().unicode());
    literal.wordAtEnd = isWordChar(entry.back().unicode());
    // Longest first, so that "!==" wins over "!=" and "<?php" over "<?".
    const auto at = std::find_if(list.begin(), list.end(), [&](const Literal& other) {
        return other.length < literal.length;
    });
    // Inserting before the first shorter literal keeps literals of equal length in the order they
    // came.
    list.insert(at, literal);
}

void CompiledLanguage::addEntryLiteral(QStringView entry, WordClass wordClass)
{
    const char16_t first = fold(entry.front().unicode());
    // Only ASCII first characters fit the per-character table; any other just sets m_otherStarts.
    if (first < 128)
        m_start[first] |= StartsLiteral;
    else
        m_otherStarts = true;
    if (entry.size() == 1) {
        if (first < 128) {
            // -1 means no single-character literal yet; the first one keeps its class.
            if (m_singleLiteral[first] < 0)
                m_singleLiteral[first] = static_cast<qint8>(wordClass);
        } else {
            m_otherSingleLiterals.emplace_back(first, wordClass);
        }
        return;
    }
    const char16_t second = fold(entry[1].unicode());
    // Longer literals go to a bucket chosen by pairKey from their first two folded characters.
    addLiteral(m_pairLiterals[pairKey(first, second, PairBuckets)], entry, wordClass);
}

std::shared_ptr<const CompiledLanguage> CompiledLanguage::compile(const LanguageDefinition& d)
{
    std::shared_ptr<CompiledLanguage> lang(new CompiledLanguage);
    // Any style value other than Markup is taken as Procedural.
    lang->m_style = d.style == static_cast<int>(LanguageStyle::Markup) ? LanguageStyle::Markup
                                                                       : LanguageStyle::Procedural;
    lang->m_caseSensitive = d.caseSensitive;
    lang->m_pairLiterals.resize(PairBuckets);
    lang->m_singleLiteral.fill(-1);

    const std::pair<const QString*, WordClass> lists[] = {
        {&d.scopeOpeners, WordClass::Scope},
        {&d.scopeClosers, WordClass::Scope},
        {&d.tagElementNames, WordClass::TagElement},
        {&d.tagAttributeNames, WordClass::TagAttribute},
        {&d.tagEntities, WordClass::TagEntity},
        {&d.keywords, WordClass::Keyword},
        {&d.operators, WordClass::Operator},
    };

    qsizetype entryCount = 0;
    for (const auto& [list, wordClass] : lists)
        entryCount += list->count(QLatin1Char('\n')) + 1;
    quint32 slotCount = 16;
    // A power of two of at least 16 and at least twice the entries, so the mask works and the
    // table stays at most half full: 100 entries give 256 slots and mask 255.
    while (slotCount < entryCount * 2)
        slotCount *= 2;
    lang->m_slots.resize(slotCount);
    lang->m_slotMask = slotCount - 1;

    for (const auto& [list, wordClass] : lists) {
        const WordClass c = wordClass;
        forEachEntry(*list, [&](QStringView entry) {
            lang->insertWord(entry, c);
            // Every entry goes into the slot table for classify(); entries that scanning a word
            // cannot find are also kept as literals.
            if (!isPlainWord(entry))
                lang->addEntryLiteral(entry, c);
            else if (!isWordChar(entry.front().unicode()))
                lang->m_start[entry.front().unicode()] |= StartsSignedWord;
        });
    }
    forEachEntry(d.singleLineComments, [&](QStringView marker) {
        const char16_t first = lang->fold(marker.front().unicode());
        if (first < 128) {
            lang->m_start[first] |= StartsComment;
            // Comment markers are grouped by their first folded character, longest first within a
            // group.
            lang->addLiteral(lang->m_commentMarkers[first], marker, WordClass::Comment);
        } else {
            lang->m_otherStarts = true;
            lang->addLiteral(lang->m_otherCommentMarkers, marker, WordClass::Comment);
        }
    });
    for (QChar c : trimmedEntry(d.multiLineCommentOpen))
        lang->m_commentOpen.push_back(lang->fold(c.unicode()));
    for (QChar c : trimmedEntry(d.multiLineCommentClose))
        lang->m_commentClose.push_back(lang->fold(c.unicode()));
    if (lang->m_commentClose.empty())
        lang->m_commentOpen.clear(); // a comment that could never end colours nothing
    if (!lang->m_commentOpen.empty()) {
        if (lang->m_commentOpen.front() < 128)
            lang->m_start[lang->m_commentOpen.front()] |= StartsBlockComment;
        else
            lang->m_otherStarts = true;
    }
    forEachEntry(d.stringDelimiters, [&](QStringView entry) {
        // Each entry is one character; a longer one contributes its first.
        const char16_t c = entry.front().unicode();
        // Each delimiter is kept once, and unlike words it is not folded.
        if (lang->m_stringDelimiters.find(c) == std::u16string::npos)
            lang->m_stringDelimiters.push_back(c);
        if (c < 128)
            lang->m_stringDelimiter[c] = true;
        else
            lang->m_otherStarts = true;
    });
    if (!d.escapeChar.isEmpty())
        lang->m_escape = d.escapeChar.front().unicode();

    for (int c = 0; c < 128; ++c) {
        const auto ch = static_cast<char16_t>(c);
        const char16_t folded = lang->fold(ch);
        // An ASCII character is inert when it is neither a word character nor a line break, starts
        // nothing in its own or its folded form, and is no string delimiter.
        bool inert = !isWordChar(ch) && !isLineBreak(ch) && lang->m_start[folded] == 0 &&
                     lang->m_start[c] == 0 && !lang->m_stringDelimiter[c];
        // In markup, "<" and "&" are never inert, even when no list names them.
        if (lang->m_style == LanguageStyle::Markup && (c == '<' || c == '&'))
            inert = false;
        lang->m_inert[c] = inert;
    }

    const char* const delimiters[] = {"<", "</", ">", "/>"};
    for (int k = 0; k < 4; ++k) {
        // Each tag delimiter takes the class the lists gave it, or TagText when none did;
        // m_hasEndTagOpener tells whether "</" was listed.
        const auto found = lang->classify(QString::fromLatin1(delimiters[k]));
        lang->m_tagDelimiter[k] = found.value_or(WordClass::TagText);
        if (k == 1)
            lang->m_hasEndTagOpener = found.has_value();
    }
    return lang;
}

std::optional<WordClass> CompiledLanguage::classify(QStringView entry) const
{
    // Folds and hashes exactly as insertWord did, so a text is found when it matches a stored
    // entry after folding.
    std::u16string folded;
    quint32 hash = HashSeed;
    for (QChar c : entry) {
        folded.push_back(fold(c.unicode()));
        hash = hashStep(hash, folded.back());
    }
    if (const Slot* slot = findSlot(folded.data(), entry.size(), hash))
        return slot->wordClass;
    return std::nullopt;
}

} // namespace Tagomat
