#pragma once

#include <array>
#include <optional>

#include <QString>

namespace Tagomat {

// The visual editor options "Nve1" to "Nve5", in this order.
inline constexpr int VisualOptionCount = 5;

// The program-wide settings of section "nastaveni": the panels and the background of the
// main window, the change mark, the working folder, the tip of the day, the options of new
// document windows, the preview, path writing and the external programs. The defaults are
// those of an empty settings store; the stored key of each member is named beside it.
struct ProgramSettings
{
    bool explorerShown = true;           // levy: "nechat" shown, "schovat" hidden
    bool rightPanelShown = true;         // pravy: the same for the hidden right-hand panel
    QString backgroundPicture;           // obrplo: picture of the main window; empty none
    std::optional<int> backgroundColour; // barplo: colour number; none keeps the system's
    int changeMarkColour = 65280;        // baredi: colour of a changed document (green)
    QString workingFolder;               // adrtemp: empty means the program folder's src/
    std::optional<bool> showTip = true;  // Tip: "0" false, other numbers true; none for a
                                         // stored text that is no number
    int lastTip = 1;                     // TipX: number of the tip shown last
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

    bool operator==(const ProgramSettings&) const = default;
};

// Reads every value of section "nastaveni" with one look at the store. A missing key, or a
// stored value that does not convert, gives the member's default.
ProgramSettings readProgramSettings();
// Writes every value in one save of the store; a member without a value (none) removes its
// key, so that reading gives the record back.
void writeProgramSettings(const ProgramSettings& settings);

} // namespace Tagomat
