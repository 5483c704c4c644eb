#pragma once

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <QList>
#include <QStringList>

namespace Tagomat {

// The recently opened files (section "RecentS", keys "PoslOtSoub1" to "PoslOtSoub5").
struct RecentFiles
{
    static constexpr const char* Section = Settings::Section::RecentS;

    // Newest first, always Settings::Key::RecentCount entries, empty where none.
    QStringList paths = QStringList(Settings::Key::RecentCount);

    static RecentFiles read(const SettingsSnapshot& stored);
    // An empty entry removes its key.
    QList<SettingsEntry> entries() const;
    bool operator==(const RecentFiles&) const = default;
};

} // namespace Tagomat
