#pragma once

#include <QString>

namespace Tagomat {

// What tells one file from another that later takes its name: the device and inode,
// the size and the time of the last change. Files the program made are removed only
// while their identity is still the one recorded when they were written.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    // False for a file that was not there, or not a regular file, when it was taken.
    bool valid() const { return size >= 0 && inode != 0; }
    bool operator==(const FileIdentity&) const = default;

    // The regular file at path itself (a link is not followed); invalid otherwise.
    static FileIdentity of(const QString& path);
};

// Removes the file at path only when it is still the regular file identified (never
// through a link); true when it was removed.
bool removeIfSame(const QString& path, const FileIdentity& identity);

} // namespace Tagomat
