#pragma once

#include <functional>
#include <optional>

#include <QByteArrayView>
#include <QSize>
#include <QString>

namespace Tagomat {

// The kinds of picture whose size the header reader knows.
enum class ImageKind
{
    None,
    Gif,
    Bmp,
    Jpeg
};

// What the header reader found in a picture's bytes. Width and height are never above
// 2147483647, so they always fit an int.
struct ImageHeader
{
    ImageKind kind = ImageKind::None;
    quint32 width = 0;
    quint32 height = 0;

    // The header named a kind and gave a usable size (neither side 0).
    bool recognised() const { return kind != ImageKind::None && width > 0 && height > 0; }
};

// Reads the pixel size of a GIF, BMP or JPEG picture from its header without decoding it.
// Any other bytes, and any header too short for the fields it needs, give kind None and 0 x 0.
class ImageHeaderReader
{
public:
    // Gives the size that the picture loader finds for a file, or nullopt if it cannot.
    using PictureSizeLoader = std::function<std::optional<QSize>(const QString& fileName)>;

    // Reads the header in bytes. Never reads outside them and always ends.
    static ImageHeader readImageInfo(QByteArrayView bytes);

    // Reads the header of a file; nullopt when it is not a regular file or cannot be read.
    static std::optional<ImageHeader> readImageFile(const QString& fileName);

    // The size to write for a picture file: the header's when it is recognised, otherwise the
    // size the picture loader gives (PNG, WebP and other kinds the header reader does not
    // know). nullopt when neither gives a size with both sides above 0.
    static std::optional<QSize> pixelSize(const QString& fileName, const PictureSizeLoader& loader);
};

} // namespace Tagomat
