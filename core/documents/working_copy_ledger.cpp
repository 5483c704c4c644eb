#include "core/documents/working_copy_ledger.h"

#include "core/documents/document_file.h"
#include "core/files/bounded_read.h"

#include <cerrno>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tagomat {

namespace {

constexpr qint64 MaxListBytes = 1024 * 1024;

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

WorkingCopyLedger::WorkingCopyLedger(const QString& folder) : m_folder(folder) {}

QString WorkingCopyLedger::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/working-copies");
}

QString WorkingCopyLedger::listOf(qint64 pid) const
{
    return m_folder + QLatin1Char('/') + QString::number(pid) + QStringLiteral(".list");
}

void WorkingCopyLedger::record(const QStringList& copies) const
{
    const QString list = listOf(QCoreApplication::applicationPid());
    if (copies.isEmpty()) {
        QFile::remove(list);
        return;
    }
    QDir().mkpath(m_folder);
    writeFileAtomically(list, copies.join(QLatin1Char('\n')).toUtf8() + '\n');
}

QStringList WorkingCopyLedger::cleanStale() const
{
    QStringList removed;
    const QFileInfoList lists =
        QDir(m_folder).entryInfoList({QStringLiteral("*.list")}, QDir::Files);
    for (const QFileInfo& list : lists) {
        bool ok = false;
        const qint64 pid = list.completeBaseName().toLongLong(&ok);
        if (!ok || pid == QCoreApplication::applicationPid() || processRuns(pid))
            continue;
        const OwnFileRead read = readOwnFile(list.absoluteFilePath(), MaxListBytes);
        if (read.ok()) {
            for (const QByteArray& line : read.bytes.split('\n')) {
                const QString copy = QString::fromUtf8(line);
                // Only files are removed, never a folder a list might name.
                if (!copy.isEmpty() && QFileInfo(copy).isFile() && QFile::remove(copy))
                    removed << copy;
            }
        }
        QFile::remove(list.absoluteFilePath());
    }
    return removed;
}

} // namespace Tagomat
