#include "ftp/server_edit_transfer.h"

#include "core/documents/file_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace Tagomat::ServerEditTransfer {

FtpResult download(FtpSession& session, const QString& folder, const QString& name,
                   const QString& localPath, RemoteStamp* stamp)
{
    const QString remote = FtpPaths::join(folder, name);
    FtpResult result = session.stat(remote, stamp);
    if (!result.ok())
        return result;
    return session.get(remote, localPath, true);
}

FtpResult fetchChangeList(FtpSession& session, const QString& folder, const QString& workFolder,
                          QString* text, bool* present)
{
    text->clear();
    *present = false;
    const QString local = workFolder + QLatin1Char('/') + QLatin1String(ServerEdit::ChangeListName);
    const FtpResult result =
        session.get(FtpPaths::join(folder, QLatin1String(ServerEdit::ChangeListName)), local, true);
    if (!result.ok())
        return result;
    QFile file(local);
    if (file.open(QIODevice::ReadOnly)) {
        *text = ServerEdit::changeListText(file.read(4 * 1024 * 1024));
        *present = true;
    }
    file.close();
    QFile::remove(local);
    return result;
}

namespace {

// Sends localPath to folder/name through a temporary name renamed over it.
FtpResult putReplacing(FtpSession& session, const QString& folder, const QString& name,
                       const QString& localPath)
{
    const QString target = FtpPaths::join(folder, name);
    const QString token = QStringLiteral("%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString temporary = FtpPaths::join(folder, ServerEdit::uploadName(name, token));
    FtpResult result = session.put(localPath, temporary, true);
    if (!result.ok()) {
        session.remove(temporary); // what arrived of it, if the server is still there
        return result;
    }
    result = session.rename(temporary, target);
    if (result.ok())
        return result;
    // SFTP servers refuse a rename onto an existing file: the page is removed first.
    RemoteStamp there;
    if (session.stat(target, &there).ok() && there.exists && session.remove(target).ok()) {
        result = session.rename(temporary, target);
        if (result.ok())
            return result;
    }
    // A server without renames: the page is written directly.
    session.remove(temporary);
    return session.put(localPath, target, true);
}

} // namespace

SaveOutcome save(FtpSession& session, const QString& folder, const QString& name,
                 const QString& localPath, const RemoteStamp& opened, bool overwriteChanged,
                 const QString& workFolder, const QDateTime& when)
{
    SaveOutcome outcome;
    const QString target = FtpPaths::join(folder, name);
    outcome.result = session.stat(target, &outcome.stamp);
    if (!outcome.result.ok())
        return outcome;
    if (!overwriteChanged && ServerEdit::changedOnServer(opened, outcome.stamp)) {
        outcome.status = SaveOutcome::Status::Conflict;
        return outcome;
    }
    outcome.result = putReplacing(session, folder, name, localPath);
    if (!outcome.result.ok())
        return outcome;
    outcome.status = SaveOutcome::Status::Saved;
    session.stat(target, &outcome.stamp);

    // The change list: a failure here leaves the saved page as it is.
    bool present = false;
    fetchChangeList(session, folder, workFolder, &outcome.changeList, &present);
    const std::optional<QString> updated =
        ServerEdit::updateChangeList(outcome.changeList, name, when);
    if (!updated)
        return outcome;
    const QString local = workFolder + QStringLiteral("/sez_hs_tmp.dat");
    if (!writeFile(local, ServerEdit::changeListBytes(*updated)).ok())
        return outcome;
    if (putReplacing(session, folder, QLatin1String(ServerEdit::ChangeListName), local).ok()) {
        outcome.changeListSent = true;
        outcome.changeList = *updated;
    }
    return outcome;
}

} // namespace Tagomat::ServerEditTransfer
