/*
 * Finds the words of an HTML-like page that the spelling check should read, and the language its
 * <html> element names. One Scanner walks the text once: run() alternates between text and markup,
 * passing over comments, declarations, CDATA, server blocks and script or style contents, while
 * readTag, readTagRest and readAttribute step through tags. Text between tags and the values of
 * alt, title and value go through readText and readToken, which split tokens at whitespace, drop
 * addresses and pick out words for addWord. In language mode no text is read, and the scan stops
 * at the first <html> start tag once its attributes are read.
 */
#include "core/spelling/spelling_words.h"

#include <array>

namespace Tagomat {

namespace {

bool isSpace(QChar c)
{
    return c.isSpace();
}

bool isWordChar(QChar c)
{
    // Digits and "_" count here so that a word run starts on them; readToken then marks such a
    // word as not plain and drops it.
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

bool isApostrophe(QChar c)
{
    // Both the ASCII apostrophe and U+2019, the typographic one, can join the parts of a word such
    // as "don't".
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Entities whose character is a letter: the accented letters and ligatures of Latin
// alphabets by the endings of their names, and a few more.
bool isLetterEntityName(QStringView name)
{
    static constexpr std::array<QLatin1StringView, 11> endings = {
        QLatin1StringView("acute"), QLatin1StringView("grave"), QLatin1StringView("circ"),
        QLatin1StringView("uml"),   QLatin1StringView("ring"),  QLatin1StringView("tilde"),
        QLatin1StringView("cedil"), QLatin1StringView("caron"), QLatin1StringView("slash"),
        QLatin1StringView("lig"),   QLatin1StringView("ogon"),
    };
    for (QLatin1StringView ending : endings) {
        // The name must be longer than the ending, so "auml" and "oslash" count but a bare "uml"
        // does not.
        if (name.size() > ending.size() && name.endsWith(ending))
            return true;
    }
    // These letters have names that no ending above covers; "eth" and "thorn" are compared without
    // case, so "ETH" and "THORN" count too.
    return name == QLatin1StringView("szlig") ||
           name.compare(QLatin1StringView("eth"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1StringView("thorn"), Qt::CaseInsensitive) == 0;
}

// An entity ("&aacute;", "&#225;", "&#xE1;") at `at`: where it ends (after its ";"), or -1.
// `letter` tells whether the character it stands for is a letter.
qsizetype entityEnd(QStringView text, qsizetype at, qsizetype end, bool* letter)
{
    constexpr qsizetype MaxName = 32;
    qsizetype k = at + 1;
    const bool numeric = k < end && text[k] == QLatin1Char('#');
    if (numeric)
        ++k;
    const qsizetype nameStart = k;
    // The name may hold only ASCII letters and digits; MaxName bounds the walk so a long run of
    // letters after "&" is not followed to its end.
    while (k < end && k - nameStart <= MaxName && text[k].isLetterOrNumber() &&
           text[k].unicode() < 128)
        ++k;
    // No name, no ";" before the token's end, or any other character after the name means the "&"
    // starts no entity, as in "&amp" or "a&b".
    if (k == nameStart || k >= end || text[k] != QLatin1Char(';'))
        return -1;
    const QStringView name = text.sliced(nameStart, k - nameStart);
    if (numeric) {
        bool ok = false;
        // "&#xE1;" drops the "x" and reads base 16, "&#225;" reads base 10; both give 225, a
        // letter, so letter is set.
        const uint code = name.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)
                              ? name.sliced(1).toUInt(&ok, 16)
                              : name.toUInt(&ok, 10);
        // A number that does not parse, as "&#xZZ;", is no entity.
        if (!ok)
            return -1;
        *letter = QChar::isLetter(char32_t(code)) || QChar::isMark(char32_t(code));
    } else {
        *letter = isLetterEntityName(name);
    }
    // Points past the ";": "&aacute;" starting at 0 returns 8.
    return k + 1;
}

bool startsWithAt(QStringView text, qsizetype at, QLatin1StringView what)
{
    // False when fewer characters than what.size() remain; the comparison ignores case.
    return at + what.size() <= text.size() &&
           text.sliced(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// A token that is an address or a file name: "http://…", "www.…", "mailto:…", e-mail
// addresses, paths, and names with a dot inside ("index.html", "example.com").
bool isAddress(QStringView token)
{
    // Any of these anywhere in the token makes it an address, so "a/b" and "me@x" are skipped
    // whole.
    if (token.contains(QLatin1StringView("://")) || token.contains(QLatin1Char('@')) ||
        token.contains(QLatin1Char('/')) || token.contains(QLatin1Char('\\')))
        return true;
    qsizetype k = 0;
    while (k < token.size() && !token[k].isLetterOrNumber())
        ++k;
    const QStringView rest = token.sliced(k);
    if (rest.startsWith(QLatin1StringView("www."), Qt::CaseInsensitive) ||
        rest.startsWith(QLatin1StringView("mailto:"), Qt::CaseInsensitive))
        return true;
    // A dot between two letters or digits marks a file or domain name, so "e.g." is skipped too; a
    // dot at the end, as in "word.", does not, so sentence ends still reach the check.
    for (qsizetype i = 1; i + 1 < token.size(); ++i) {
        if (token[i] == QLatin1Char('.') && token[i - 1].isLetterOrNumber() &&
            token[i + 1].isLetterOrNumber())
            return true;
    }
    return false;
}

bool allCapitals(QStringView word)
{
    // A word with no lower-case character at all counts as capitals: "NATO" is left out, "Nato" is
    // kept.
    for (QChar c : word) {
        if (c.isLower())
            return false;
    }
    return true;
}

QString languageCode(QStringView value)
{
    const QString lang = value.trimmed().toString().toLower();
    // A code counts alone or followed by "-" or "_": "cs-CZ" and "cz" give "cs", "en_US" gives
    // "en", while "english" and "de" give "".
    for (const char* code : {"cs", "cz", "en"}) {
        const QLatin1StringView prefix(code);
        if (lang.startsWith(prefix) &&
            (lang.size() == 2 || lang[2] == QLatin1Char('-') || lang[2] == QLatin1Char('_')))
            return prefix == QLatin1StringView("en") ? QStringLiteral("en") : QStringLiteral("cs");
    }
    return {};
}

// One pass over the text; words and language are its results, read by spellingWords and
// pageLanguage after run().
class Scanner
{
public:
    Scanner(QStringView text, qsizetype from) : m_text(text), m_from(from) {}

    // Reads the text, collecting words; in language mode it stops at the <html> element.
    void run(bool languageMode, const MarkupOpen& open = {})
    {
        m_languageMode = languageMode;
        const qsizetype n = m_text.size();
        // Starts at 0 unless open says the text begins inside a comment, block, element or tag.
        qsizetype i = resume(open);
        while (i < n && !m_done) {
            const qsizetype markup = nextMarkup(i);
            // In language mode text is never read; only the attributes of the <html> tag matter.
            if (markup > i && !m_languageMode)
                readText(i, markup);
            i = markup;
            if (i >= n)
                break;
            // nextMarkup only returns a "<" with a character after it, so m_text[i + 1] below
            // stays in range.
            if (startsWithAt(m_text, i, QLatin1StringView("<!--")))
                i = skipPast(i + 4, QLatin1StringView("-->"));
            else if (startsWithAt(m_text, i, QLatin1StringView("<![CDATA[")))
                i = skipPast(i + 9, QLatin1StringView("]]>"));
            else if (startsWithAt(m_text, i, QLatin1StringView("<!")))
                i = skipPast(i + 2, QLatin1StringView(">"));
            else if (isServerBlock(i))
                i = skipServerBlock(i);
            else if (m_text[i + 1] == QLatin1Char('/'))
                i = readTag(i + 2, false);
            else
                i = readTag(i + 1, true);
        }
    }

    // Positions in the whole text, in reading order.
    QList<SpellingWord> words;
    // Set only in language mode, from the lang or xml:lang of the <html> element; empty otherwise.
    QString language;

private:
    // Where the text outside tags starts again, when it starts inside something.
    qsizetype resume(const MarkupOpen& open)
    {
        const qsizetype n = m_text.size();
        // When the open tag is a script or style, its name lets readTagRest skip that element's
        // contents once the tag ends.
        const QString tag = open.scriptTag  ? QStringLiteral("script")
                            : open.styleTag ? QStringLiteral("style")
                                            : QString();
        switch (open.kind) {
        case MarkupOpen::Comment:
            return skipPast(0, QLatin1StringView("-->"));
        case MarkupOpen::Script:
        case MarkupOpen::Style: {
            const qsizetype close =
                m_text.indexOf(open.kind == MarkupOpen::Script ? QLatin1StringView("</script")
                                                               : QLatin1StringView("</style"),
                               0, Qt::CaseInsensitive);
            // Returns the place of the end tag itself, so run() then reads "</script" as markup;
            // with no end tag the whole text counts as inside the element.
            return close < 0 ? n : close;
        }
        case MarkupOpen::ServerBlock:
            return skipPast(0, open.delimiter == QLatin1Char('%') ? QLatin1StringView("%>")
                                                                  : QLatin1StringView("?>"));
        case MarkupOpen::TagValue: {
            // The first quote character closes the value and the tag goes on after it; with no
            // quote character known, the whole text is passed over.
            const qsizetype quote = open.delimiter.isNull() ? -1 : m_text.indexOf(open.delimiter);
            return quote < 0 ? n : readTagRest(quote + 1, tag, true);
        }
        case MarkupOpen::Tag:
            return readTagRest(0, tag, true);
        case MarkupOpen::Nothing:
            break;
        }
        return 0;
    }

    // The next "<" that starts markup (a tag, an end tag, a comment, a declaration or a
    // server block); a "<" before anything else is text ("a < b").
    qsizetype nextMarkup(qsizetype i) const
    {
        const qsizetype n = m_text.size();
        while (true) {
            const qsizetype lt = m_text.indexOf(QLatin1Char('<'), i);
            // A "<" in the last place cannot start markup and stays text.
            if (lt < 0 || lt + 1 >= n)
                return n;
            const QChar next = m_text[lt + 1];
            // "a < b" and "1<2" stay text, while "<p", "</p", "<!--", "<?" and "<%" start markup.
            if (next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!') ||
                next == QLatin1Char('?') || next == QLatin1Char('%'))
                return lt;
            i = lt + 1;
        }
    }

    qsizetype skipPast(qsizetype from, QLatin1StringView close) const
    {
        const qsizetype at = m_text.indexOf(close, from, Qt::CaseInsensitive);
        // An unclosed comment, declaration or block runs to the end of the text.
        return at < 0 ? m_text.size() : at + close.size();
    }

    bool isServerBlock(qsizetype i) const
    {
        return i + 1 < m_text.size() && m_text[i] == QLatin1Char('<') &&
               (m_text[i + 1] == QLatin1Char('?') || m_text[i + 1] == QLatin1Char('%'));
    }

    qsizetype skipServerBlock(qsizetype i) const
    {
        return skipPast(i + 2, m_text[i + 1] == QLatin1Char('?') ? QLatin1StringView("?>")
                                                                 : QLatin1StringView("%>"));
    }

    // A start or end tag from its name on; returns where the text after it starts. The
    // contents of a script or a style element are passed over.
    qsizetype readTag(qsizetype i, bool start)
    {
        const qsizetype n = m_text.size();
        const qsizetype nameStart = i;
        // The name ends at whitespace, ">", "/" or "<", so "<br/>" gives "br"; it is lowered so
        // "<HTML>" and "<Script>" match below.
        while (i < n && !isSpace(m_text[i]) && m_text[i] != QLatin1Char('>') &&
               m_text[i] != QLatin1Char('/') && m_text[i] != QLatin1Char('<'))
            ++i;
        return readTagRest(i, m_text.sliced(nameStart, i - nameStart).toString().toLower(), start);
    }

    // A tag after its name: its attributes, its end, and the contents of a script or a
    // style element.
    qsizetype readTagRest(qsizetype i, const QString& name, bool start)
    {
        const qsizetype n = m_text.size();
        bool selfClosing = false;
        // A tag never closed runs to the end of the text.
        while (i < n) {
            const QChar c = m_text[i];
            if (c == QLatin1Char('>')) {
                ++i;
                break;
            }
            if (isServerBlock(i)) {
                i = skipServerBlock(i);
                continue;
            }
            // selfClosing keeps whether the last character before ">" was "/": "<script />" is
            // self-closing, "<script / >" is not.
            if (isSpace(c) || c == QLatin1Char('/') || c == QLatin1Char('<')) {
                selfClosing = c == QLatin1Char('/');
                ++i;
                continue;
            }
            selfClosing = false;
            // End tags pass no tag name, so a lang on "</html>" is never read.
            i = readAttribute(i, start ? name : QString());
        }
        // The lang attribute was already read in the loop above, before this stop.
        if (m_languageMode && start && name == QLatin1StringView("html")) {
            m_done = true;
            return n;
        }
        // Skips to the matching end tag, so text such as "if (a<b)" inside a script never reaches
        // readText.
        if (start && !selfClosing &&
            (name == QLatin1StringView("script") || name == QLatin1StringView("style"))) {
            const qsizetype close =
                m_text.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            return close < 0 ? n : close;
        }
        return i;
    }

    // An attribute from its name on, with its value; returns where it ends.
    qsizetype readAttribute(qsizetype i, const QString& tag)
    {
        const qsizetype n = m_text.size();
        const qsizetype nameStart = i;
        while (i < n && !isSpace(m_text[i]) && m_text[i] != QLatin1Char('=') &&
               m_text[i] != QLatin1Char('>') && m_text[i] != QLatin1Char('<'))
            ++i;
        const QString name = m_text.sliced(nameStart, i - nameStart).toString().toLower();
        qsizetype k = i;
        while (k < n && isSpace(m_text[k]))
            ++k;
        // An attribute without "=", as "checked", has no value; scanning goes on right after its
        // name.
        if (k >= n || m_text[k] != QLatin1Char('='))
            return i;
        ++k;
        while (k < n && isSpace(m_text[k]))
            ++k;
        if (k >= n)
            return k;
        // Only these three values are read as text; values of other attributes, such as href or
        // class, are skipped.
        const bool checked = name == QLatin1StringView("alt") ||
                             name == QLatin1StringView("title") ||
                             name == QLatin1StringView("value");
        const QChar quote = m_text[k];
        qsizetype valueStart = k;
        qsizetype valueEnd = k;
        qsizetype after = k;
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            // A server block inside the value may hold the quote; its text is not checked.
            qsizetype j = k + 1;
            qsizetype pieceStart = j;
            // A value with no closing quote runs to the end of the text.
            while (j < n && m_text[j] != quote) {
                if (isServerBlock(j)) {
                    // With title="Hello <?= $x ?> world", "Hello " is read here and " world" as
                    // the last piece below; the block itself never is.
                    if (checked && !m_languageMode)
                        readText(pieceStart, j);
                    j = skipServerBlock(j);
                    pieceStart = j;
                    continue;
                }
                ++j;
            }
            // Only the piece after the last server block is left for the reads below.
            valueStart = pieceStart;
            valueEnd = std::min(j, n);
            after = j < n ? j + 1 : n;
        } else {
            qsizetype j = k;
            // An unquoted value ends at whitespace or ">".
            while (j < n && !isSpace(m_text[j]) && m_text[j] != QLatin1Char('>'))
                ++j;
            valueEnd = j;
            after = j;
        }
        if (m_languageMode) {
            // Only start tags pass "html" as tag, since readTagRest gives end tags an empty name.
            if (tag == QLatin1StringView("html") &&
                (name == QLatin1StringView("lang") || name == QLatin1StringView("xml:lang")))
                language = languageCode(m_text.sliced(valueStart, valueEnd - valueStart));
        } else if (checked) {
            readText(valueStart, valueEnd);
        }
        return after;
    }

    // The words of the text between two places (outside tags, or an attribute's value).
    void readText(qsizetype a, qsizetype b)
    {
        qsizetype k = a;
        while (k < b) {
            while (k < b && isSpace(m_text[k]))
                ++k;
            const qsizetype tokenStart = k;
            while (k < b && !isSpace(m_text[k]))
                ++k;
            // A token ending at or before m_from lies wholly before the part asked for and is
            // skipped; one crossing m_from is read, and readToken keeps only words starting at
            // m_from or later.
            if (k <= m_from || k == tokenStart)
                continue;
            // An address is dropped whole, before any word inside it is looked at.
            if (!isAddress(m_text.sliced(tokenStart, k - tokenStart)))
                readToken(tokenStart, k);
        }
    }

    void readToken(qsizetype j, qsizetype end)
    {
        // Set when a letter entity has just ended, so the run right after it, "l" in
        // "kr&aacute;l", is dropped.
        bool afterLetterEntity = false;
        while (j < end) {
            const QChar c = m_text[j];
            if (c == QLatin1Char('&')) {
                bool letter = false;
                const qsizetype e = entityEnd(m_text, j, end, &letter);
                if (e > 0) {
                    j = e;
                    afterLetterEntity = letter;
                    continue;
                }
            }
            // Punctuation between a word and an entity breaks the link between them.
            if (!isWordChar(c)) {
                afterLetterEntity = false;
                ++j;
                continue;
            }
            const qsizetype wordStart = j;
            bool plain = true;
            while (j < end) {
                const QChar d = m_text[j];
                if (d.isLetter() || d.isMark()) {
                    ++j;
                } else if (d.isNumber() || d == QLatin1Char('_')) {
                    // A digit or "_" keeps the run going but marks it not plain, so "abc1" and
                    // "my_var" are never added.
                    plain = false;
                    ++j;
                } else if (isApostrophe(d) && j + 1 < end && m_text[j + 1].isLetter()) {
                    ++j;
                } else {
                    break;
                }
            }
            bool beforeLetterEntity = false;
            // A letter entity right after the word, as after "kr" in "kr&aacute;l", drops the word
            // too; where the entity ends does not matter here.
            if (j < end && m_text[j] == QLatin1Char('&'))
                entityEnd(m_text, j, end, &beforeLetterEntity);
            if (plain && !afterLetterEntity && !beforeLetterEntity && wordStart >= m_from)
                addWord(wordStart, j - wordStart);
            afterLetterEntity = false;
        }
    }

    void addWord(qsizetype start, qsizetype length)
    {
        const QStringView word = m_text.sliced(start, length);
        // One-letter words and words with no lower-case letter are left out.
        if (length < 2 || allCapitals(word))
            return;
        words.append({start, length});
    }

    QStringView m_text;
    qsizetype m_from = 0;
    bool m_languageMode = false;
    bool m_done = false;
};

} // namespace

QList<SpellingWord> spellingWords(QStringView text, qsizetype from, MarkupOpen open)
{
    // Positions returned count from the start of text, not from from.
    Scanner scanner(text, from);
    scanner.run(false, open);
    return scanner.words;
}

QString pageLanguage(QStringView text)
{
    // Reads from the start in language mode; the result stays "" when no <html> start tag names a
    // known language.
    Scanner scanner(text, 0);
    scanner.run(true);
    return scanner.language;
}

} // namespace Tagomat
