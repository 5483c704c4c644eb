#pragma once

#include <sys/stat.h>

#include <QFile>
#include <QString>

// Files that are no regular files, for tests of reads that must refuse them
// without blocking: a link to /dev/zero (endless) and a FIFO (blocks on open).
namespace SpecialFiles {

enum Kind
{
    LinkToDevZero,
    Fifo
};

// Makes `path` stand for the special file; false when the system cannot.
inline bool make(Kind kind, const QString& path)
{
    switch (kind) {
    case LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Fifo:
        break;
    }
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace SpecialFiles
