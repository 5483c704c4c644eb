#pragma once

#include <functional>
#include <optional>

#include <QColor>

class QWidget;

namespace Tagomat::ColourDialogs {

// The colour chooser the dialogs share: the platform's colour dialog, started from a
// colour and answered with the colour the user confirmed (nothing when cancelled).
std::optional<QColor> getColour(QWidget* parent, const QColor& initial);

// Replaces the colour dialog by a function that answers it (tests); empty restores it.
using Responder = std::function<std::optional<QColor>(const QColor& initial)>;
void setResponder(Responder responder);

} // namespace Tagomat::ColourDialogs
