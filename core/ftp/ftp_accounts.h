#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

namespace Tagomat {

// One FTP account as the accounts file keeps it.
struct FtpAccount
{
    QString name;   // chosen by the user; empty: a free slot
    QString server; // "name", "ftps://name" or "sftp://name", optionally ":port"
    QString port = QStringLiteral("21");
    QString user;
    QString password; // kept in the keyring, never written to the file

    bool operator==(const FtpAccount&) const = default;
};

// The accounts file "mf_tgm.dta": one account a line, "name|server|port|user|password",
// lines ended by CR LF, UTF-8 text (an older file in windows-1250 is read as such).
namespace FtpAccountsFile {

inline constexpr char FileName[] = "mf_tgm.dta";
// At most this many accounts are written.
inline constexpr int MaxWritten = 1001;

struct Reading
{
    QList<FtpAccount> accounts;
    // True when a line carried a password: the caller moves it to the keyring and writes
    // the file again without it.
    bool hadPasswords = false;
};

// Reads whole lines split at "|" (a comma or a quote is an ordinary character). The
// first line with fewer than five parts ends the reading; what was read before stays.
// An empty last line (after the final CR LF) is no record. Bytes that are not valid UTF-8
// are an older file's windows-1250.
Reading parse(const QByteArray& bytes);

// The file's text for the accounts in order, up to the first one with an empty name and
// at most MaxWritten; the password field is empty but for the accounts named in
// keptPasswords (passwords of an older file that the keyring has not yet taken).
QByteArray format(const QList<FtpAccount>& accounts, const QSet<QString>& keptPasswords = {});

// True when the text can be stored in a field: no "|" and no line break.
bool fitsField(const QString& text);

// The accounts file of the program folder.
QString path();
// Reads a file (a missing or unreadable one reads as no account; only a regular file
// of at most 4 MB is read).
Reading read(const QString& path);
// Writes the file through the program's writer; a new file is made readable by its owner
// only. False when it could not be written.
bool write(const QString& path, const QList<FtpAccount>& accounts,
           const QSet<QString>& keptPasswords = {});

} // namespace FtpAccountsFile

} // namespace Tagomat
