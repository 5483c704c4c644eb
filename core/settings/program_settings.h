#pragma once

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"

#include <array>
#include <optional>

#include <QList>
#include <QString>

namespace Tagomat {

// The visual editor options "Nve1" to "Nve5", in this order.
inline constexpr int VisualOptionCount = 5;

// Which panels of the main window are shown (keys "levy" and "pravy" of section "nastaveni").
struct ExplorerState
{
    static constexpr const char* Section = Settings::Section::Nastaveni;

    bool explorerShown = true;   // levy: "nechat" shown, "schovat" hidden
    bool rightPanelShown = true; // pravy: the same for the hidden right-hand panel

    static ExplorerState read(const SettingsSnapshot& stored);
    QList<SettingsEntry> entries() const;
    bool operator==(const ExplorerState&) const = default;
};

// The tip of the day (keys "Tip" and "TipX" of section "nastaveni").
struct TipCounter
{
    static constexpr const char* Section = Settings::Section::Nastaveni;

    std::optional<bool> showTip = true; // Tip: "0" false, other numbers true; none for a
                                        // stored text that is no number
    int lastTip = 1;                    // TipX: number of the tip shown last

    static TipCounter read(const SettingsSnapshot& stored);
    QList<SettingsEntry> entries() const;
    bool operator==(const TipCounter&) const = default;
};

// The program-wide settings of section "nastaveni": the panels and the tip of the day (the
// two records above, which their windows also read and write alone), the background of the
// main window, the change mark, the working folder, the options of new document windows, the
// preview, path writing and the external programs. The defaults are those of an empty
// settings store; the stored key of each member is named beside it.
struct ProgramSettings : ExplorerState, TipCounter
{
    static constexpr const char* Section = Settings::Section::Nastaveni;

    QString backgroundPicture;           // obrplo: picture of the main window; empty none
    std::optional<int> backgroundColour; // barplo: colour number; none keeps the system's
    int changeMarkColour = 65280;        // baredi: colour of a changed document (green)
    QString workingFolder;               // adrtemp: empty means the program folder's src/
    int characterSet = 0;                // ZnSada: font character set; 0 keeps the font's
    std::array<std::optional<bool>, VisualOptionCount>
        visualOptions;          // Nve1-Nve5: "a" on,
                                // "n" off; none leaves the visual editor's default
    bool previewWarning = true; // Guru: "Uka" warns about PHP/ASP, "Neuka" not
    QString serverFolder;       // server: root folder of the local web server
    QString serverAddress;      // JakLocal: its address; empty the default one
    QString pathMode;           // RelCestAn: a PathMode value, empty when unset
    QString ownPrefix;          // RelCest: prefix of PathMode::OwnPrefix
    QString firstBrowser;       // nsc
    QString secondBrowser;      // msie
    QString graphicsEditor;     // gredi

    // A missing key, or a stored value that does not convert, gives the member's default.
    static ProgramSettings read(const SettingsSnapshot& stored);
    // Every value; a member without a value (none) removes its key, so that reading gives
    // the record back.
    QList<SettingsEntry> entries() const;
    bool operator==(const ProgramSettings&) const = default;
};

} // namespace Tagomat
