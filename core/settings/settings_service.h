#pragma once

#include "core/settings/settings_store.h"

#include <concepts>

#include <QObject>

namespace Tagomat {

// A typed settings record: a struct whose reading and writing live beside its feature. It
// names the section it belongs to (the name the change signal carries), reads itself from a
// snapshot of the store, and gives the entries that store it. A record may read and write
// keys of more than one section; it names the one its windows listen for.
template <typename T>
concept SettingsRecord = requires(const T& record, const SettingsSnapshot& snapshot)
{
    {
        T::read(snapshot)
        } -> std::same_as<T>;
    {
        record.entries()
        } -> std::same_as<QList<SettingsEntry>>;
    {
        T::Section
        } -> std::convertible_to<const char*>;
};

// The typed settings of the whole process, through one generic get and set. Reads take the
// snapshot the store keeps until its file changes (a write refreshes it; a write elsewhere,
// by another program or by hand, is seen at the next read), so a read does not parse the
// file again. Storing a record saves the store once and tells every connected window the
// section that changed, so that windows showing a setting follow it.
class SettingsService : public QObject
{
    Q_OBJECT

public:
    static SettingsService& instance();

    template <SettingsRecord T> T get() { return T::read(snapshot()); }

    template <SettingsRecord T> void set(const T& record)
    {
        store(record.entries(), QString::fromLatin1(T::Section));
    }

    // The values of the whole store as they are now.
    static SettingsSnapshot snapshot() { return SettingsStore::snapshot(); }

    // Removes every stored setting (every section of the store), then tells the windows,
    // with an empty section name, that every record now has its defaults.
    void resetAll();

Q_SIGNALS:
    // A record of `section` was stored; empty after resetAll(), for every section.
    void changed(const QString& section);

private:
    SettingsService() = default;
    void store(const QList<SettingsEntry>& entries, const QString& section);
};

namespace Settings {

// The stored record of type T.
template <SettingsRecord T> T get()
{
    return SettingsService::instance().get<T>();
}

// Stores the record and announces its section.
template <SettingsRecord T> void set(const T& record)
{
    SettingsService::instance().set(record);
}

// Whether a change of `section` (as SettingsService::changed names it) concerns record T.
template <SettingsRecord T> bool concerns(const QString& section)
{
    return section.isEmpty() ||
           section.compare(QLatin1String(T::Section), Qt::CaseInsensitive) == 0;
}

} // namespace Settings

} // namespace Tagomat
