#pragma once

#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The colour-code window (frmHlavka): its sixteen boxes, left to right, each with the
// code a click on it writes.
struct ColourCodeBox
{
    const char* objectName;
    const char* code;
};

inline constexpr std::array<ColourCodeBox, 16> ColourCodeBoxes = {{
    {"Picture1", "#000000"},
    {"Picture2", "#800000"},
    {"Picture4", "#808000"},
    {"Picture5", "#000080"},
    {"Picture6", "#800080"},
    {"Picture3", "#008000"},
    {"Picture7", "#008080"},
    {"Picture14", "#FF00FF"},
    {"Picture13", "#0000FF"},
    {"Picture15", "#00FFFF"},
    {"Picture10", "#FF0000"},
    {"Picture11", "#00FF00"},
    {"Picture12", "#FFFF00"},
    {"Picture8", "#808080"},
    {"Picture9", "#C0C0C0"},
    {"Picture16", "#FFFFFF"},
}};

// The HTML colour code ("#RRGGBB") of a colour a chooser or the screen gave, by its
// components (0 to 255): its colour number written as six digits BBGGRR and turned
// round, so that small components keep their leading zeros.
QString colourCodeOf(int red, int green, int blue);

// The colour code as the colour-code window inserts it: whatever its box holds, the caret
// after it.
InsertFragment buildColourCode(const QString& code);

// The link-style window (frmStyl): the three colour names of the block.
struct LinkStyleFields
{
    QString link = QStringLiteral("blue");            // "Odkaz"
    QString hoverText = QStringLiteral("white");      // "Po najetí myši", "Text"
    QString hoverBackground = QStringLiteral("blue"); // "Po najetí myši", "Pozadí"
};

// "<style>", the rule of links, the rule of links under the mouse, "</style>", joined by
// CR LF (none after the last).
InsertFragment buildLinkStyle(const LinkStyleFields& fields);

// The scrollbar-style window (frmPosuv): the codes of its three parts.
struct ScrollbarStyleFields
{
    QString face = QStringLiteral("#eff1f8");   // buttons and thumb
    QString track = QStringLiteral("#000080");  // the whole bar behind them
    QString arrows = QStringLiteral("#0000FF"); // the arrows in the buttons
};

// The seven lines of the body rule that colours the page's scrollbar, inside an HTML
// comment and without a style element of its own, joined by CR LF (none after the last).
InsertFragment buildScrollbarStyle(const ScrollbarStyleFields& fields);

namespace ColourToolTexts {
// The colour-code window.
inline constexpr char CodesCaption[] = "Kódy barev";
inline constexpr char CodeLabel[] = "Kód barvy :";
inline constexpr char CodeToolTip[] = "Kód barvy";
inline constexpr char PaletteToolTip[] = "Paleta barev";
inline constexpr char CodesApplyToolTip[] = "Vloží kód barvy na pozici kurzoru";
inline constexpr char CodesHelpSuffix[] = " Barvy";
inline constexpr char CodesHelpText[] =
    "Některé prohlížeče a dokumenty používají místo anglického názvu barvy její kód.Také ne "
    "všechny barvy jdou označit slovem.Po kliknutí na okénko s barvou se Vám do řádku v okně "
    "vypíše její kód.Tlačítko s ikonou palety otevře dialog výběru vlastní barvy.Po kliknutí "
    "na 'Aplikovat' se kód barvy vloží do aktuálního dokumentu na pozici kurzoru.";
// The boxes as a whole, for the keyboard and screen readers.
inline constexpr char BoxesName[] = "Barvy";

// The eyedropper.
inline constexpr char EyedropperCaption[] = "Kapátko";
inline constexpr char EyedropperHint[] = "Pro zachycení barvy stiskněte F12";
inline constexpr char LiveToolTip[] = "Barva v bodě kurzoru";
inline constexpr char CapturedToolTip[] = "Vybraná barva";
inline constexpr char CapturedLabel[] = "Kód barvy:";
inline constexpr char EyedropperApplyToolTip[] = "Zapíše kód barvy na pozici kurzoru";
inline constexpr char EyedropperCloseToolTip[] = "Zavře toto okno";
// Shown in place of the live colour where the desktop gives no program its pixels.
inline constexpr char NoScreenAccess[] =
    "Tato plocha nedovoluje programům číst barvy obrazovky (např. Wayland): kapátko zde "
    "nemůže barvu zjistit.";

// The link-style window.
inline constexpr char LinkStyleCaption[] = "Styl odkazu";
inline constexpr char LinkRow[] = "Odkaz";
inline constexpr char HoverFrame[] = "Po najetí myši";
inline constexpr char HoverTextRow[] = "Text";
inline constexpr char HoverBackgroundRow[] = "Pozadí";
inline constexpr char Preview[] = "Takto bude vypadat odkaz";

// The scrollbar-style window.
inline constexpr char ScrollbarCaption[] = "Styl posuvníku";
inline constexpr char ScrollbarHelp[] =
    "Zde si můžete navolit barvu posuvníku,pozadí posuvníku a šipek.Tag se vkládámezi tagy "
    "<style></style> do hlavičky dokumentu.Volbu barvy provádějte kliknutím na vybranou "
    "oblast.";
// The three parts of the picture, as they are read.
inline constexpr char TrackName[] = "Pozadí posuvníku";
inline constexpr char FaceName[] = "Posuvník a tlačítka";
inline constexpr char ArrowsName[] = "Šipky";
} // namespace ColourToolTexts

} // namespace Tagomat
