/*
 * Maps the program settings window's controls to section "nastaveni" and back. read turns stored
 * texts into control states by lenient rules, and entries writes every key in the window's order
 * in its canonical form, so a missing or odd value becomes an explicit one at the first save.
 */
#include "core/settings/settings_form.h"

#include "core/fragments/path_writing.h"

namespace Tagomat {

namespace {

const std::array<const char*, VisualOptionCount> VisualOptionKeys = {
    Settings::Key::Nve1, Settings::Key::Nve2, Settings::Key::Nve3, Settings::Key::Nve4,
    Settings::Key::Nve5};

constexpr char VisualOn[] = "a";
constexpr char VisualOff[] = "n";
constexpr char NoWarning[] = "Neuka";
constexpr char Warning[] = "Uka";

// The comparison keeps case, so a differently cased spelling counts as no mode.
bool isPathMode(const QString& text)
{
    for (const char* mode :
         {PathMode::OwnPrefix, PathMode::Local, PathMode::Relative, PathMode::DocumentRelative})
        if (text == QLatin1String(mode))
            return true;
    return false;
}

} // namespace

SettingsFormValues SettingsFormValues::read(const SettingsSnapshot& snapshot)
{
    const auto text = [&snapshot](const char* key) {
        return snapshot.value(QString::fromLatin1(Section), QString::fromLatin1(key));
    };
    SettingsFormValues v;
    // Any other text, a missing key included, keeps the default "Ano33"; an empty prefix likewise
    // keeps the example address.
    if (const QString mode = text(Settings::Key::RelCestAn); isPathMode(mode))
        v.pathMode = mode;
    if (const QString prefix = text(Settings::Key::RelCest); !prefix.isEmpty())
        v.ownPrefix = prefix;
    v.backgroundPicture = text(Settings::Key::obrplo);
    // A missing key reads as empty, which is not "n", so its box stays ticked, and saving then
    // writes "a".
    for (int i = 0; i < VisualOptionCount; ++i)
        v.visualOptions[i] = text(VisualOptionKeys[i]) != QLatin1String(VisualOff);
    v.noPreviewWarning = text(Settings::Key::Guru) == QLatin1String(NoWarning);
    v.characterSet = text(Settings::Key::ZnSada);
    return v;
}

QList<SettingsEntry> SettingsFormValues::entries() const
{
    QList<SettingsEntry> out;
    const auto add = [&out](const char* key, const QString& value) {
        out.append({QString::fromLatin1(Section), QString::fromLatin1(key), value});
    };
    add(Settings::Key::RelCestAn, pathMode);
    add(Settings::Key::RelCest, ownPrefix);
    add(Settings::Key::obrplo, backgroundPicture);
    for (int i = 0; i < VisualOptionCount; ++i)
        add(VisualOptionKeys[i], QString::fromLatin1(visualOptions[i] ? VisualOn : VisualOff));
    add(Settings::Key::Guru, QString::fromLatin1(noPreviewWarning ? NoWarning : Warning));
    // Every entry here carries a value, so saving never removes a key; an empty character set is
    // stored as empty text.
    add(Settings::Key::ZnSada, characterSet);
    return out;
}

} // namespace Tagomat
