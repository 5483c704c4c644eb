#pragma once

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <array>

#include <QList>
#include <QString>

namespace Tagomat {

// The paths of the three remembered page templates (section "Pamatovak", keys "Cesta1" to
// "Cesta3"); the section's other keys are left as they are.
struct TemplatePaths
{
    static constexpr const char* Section = Settings::Section::Pamatovak;
    static constexpr int Count = 3;

    std::array<QString, Count> paths; // empty where none

    static TemplatePaths read(const SettingsSnapshot& stored);
    // An empty path removes its key.
    QList<SettingsEntry> entries() const;
    bool operator==(const TemplatePaths&) const = default;
};

} // namespace Tagomat
