#pragma once

#include <QColor>

namespace Tagomat {

// A colour number of the settings (red in the low byte, blue in the high one) as a
// colour for the widgets.
QColor colourFromNumber(int number);

} // namespace Tagomat
