#pragma once

#include "core/files/file_identity.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Tagomat {

// The working copies each running program has made, one ledger file per process in a
// folder of the user's cache. A program that ended without closing its documents (a
// crash, a power cut) leaves its ledger behind; the next program to start removes the
// copies of every ledger whose process is gone, and the ledger with them.
// Each record holds the copy's path (any name the file system allows, a newline
// included) and the identity of the file as written; a copy is removed only while it is
// still that file, so a name that has come to stand for another file keeps it.
class WorkingCopyLedger
{
public:
    struct Entry
    {
        QString path;
        FileIdentity identity; // invalid while the copy is about to be written
    };

    explicit WorkingCopyLedger(const QString& folder = defaultFolder());

    static QString defaultFolder();

    // Records the working copies this process has now (none removes its ledger).
    void record(const QList<Entry>& copies) const;

    // Removes the copies recorded by processes that no longer run, and their ledgers;
    // returns the copies removed. Lists of the earlier one-path-per-line form hold no
    // identity: they are removed, and none of the files they name.
    QStringList cleanStale() const;

    QString folder() const { return m_folder; }

    // The bytes of a ledger, and back; parse stops at the first damaged record.
    static QByteArray serialise(const QList<Entry>& copies);
    static QList<Entry> parse(const QByteArray& bytes);

private:
    QString ledgerOf(qint64 pid) const;

    QString m_folder;
};

} // namespace Tagomat
