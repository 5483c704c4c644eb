#include "core/settings/settings_store.h"

#include "core/documents/file_writer.h"
#include "core/files/bounded_read.h"

#include <sys/stat.h>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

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

// What the file on disk is now (a link followed): another stamp means another reading.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    quint32 mode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.mode = quint32(st.st_mode);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

// Where the private copies go: the user's runtime folder (in memory as a rule, so the
// copy costs no disk flush), else the temporary folder.
QString privateFolder()
{
    static const QString folder = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return runtime.isEmpty() ? QDir::tempPath() : runtime;
    }();
    return folder;
}

// QSettings reads and writes the INI layout, but only from a file of its own choosing
// and straight to the path it is given: it works here on a private copy, and the store
// reads and writes its real file itself.
struct PrivateIni
{
    QTemporaryFile file{privateFolder() + QStringLiteral("/tagomat-settings-XXXXXX.ini")};
    bool ready = false;

    explicit PrivateIni(const QByteArray& bytes)
    {
        ready = file.open() && file.write(bytes) == bytes.size() && file.flush();
        file.close();
    }
    QByteArray bytes()
    {
        QFile copy(file.fileName());
        return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    }
};

// Every value of the store folded by name, the first spelling of each key winning.
QHash<QString, QString> valuesOf(const QSettings& store)
{
    QHash<QString, QString> values;
    for (const QString& path : store.allKeys()) {
        const QString folded = fold(path);
        if (!values.contains(folded))
            values.insert(folded, store.value(path).toString());
    }
    return values;
}

// The store's reading of its file, kept until the file changes.
struct Cache
{
    QMutex mutex;
    bool loaded = false;
    QString path;
    FileStamp stamp;
    OwnFileRead::Status status = OwnFileRead::Missing;
    QByteArray bytes;
    QHash<QString, QString> values;
    bool racy = false;
    QString problem; // not yet taken
    QString told;    // the last problem found
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

QString readCause(OwnFileRead::Status status)
{
    switch (status) {
    case OwnFileRead::Ok:
    case OwnFileRead::Missing:
        break;
    case OwnFileRead::NotRegular:
        return QStringLiteral("nejde o obyčejný soubor");
    case OwnFileRead::TooLarge:
        return QStringLiteral("soubor je větší než %1 MB").arg(SettingsStore::MaxFileBytes >> 20);
    case OwnFileRead::Unreadable:
        return QStringLiteral("soubor nelze číst");
    }
    return {};
}

QString readProblemText(OwnFileRead::Status status, const QString& path)
{
    const QString cause = readCause(status);
    if (cause.isEmpty())
        return {};
    return QStringLiteral("Nastavení nelze načíst – ") + cause + QStringLiteral(": ") + path +
           QStringLiteral("\nProgram použije výchozí nastavení.");
}

// Brings the cache up to the file on disk; the caller holds the mutex.
// A file changed within the last second may change again with the same size and the same
// time stamp (many file systems keep the time in steps of milliseconds or more): its
// reading is checked against the bytes until the change is older.
constexpr qint64 RacyChangeNs = 1000000000;

bool isRacy(const FileStamp& stamp)
{
    return stamp.exists &&
           QDateTime::currentMSecsSinceEpoch() * 1000000 - stamp.modifiedNs < RacyChangeNs;
}

// What the store has just written becomes its reading, without reading the file again.
void keepWritten(Cache& c, QByteArray bytes, QHash<QString, QString> values)
{
    c.bytes = std::move(bytes);
    c.values = std::move(values);
    c.status = OwnFileRead::Ok;
    c.stamp = stampOf(c.path);
    c.racy = isRacy(c.stamp);
}

void refresh(Cache& c)
{
    const QString path = SettingsStore::filePath();
    const FileStamp stamp = stampOf(path);
    const bool same = c.loaded && c.path == path && c.stamp == stamp;
    if (same && !c.racy)
        return;
    const OwnFileRead read = readOwnFile(path, SettingsStore::MaxFileBytes);
    if (same && read.status == c.status && read.bytes == c.bytes) {
        c.racy = isRacy(stamp);
        return;
    }
    c.loaded = true;
    c.path = path;
    c.stamp = stamp;
    c.racy = isRacy(stamp);
    c.bytes.clear();
    c.values.clear();
    c.status = read.status;
    // A problem is told once for each reading that finds it, not again while it lasts.
    const QString problem = readProblemText(read.status, path);
    if (problem != c.told)
        c.problem = problem;
    c.told = problem;
    if (!read.ok() || read.bytes.isEmpty())
        return;
    c.bytes = read.bytes;
    PrivateIni ini(c.bytes);
    if (!ini.ready)
        return;
    const QSettings store(ini.file.fileName(), QSettings::IniFormat);
    c.values = valuesOf(store);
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
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    refresh(c);
    return c.values.value(foldedPath(section, key), def);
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
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    refresh(c);
    SettingsSnapshot snapshot;
    snapshot.m_values = c.values;
    return snapshot;
}

bool SettingsStore::contains(const QString& section, const QString& key)
{
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    refresh(c);
    return c.values.contains(foldedPath(section, key));
}

QString SettingsStore::takeReadProblem()
{
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    refresh(c);
    return std::exchange(c.problem, QString());
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    write({SettingsEntry{section, key, value}});
}

void SettingsStore::write(const QList<SettingsEntry>& entries)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    refresh(c);
    const QString path = c.path;
    // A file refused on reading (a pipe, a device, too large, unreadable) is not
    // replaced by one holding only the values written since.
    const QString refused = readCause(c.status);
    WriteOutcome outcome;
    QHash<QString, QString> values;
    QByteArray bytes;
    if (refused.isEmpty()) {
        PrivateIni ini(c.bytes);
        if (ini.ready) {
            QSettings store(ini.file.fileName(), QSettings::IniFormat);
            // Every stored spelling of each key and the first spelling of each section,
            // so that a write finds the form the file holds, whatever its case.
            QHash<QString, QStringList> pathsOfKey;
            for (const QString& stored : store.allKeys())
                pathsOfKey[fold(stored)].append(stored);
            QHash<QString, QString> spellingOfSection;
            for (const QString& group : store.childGroups())
                if (!spellingOfSection.contains(fold(group)))
                    spellingOfSection.insert(fold(group), group);

            for (const SettingsEntry& entry : entries) {
                QStringList& paths = pathsOfKey[foldedPath(entry.section, entry.key)];
                if (!entry.value) {
                    for (const QString& stored : paths)
                        store.remove(stored);
                    paths.clear();
                    continue;
                }
                if (paths.isEmpty()) {
                    const QString folded = fold(entry.section);
                    if (!spellingOfSection.contains(folded))
                        spellingOfSection.insert(folded, entry.section.toLower());
                    paths.append(spellingOfSection.value(folded) + QLatin1Char('/') +
                                 entry.key.toLower());
                }
                // One copy of a key: the others, differently cased, go.
                while (paths.size() > 1)
                    store.remove(paths.takeLast());
                store.setValue(paths.first(), *entry.value);
            }
            store.sync();
            ini.ready = store.status() == QSettings::NoError;
            values = valuesOf(store);
        }
        if (ini.ready) {
            bytes = ini.bytes();
            QDir().mkpath(QFileInfo(path).absolutePath());
            outcome = writeFile(path, bytes);
        } else {
            outcome.failure = WriteFailure::Other;
            outcome.systemError = QStringLiteral("dočasný soubor nelze zapsat");
        }
    }
    if (refused.isEmpty() && outcome.ok()) {
        keepWritten(c, std::move(bytes), std::move(values));
        return;
    }
    lock.unlock();
    if (writeFailureHandler())
        writeFailureHandler()(path, refused.isEmpty() ? writeFailureCause(outcome) : refused);
}

std::function<void(const QString&, const QString&)>& SettingsStore::writeFailureHandler()
{
    static std::function<void(const QString&, const QString&)> handler;
    return handler;
}

void SettingsStore::setWriteFailureReporter(
    std::function<void(const QString& path, const QString& cause)> reporter)
{
    writeFailureHandler() = std::move(reporter);
}

void SettingsStore::deleteAll()
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    refresh(c);
    const QString path = c.path;
    if (!c.stamp.exists)
        return;
    const QString refused = readCause(c.status);
    const WriteOutcome outcome = refused.isEmpty() ? writeFile(path, QByteArray()) : WriteOutcome();
    if (refused.isEmpty() && outcome.ok()) {
        keepWritten(c, {}, {});
        return;
    }
    lock.unlock();
    if (writeFailureHandler())
        writeFailureHandler()(path, refused.isEmpty() ? writeFailureCause(outcome) : refused);
}

} // namespace Tagomat
