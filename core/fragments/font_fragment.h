#pragma once

#include "core/fragments/colour_code.h"
#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <array>

#include <QString>
#include <QStringList>

namespace Tagomat {

// The font dialog (frmFont): a font tag around the selection.
struct FontFields
{
    QString face; // "Písmo": the dialog starts it with the first font name the system reports
    QString size = QStringLiteral("+4"); // "Velikost písma"
    QString colour;                      // "Barva písma": a swatch's name or typed text
};

// <FONT face="{face}" size="{size}" color="{colour}"> before the selection, "</FONT>"
// after it; color="" is written when no colour was given.
WrapFragment buildFontTag(const FontFields& fields);

// The names the face list offers, from the font families the system reports. A family
// that several foundries provide is reported once per foundry as "Family [Foundry]", a
// form no browser knows: a page names the family alone. So each family is offered once,
// under its own name, in the order the system first reports it.
QStringList fontFaceNames(const QStringList& systemFamilies);

namespace FontTexts {
inline constexpr char Caption[] = "Výběr písma";
inline constexpr char FaceLabel[] = "Písmo";
inline constexpr char SizeLabel[] = "Velikost písma";
inline constexpr std::array<const char*, 9> SizeEntries = {"+4", "+3", "+2", "+1", "1",
                                                           "2",  "3",  "4",  "5"};
inline constexpr char ColourLabel[] = "Barva písma";
inline constexpr PaletteNames SwatchNames = PaletteNames::Capitalised;

inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr const char* Close = DialogTexts::Storno;
inline constexpr const char* HelpToolTip = DialogTexts::HelpToolTip;
inline constexpr char HelpSuffix[] = " Písma";
inline constexpr char HelpText[] =
    "Zde si nadefinujete styl,barvu a font písma.Chcete-li určitý text zvýraznit označte jej "
    "v dokumetu do bloku a klikněte na okno písma.Vyberete si font,barvu.. atd.Pokliknutí na "
    "'Aplikovat' se vybraný blok píma uzavře mezi tag o stylu písma.Doporučení:Zbytečně "
    "nedělejte modrý text (jen linky),používejte jen standartní fonty - co máte v počítači vy "
    "nemusí mít ostatní.";
} // namespace FontTexts

} // namespace Tagomat
