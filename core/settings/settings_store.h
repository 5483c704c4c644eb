#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QString>

namespace Tagomat {

// One value to store: the text, or no text to remove the key.
struct SettingsEntry
{
    QString section;
    QString key;
    std::optional<QString> value;
};

// The values of the whole store as they were when it was read; names compare without
// regard to case. A record that reads many keys takes one of these instead of opening
// the store once per key.
class SettingsSnapshot
{
public:
    QString value(const QString& section, const QString& key, const QString& def = {}) const;
    bool contains(const QString& section, const QString& key) const;

private:
    friend class SettingsStore;
    QHash<QString, QString> m_values; // by section and key folded to lower case
};

// The per-user settings store: texts addressed by section and key.
// Section and key names compare without regard to case, whatever case the file holds
// (a hand-edited "[Nastaveni]" with "Baredi=255" is found under "nastaveni"/"baredi").
// The file is read once per change: the store keeps what it read and reads again only
// when the file on disk is another (its identity, size or time of change differ), so a
// value written by one window, or by another program, is seen by the next read anywhere.
// Only a regular file of a sane size is read; anything else (a pipe, a device, a file far
// too large) leaves the defaults in force and is told once (takeReadProblem). Writes go
// through the program's own writer: a link is followed only to a regular file.
class SettingsStore
{
public:
    // The stored value, or the default converted to text when the key is missing.
    static QString read(const QString& section, const QString& key, const QString& def = {});
    static QString read(const QString& section, const QString& key, const char* def);
    static QString read(const QString& section, const QString& key, int def);
    static QString read(const QString& section, const QString& key, bool def);

    // All the stored values at once.
    static SettingsSnapshot snapshot();

    static void write(const QString& section, const QString& key, const QString& value);
    // Stores every entry in order and saves the file once. A key that is stored already,
    // in any case form, keeps that form and loses any other copy of it; a new key goes
    // into the section as the file spells it, or a new section, both in lower case.
    static void write(const QList<SettingsEntry>& entries);

    static bool contains(const QString& section, const QString& key);

    // Removes every section and key of the application.
    static void deleteAll();

    // The store's file: <user configuration folder>/Tagomat/Tagomat.ini.
    static QString filePath();

    // Called with the file's path and the cause ("nejde o obyčejný soubor") when a write
    // could not reach the file (a read-only file or folder, a link to a device): the
    // program tells the user instead of losing changes silently.
    static void setWriteFailureReporter(
        std::function<void(const QString& path, const QString& cause)> reporter);

    // What went wrong reading the file, as a message for the user, once: empty when
    // nothing did or when it was taken already (until the file changes).
    static QString takeReadProblem();

    // Largest settings file read.
    static constexpr qint64 MaxFileBytes = 2 * 1024 * 1024;

private:
    static std::function<void(const QString&, const QString&)>& writeFailureHandler();
};

} // namespace Tagomat
