/*
 * Takes a file's identity with lstat, so a link is never followed, and removeIfSame compares a
 * fresh identity with the recorded one before unlinking; a missing path or one that is not a
 * regular file yields the default, invalid identity.
 */
#include "core/files/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace Tagomat {

namespace {

FileIdentity identityOf(const QByteArray& native)
{
    FileIdentity identity;
    struct stat st
    {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return identity;
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.size = qint64(st.st_size);
    // Seconds scaled to nanoseconds plus the nanosecond part, so 2 s and 5 ns give 2000000005.
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return identity;
}

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    return identityOf(QFile::encodeName(path));
}

bool removeIfSame(const QString& path, const FileIdentity& identity)
{
    const QByteArray native = QFile::encodeName(path);
    // An invalid recorded identity stops the chain first, so nothing is unlinked for it.
    return identity.valid() && identityOf(native) == identity && ::unlink(native.constData()) == 0;
}

} // namespace Tagomat
