/*
 * Maps the three template paths, index for index, onto the fixed keys in Keys, reading them from a
 * settings snapshot and turning them back into entries.
 */
#include "core/documents/template_paths.h"

namespace Tagomat {

namespace {

const std::array<const char*, TemplatePaths::Count> Keys = {
    Settings::Key::Cesta1, Settings::Key::Cesta2, Settings::Key::Cesta3};

} // namespace

TemplatePaths TemplatePaths::read(const SettingsSnapshot& stored)
{
    TemplatePaths templates;
    for (int i = 0; i < Count; ++i)
        templates.paths[i] =
            stored.value(QString::fromLatin1(Section), QString::fromLatin1(Keys[i]));
    return templates;
}

QList<SettingsEntry> TemplatePaths::entries() const
{
    QList<SettingsEntry> out;
    // Empty paths give nullopt, so their keys are removed while the section's other keys stay.
    for (int i = 0; i < Count; ++i)
        out.append({QString::fromLatin1(Section), QString::fromLatin1(Keys[i]),
                    paths[i].isEmpty() ? std::nullopt : std::optional<QString>(paths[i])});
    return out;
}

} // namespace Tagomat
