#include "core/settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Tagomat {

namespace {

// The form in which names are compared: "Nastaveni/Tip" and "nastaveni/tip" are one key.
QString fold(const QString& name)
{
    return name.toCaseFolded();
}

QString foldedPath(const QString& section, const QString& key)
{
    return fold(section) + QLatin1Char('/') + fold(key);
}

// The file's own spelling of a key ("Nastaveni/Baredi"), the first of them when the file
// holds the key in more than one case form; empty when it holds none.
QString storedPath(const QSettings& store, const QString& section, const QString& key)
{
    const QString wanted = foldedPath(section, key);
    for (const QString& path : store.allKeys())
        if (fold(path) == wanted)
            return path;
    return {};
}

} // namespace

QString SettingsSnapshot::value(const QString& section, const QString& key,
                                const QString& def) const
{
    return m_values.value(foldedPath(section, key), def);
}

bool SettingsSnapshot::contains(const QString& section, const QString& key) const
{
    return m_values.contains(foldedPath(section, key));
}

QString SettingsStore::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tagomat/Tagomat.ini");
}

QString SettingsStore::read(const QString& section, const QString& key, const QString& def)
{
    const QSettings store(filePath(), QSettings::IniFormat);
    const QString path = storedPath(store, section, key);
    return path.isEmpty() ? def : store.value(path).toString();
}

QString SettingsStore::read(const QString& section, const QString& key, const char* def)
{
    return read(section, key, QString::fromUtf8(def));
}

QString SettingsStore::read(const QString& section, const QString& key, int def)
{
    return read(section, key, QString::number(def));
}

QString SettingsStore::read(const QString& section, const QString& key, bool def)
{
    return read(section, key, def ? QStringLiteral("True") : QStringLiteral("False"));
}

SettingsSnapshot SettingsStore::snapshot()
{
    const QSettings store(filePath(), QSettings::IniFormat);
    SettingsSnapshot snapshot;
    for (const QString& path : store.allKeys()) {
        const QString folded = fold(path);
        if (!snapshot.m_values.contains(folded))
            snapshot.m_values.insert(folded, store.value(path).toString());
    }
    return snapshot;
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    write({SettingsEntry{section, key, value}});
}

void SettingsStore::write(const QList<SettingsEntry>& entries)
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSettings store(filePath(), QSettings::IniFormat);

    // Every stored spelling of each key and the first spelling of each section, so that
    // a write finds the form the file holds, whatever its case.
    QHash<QString, QStringList> pathsOfKey;
    for (const QString& path : store.allKeys())
        pathsOfKey[fold(path)].append(path);
    QHash<QString, QString> spellingOfSection;
    for (const QString& group : store.childGroups())
        if (!spellingOfSection.contains(fold(group)))
            spellingOfSection.insert(fold(group), group);

    for (const SettingsEntry& entry : entries) {
        QStringList& paths = pathsOfKey[foldedPath(entry.section, entry.key)];
        if (!entry.value) {
            for (const QString& path : paths)
                store.remove(path);
            paths.clear();
            continue;
        }
        if (paths.isEmpty()) {
            const QString folded = fold(entry.section);
            if (!spellingOfSection.contains(folded))
                spellingOfSection.insert(folded, entry.section.toLower());
            paths.append(spellingOfSection.value(folded) + QLatin1Char('/') + entry.key.toLower());
        }
        // One copy of a key: the others, differently cased, go.
        while (paths.size() > 1)
            store.remove(paths.takeLast());
        store.setValue(paths.first(), *entry.value);
    }
    store.sync();
    if (store.status() == QSettings::AccessError && writeFailureHandler())
        writeFailureHandler()(filePath());
}

std::function<void(const QString&)>& SettingsStore::writeFailureHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

void SettingsStore::setWriteFailureHandler(std::function<void(const QString& path)> handler)
{
    writeFailureHandler() = std::move(handler);
}

bool SettingsStore::contains(const QString& section, const QString& key)
{
    const QSettings store(filePath(), QSettings::IniFormat);
    return !storedPath(store, section, key).isEmpty();
}

void SettingsStore::deleteAll()
{
    QSettings store(filePath(), QSettings::IniFormat);
    store.clear();
    store.sync();
}

} // namespace Tagomat
