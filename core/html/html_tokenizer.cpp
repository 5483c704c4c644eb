/*
 * Splits HTML text into text, tag, comment and doctype pieces at the points where a browser's
 * tokenizer cuts, without building a tree, and decodes text pieces the way a browser reads them.
 * tokenizeHtml walks the text once. Each '<' that opens markup ends the pending text, and then
 * scanTag, the comment rules or the raw-text search decide where the next piece starts. After a
 * start tag of script, style, title, textarea or the like, the content is read as one text piece
 * up to the matching end tag. decodeHtmlText uses readReference and the sorted entity table to
 * turn a text token into characters, each with its source offset. isVisuallyEditable reuses the
 * tokens to count page-level start tags.
 */
#include "core/html/html_tokenizer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Tagomat {

namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Only these five characters count as white space here; any other Unicode space is an ordinary
// character.
bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

// The length is checked before mid(), so a short tail such as "<!do" at the end of the text never
// matches "<!doctype" and nothing is read past the end.
bool startsWithNoCase(QStringView html, qsizetype at, QLatin1StringView what)
{
    return html.size() - at >= what.size() &&
           html.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Offset just after the next '>' from `from`, or the end of the text.
qsizetype pastNextGreater(QStringView html, qsizetype from)
{
    // Unlike scanTag, this ignores quotes: the first '>' ends the piece, whatever comes before it.
    const qsizetype gt = html.indexOf(QLatin1Char('>'), from);
    return gt < 0 ? html.size() : gt + 1;
}

// Reads a tag from its name on; quoted attribute values may hold '>'. Returns the
// offset after the closing '>', or the end of the text for a tag cut off there.
qsizetype scanTag(QStringView html, qsizetype at, QString* name)
{
    // The name runs up to white space, '/' or '>' and is lower-cased, so callers compare names
    // without regard to case; for example, "<DIV class=x>" gives "div".
    const qsizetype n = html.size();
    const qsizetype nameStart = at;
    while (at < n && !isSpace(html[at]) && html[at] != QLatin1Char('/') &&
           html[at] != QLatin1Char('>'))
        ++at;
    *name = html.mid(nameStart, at - nameStart).toString().toLower();
    // Each pass skips white space and stray slashes, then reads one attribute, so "<br/>" ends
    // right after its '>'.
    for (;;) {
        while (at < n && (isSpace(html[at]) || html[at] == QLatin1Char('/')))
            ++at;
        if (at >= n)
            return n;
        if (html[at] == QLatin1Char('>'))
            return at + 1;
        // Attribute name; a leading '=' belongs to it.
        ++at;
        while (at < n && !isSpace(html[at]) && html[at] != QLatin1Char('/') &&
               html[at] != QLatin1Char('>') && html[at] != QLatin1Char('='))
            ++at;
        qsizetype p = at;
        while (p < n && isSpace(html[p]))
            ++p;
        // An attribute without '=' has no value; the next pass resumes at `at`, the end of the
        // name, not at p.
        if (p >= n || html[p] != QLatin1Char('='))
            continue;
        ++p;
        while (p < n && isSpace(html[p]))
            ++p;
        if (p >= n)
            return n;
        // A quoted value runs to the same quote character, across '>' and line breaks. For
        // example, <a title="x>y"> ends after the last '>'. An unclosed quote makes the tag run to
        // the end of the text.
        const QChar quote = html[p];
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            const qsizetype close = html.indexOf(quote, p + 1);
            if (close < 0)
                return n;
            at = close + 1;
        } else {
            // An unquoted value ends at white space or '>' but keeps '/', so href=a/b stays one
            // value.
            while (p < n && !isSpace(html[p]) && html[p] != QLatin1Char('>'))
                ++p;
            at = p;
        }
    }
}

enum class ContentModel
{
    Normal,
    RawText, // script, style, xmp, iframe, noembed, noframes
    RcData,  // title, textarea: text with character references
    PlainText
};

// This expects the lower-case name that scanTag produces; a name in any other case falls through
// to Normal.
ContentModel contentModel(const QString& name)
{
    static const std::array<QLatin1StringView, 6> raw = {
        QLatin1StringView("script"), QLatin1StringView("style"),   QLatin1StringView("xmp"),
        QLatin1StringView("iframe"), QLatin1StringView("noembed"), QLatin1StringView("noframes")};
    if (std::find(raw.begin(), raw.end(), name) != raw.end())
        return ContentModel::RawText;
    if (name == QLatin1String("title") || name == QLatin1String("textarea"))
        return ContentModel::RcData;
    if (name == QLatin1String("plaintext"))
        return ContentModel::PlainText;
    return ContentModel::Normal;
}

// Offset of the end tag "</name" that closes a raw text element, or the end.
qsizetype findClosingTag(QStringView html, qsizetype from, const QString& name)
{
    const qsizetype n = html.size();
    qsizetype at = from;
    while ((at = html.indexOf(QLatin1String("</"), at)) >= 0) {
        const qsizetype after = at + 2 + name.size();
        // The name must be followed by white space, '/', '>' or the end of the text, and case is
        // ignored, so "</SCRIPT>" closes script but "</scripts>" does not. The offset of '<' is
        // returned so that the end tag is then read as a piece of its own.
        if (after <= n && html.mid(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
            (after == n || isSpace(html[after]) || html[after] == QLatin1Char('/') ||
             html[after] == QLatin1Char('>')))
            return at;
        at += 2;
    }
    // With no closing tag, the raw content runs to the end of the text.
    return n;
}

// True when '<' at `at` opens markup rather than being a plain character.
bool opensMarkup(QStringView html, qsizetype at)
{
    // A '<' as the last character is plain text.
    if (at + 1 >= html.size())
        return false;
    const QChar c = html[at + 1];
    if (isAsciiLetter(c) || c == QLatin1Char('!') || c == QLatin1Char('?'))
        return true;
    // A "</" needs one more character after it, so a lone "</" at the end stays text; this also
    // lets the tokenizer read html[lt + 2] without a bounds check.
    return c == QLatin1Char('/') && at + 2 < html.size();
}

struct Entity
{
    const char* name;
    char32_t code;
};

// The character references of HTML 4 and &apos;, sorted by name.
constexpr Entity Entities[] = {
#include "core/html/html_entities.inc"
};

// A binary search with strcmp, so Entities must stay sorted by the byte order of their names, and
// the lookup is case-sensitive. Names reach here only as ASCII letters and digits, so the Latin-1
// conversion loses nothing.
const Entity* findEntity(QStringView name)
{
    const QByteArray latin = name.toLatin1();
    const Entity* first = std::begin(Entities);
    const Entity* last = std::end(Entities);
    const Entity* it =
        std::lower_bound(first, last, latin, [](const Entity& e, const QByteArray& n) {
            return std::strcmp(e.name, n.constData()) < 0;
        });
    return it != last && latin == it->name ? it : nullptr;
}

// Entities a browser also accepts without the closing semicolon.
bool isLegacyEntity(const Entity& e)
{
    return (e.code >= 160 && e.code <= 255) || e.code == '&' || e.code == '<' || e.code == '>' ||
           e.code == '"';
}

// Numeric references to the C1 range mean the windows-1252 characters.
char32_t numericReference(quint32 value)
{
    static const char16_t C1[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Zero, values beyond Unicode and surrogate halves become U+FFFD; the value clamped to
    // 0x110000 by readReference also ends up here.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    // The table is indexed by value - 0x80; for example, &#128; gives its first entry.
    if (value >= 0x80 && value <= 0x9F)
        return C1[value - 0x80];
    return value;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads a character reference at `at` ('&'); returns its length, 0 when none.
qsizetype readReference(QStringView html, qsizetype at, qsizetype end, char32_t* code)
{
    qsizetype p = at + 1;
    if (p < end && html[p] == QLatin1Char('#')) {
        ++p;
        const bool hex = p < end && (html[p] == QLatin1Char('x') || html[p] == QLatin1Char('X'));
        if (hex)
            ++p;
        // digits marks where the number starts, so "&#;" or "&#x;" with no digit gives 0 and the
        // '&' stays text.
        const qsizetype digits = p;
        quint64 value = 0;
        while (p < end) {
            const int d = hexValue(html[p]);
            // Decimal references also go through hexValue, so a letter a to f ends a decimal
            // number: "&#12a" reads 12 and leaves "a".
            if (d < 0 || (!hex && d > 9))
                break;
            // Clamping at 0x110000 keeps a very long digit run from overflowing while still
            // consuming all of its digits; numericReference then turns it into U+FFFD.
            value = std::min<quint64>(value * (hex ? 16 : 10) + d, 0x110000);
            ++p;
        }
        if (p == digits)
            return 0;
        // The ';' is optional for numeric references: "&#x41;" gives 'A' with length 6, and "&#65"
        // gives 'A' with length 4.
        if (p < end && html[p] == QLatin1Char(';'))
            ++p;
        *code = numericReference(quint32(value));
        return p - at;
    }
    // The name run holds ASCII letters and digits only and stops at 32 characters.
    while (p < end && p - at <= 32 && html[p].unicode() < 128 && html[p].isLetterOrNumber())
        ++p;
    // With a ';', the whole run must be a known name, and any known name is accepted, legacy or
    // not.
    if (p < end && html[p] == QLatin1Char(';')) {
        if (const Entity* e = findEntity(html.mid(at + 1, p - at - 1))) {
            *code = e->code;
            return p + 1 - at;
        }
    }
    // Without a semicolon: the longest legacy name that starts the run.
    for (qsizetype len = p - at - 1; len >= 2; --len) {
        const Entity* e = findEntity(html.mid(at + 1, len));
        if (e && isLegacyEntity(*e)) {
            *code = e->code;
            return len + 1;
        }
    }
    return 0;
}

} // namespace

// The pieces lie end to end and together cover the whole text. Only empty ranges are dropped, so
// any offset of the source falls in exactly one token.
QList<HtmlToken> tokenizeHtml(QStringView html)
{
    QList<HtmlToken> tokens;
    const qsizetype n = html.size();
    qsizetype at = 0;
    auto push = [&tokens](HtmlToken::Kind kind, qsizetype begin, qsizetype end,
                          const QString& name = {}, bool raw = false) {
        if (end <= begin)
            return;
        // Neighbouring text pieces are one text.
        if (kind == HtmlToken::Text && !tokens.isEmpty() && tokens.last().kind == HtmlToken::Text &&
            tokens.last().end == begin && tokens.last().rawText == raw) {
            tokens.last().end = end;
            return;
        }
        HtmlToken t;
        t.kind = kind;
        t.begin = begin;
        t.end = end;
        t.name = name;
        t.rawText = raw;
        tokens.append(t);
    };

    while (at < n) {
        qsizetype lt = html.indexOf(QLatin1Char('<'), at);
        // A '<' that does not open markup stays inside the text, so "a < b" is a single text
        // piece.
        while (lt >= 0 && !opensMarkup(html, lt))
            lt = html.indexOf(QLatin1Char('<'), lt + 1);
        if (lt < 0) {
            push(HtmlToken::Text, at, n);
            break;
        }
        push(HtmlToken::Text, at, lt);
        const QChar c = html[lt + 1];
        if (c == QLatin1Char('!')) {
            if (startsWithNoCase(html, lt, QLatin1StringView("<!--"))) {
                qsizetype end;
                // "<!-->" and "<!--->" end at once, as a browser reads them; any other comment
                // runs to the first "-->", or to the end of the text if it is unclosed.
                if (startsWithNoCase(html, lt + 4, QLatin1StringView(">")))
                    end = lt + 5;
                else if (startsWithNoCase(html, lt + 4, QLatin1StringView("->")))
                    end = lt + 6;
                else {
                    const qsizetype close = html.indexOf(QLatin1String("-->"), lt + 4);
                    end = close < 0 ? n : close + 3;
                }
                push(HtmlToken::Comment, lt, end);
                at = end;
            } else if (startsWithNoCase(html, lt, QLatin1StringView("<!doctype"))) {
                at = pastNextGreater(html, lt);
                push(HtmlToken::Doctype, lt, at);
            } else {
                at = pastNextGreater(html, lt);
                push(HtmlToken::Comment, lt, at);
            }
        } else if (c == QLatin1Char('?')) {
            at = pastNextGreater(html, lt);
            push(HtmlToken::Comment, lt, at);
        } else if (c == QLatin1Char('/')) {
            // opensMarkup has already ensured that lt + 2 is inside the text.
            if (isAsciiLetter(html[lt + 2])) {
                QString name;
                at = scanTag(html, lt + 2, &name);
                push(HtmlToken::EndTag, lt, at, name);
            } else {
                // "</>" is dropped, "</ ..." is a bogus comment; neither makes an element.
                at = pastNextGreater(html, lt);
                push(HtmlToken::Comment, lt, at);
            }
        } else {
            QString name;
            at = scanTag(html, lt + 1, &name);
            // The browser drops a line break right after these tags: it belongs to the tag.
            if (name == QLatin1String("pre") || name == QLatin1String("listing") ||
                name == QLatin1String("textarea")) {
                // CR LF counts as one line break and both characters are taken; for example, in
                // "<pre>\r\nx" the tag ends just before 'x', so the dropped break is never part of
                // a text piece.
                if (html.mid(at).startsWith(QLatin1String("\r\n")))
                    at += 2;
                else if (at < n && (html[at] == QLatin1Char('\n') || html[at] == QLatin1Char('\r')))
                    ++at;
            }
            push(HtmlToken::StartTag, lt, at, name);
            // Inside raw and RcData elements nothing is markup until the matching end tag, so the
            // whole content becomes one text piece. Plaintext has no end tag and takes the rest of
            // the text. RcData content keeps rawText false, so its references are still decoded.
            const ContentModel model = contentModel(name);
            if (model == ContentModel::PlainText) {
                push(HtmlToken::Text, at, n, {}, true);
                at = n;
            } else if (model != ContentModel::Normal) {
                const qsizetype close = findClosingTag(html, at, name);
                push(HtmlToken::Text, at, close, {}, model == ContentModel::RawText);
                at = close;
            }
        }
    }
    return tokens;
}

HtmlTextChars decodeHtmlText(QStringView html, const HtmlToken& token)
{
    HtmlTextChars out;
    out.text.reserve(token.size());
    out.starts.reserve(token.size() + 1);
    qsizetype at = token.begin;
    const qsizetype end = token.end;
    while (at < end) {
        const QChar c = html[at];
        // The source offset is recorded before reading, so each character maps to where its source
        // starts. For example, "a&amp;b" starting at 0 gives the text "a&b" with starts 0, 1, 6
        // and the end 7.
        out.starts.append(at);
        // CR LF becomes one LF whose start is the CR, and a lone CR also becomes LF.
        if (c == QLatin1Char('\r')) {
            out.text.append(QLatin1Char('\n'));
            at += (at + 1 < end && html[at + 1] == QLatin1Char('\n')) ? 2 : 1;
            continue;
        }
        if (c == QLatin1Char('&') && !token.rawText) {
            char32_t code = 0;
            // A '&' that does not read as a reference stays a plain character.
            if (const qsizetype len = readReference(html, at, end, &code)) {
                const QString chars = QString::fromUcs4(&code, 1);
                out.text.append(chars);
                // A character outside the basic plane takes two places of the text.
                for (qsizetype i = 1; i < chars.size(); ++i)
                    out.starts.append(at);
                at += len;
                continue;
            }
        }
        out.text.append(c);
        ++at;
    }
    // The final entry makes starts[i] to starts[i + 1] the source span of the character at i.
    out.starts.append(end);
    return out;
}

bool isVisuallyEditable(QStringView html)
{
    int htmlTags = 0;
    int headTags = 0;
    int bodyTags = 0;
    // Only start tags are counted, and tokenizing keeps tags inside comments and raw text from
    // counting. A frameset start tag anywhere ends the check at once.
    for (const HtmlToken& t : tokenizeHtml(html)) {
        if (t.kind != HtmlToken::StartTag)
            continue;
        if (t.name == QLatin1String("frameset"))
            return false;
        if (t.name == QLatin1String("html"))
            ++htmlTags;
        else if (t.name == QLatin1String("head"))
            ++headTags;
        else if (t.name == QLatin1String("body"))
            ++bodyTags;
    }
    // A count of zero also passes, so a fragment with no <html>, <head> or <body> tag is editable.
    return htmlTags <= 1 && headTags <= 1 && bodyTags <= 1;
}

} // namespace Tagomat
