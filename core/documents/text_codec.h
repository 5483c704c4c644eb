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
    bool lfOnly = false;      // line breaks are LF alone
    bool hasNulBytes = false; // binary content the editor cannot hold
};

// A document's text as UTF-8 bytes, ready for the editing control.
struct DecodedBytes
{
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Windows1250;
    bool lfOnly = false;
};

// Reads a document's bytes: UTF-8 when it has a byte-order mark, declares
// charset=utf-8 or is valid UTF-8 with at least one multi-byte sequence (and is
// valid UTF-8 in each case); otherwise windows-1250, where the five bytes the
// code page leaves undefined are kept as the control characters of the same
// value, so that every byte is written back unchanged.
DecodedText decodeDocument(const QByteArray& bytes);
// The same reading, giving UTF-8 bytes without passing through a QString.
DecodedBytes decodeDocumentToUtf8(const QByteArray& bytes);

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
