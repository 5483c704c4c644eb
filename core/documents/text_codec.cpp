#include "core/documents/text_codec.h"

#include <algorithm>
#include <cstring>

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace Tagomat {

const QString InvalidUtf8Message =
    QStringLiteral("Soubor obsahuje bajty, které nejsou platné v UTF-8; při uložení zůstanou "
                   "beze změny.");

namespace {

// Unicode of the bytes 0x80 to 0xFF of windows-1250.
static constexpr char16_t HighHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const QHash<char16_t, char>& reverseHighHalf()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(HighHalf[i], char(0x80 + i));
        return t;
    }();
    return table;
}

bool hasUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

// Length of the run of ASCII bytes at the start, eight bytes at a time where it can.
qsizetype asciiRun(const unsigned char* p, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word = 0;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// Length of the valid UTF-8 sequence at p[i] (a non-ASCII lead byte), 0 when
// there is none; *cp receives its value. Overlong forms, surrogates and values
// past U+10FFFF are not UTF-8.
int utf8SequenceAt(const unsigned char* p, qsizetype n, qsizetype i, char32_t* cp)
{
    const unsigned char c = p[i];
    int len = 0;
    char32_t value = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        value = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > n)
        return 0;
    for (int k = 1; k < len; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i + k] & 0x3F);
    }
    if ((len == 3 && value < 0x800) || (len == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *cp = value;
    return len;
}

// How many bytes at the end are the start of a sequence that more bytes could complete
// (a lead byte followed only by continuation bytes, fewer than it needs).
qsizetype cutTail(const unsigned char* p, qsizetype n)
{
    for (qsizetype k = 1; k <= std::min<qsizetype>(3, n); ++k) {
        const unsigned char c = p[n - k];
        if ((c & 0xC0) == 0x80)
            continue;
        const int len = c >= 0xC2 && c <= 0xDF   ? 2
                        : c >= 0xE0 && c <= 0xEF ? 3
                        : c >= 0xF0 && c <= 0xF4 ? 4
                                                 : 0;
        return len > k ? k : 0;
    }
    return 0;
}

// Where the first byte that does not start a valid UTF-8 sequence lies (the size when
// there is none); tells whether a multi-byte sequence occurs before it.
qsizetype validUtf8Length(const unsigned char* p, qsizetype n, bool* multiByte)
{
    *multiByte = false;
    qsizetype i = 0;
    while (i < n) {
        i += asciiRun(p + i, n - i);
        if (i == n)
            break;
        char32_t cp = 0;
        const int len = utf8SequenceAt(p, n, i, &cp);
        if (len == 0)
            return i;
        *multiByte = true;
        i += len;
    }
    return n;
}

// Checks the whole text is valid UTF-8; tells whether a multi-byte sequence occurs.
bool isValidUtf8(QByteArrayView bytes, bool* multiByte)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return validUtf8Length(p, bytes.size(), multiByte) == bytes.size();
}

// Writes a character of the basic plane above ASCII as UTF-8 (two or three bytes).
char* putUtf8(char* out, char16_t c)
{
    if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
    } else {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
    }
    *out++ = char(0x80 | (c & 0x3F));
    return out;
}

char* putRawByte(char* out, unsigned char byte)
{
    return putUtf8(out, char16_t(0xEF00 | byte));
}

// Appends bytes as UTF-8, at most three bytes for each: runs of ASCII are copied as they
// are, and at every other byte convert(p, n, i, w) writes what stands there at w, moving
// w on, and returns how many bytes it took.
template <typename Convert>
void appendAsUtf8(QByteArrayView bytes, QByteArray& out, Convert convert)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const qsizetype start = out.size();
    out.resize(start + 3 * n);
    char* w = out.data() + start;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype run = asciiRun(p + i, n - i);
        std::memcpy(w, p + i, size_t(run));
        w += run;
        i += run;
        if (i == n)
            break;
        i += convert(p, n, i, w);
    }
    out.truncate(w - out.constData());
}

// Appends UTF-8 bytes made valid: each byte outside a valid sequence, and each byte of a
// character of the raw-byte range, becomes its raw-byte character.
void appendEscaped(QByteArrayView bytes, QByteArray& out, bool* hadInvalid)
{
    appendAsUtf8(bytes, out,
                 [hadInvalid](const unsigned char* p, qsizetype n, qsizetype i, char*& w) {
                     char32_t cp = 0;
                     const int len = utf8SequenceAt(p, n, i, &cp);
                     if (len == 0) {
                         *hadInvalid = true;
                         w = putRawByte(w, p[i]);
                         return 1;
                     }
                     if (cp >= RawByteFirst && cp <= RawByteLast) {
                         for (int k = 0; k < len; ++k)
                             w = putRawByte(w, p[i + k]);
                     } else {
                         std::memcpy(w, p + i, size_t(len));
                         w += len;
                     }
                     return len;
                 });
}

// UTF-8 with each raw-byte character written as its byte.
QByteArray toUtf8WithRawBytes(const QString& text)
{
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < RawByteFirst || c > RawByteLast)
            continue;
        out += QStringView(text).mid(run, i - run).toUtf8();
        out.append(char(c & 0xFF));
        run = i + 1;
    }
    if (run == 0)
        return text.toUtf8();
    out += QStringView(text).mid(run).toUtf8();
    return out;
}

bool declaresUtf8(QByteArrayView bytes)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?\\s*utf-?8"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The declaration stands in the head; looking at the start is enough.
    return charset.match(QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 8192))))
        .hasMatch();
}

// Appends windows-1250 bytes as UTF-8: runs of ASCII are copied as they are.
void appendWindows1250(QByteArrayView bytes, QByteArray& out)
{
    appendAsUtf8(bytes, out, [](const unsigned char* p, qsizetype, qsizetype i, char*& w) {
        w = putUtf8(w, HighHalf[p[i] - 0x80]);
        return 1;
    });
}

bool usesLfOnly(const QByteArray& bytes)
{
    return bytes.contains('\n') && !bytes.contains("\r\n");
}

} // namespace

QString fromWindows1250(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = in[i] < 0x80 ? char16_t(in[i]) : HighHalf[in[i] - 0x80];
    return text;
}

QByteArray toWindows1250(const QString& text, QString* unrepresentable)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const QHash<char16_t, char>& reverse = reverseHighHalf();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        const auto it = reverse.constFind(c);
        if (it != reverse.constEnd()) {
            bytes.append(*it);
            continue;
        }
        // A character outside the basic plane is one character of two halves.
        QString ch(text.at(i));
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ch += text.at(++i);
        bytes.append('?');
        if (unrepresentable && !unrepresentable->contains(ch))
            unrepresentable->append(ch);
    }
    return bytes;
}

DecodedBytes decodeAs(const QByteArray& bytes, TextEncoding encoding)
{
    DecodedBytes result;
    result.encoding = encoding;
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        appendEscaped(QByteArrayView(bytes).sliced(hasUtf8Bom(bytes) ? 3 : 0), result.utf8,
                      &result.hasInvalidUtf8);
        break;
    case TextEncoding::Utf8:
        appendEscaped(bytes, result.utf8, &result.hasInvalidUtf8);
        break;
    case TextEncoding::Windows1250:
        appendWindows1250(bytes, result.utf8);
        break;
    }
    result.lfOnly = usesLfOnly(bytes);
    return result;
}

DecodedBytes decodeDocumentToUtf8(const QByteArray& bytes)
{
    const QByteArrayView all(bytes);
    DocumentDecoder decoder(all.first(std::min(all.size(), DocumentDecoder::HeadBytes)));
    DecodedBytes result;
    qsizetype taken = decoder.decode(all, true, result.utf8);
    if (decoder.needsDecision()) {
        bool multiByte = false;
        decoder.decide(isValidUtf8(all.sliced(taken), &multiByte));
        taken += decoder.decode(all.sliced(taken), true, result.utf8);
    }
    Q_ASSERT(taken == all.size());
    result.encoding = decoder.encoding();
    result.lfOnly = decoder.lfOnly();
    result.hasInvalidUtf8 = decoder.hasInvalidUtf8();
    return result;
}

DocumentDecoder::DocumentDecoder(QByteArrayView head)
{
    if (hasUtf8Bom(head)) {
        m_mode = Mode::Utf8;
        m_encoding = TextEncoding::Utf8Bom;
        m_skip = 3;
    } else if (declaresUtf8(head)) {
        m_mode = Mode::Utf8;
        m_encoding = TextEncoding::Utf8;
    }
}

void DocumentDecoder::noteLineEnds(QByteArrayView bytes)
{
    // LF alone only while no CR LF has come: after one the answer is known.
    if (m_sawCrLf || bytes.isEmpty())
        return;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (m_lastWasCr && *p == '\n') {
        m_sawCrLf = true;
        return;
    }
    if (!m_sawLf)
        m_sawLf = std::memchr(p, '\n', size_t(end - p)) != nullptr;
    for (auto* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p))); cr;
         cr = static_cast<const char*>(std::memchr(cr + 1, '\r', size_t(end - cr - 1)))) {
        if (cr + 1 < end && cr[1] == '\n') {
            m_sawCrLf = true;
            return;
        }
    }
    m_lastWasCr = end[-1] == '\r';
}

qsizetype DocumentDecoder::decode(QByteArrayView bytes, bool last, QByteArray& out)
{
    qsizetype taken = 0;
    if (m_skip > 0) {
        taken = std::min(m_skip, bytes.size());
        m_skip -= taken;
    }
    QByteArrayView rest = bytes.sliced(taken);
    if (m_needsDecision)
        return taken;
    if (m_mode == Mode::Open) {
        const auto* p = reinterpret_cast<const unsigned char*>(rest.data());
        const qsizetype ascii = asciiRun(p, rest.size());
        out.append(rest.first(ascii));
        noteLineEnds(rest.first(ascii));
        taken += ascii;
        rest = rest.sliced(ascii);
        if (rest.isEmpty())
            return taken;
        p += ascii;
        char32_t cp = 0;
        if (utf8SequenceAt(p, rest.size(), 0, &cp) > 0) {
            // A valid sequence: UTF-8 if the rest of the file is valid UTF-8 too.
            m_needsDecision = true;
            return taken;
        }
        // A sequence cut by the end of the bytes is looked at again with the next ones.
        if (!last && rest.size() <= 3 && cutTail(p, rest.size()) == rest.size())
            return taken;
        m_mode = Mode::Windows1250;
        m_encoding = TextEncoding::Windows1250;
    }
    qsizetype end = rest.size();
    if (m_mode == Mode::Utf8) {
        if (!last)
            end -= cutTail(reinterpret_cast<const unsigned char*>(rest.data()), end);
        appendEscaped(rest.first(end), out, &m_hasInvalidUtf8);
    } else {
        appendWindows1250(rest, out);
    }
    noteLineEnds(rest.first(end));
    return taken + end;
}

qsizetype DocumentDecoder::passThrough(QByteArrayView bytes)
{
    if (m_skip > 0 || m_needsDecision || m_mode == Mode::Windows1250)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = asciiRun(p, n);
    if (m_mode == Mode::Utf8) {
        while (i < n) {
            char32_t cp = 0;
            const int len = utf8SequenceAt(p, n, i, &cp);
            if (len == 0 || (cp >= RawByteFirst && cp <= RawByteLast))
                break;
            i += len;
            i += asciiRun(p + i, n - i);
        }
    }
    noteLineEnds(bytes.first(i));
    return i;
}

void DocumentDecoder::decide(bool restIsUtf8)
{
    m_needsDecision = false;
    m_mode = restIsUtf8 ? Mode::Utf8 : Mode::Windows1250;
    m_encoding = restIsUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1250;
}

qsizetype utf8Prefix(QByteArrayView bytes, bool last)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    bool multiByte = false;
    const qsizetype i = validUtf8Length(p, n, &multiByte);
    if (i == n)
        return n;
    return !last && n - i <= 3 && cutTail(p + i, n - i) == n - i ? i : -1;
}

QString textFromUtf8(const QByteArray& utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(utf8);
}

DecodedText decodeDocument(const QByteArray& bytes)
{
    const DecodedBytes decoded = decodeDocumentToUtf8(bytes);
    DecodedText result;
    result.hasNulBytes = bytes.contains('\0');
    result.encoding = decoded.encoding;
    result.lfOnly = decoded.lfOnly;
    result.hasInvalidUtf8 = decoded.hasInvalidUtf8;
    result.text = textFromUtf8(decoded.utf8);
    return result;
}

QByteArray encodeDocument(const QString& text, TextEncoding encoding, QString* unrepresentable)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return toUtf8WithRawBytes(text);
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + toUtf8WithRawBytes(text);
    case TextEncoding::Windows1250:
        break;
    }
    return toWindows1250(text, unrepresentable);
}

} // namespace Tagomat
