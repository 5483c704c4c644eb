#include "core/fragments/image_header_reader.h"

#include <limits>

#include <QFile>
#include <QFileInfo>

namespace Tagomat {

namespace {

// All reads take the bytes as unsigned; the caller has checked that p + 1 (p + 3) is inside.
quint32 byteAt(QByteArrayView b, qsizetype p)
{
    return static_cast<uchar>(b[p]);
}

quint32 littleEndian16(QByteArrayView b, qsizetype p)
{
    return byteAt(b, p) | byteAt(b, p + 1) << 8;
}

quint32 littleEndian32(QByteArrayView b, qsizetype p)
{
    return littleEndian16(b, p) | littleEndian16(b, p + 2) << 16;
}

quint32 bigEndian16(QByteArrayView b, qsizetype p)
{
    return byteAt(b, p) << 8 | byteAt(b, p + 1);
}

// GIF: the logical screen's width and height follow the six-byte signature.
ImageHeader readGif(QByteArrayView b)
{
    if (b.size() < 10)
        return {};
    return {ImageKind::Gif, littleEndian16(b, 6), littleEndian16(b, 8)};
}

// BMP: the bitmap information header starts at 14 with its own length. The old 12-byte
// header holds 16-bit width and height; every later one holds signed 32-bit fields, where
// a negative height marks rows stored top-down.
ImageHeader readBmp(QByteArrayView b)
{
    constexpr quint32 CoreHeaderLength = 12;
    if (b.size() < 18)
        return {};
    if (littleEndian32(b, 14) == CoreHeaderLength) {
        if (b.size() < 22)
            return {};
        return {ImageKind::Bmp, littleEndian16(b, 18), littleEndian16(b, 20)};
    }
    if (b.size() < 26)
        return {};
    const auto width = static_cast<qint32>(littleEndian32(b, 18));
    const auto height = static_cast<qint32>(littleEndian32(b, 22));
    if (width < 0 || height == std::numeric_limits<qint32>::min())
        return {}; // not a valid bitmap
    return {ImageKind::Bmp, static_cast<quint32>(width),
            static_cast<quint32>(height < 0 ? -height : height)};
}

// JPEG: find the start of image (FF D8 FF) anywhere before the last ten bytes, then walk the
// markers from there until a frame header C0 to C3 (baseline, extended, progressive,
// lossless). Segment lengths are unsigned, so every step moves forward and the walk ends.
ImageHeader readJpeg(QByteArrayView b)
{
    const qsizetype end = b.size() - 10; // nothing is looked for from here on
    qsizetype start = 0;
    while (start < end && !(byteAt(b, start) == 0xFF && byteAt(b, start + 1) == 0xD8 &&
                            byteAt(b, start + 2) == 0xFF))
        ++start;
    if (start >= end)
        return {};
    qsizetype a = start + 2; // the FF of the first marker after the start of image
    while (a < end) {
        if (byteAt(b, a) == 0xFF && byteAt(b, a + 1) != 0xFF) {
            const quint32 code = byteAt(b, a + 1);
            if (code >= 0xC0 && code <= 0xC3)
                return {ImageKind::Jpeg, bigEndian16(b, a + 7), bigEndian16(b, a + 5)};
            // Onto the segment's last byte; the next step moves onto the following marker.
            a += 1 + bigEndian16(b, a + 2);
        } else {
            ++a;
        }
    }
    return {};
}

} // namespace

ImageHeader ImageHeaderReader::readImageInfo(QByteArrayView bytes)
{
    if (bytes.startsWith("GIF"))
        return readGif(bytes);
    if (bytes.startsWith("BM"))
        return readBmp(bytes);
    return readJpeg(bytes);
}

std::optional<ImageHeader> ImageHeaderReader::readImageFile(const QString& fileName)
{
    // Only regular files: a pipe or a device could block or never end.
    if (!QFileInfo(fileName).isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size > 0) {
        // A mapped file is read in place, however big it is.
        if (uchar* mapped = file.map(0, size)) {
            const ImageHeader header =
                readImageInfo(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
            file.unmap(mapped);
            return header;
        }
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return readImageInfo(bytes);
}

std::optional<QSize> ImageHeaderReader::pixelSize(const QString& fileName,
                                                  const PictureSizeLoader& loader)
{
    const std::optional<ImageHeader> header = readImageFile(fileName);
    if (!header)
        return std::nullopt;
    if (header->recognised())
        return QSize(static_cast<int>(header->width), static_cast<int>(header->height));
    if (!loader)
        return std::nullopt;
    const std::optional<QSize> loaded = loader(fileName);
    if (loaded && loaded->width() > 0 && loaded->height() > 0)
        return loaded;
    return std::nullopt;
}

} // namespace Tagomat
