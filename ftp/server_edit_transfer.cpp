#include "ftp/server_edit_transfer.h"

#include "core/documents/file_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

namespace Tagomat::ServerEditTransfer {

namespace {

// The temporary names this program is writing now (on any worker thread): never taken
// for what a broken upload left.
QMutex g_uploadsLock;
QSet<QString> g_uploads;

class UploadInFlight
{
public:
    explicit UploadInFlight(const QString& path) : m_path(path)
    {
        const QMutexLocker lock(&g_uploadsLock);
        g_uploads.insert(m_path);
    }
    ~UploadInFlight()
    {
        const QMutexLocker lock(&g_uploadsLock);
        g_uploads.remove(m_path);
    }
    UploadInFlight(const UploadInFlight&) = delete;
    UploadInFlight& operator=(const UploadInFlight&) = delete;

private:
    QString m_path;
};

bool isInFlight(const QString& path)
{
    const QMutexLocker lock(&g_uploadsLock);
    return g_uploads.contains(path);
}

// The calls made while it lives run to their end even when the task is asked to stop: a
// step that must not be left half done, or the clearing up after a stop.
class WithoutStop
{
public:
    explicit WithoutStop(FtpSession& session) : m_session(session), m_flag(session.stopFlag())
    {
        m_session.setStopFlag(nullptr);
    }
    ~WithoutStop() { m_session.setStopFlag(m_flag); }
    WithoutStop(const WithoutStop&) = delete;
    WithoutStop& operator=(const WithoutStop&) = delete;

    bool stopRequested() const { return m_flag && m_flag->load(); }

private:
    FtpSession& m_session;
    const std::atomic<bool>* m_flag;
};

FtpResult cancelled(FtpResult result)
{
    result.status = FtpResult::Status::Cancelled;
    return result;
}

// Sends localPath to folder/name through a temporary name renamed over it. Stopped before
// the rename, the temporary file is deleted and the page is left as it was.
FtpResult putReplacing(FtpSession& session, const QString& folder, const QString& name,
                       const QString& localPath, const FtpSession::Progress& progress)
{
    const QString target = FtpPaths::join(folder, name);
    const QString token = QStringLiteral("%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString temporary = FtpPaths::join(folder, ServerEdit::uploadName(name, token));
    const UploadInFlight inFlight(temporary);
    FtpResult result = session.put(localPath, temporary, true, progress);
    if (!result.ok()) {
        const WithoutStop clearing(session);
        session.remove(temporary); // what arrived of it, if the server is still there
        return result;
    }
    result = session.rename(temporary, target);
    if (result.ok())
        return result;
    WithoutStop whole(session);
    if (result.status == FtpResult::Status::Cancelled) {
        session.remove(temporary);
        return result;
    }
    // SFTP servers refuse a rename onto an existing file: the page is removed first, and
    // from then on the page is put back whatever happens.
    RemoteStamp there;
    if (session.stat(target, &there).ok() && there.exists && session.remove(target).ok()) {
        result = session.rename(temporary, target);
        if (result.ok())
            return result;
    } else if (whole.stopRequested()) {
        session.remove(temporary);
        return cancelled(result);
    }
    // A server without renames: the page is written directly, to its end (a write stopped
    // halfway would leave a truncated page).
    session.remove(temporary);
    return session.put(localPath, target, true, progress);
}

} // namespace

FtpResult download(FtpSession& session, const QString& folder, const QString& name,
                   const QString& localPath, RemoteStamp* stamp,
                   const FtpSession::Progress& progress)
{
    const QString remote = FtpPaths::join(folder, name);
    FtpResult result = session.stat(remote, stamp);
    if (!result.ok())
        return result;
    return session.get(remote, localPath, true, progress);
}

FtpResult listFolder(FtpSession& session, const QString& folder, QList<RemoteEntry>* entries)
{
    FtpResult result = session.list(folder, entries);
    if (!result.ok())
        return result;
    entries->removeIf([&session, &folder](const RemoteEntry& entry) {
        if (entry.isDirectory || !ServerEdit::isUploadLeftover(entry.name))
            return false;
        const QString path = FtpPaths::join(folder, entry.name);
        return !isInFlight(path) && session.remove(path).ok();
    });
    return result;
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

SaveOutcome save(FtpSession& session, const QString& folder, const QString& name,
                 const QString& localPath, const RemoteStamp& opened, bool overwriteChanged,
                 const QString& workFolder, const QDateTime& when,
                 const FtpSession::Progress& progress)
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
    outcome.result = putReplacing(session, folder, name, localPath, progress);
    if (!outcome.result.ok())
        return outcome;
    outcome.status = SaveOutcome::Status::Saved;
    {
        // The page as saved, for the conflict check of the next save.
        const WithoutStop quick(session);
        session.stat(target, &outcome.stamp);
    }

    // The change list: a failure here leaves the saved page as it is. A list that is there
    // but cannot be read is not replaced by a new one.
    RemoteStamp listStamp;
    if (!session.stat(FtpPaths::join(folder, QLatin1String(ServerEdit::ChangeListName)), &listStamp)
             .ok())
        return outcome;
    bool present = false;
    if (listStamp.exists &&
        (!fetchChangeList(session, folder, workFolder, &outcome.changeList, &present).ok() ||
         !present))
        return outcome;
    const std::optional<QString> updated =
        ServerEdit::updateChangeList(outcome.changeList, name, when);
    if (!updated)
        return outcome;
    const QString local = workFolder + QStringLiteral("/sez_hs_tmp.dat");
    if (!writeFile(local, ServerEdit::changeListBytes(*updated)).ok())
        return outcome;
    if (putReplacing(session, folder, QLatin1String(ServerEdit::ChangeListName), local, {}).ok()) {
        outcome.changeListSent = true;
        outcome.changeList = *updated;
    }
    return outcome;
}

} // namespace Tagomat::ServerEditTransfer
