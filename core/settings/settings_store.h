#pragma once

#include <QString>

namespace Tagomat {

// The per-user settings store: texts addressed by section and key.
// Section and key names compare without regard to case. Every read goes to
// the file, so a value written by one window is seen by the next read anywhere.
class SettingsStore
{
public:
    // The stored value, or the default converted to text when the key is missing.
    static QString read(const QString& section, const QString& key, const QString& def = {});
    static QString read(const QString& section, const QString& key, const char* def);
    static QString read(const QString& section, const QString& key, int def);
    static QString read(const QString& section, const QString& key, bool def);

    static void write(const QString& section, const QString& key, const QString& value);
    static bool contains(const QString& section, const QString& key);

    // Removes every section and key of the application.
    static void deleteAll();

    // The store's file: <user configuration folder>/Tagomat/Tagomat.ini.
    static QString filePath();
};

} // namespace Tagomat
