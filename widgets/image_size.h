#pragma once

#include <optional>

#include <QSize>
#include <QString>

namespace Tagomat {

// The pixel size of a picture file as the image dialogs write it: from the file's header for
// GIF, BMP and JPEG, otherwise from Qt's picture loader (PNG, WebP and whatever else it can
// show). nullopt when the file cannot be read or neither gives a size.
std::optional<QSize> imageFileSize(const QString& fileName);

} // namespace Tagomat
