#include "editor/syntax/compiled_language.h"

#include "editor/syntax/syntax_chars.h"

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
    for (QStringView entry : QStringView(list).tokenize(QLatin1Char('\n'))) {
        entry = trimmedEntry(entry);
        if (!entry.isEmpty())
            f(entry);
    }
}

} // namespace

char16_t CompiledLanguage::fold(char16_t c) const
{
    return m_caseSensitive ? c : foldCase(c);
}

quint32 CompiledLanguage::addToPool(QStringView text)
{
    const auto offset = static_cast<quint32>(m_pool.size());
    for (QChar c : text)
        m_pool.push_back(fold(c.unicode()));
    return offset;
}

const CompiledLanguage::Slot* CompiledLanguage::findSlot(const char16_t* text, qsizetype length,
                                                         quint32 hash) const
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

void CompiledLanguage::insertWord(QStringView entry, WordClass wordClass)
{
    if (entry.size() > 0xFFFF)
        return;
    std::u16string folded;
    folded.reserve(static_cast<size_t>(entry.size()));
    quint32 hash = HashSeed;
    for (QChar c : entry) {
        folded.push_back(fold(c.unicode()));
        hash = hashStep(hash, folded.back());
    }
    if (findSlot(folded.data(), entry.size(), hash))
        return; // an earlier list or an earlier entry already gave it a class
    Slot slot;
    slot.hash = hash;
    slot.offset = addToPool(entry);
    slot.length = static_cast<quint16>(entry.size());
    slot.wordClass = wordClass;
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
    for (const Literal& literal : list) {
        if (matchesAt(reinterpret_cast<const char16_t*>(entry.utf16()), 0, entry.size(),
                      QStringView(m_pool.data() + literal.offset, literal.length)) &&
            literal.length == entry.size())
            return; // the first occurrence keeps its class
    }
    Literal literal;
    literal.offset = addToPool(entry);
    literal.length = static_cast<quint16>(entry.size());
    literal.wordClass = wordClass;
    literal.wordAtStart = isWordChar(entry.front().unicode());
    literal.wordAtEnd = isWordChar(entry.back().unicode());
    // Longest first, so that "!==" wins over "!=" and "<?php" over "<?".
    const auto at = std::find_if(list.begin(), list.end(), [&](const Literal& other) {
        return other.length < literal.length;
    });
    list.insert(at, literal);
}

std::shared_ptr<const CompiledLanguage> CompiledLanguage::compile(const LanguageDefinition& d)
{
    std::shared_ptr<CompiledLanguage> lang(new CompiledLanguage);
    lang->m_style = d.style == static_cast<int>(LanguageStyle::Markup) ? LanguageStyle::Markup
                                                                       : LanguageStyle::Procedural;
    lang->m_caseSensitive = d.caseSensitive;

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
    while (slotCount < entryCount * 2)
        slotCount *= 2;
    lang->m_slots.resize(slotCount);
    lang->m_slotMask = slotCount - 1;

    for (const auto& [list, wordClass] : lists) {
        const WordClass c = wordClass;
        forEachEntry(*list, [&](QStringView entry) {
            lang->insertWord(entry, c);
            if (!isPlainWord(entry)) {
                const char16_t first = lang->fold(entry.front().unicode());
                lang->addLiteral(first < 128 ? lang->m_literals[first] : lang->m_otherLiterals,
                                 entry, c);
            } else if (!isWordChar(entry.front().unicode())) {
                lang->m_prefix[entry.front().unicode()] = true;
            }
        });
    }
    // A literal entry keeps the class its text has in the hashed set, which follows the
    // order of the lists rather than the order of insertion of the literal.
    auto fixClasses = [&](std::vector<Literal>& list) {
        for (Literal& literal : list) {
            const char16_t* text = lang->m_pool.data() + literal.offset;
            quint32 hash = HashSeed;
            for (int i = 0; i < literal.length; ++i)
                hash = hashStep(hash, text[i]);
            if (const Slot* slot = lang->findSlot(text, literal.length, hash))
                literal.wordClass = slot->wordClass;
        }
    };
    for (auto& list : lang->m_literals)
        fixClasses(list);
    fixClasses(lang->m_otherLiterals);

    forEachEntry(d.singleLineComments, [&](QStringView marker) {
        const char16_t first = lang->fold(marker.front().unicode());
        lang->addLiteral(first < 128 ? lang->m_commentMarkers[first] : lang->m_otherCommentMarkers,
                         marker, WordClass::Comment);
    });
    for (QChar c : trimmedEntry(d.multiLineCommentOpen))
        lang->m_commentOpen.push_back(lang->fold(c.unicode()));
    for (QChar c : trimmedEntry(d.multiLineCommentClose))
        lang->m_commentClose.push_back(lang->fold(c.unicode()));
    if (lang->m_commentClose.empty())
        lang->m_commentOpen.clear(); // a comment that could never end colours nothing
    forEachEntry(d.stringDelimiters, [&](QStringView entry) {
        // Each entry is one character; a longer one contributes its first.
        const char16_t c = entry.front().unicode();
        if (lang->m_stringDelimiters.find(c) == std::u16string::npos)
            lang->m_stringDelimiters.push_back(c);
        if (c < 128)
            lang->m_stringDelimiter[c] = true;
    });
    if (!d.escapeChar.isEmpty())
        lang->m_escape = d.escapeChar.front().unicode();

    for (int c = 0; c < 128; ++c) {
        const auto ch = static_cast<char16_t>(c);
        bool inert = !isWordChar(ch) && !isLineBreak(ch) && !lang->m_stringDelimiter[c] &&
                     !lang->m_prefix[c];
        const char16_t folded = lang->fold(ch);
        if (folded < 128 &&
            (!lang->m_literals[folded].empty() || !lang->m_commentMarkers[folded].empty()))
            inert = false;
        if (!lang->m_commentOpen.empty() && lang->m_commentOpen.front() == folded)
            inert = false;
        if (lang->m_style == LanguageStyle::Markup && (c == '<' || c == '&'))
            inert = false;
        lang->m_inert[c] = inert;
    }

    const char* const delimiters[] = {"<", "</", ">", "/>"};
    for (int k = 0; k < 4; ++k) {
        const auto found = lang->classify(QString::fromLatin1(delimiters[k]));
        lang->m_tagDelimiter[k] = found.value_or(WordClass::TagText);
        if (k == 1)
            lang->m_hasEndTagOpener = found.has_value();
    }
    return lang;
}

std::optional<WordClass> CompiledLanguage::classify(QStringView entry) const
{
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

const std::vector<CompiledLanguage::Literal>* CompiledLanguage::literalsFor(char16_t first) const
{
    const char16_t f = fold(first);
    const auto& list = f < 128 ? m_literals[f] : m_otherLiterals;
    return list.empty() ? nullptr : &list;
}

const std::vector<CompiledLanguage::Literal>*
CompiledLanguage::commentMarkersFor(char16_t first) const
{
    const char16_t f = fold(first);
    const auto& list = f < 128 ? m_commentMarkers[f] : m_otherCommentMarkers;
    return list.empty() ? nullptr : &list;
}

bool CompiledLanguage::matchesAt(const char16_t* text, qsizetype pos, qsizetype end,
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

int CompiledLanguage::matchLiteral(const std::vector<Literal>& list, const char16_t* text,
                                   qsizetype pos, qsizetype end, WordClass& wordClass) const
{
    for (const Literal& literal : list) {
        if (!matchesAt(text, pos, end, QStringView(m_pool.data() + literal.offset, literal.length)))
            continue;
        if (literal.wordAtStart && pos > 0 && isWordChar(text[pos - 1]))
            continue;
        const qsizetype after = pos + literal.length;
        if (literal.wordAtEnd && after < end && isWordChar(text[after]))
            continue;
        wordClass = literal.wordClass;
        return literal.length;
    }
    return 0;
}

} // namespace Tagomat
