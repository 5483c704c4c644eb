#pragma once

#include "core/fragments/colour_code.h"
#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>

namespace Tagomat {

// The horizontal rule dialog (frmLinka): an HR tag inserted at the caret.
struct RuleFields
{
    QString colour = QStringLiteral("Black");   // "Barva:", set by the swatches
    QString thickness = QStringLiteral("1");    // "Tloušťka:", editable list
    QString alignment = QStringLiteral("left"); // set by the "Umístění:" list
};

// <HR align="{alignment}" size="{thickness}" color="{colour}">, caret at its end.
InsertFragment buildRuleTag(const RuleFields& fields);

namespace RuleTexts {
inline constexpr char Caption[] = "Vložení linky";

inline constexpr char ColourLabel[] = "Barva:";
inline constexpr PaletteNames SwatchNames = PaletteNames::Capitalised;

inline constexpr char ThicknessLabel[] = "Tloušťka:";
inline constexpr char ThicknessHint[] = "(1-100)";
// Choosing an entry also sets the sample line's width to that many pixels.
inline constexpr std::array<const char*, 15> ThicknessEntries = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "24", "48", "72"};

// The position list: each entry with the alignment it writes. The first entry is
// chosen when the dialog opens.
inline constexpr char PositionLabel[] = "Umístění:";
struct Position
{
    const char* entry;
    const char* alignment;
};
inline constexpr std::array<Position, 3> Positions = {{
    {"Vlevo", "left"},
    {"Vpravo", "Right"},
    {"Na střed", "Center"},
}};

inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr const char* HelpToolTip = DialogTexts::HelpToolTip;
inline constexpr char HelpSuffix[] = " Linka";
inline constexpr char HelpText[] =
    "Vloží do dokumentu horizontální linku (ukončení sekce apod.).Můžete si zvolit "
    "tloušťku,barvu a umístění na stránce.";
} // namespace RuleTexts

} // namespace Tagomat
