#pragma once

#include <QString>

class QWidget;

namespace Tagomat {

// A volume without its medium (a disc drive, a card reader): the user is asked to put it
// in and try again, until the folder can be read or the user gives up. True when it can be
// read.
bool askUntilVolumeReady(QWidget* parent, const QString& path);

} // namespace Tagomat
