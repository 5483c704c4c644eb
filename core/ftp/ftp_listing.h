#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Tagomat {

// One entry of a remote folder; a folder has no size (-1).
struct RemoteEntry
{
    QString name;
    bool isDirectory = false;
    qint64 size = -1; // -1: not given

    bool operator==(const RemoteEntry&) const = default;
};

namespace FtpListing {

// A machine listing (MLSD): "fact=value;…; name" a line. The folder itself and its
// parent ("cdir", "pdir") are no entries.
QList<RemoteEntry> parseMachineListing(const QByteArray& bytes);

// A LIST answer in the common Unix form ("drwxr-xr-x 2 u g 4096 Jan 1 12:00 name", also
// what SFTP gives) or the Windows form ("01-02-23 10:30AM <DIR> name"). Lines of neither
// form ("total 12") and the entries "." and ".." are left out; a link shows its own name.
QList<RemoteEntry> parseList(const QByteArray& bytes);

} // namespace FtpListing

} // namespace Tagomat
