#include "platform/colour_number.h"

namespace Tagomat {

QColor colourFromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace Tagomat
