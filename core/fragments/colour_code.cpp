/*
 * Converts between colour numbers with red in the low byte, their six-digit BBGGRR text and HTML
 * "#RRGGBB" codes, and picks swatch names; the number form of htmlColourCode goes through the
 * digit text.
 */
#include "core/fragments/colour_code.h"

#include <algorithm>

namespace Tagomat {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace

quint32 colourNumber(int red, int green, int blue)
{
    // Each component is masked to one byte, so 256 becomes 0 and -1 becomes 255.
    return quint32(red & 0xFF) | (quint32(green & 0xFF) << 8) | (quint32(blue & 0xFF) << 16);
}

QString colourDigits(quint32 colourNumber)
{
    // Width 6 with '0' pads on the left, so 255 gives "0000FF".
    return QStringLiteral("%1").arg(colourNumber & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QString htmlColourCode(const QString& digits)
{
    if (digits.size() != 6 || !std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return digits;
    // Taken off two at a time: blue, green, red; written back red first.
    const QString blue = digits.mid(0, 2);
    const QString green = digits.mid(2, 2);
    const QString red = digits.mid(4, 2);
    // For example, digits "0080FF" give blue "00", green "80" and red "FF", and so "#FF8000".
    return (QLatin1Char('#') + red + green + blue).toUpper();
}

QString htmlColourCode(quint32 colourNumber)
{
    return htmlColourCode(colourDigits(colourNumber));
}

QString paletteName(const PaletteColour& colour, PaletteNames form)
{
    return QString::fromLatin1(form == PaletteNames::LowerCase ? colour.lowerCaseName
                                                               : colour.capitalisedName);
}

} // namespace Tagomat
