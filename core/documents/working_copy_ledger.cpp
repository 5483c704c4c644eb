/*
 * Keeps one ledger file per process listing the working copies it made, each with the identity of
 * the file as written, and clears the ledgers of processes that have ended. record serialises the
 * current list under this process's id, or deletes the ledger when the list is empty. cleanStale
 * reads each foreign ledger, up to a size limit, and removes a recorded copy only when
 * removeIfSame finds it is still that file. serialise and parse are each other's inverse over the
 * same header and record layout.
 */
#include "core/documents/working_copy_ledger.h"

#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tagomat {

namespace {

// A ledger larger than this is refused by readOwnFile, so none of its copies are removed, but the
// ledger itself still is.
constexpr qint64 MaxLedgerBytes = 4 * 1024 * 1024;
// parse returns no entries at all for bytes that do not begin with exactly this line.
const QByteArray Header = "tagomat working copies 2\n";
const QString LedgerSuffix = QStringLiteral(".ledger");
// The earlier form: one path per line, nothing to prove a file is the one written.
const QString OldListSuffix = QStringLiteral(".list");

} // namespace

WorkingCopyLedger::WorkingCopyLedger(const QString& folder) : m_folder(folder) {}

QString WorkingCopyLedger::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/working-copies");
}

QString WorkingCopyLedger::ledgerOf(qint64 pid) const
{
    // For example, folder "/c" and pid 4711 give "/c/4711.ledger".
    return m_folder + QLatin1Char('/') + QString::number(pid) + LedgerSuffix;
}

// A record: "<device> <inode> <size> <modified ns> <length of the path>\n<path>\n",
// the path as the file system's bytes, so that any name comes back whole.
QByteArray WorkingCopyLedger::serialise(const QList<Entry>& copies)
{
    // The path's length comes before it, so a newline inside a name cannot end the record early:
    // "/t/a" ends a record with "… 4\n/t/a\n".
    QByteArray bytes = Header;
    for (const Entry& entry : copies) {
        const QByteArray path = QFile::encodeName(entry.path);
        const FileIdentity& id = entry.identity;
        bytes += QByteArray::number(id.device) + ' ' + QByteArray::number(id.inode) + ' ' +
                 QByteArray::number(id.size) + ' ' + QByteArray::number(id.modifiedNs) + ' ' +
                 QByteArray::number(path.size()) + '\n' + path + '\n';
    }
    return bytes;
}

QList<WorkingCopyLedger::Entry> WorkingCopyLedger::parse(const QByteArray& bytes)
{
    QList<Entry> entries;
    if (!bytes.startsWith(Header))
        return entries;
    qsizetype at = Header.size();
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            break;
        const QList<QByteArray> fields = bytes.mid(at, end - at).split(' ');
        // A line without exactly five blank-separated numbers ends the parse, and the records
        // before it are kept.
        if (fields.size() != 5)
            break;
        bool ok[5] = {};
        Entry entry;
        entry.identity.device = fields[0].toULongLong(&ok[0]);
        entry.identity.inode = fields[1].toULongLong(&ok[1]);
        entry.identity.size = fields[2].toLongLong(&ok[2]);
        entry.identity.modifiedNs = fields[3].toLongLong(&ok[3]);
        const qsizetype length = fields[4].toLongLong(&ok[4]);
        // The byte just after the path must exist and be a newline. For the record "1 2 3 4
        // 4\n/t/a\n" the check looks at end + 5, one past the four path bytes.
        if (!(ok[0] && ok[1] && ok[2] && ok[3] && ok[4]) || length <= 0 ||
            end + 1 + length >= bytes.size() || bytes.at(end + 1 + length) != '\n')
            break;
        entry.path = QFile::decodeName(bytes.mid(end + 1, length));
        entries << entry;
        // The next record starts after the newline that closes the path.
        at = end + 1 + length + 1;
    }
    return entries;
}

void WorkingCopyLedger::record(const QList<Entry>& copies) const
{
    const QString ledger = ledgerOf(QCoreApplication::applicationPid());
    // An empty list deletes the ledger, so a later cleanStale finds nothing of this process.
    if (copies.isEmpty()) {
        QFile::remove(ledger);
        return;
    }
    QDir().mkpath(m_folder);
    writeFile(ledger, serialise(copies));
}

QStringList WorkingCopyLedger::cleanStale() const
{
    QStringList removed;
    const QFileInfoList ledgers = QDir(m_folder).entryInfoList(
        {QLatin1Char('*') + LedgerSuffix, QLatin1Char('*') + OldListSuffix}, QDir::Files);
    for (const QFileInfo& ledger : ledgers) {
        bool ok = false;
        // "4711.ledger" gives 4711. Names that are not numbers, this process's own ledger, and
        // ledgers whose process processRuns reports as running are all skipped.
        const qint64 pid = ledger.completeBaseName().toLongLong(&ok);
        if (!ok || pid == QCoreApplication::applicationPid() || processRuns(pid))
            continue;
        // QFileInfo::suffix has no dot, hence mid(1). Old ".list" files skip this step and are
        // only deleted.
        if (ledger.suffix() == LedgerSuffix.mid(1)) {
            const OwnFileRead read = readOwnFile(ledger.absoluteFilePath(), MaxLedgerBytes);
            if (read.ok()) {
                // Only the very file written goes: never a link, a folder or a file that
                // has come to carry the name since.
                for (const Entry& entry : parse(read.bytes))
                    if (removeIfSame(entry.path, entry.identity))
                        removed << entry.path;
            }
        }
        // The ledger goes whether or not it could be read or parsed.
        QFile::remove(ledger.absoluteFilePath());
    }
    return removed;
}

} // namespace Tagomat
