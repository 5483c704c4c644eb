#include "dialogs/image_size.h"

#include "core/fragments/image_header_reader.h"

#include <QImage>
#include <QImageReader>

namespace Tagomat {

namespace {

std::optional<QSize> loadedPictureSize(const QString& fileName)
{
    // Most formats tell their size without decoding; the others are decoded once.
    const QSize announced = QImageReader(fileName).size();
    if (announced.isValid())
        return announced;
    const QImage picture = QImageReader(fileName).read();
    if (picture.isNull())
        return std::nullopt;
    return picture.size();
}

} // namespace

std::optional<QSize> imageFileSize(const QString& fileName)
{
    return ImageHeaderReader::pixelSize(fileName, loadedPictureSize);
}

} // namespace Tagomat
