/*
 * Converts the FTP accounts file between bytes and account lists, and locates, reads and writes
 * it. read() takes at most 4 MB through readOwnFile and hands the bytes to parse(), which decodes
 * UTF-8 with a windows-1250 fallback and splits each line at "|". write() creates the folder and
 * passes format()'s CR LF text to writeFile, giving a new file mode 0600. A password reaches the
 * file only for names in keptPasswords, and parse() reports any password it found so the caller
 * can move it out.
 */
#include "core/ftp/ftp_accounts.h"

#include "core/documents/file_writer.h"
#include "core/documents/text_codec.h"
#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace Tagomat::FtpAccountsFile {

Reading parse(const QByteArray& bytes)
{
    Reading reading;
    // A file of an older version is 8-bit text in the Czech code page: read as UTF-8 its
    // names would be damaged, and written so by the next save.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Any invalid UTF-8 sequence switches the whole file to windows-1250, so a file mixing both
    // encodings is read entirely as the older one.
    if (utf8.hasError())
        text = fromWindows1250(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString line : std::as_const(lines)) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList parts = line.split(QLatin1Char('|'));
        // Parts beyond the fifth are ignored; a short line such as "a|b|c|d" stops the loop, so
        // any valid lines after it are not read.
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

QByteArray format(const QList<FtpAccount>& accounts, const QSet<QString>& keptPasswords)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < accounts.size() && i < MaxWritten; ++i) {
        const FtpAccount& a = accounts[i];
        // An empty name ends the output, so accounts after it are not written even when they are
        // named.
        if (a.name.isEmpty())
            break;
        const QString line = a.name + QLatin1Char('|') + a.server + QLatin1Char('|') + a.port +
                             QLatin1Char('|') + a.user + QLatin1Char('|') +
                             (keptPasswords.contains(a.name) ? a.password : QString());
        // Always written as UTF-8 whatever encoding was read, so saving converts an older
        // windows-1250 file.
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

bool write(const QString& path, const QList<FtpAccount>& accounts,
           const QSet<QString>& keptPasswords)
{
    // A new file is readable by its owner alone; the writer keeps the permissions of
    // a file it replaces.
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteOptions options;
    options.newFileMode = 0600;
    return writeFile(path, format(accounts, keptPasswords), options).ok();
}

} // namespace Tagomat::FtpAccountsFile
