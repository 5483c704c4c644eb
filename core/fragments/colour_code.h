#pragma once

#include <array>

#include <QString>
#include <QtGlobal>

namespace Tagomat {

// Colour number: a 24-bit colour with red in the lowest byte, green in the middle and
// blue in the highest (hexadecimal BBGGRR), as the colour chooser gives it and as the
// settings store keeps it in decimal.
quint32 colourNumber(int red, int green, int blue);

// The colour number as the colour chooser writes it into a dialog's hidden colour field:
// upper-case hexadecimal digits BBGGRR, padded on the left with zeros to six.
// Bits above the 24 colour bits are ignored.
QString colourDigits(quint32 colourNumber);

// Turns the six digits BBGGRR of a hidden colour field into the HTML colour code
// "#RRGGBB" (htmlColourCode). A text that is not six hexadecimal digits is returned
// unchanged: the field keeps what it had.
QString htmlColourCode(const QString& digits);

// The HTML colour code of a colour number: htmlColourCode(colourDigits(colourNumber)).
QString htmlColourCode(quint32 colourNumber);

// One swatch of the basic palette: the colour's name in both forms the dialogs write,
// and the colour shown, as 0xRRGGBB.
struct PaletteColour
{
    const char* lowerCaseName;
    const char* capitalisedName;
    quint32 rgb;
};

// Which form of a swatch's name a dialog writes.
enum class PaletteNames
{
    LowerCase,
    Capitalised,
};

// The nine swatches of the basic palette, left to right.
inline constexpr std::array<PaletteColour, 9> BasicPalette = {{
    {"silver", "Silver", 0xC0C0C0},
    {"white", "White", 0xFFFFFF},
    {"black", "Black", 0x000000},
    {"blue", "Blue", 0x0000FF},
    {"lime", "Lime", 0x00FF00},
    {"yellow", "Yellow", 0xFFFF00},
    {"red", "Red", 0xFF0000},
    {"fuchsia", "Fuchsia", 0xFF00FF},
    {"aqua", "Aqua", 0x00FFFF},
}};

// The name a click on the swatch writes, in the dialog's form.
QString paletteName(const PaletteColour& colour, PaletteNames form);

} // namespace Tagomat
