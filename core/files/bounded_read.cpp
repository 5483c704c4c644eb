#include "core/files/bounded_read.h"

#include <QFile>
#include <QFileInfo>

namespace Tagomat {

OwnFileRead::Status checkOwnFile(const QString& path, qint64 maxBytes)
{
    // QFileInfo follows links: a link to /dev/zero is a device, not a file.
    const QFileInfo info(path);
    if (!info.exists())
        return OwnFileRead::Missing;
    if (!info.isFile())
        return OwnFileRead::NotRegular;
    if (info.size() > maxBytes)
        return OwnFileRead::TooLarge;
    return OwnFileRead::Ok;
}

OwnFileRead readOwnFile(const QString& path, qint64 maxBytes)
{
    OwnFileRead result;
    result.status = checkOwnFile(path, maxBytes);
    if (result.status != OwnFileRead::Ok)
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = OwnFileRead::Unreadable;
        return result;
    }
    // Between the check and the open the name may have come to stand for something
    // else: reading one byte past the limit tells a file that is too large.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = OwnFileRead::Unreadable;
        return result;
    }
    if (bytes.size() > maxBytes) {
        result.status = OwnFileRead::TooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

} // namespace Tagomat
