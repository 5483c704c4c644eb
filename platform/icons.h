#pragma once

#include <QIcon>
#include <QString>

namespace Tagomat::Icons {

// An icon of the program: the SVG "icons/<name>.svg" of the shipped data when it
// exists, otherwise a lettered button face drawn with the label.
QIcon get(const QString& name, const QString& label);

} // namespace Tagomat::Icons
