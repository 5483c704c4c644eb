#include "image_fixtures.h"

namespace ImageFixtures {

namespace {

void appendLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}

void appendBigEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i) & 0xFF));
}

// A JPEG segment: marker, 16-bit length (counting itself), payload.
void appendSegment(QByteArray& out, quint8 code, const QByteArray& payload)
{
    out.append('\xFF').append(char(code));
    appendBigEndian(out, quint32(payload.size() + 2), 2);
    out.append(payload);
}

} // namespace

QByteArray gif(quint16 width, quint16 height)
{
    QByteArray out("GIF89a");
    appendLittleEndian(out, width, 2);
    appendLittleEndian(out, height, 2);
    out.append("\x00\x00\x00;", 4); // no colour table, background, aspect, trailer
    return out;
}

QByteArray bmp(qint32 width, qint32 height)
{
    QByteArray out("BM");
    appendLittleEndian(out, 54, 4); // file length: headers only
    appendLittleEndian(out, 0, 4);  // reserved
    appendLittleEndian(out, 54, 4); // offset of the pixels
    appendLittleEndian(out, 40, 4); // information header length
    appendLittleEndian(out, quint32(width), 4);
    appendLittleEndian(out, quint32(height), 4);
    appendLittleEndian(out, 1, 2);  // planes
    appendLittleEndian(out, 24, 2); // bits per pixel
    out.append(QByteArray(24, '\0'));
    return out;
}

QByteArray bmpCore(quint16 width, quint16 height)
{
    QByteArray out("BM");
    appendLittleEndian(out, 26, 4);
    appendLittleEndian(out, 0, 4);
    appendLittleEndian(out, 26, 4);
    appendLittleEndian(out, 12, 4);
    appendLittleEndian(out, width, 2);
    appendLittleEndian(out, height, 2);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, 24, 2);
    return out;
}

QByteArray jpeg(quint16 width, quint16 height, quint8 frameCode, bool appSegments)
{
    QByteArray out("\xFF\xD8", 2);
    if (appSegments) {
        appendSegment(out, 0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
        // Exif data may hold FF bytes; the walk must skip them by the segment length.
        appendSegment(out, 0xE1, QByteArray("Exif\0\0\xFF\xC0\xFF\xD8\xFF\xC2", 12));
    }
    appendSegment(out, 0xDB, QByteArray(65, '\x01'));
    QByteArray frame("\x08", 1);
    appendBigEndian(frame, height, 2);
    appendBigEndian(frame, width, 2);
    frame.append("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    appendSegment(out, frameCode, frame);
    appendSegment(out, 0xDA, QByteArray("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10));
    out.append(QByteArray(32, '\x55')); // entropy-coded data
    out.append("\xFF\xD9", 2);
    return out;
}

QByteArray solidGif(quint16 width, quint16 height)
{
    QByteArray out("GIF89a");
    appendLittleEndian(out, width, 2);
    appendLittleEndian(out, height, 2);
    out.append("\x80\x00\x00", 3);             // a global table of two colours
    out.append("\x33\x66\x99\xFF\xFF\xFF", 6); // colour 0 and colour 1
    out.append(',');
    appendLittleEndian(out, 0, 2); // left
    appendLittleEndian(out, 0, 2); // top
    appendLittleEndian(out, width, 2);
    appendLittleEndian(out, height, 2);
    out.append('\0');   // no local table, not interlaced
    out.append('\x02'); // minimum code size: clear is 4, end is 5, codes are 3 bits
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](quint32 value) {
        bits |= value << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < int(width) * int(height); ++i) {
        code(4);
        code(0);
    }
    code(5);
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0'); // end of the picture data
    out.append(';');
    return out;
}

QByteArray png(quint32 width, quint32 height)
{
    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    appendBigEndian(out, 13, 4);
    out.append("IHDR");
    appendBigEndian(out, width, 4);
    appendBigEndian(out, height, 4);
    out.append("\x08\x06\x00\x00\x00", 5);
    appendBigEndian(out, 0, 4); // checksum, not checked by the header reader
    return out;
}

QList<QPair<QString, QByteArray>> all()
{
    return {
        {QStringLiteral("gif-320x200.gif"), gif(320, 200)},
        {QStringLiteral("bmp-640x480.bmp"), bmp(640, 480)},
        {QStringLiteral("bmp-640x480-topdown.bmp"), bmp(640, -480)},
        {QStringLiteral("bmp-core.bmp"), bmpCore(64, 32)},
        {QStringLiteral("jpeg-baseline.jpg"), jpeg(800, 600)},
        {QStringLiteral("jpeg-progressive.jpg"), jpeg(1024, 768, 0xC2)},
        {QStringLiteral("jpeg-preamble.jpg"), QByteArray("junk\xFF\xD8 more junk") + jpeg(12, 34)},
        {QStringLiteral("png.png"), png(16, 8)},
        {QStringLiteral("text.txt"), QByteArray("<html><body>no picture</body></html>\n")},
        {QStringLiteral("short.bin"), QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08", 7)},
    };
}

} // namespace ImageFixtures
