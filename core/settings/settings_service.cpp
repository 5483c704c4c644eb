/*
 * Holds one service for the process, made on first use; each store writes through SettingsStore,
 * then signals the section (empty after a full reset).
 */
#include "core/settings/settings_service.h"

namespace Tagomat {

SettingsService& SettingsService::instance()
{
    static SettingsService service;
    return service;
}

void SettingsService::store(const QList<SettingsEntry>& entries, const QString& section)
{
    SettingsStore::write(entries);
    Q_EMIT changed(section);
}

void SettingsService::resetAll()
{
    SettingsStore::deleteAll();
    Q_EMIT changed(QString());
}

} // namespace Tagomat
