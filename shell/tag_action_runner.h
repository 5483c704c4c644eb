#pragma once

#include "core/tags/tag_action.h"

#include <QStringView>

namespace Tagomat {

class MainWindow;

// Runs one tag command on the active document of the main window: inserts or wraps
// its fragment, opens its dialog (when that dialog is registered), shows its message,
// or hands it to the document (class list, quick insertion list). With no active
// document nothing happens.
void runTagAction(MainWindow* window, const TagAction& action);

// Runs the tag command with the given identifier (TagCommandId); an unknown
// identifier does nothing.
void runTagCommand(MainWindow* window, QStringView commandId);

} // namespace Tagomat
