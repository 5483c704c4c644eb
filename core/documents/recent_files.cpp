/*
 * Stores the recent-file list as RecentCount numbered keys of one settings section.
 */
#include "core/documents/recent_files.h"

namespace Tagomat {

namespace {

QString key(int number)
{
    // Keys are numbered from 1: paths[0], the newest, lives under the key ending in 1.
    return QString::fromLatin1(Settings::Key::PoslOtSoub) + QString::number(number);
}

} // namespace

RecentFiles RecentFiles::read(const SettingsSnapshot& stored)
{
    RecentFiles files;
    for (int i = 0; i < Settings::Key::RecentCount; ++i)
        files.paths[i] = stored.value(QString::fromLatin1(Section), key(i + 1));
    return files;
}

QList<SettingsEntry> RecentFiles::entries() const
{
    QList<SettingsEntry> out;
    for (int i = 0; i < Settings::Key::RecentCount; ++i) {
        const QString path = paths.value(i);
        // An empty path becomes nullopt, which marks its key for removal.
        out.append({QString::fromLatin1(Section), key(i + 1),
                    path.isEmpty() ? std::nullopt : std::optional<QString>(path)});
    }
    return out;
}

} // namespace Tagomat
