#include "core/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Tagomat {

namespace {

// Names are folded to lower case so that "Nastaveni"/"Tip" and "nastaveni"/"tip"
// address the same value.
QString fold(const QString& name)
{
    return name.toLower();
}

QString fullKey(const QString& section, const QString& key)
{
    return fold(section) + QLatin1Char('/') + fold(key);
}

} // namespace

QString SettingsStore::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tagomat/Tagomat.ini");
}

QString SettingsStore::read(const QString& section, const QString& key, const QString& def)
{
    QSettings store(filePath(), QSettings::IniFormat);
    const QVariant value = store.value(fullKey(section, key));
    return value.isValid() ? value.toString() : def;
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

void SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSettings store(filePath(), QSettings::IniFormat);
    store.setValue(fullKey(section, key), value);
    store.sync();
}

bool SettingsStore::contains(const QString& section, const QString& key)
{
    QSettings store(filePath(), QSettings::IniFormat);
    return store.contains(fullKey(section, key));
}

void SettingsStore::deleteAll()
{
    QSettings store(filePath(), QSettings::IniFormat);
    store.clear();
    store.sync();
}

} // namespace Tagomat
