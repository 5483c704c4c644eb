#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace Tagomat {

// Where a server box points: the protocol by its prefix, the host and the port.
struct FtpAddress
{
    enum class Protocol
    {
        Ftp,  // a plain name
        Ftps, // "ftps://name": FTP with explicit TLS
        Sftp  // "sftp://name": file transfer over SSH
    };
    Protocol protocol = Protocol::Ftp;
    QString host;
    int port = 21; // from "name:port", else the protocol's own

    bool operator==(const FtpAddress&) const = default;
};

namespace FtpPaths {

// Reads the text of the server box. Empty (no host) when the text names none or its port
// is not a number from 1 to 65535.
std::optional<FtpAddress> parseAddress(const QString& serverText);

// The URL of an absolute remote path ("/" for the top; a folder ends in "/"): segments
// percent-encoded as UTF-8; for FTP the path is marked absolute ("/%2F…"), so it is not
// taken from the login folder.
QByteArray url(const FtpAddress& address, const QString& absolutePath, bool folder);

// The remote folder a tree node stands for, from its text: the text without the leading
// server name, "/" when nothing is left.
QString folderOfNode(const QString& nodeText, const QString& serverName);

// A node text split at its last "/": the part up to and including it, and the name.
std::pair<QString, QString> splitAtLastSlash(const QString& nodeText);

// The file name an absolute remote path ends in; empty when the path names a folder by
// its form ("/", a path ending in "/", ".", "..").
QString fileName(const QString& absolutePath);

// A folder path and a name joined by one "/".
QString join(const QString& folder, const QString& name);

// The name a remote entry may take in a local folder: the name itself when it is a plain
// name; empty when it is no plain name ("", ".", "..", a "/" or "\", a NUL), so that a
// name from a server never writes outside the chosen folder.
QString plainLocalName(const QString& remoteName);

} // namespace FtpPaths

} // namespace Tagomat
