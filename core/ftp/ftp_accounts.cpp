#include "core/ftp/ftp_accounts.h"

#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tagomat::FtpAccountsFile {

Reading parse(const QByteArray& bytes)
{
    Reading reading;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : std::as_const(lines)) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QStringList parts = QString::fromUtf8(line).split(QLatin1Char('|'));
        if (parts.size() < 5)
            break;
        FtpAccount account;
        account.name = parts[0];
        account.server = parts[1];
        account.port = parts[2];
        account.user = parts[3];
        account.password = parts[4];
        if (!account.password.isEmpty())
            reading.hadPasswords = true;
        reading.accounts.append(account);
    }
    return reading;
}

QByteArray format(const QList<FtpAccount>& accounts)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < accounts.size() && i < MaxWritten; ++i) {
        const FtpAccount& a = accounts[i];
        if (a.name.isEmpty())
            break;
        const QString line = a.name + QLatin1Char('|') + a.server + QLatin1Char('|') + a.port +
                             QLatin1Char('|') + a.user + QLatin1Char('|');
        bytes += line.toUtf8() + "\r\n";
    }
    return bytes;
}

bool fitsField(const QString& text)
{
    return !text.contains(QLatin1Char('|')) && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QLatin1Char('\r'));
}

QString path()
{
    return ProgramFolder::path() + QLatin1Char('/') + QLatin1String(FileName);
}

Reading read(const QString& path)
{
    const OwnFileRead file = readOwnFile(path, 4 * 1024 * 1024);
    return file.ok() ? parse(file.bytes) : Reading{};
}

bool write(const QString& path, const QList<FtpAccount>& accounts)
{
    // A new file is readable by its owner alone; the writer keeps the permissions of
    // a file it replaces.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteOptions options;
    options.newFileMode = 0600;
    return writeFile(path, format(accounts), options).ok();
}

} // namespace Tagomat::FtpAccountsFile
