/*
 * Converts server-box text and remote paths into the forms the FTP session uses. parseAddress()
 * yields an FtpAddress, which url() turns into a URL with an ASCII-compatible host and a
 * percent-encoded path. The other helpers split, join and check remote paths and tree node texts
 * as plain strings.
 */
#include "core/ftp/ftp_paths.h"

#include <QUrl>

namespace Tagomat::FtpPaths {

std::optional<FtpAddress> parseAddress(const QString& serverText)
{
    FtpAddress address;
    QString rest = serverText.trimmed();
    if (rest.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive)) {
        address.protocol = FtpAddress::Protocol::Ftps;
        // The prefix is matched without case and its seven characters are cut off; Ftps keeps the
        // default port 21.
        rest = rest.mid(7);
    } else if (rest.startsWith(QLatin1String("sftp://"), Qt::CaseInsensitive)) {
        address.protocol = FtpAddress::Protocol::Sftp;
        address.port = 22;
        rest = rest.mid(7);
    }
    while (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    // A port is taken only when the text holds exactly one colon, so "host:2121" gives port 2121
    // while "::1" is kept whole as the host.
    if (colon >= 0 && rest.indexOf(QLatin1Char(':')) == colon) {
        bool ok = false;
        const int port = rest.mid(colon + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return std::nullopt;
        address.port = port;
        rest.truncate(colon);
    }
    // A remaining slash, "@" or blank makes the text no host name, and it is refused.
    if (rest.isEmpty() || rest.contains(QLatin1Char('/')) || rest.contains(QLatin1Char('@')) ||
        rest.contains(QLatin1Char(' ')))
        return std::nullopt;
    address.host = rest;
    return address;
}

QByteArray url(const FtpAddress& address, const QString& absolutePath, bool folder)
{
    QByteArray text;
    switch (address.protocol) {
    case FtpAddress::Protocol::Ftp:
        text = "ftp://";
        break;
    case FtpAddress::Protocol::Ftps:
        text = "ftp://"; // explicit TLS on the FTP port, asked for by the session
        break;
    case FtpAddress::Protocol::Sftp:
        text = "sftp://";
        break;
    }
    // toAce gives the ASCII form of an international host name; when it returns empty, the host is
    // used unchanged as UTF-8.
    text += QUrl::toAce(address.host).isEmpty() ? address.host.toUtf8() : QUrl::toAce(address.host);
    text += ':' + QByteArray::number(address.port);
    text += address.protocol == FtpAddress::Protocol::Sftp ? "/" : "/%2F";
    const QStringList segments = absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i > 0)
            text += '/';
        text += QUrl::toPercentEncoding(segments[i]);
    }
    if (folder && !segments.isEmpty())
        text += '/';
    return text;
}

QString folderOfNode(const QString& nodeText, const QString& serverName)
{
    QString folder = nodeText;
    if (!serverName.isEmpty() && folder.startsWith(serverName))
        folder = folder.mid(serverName.size());
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

std::pair<QString, QString> splitAtLastSlash(const QString& nodeText)
{
    const qsizetype slash = nodeText.lastIndexOf(QLatin1Char('/'));
    // With no slash, lastIndexOf gives -1, so the first part is empty and the whole text is the
    // name.
    return {nodeText.left(slash + 1), nodeText.mid(slash + 1)};
}

QString fileName(const QString& absolutePath)
{
    const QString name = absolutePath.mid(absolutePath.lastIndexOf(QLatin1Char('/')) + 1);
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString plainLocalName(const QString& remoteName)
{
    if (remoteName.isEmpty() || remoteName == QLatin1String(".") ||
        remoteName == QLatin1String("..") || remoteName.contains(QLatin1Char('/')) ||
        remoteName.contains(QLatin1Char('\\')) || remoteName.contains(QChar(0)))
        return QString();
    return remoteName;
}

} // namespace Tagomat::FtpPaths
