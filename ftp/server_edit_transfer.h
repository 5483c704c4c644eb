#pragma once

#include "core/ftp/server_edit.h"
#include "platform/ftp_session.h"

#include <QDateTime>
#include <QString>

namespace Tagomat {

// The server's side of editing a page in place: opening it, saving it back and keeping the
// folder's change list. Every function blocks (it runs as a task of the task service) and
// stops soon after the session's stop flag is set (its result is then Cancelled).
namespace ServerEditTransfer {

// Downloads folder/name to localPath and notes how the file looked (for the conflict check).
// A cancelled or broken download leaves no local file.
FtpResult download(FtpSession& session, const QString& folder, const QString& name,
                   const QString& localPath, RemoteStamp* stamp,
                   const FtpSession::Progress& progress = {});

// Lists a folder. What broken uploads left in it (names of exactly the form an upload is
// first written under, and not being written now by this program) is deleted on the way
// and left out of the entries.
FtpResult listFolder(FtpSession& session, const QString& folder, QList<RemoteEntry>* entries);

// The change list of a folder, fetched through workFolder/"sezn_hs.dat" (removed after
// reading). A folder without one gives an empty text and *present false; no failure.
FtpResult fetchChangeList(FtpSession& session, const QString& folder, const QString& workFolder,
                          QString* text, bool* present);

struct SaveOutcome
{
    enum class Status
    {
        Saved,
        Conflict, // the page changed on the server since it was opened; nothing was sent
        Failed    // result tells why (Cancelled when stopped); the page on the server is as
                  // it was
    };
    Status status = Status::Failed;
    FtpResult result;
    RemoteStamp stamp;           // the page on the server after the save, or the changed one
    bool changeListSent = false; // the change list was updated and sent
    QString changeList;          // the folder's change list as it now is
};

// Saves the file localPath as folder/name: first under a temporary name in that folder,
// then renamed over the page (a server that refuses renames gets the page written
// directly). Unless overwriteChanged, a page that changed since opened is not replaced.
// Then the change list of the folder gets its entry for name (written through
// workFolder/"sez_hs_tmp.dat"). Stopped before the rename, the temporary file is deleted
// and the page is the old one.
SaveOutcome save(FtpSession& session, const QString& folder, const QString& name,
                 const QString& localPath, const RemoteStamp& opened, bool overwriteChanged,
                 const QString& workFolder, const QDateTime& when,
                 const FtpSession::Progress& progress = {});

} // namespace ServerEditTransfer

} // namespace Tagomat
