#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

class QWidget;

namespace Tagomat::ColourDialogs {

// The colour chooser the dialogs share: the platform's colour dialog, started from a
// colour and answered with the colour the user confirmed (nothing when cancelled); a
// title, when given, replaces the dialog's own.
std::optional<QColor> getColour(QWidget* parent, const QColor& initial, const QString& title = {});

// Replaces the colour dialog by a function that answers it (tests); empty restores it.
using Responder = std::function<std::optional<QColor>(const QColor& initial)>;
void setResponder(Responder responder);

} // namespace Tagomat::ColourDialogs
