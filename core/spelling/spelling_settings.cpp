/*
 * Reads the spelling section from a settings snapshot and turns it back into entries to store.
 */
#include "core/spelling/spelling_settings.h"

namespace Tagomat {

namespace {
const QString EnabledKey = QStringLiteral("kontrola");
const QString LanguageKey = QStringLiteral("jazyk");
} // namespace

SpellingSettings SpellingSettings::read(const SettingsSnapshot& stored)
{
    const QString section = QString::fromLatin1(Section);
    SpellingSettings settings;
    // Only "1", with spaces around it ignored, turns checking on; any other value, or none, leaves
    // it off.
    settings.enabled = stored.value(section, EnabledKey).trimmed() == QLatin1String("1");
    const QString language = stored.value(section, LanguageKey).trimmed().toLower();
    // Only "en", in any case, replaces the default; every other stored value keeps "cs".
    if (language == QLatin1String("en"))
        settings.language = language;
    return settings;
}

QList<SettingsEntry> SpellingSettings::entries() const
{
    const QString section = QString::fromLatin1(Section);
    return {{section, EnabledKey, enabled ? QStringLiteral("1") : QStringLiteral("0")},
            {section, LanguageKey, language}};
}

} // namespace Tagomat
