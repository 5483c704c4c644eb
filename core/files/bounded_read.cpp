#include "core/files/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace Tagomat {

OwnFileRead::Status checkOwnFile(const QString& path, qint64 maxBytes)
{
    // stat follows links: a link to /dev/zero is a device, not a file.
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? OwnFileRead::Missing : OwnFileRead::Unreadable;
    if (!S_ISREG(st.st_mode))
        return OwnFileRead::NotRegular;
    if (st.st_size > maxBytes)
        return OwnFileRead::TooLarge;
    return OwnFileRead::Ok;
}

OwnFileRead readOwnFile(const QString& path, qint64 maxBytes)
{
    OwnFileRead result;
    result.status = checkOwnFile(path, maxBytes);
    if (result.status != OwnFileRead::Ok)
        return result;
    // Opened without waiting, and checked again once open: between the check and the
    // open the name may have come to stand for a pipe or a device.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? OwnFileRead::Missing : OwnFileRead::Unreadable;
        return result;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = OwnFileRead::NotRegular;
        return result;
    }
    // Reading one byte past the limit tells a file that has grown too large.
    QByteArray bytes(qsizetype(std::min<qint64>(st.st_size, maxBytes) + 1), Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                break;
            bytes.resize(std::min<qsizetype>(got * 2, qsizetype(maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            result.status = OwnFileRead::Unreadable;
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        result.status = OwnFileRead::TooLarge;
        return result;
    }
    bytes.truncate(got);
    result.bytes = std::move(bytes);
    return result;
}

} // namespace Tagomat
