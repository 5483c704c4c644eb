#pragma once

#include "core/settings/program_settings.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <array>

#include <QList>
#include <QString>

namespace Tagomat {

// The own prefix the program settings window shows while none is stored: the address of
// a made-up web server.
inline constexpr char ExampleOwnPrefix[] = "http://www.example.com/";

// The character sets the program settings window offers, with the values it stores.
struct CharacterSetChoice
{
    const char* caption;
    const char* value;
};
inline constexpr std::array<CharacterSetChoice, 5> CharacterSetChoices = {{
    {"DEF", "0"},
    {"EE", "238"},
    {"RU", "204"},
    {"MAC", "77"},
    {"HEB", "177"},
}};

// The values of section "nastaveni" that "Ok" of the program settings window stores,
// read as the window fills its controls and written in the order "Ok" stores them:
// RelCestAn, RelCest, obrplo, Nve1 to Nve5, Guru, ZnSada.
struct SettingsFormValues
{
    static constexpr const char* Section = Settings::Section::Nastaveni;

    // RelCestAn: one of the path modes; a stored text that is none of them selects
    // "Ano33".
    QString pathMode = QStringLiteral("Ano33");
    // RelCest; the example address while none is stored.
    QString ownPrefix = QString::fromLatin1(ExampleOwnPrefix);
    QString backgroundPicture; // obrplo
    // Nve1 to Nve5: "n" clears a box, anything else leaves it ticked.
    std::array<bool, VisualOptionCount> visualOptions = {true, true, true, true, true};
    // Guru: "Neuka" ticks the box "Nezobrazovat upozornění…", anything else clears it.
    bool noPreviewWarning = false;
    // ZnSada: the text as stored (empty while missing); the window's hidden value field.
    QString characterSet;

    static SettingsFormValues read(const SettingsSnapshot& stored);
    QList<SettingsEntry> entries() const;
    bool operator==(const SettingsFormValues&) const = default;
};

// One key of section "nastaveni" that a button of the program settings window stores at
// once, as text: the change mark colour, the background colour, the program paths, the
// working folder, the local server's folder and address.
template <const char* Key> struct StoredSetting
{
    static constexpr const char* Section = Settings::Section::Nastaveni;

    QString value; // the stored text; empty while missing

    static StoredSetting read(const SettingsSnapshot& stored)
    {
        return {stored.value(QString::fromLatin1(Section), QString::fromLatin1(Key))};
    }
    QList<SettingsEntry> entries() const
    {
        return {{QString::fromLatin1(Section), QString::fromLatin1(Key), value}};
    }
    bool operator==(const StoredSetting&) const = default;
};

using ChangeMarkColourSetting = StoredSetting<Settings::Key::baredi>;
using BackgroundColourSetting = StoredSetting<Settings::Key::barplo>;
using BackgroundPictureSetting = StoredSetting<Settings::Key::obrplo>;
using FirstBrowserSetting = StoredSetting<Settings::Key::nsc>;
using SecondBrowserSetting = StoredSetting<Settings::Key::msie>;
using GraphicsEditorSetting = StoredSetting<Settings::Key::gredi>;
using WorkingFolderSetting = StoredSetting<Settings::Key::adrtemp>;
using ServerFolderSetting = StoredSetting<Settings::Key::server>;
using ServerAddressSetting = StoredSetting<Settings::Key::JakLocal>;

} // namespace Tagomat
