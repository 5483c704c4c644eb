#include "core/settings/settings_service.h"

#include "core/files/bounded_read.h"

#include <optional>

#include <QMutexLocker>

namespace Tagomat {

namespace {

// A settings file larger than this is not kept for comparing; its snapshot is taken anew at
// every read (the store decides what it reads of it).
constexpr qint64 MaxComparedBytes = 1024 * 1024;

// The bytes the file holds now: empty for a missing file, none when they cannot be compared
// (not a regular file, too large, unreadable).
std::optional<QByteArray> currentBytes()
{
    const OwnFileRead read = readOwnFile(SettingsStore::filePath(), MaxComparedBytes);
    if (read.status == OwnFileRead::Missing)
        return QByteArray();
    if (!read.ok())
        return std::nullopt;
    return read.bytes;
}

} // namespace

SettingsService& SettingsService::instance()
{
    static SettingsService service;
    return service;
}

SettingsSnapshot SettingsService::snapshot()
{
    const QMutexLocker lock(&m_mutex);
    const std::optional<QByteArray> bytes = currentBytes();
    if (!bytes)
        return SettingsStore::snapshot();
    if (!m_cached || *bytes != m_bytes) {
        // Taken after the bytes were read: should the file change in between, the next
        // read sees other bytes again and takes a new snapshot.
        m_snapshot = SettingsStore::snapshot();
        m_bytes = *bytes;
        m_cached = true;
    }
    return m_snapshot;
}

void SettingsService::refresh()
{
    const std::optional<QByteArray> bytes = currentBytes();
    m_cached = bytes.has_value();
    m_bytes = bytes.value_or(QByteArray());
    m_snapshot = SettingsStore::snapshot();
}

void SettingsService::store(const QList<SettingsEntry>& entries, const QString& section)
{
    // The store may tell of a failed write (a message box): the lock is not held meanwhile.
    SettingsStore::write(entries);
    {
        const QMutexLocker lock(&m_mutex);
        refresh();
    }
    Q_EMIT changed(section);
}

void SettingsService::resetAll()
{
    SettingsStore::deleteAll();
    {
        const QMutexLocker lock(&m_mutex);
        refresh();
    }
    Q_EMIT changed(QString());
}

} // namespace Tagomat
