#pragma once

#include "core/ftp/ftp_listing.h"
#include "core/ftp/ftp_paths.h"
#include "core/ftp/server_edit.h"

#include <atomic>
#include <functional>
#include <memory>

#include <QList>
#include <QString>

namespace Tagomat {

// How to reach and log in to a server.
struct FtpLogin
{
    QString server; // the server box: "name", "ftps://name", "sftp://name", each with ":port"
    QString user;
    QString password;
    bool passive = true;
    QString proxy; // empty: direct access
    // Giving up on a server that does not answer (connecting and logging in), and on a
    // transfer that moved no byte for this long.
    int connectTimeoutSeconds = 20;
    int stallTimeoutSeconds = 30;
    // FTPS: the public key ("sha256//…") of a certificate the user accepted although the
    // system does not trust it. SFTP: the host key (base64) the user accepted although it
    // is not in known_hosts; it is then added there.
    QString acceptedCertificateKey;
    QString acceptedHostKey;
    // SFTP: the known hosts file; empty: ~/.ssh/known_hosts.
    QString knownHostsFile;
};

// How a call of the session ended.
struct FtpResult
{
    enum class Status
    {
        Ok,
        Failed,
        Cancelled,
        UntrustedCertificate, // FTPS: certificateKey holds what the user may accept
        UnknownHostKey        // SFTP: hostKey holds what the user may accept
    };
    Status status = Status::Failed;
    int code = 0;         // the transfer library's error number, 0 when it did not fail
    QString error;        // what went wrong, for the user
    int responseCode = 0; // the server's last response code (FTP)
    QString responseText; // and its text
    QString certificateKey;
    QString hostKey;
    // The server refused to change into the folder of the call (it is gone, or closed).
    bool folderRefused = false;

    bool ok() const { return status == Status::Ok; }
};

// An FTP, FTPS or SFTP connection over libcurl. Every call blocks until it is done, so it
// is made from a task of the task service, one call at a time; a call stops soon after the
// flag given to setStopFlag is set.
class FtpSession
{
public:
    // How far a transfer got; total is -1 when unknown.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    FtpSession();
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Logs in and learns the folder the server puts the user in.
    FtpResult connect(const FtpLogin& login);
    void disconnect();
    bool isConnected() const;
    // The absolute remote folder after login ("/" for most FTP servers).
    QString loginFolder() const;
    const FtpAddress& address() const;

    // Changes to an absolute remote folder (fails when there is none).
    FtpResult changeFolder(const QString& folder);
    // Lists an absolute remote folder: MLSD where the server has it, else LIST.
    FtpResult list(const QString& folder, QList<RemoteEntry>* entries);
    // Downloads an absolute remote file to localPath: into a temporary file beside it,
    // renamed to localPath only when complete (an existing file is replaced and its
    // permissions kept; a new one gets 0666 less the umask); a failed or cancelled download
    // leaves nothing. A path without a file name ("/") fails without a transfer.
    FtpResult get(const QString& remotePath, const QString& localPath, bool binary,
                  const Progress& progress = {});
    // Uploads localPath as an absolute remote file.
    FtpResult put(const QString& localPath, const QString& remotePath, bool binary,
                  const Progress& progress = {});

    // Whether an absolute remote file is there, with its size and modification time; a
    // missing file is no failure (stamp->exists is false).
    FtpResult stat(const QString& remotePath, RemoteStamp* stamp);
    // Renames an absolute remote file to another absolute path in the same server.
    FtpResult rename(const QString& fromPath, const QString& toPath);
    // Deletes an absolute remote file.
    FtpResult remove(const QString& remotePath);

    // The calls made from now on stop soon after this flag is set (the task's cancel
    // flag, set before each call from the task that makes it) and end Cancelled.
    void setStopFlag(const std::atomic<bool>* flag);
    const std::atomic<bool>* stopFlag() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// What a libcurl result code (a CURLcode) means to the user, for every transfer of the
// program.
QString describeTransferError(int curlCode);

} // namespace Tagomat
