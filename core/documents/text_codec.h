#pragma once

#include <QByteArray>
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
