#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Tagomat {

enum class TextEncoding
{
    Windows1250, // the program's own: new documents declare it
    Utf8,
    Utf8Bom
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Windows1250;
    bool lfOnly = false;         // line breaks are LF alone
    bool hasNulBytes = false;    // binary content the editor cannot hold
    bool hasInvalidUtf8 = false; // a UTF-8 text held bytes that are not UTF-8
};

// A document's text as UTF-8 bytes, ready for the editing control.
struct DecodedBytes
{
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Windows1250;
    bool lfOnly = false;
    bool hasInvalidUtf8 = false; // see DecodedText
};

// Bytes that are not UTF-8 in a UTF-8 document are held in the text as the
// private-use characters U+EF80 to U+EFFF, one per byte (U+EF00 + the byte), and
// written back as that byte. So that no text is mistaken for them, a file's own
// characters of that range are held the same way, byte by byte. The limit: such a
// character typed or pasted into a UTF-8 document is written as a single raw byte.
inline constexpr char16_t RawByteFirst = 0xEF80;
inline constexpr char16_t RawByteLast = 0xEFFF;

// Told once in the status bar when a document held bytes that are not UTF-8.
extern const QString InvalidUtf8Message;

// Reads a document's bytes: UTF-8 when it has a byte-order mark, declares
// charset=utf-8, or is valid UTF-8 with at least one multi-byte sequence;
// otherwise windows-1250, where the five bytes the code page leaves undefined are
// kept as the control characters of the same value. Every byte is written back
// unchanged by encodeDocument in the encoding found.
DecodedText decodeDocument(const QByteArray& bytes);
// The same reading, giving UTF-8 bytes without passing through a QString.
DecodedBytes decodeDocumentToUtf8(const QByteArray& bytes);

// The same reading piece by piece, for a file too large to hold twice: the decoder is
// made from the start of the file and then given every byte in order. While only ASCII
// has come the encoding is open (ASCII reads the same in each); at the first other byte
// that begins a valid UTF-8 sequence it depends on the rest of the file, which the
// caller checks (utf8Prefix) before going on.
class DocumentDecoder
{
public:
    // The start the encoding is seen from: a byte-order mark, a charset declaration.
    static constexpr qsizetype HeadBytes = 8192;

    // head: the first HeadBytes of the file, or all of it when it is shorter.
    explicit DocumentDecoder(QByteArrayView head);

    // Appends the UTF-8 of the next bytes to out; returns how many bytes it took. It
    // takes fewer when a sequence cut at their end may go on (last false: give the rest
    // again with the next bytes), and stops at the byte that needs a decision.
    qsizetype decode(QByteArrayView bytes, bool last, QByteArray& out);
    // Takes the bytes at the start that read as themselves, so that they can go on as they
    // are: ASCII while the encoding is open, valid UTF-8 (outside the raw-byte range) in a
    // UTF-8 file; none in a windows-1250 file. Returns how many it took.
    qsizetype passThrough(QByteArrayView bytes);
    // True when decode stopped at a byte that makes the file UTF-8 only if every byte
    // from it to the end is valid UTF-8.
    bool needsDecision() const { return m_needsDecision; }
    // The answer: whether the bytes from that byte to the end are valid UTF-8.
    void decide(bool restIsUtf8);

    // What was found, once every byte has been decoded.
    TextEncoding encoding() const { return m_encoding; }
    bool lfOnly() const { return m_sawLf && !m_sawCrLf; }
    bool hasInvalidUtf8() const { return m_hasInvalidUtf8; }

private:
    enum class Mode
    {
        Open, // only ASCII so far
        Utf8,
        Windows1250
    };
    void noteLineEnds(QByteArrayView bytes);

    Mode m_mode = Mode::Open;
    TextEncoding m_encoding = TextEncoding::Windows1250;
    qsizetype m_skip = 0; // a byte-order mark still to leave out
    bool m_needsDecision = false;
    bool m_hasInvalidUtf8 = false;
    bool m_sawLf = false;
    bool m_sawCrLf = false;
    bool m_lastWasCr = false;
};

// How many of the bytes are valid UTF-8, up to a sequence cut at their end when more
// follow (last false); -1 when an invalid sequence comes first.
qsizetype utf8Prefix(QByteArrayView bytes, bool last);
// Reads bytes in a given encoding (a byte-order mark is taken off for Utf8Bom).
DecodedBytes decodeAs(const QByteArray& bytes, TextEncoding encoding);

// UTF-8 bytes as a text, keeping a leading byte-order mark as U+FEFF
// (QString::fromUtf8 drops it, which would lose it on saving).
QString textFromUtf8(const QByteArray& utf8);

// Writes a text in an encoding. Characters that windows-1250 cannot hold are
// collected in *unrepresentable (each once) and written as "?".
QByteArray encodeDocument(const QString& text, TextEncoding encoding,
                          QString* unrepresentable = nullptr);

QByteArray toWindows1250(const QString& text, QString* unrepresentable = nullptr);
QString fromWindows1250(const QByteArray& bytes);

} // namespace Tagomat
