#pragma once

#include <QByteArray>
#include <QString>

namespace Tagomat {

// Size limits of the files the program reads for itself, by kind.
inline constexpr qint64 MaxHotKeyFileBytes = 64 * 1024;
inline constexpr qint64 MaxHelpPageBytes = 2 * 1024 * 1024;
inline constexpr qint64 MaxHelpPictureBytes = 8 * 1024 * 1024;
inline constexpr qint64 MaxIconFileBytes = 1024 * 1024;

// The result of reading one of the program's own files.
struct OwnFileRead
{
    enum Status
    {
        Ok,
        Missing,    // no such file
        NotRegular, // a folder, device, pipe or socket (also behind a link)
        TooLarge,   // larger than the limit of its kind
        Unreadable  // it could not be opened or read
    };
    Status status = Missing;
    QByteArray bytes; // the whole file when status is Ok

    bool ok() const { return status == Ok; }
};

// Reads a file the program keeps for itself (hot keys, help pages, lists): only a
// regular file, and only up to maxBytes, so that a link to a device, a pipe or a
// huge file can neither block the program nor fill its memory. A file that grows
// while it is read is cut at maxBytes + 1 and refused as too large.
OwnFileRead readOwnFile(const QString& path, qint64 maxBytes);

// Tells whether readOwnFile would accept the file, without reading it: for files
// that a library opens itself (pictures, icons).
OwnFileRead::Status checkOwnFile(const QString& path, qint64 maxBytes);

} // namespace Tagomat
