#pragma once

#include "core/tags/tag_action.h"

#include <QStringView>

namespace Tagomat {

class ProgramHost;

// Runs one tag command on the active document: inserts or wraps its fragment, opens
// its dialog (when that dialog is registered), shows its message, or hands it to the
// document (class list, quick insertion list). With no active document, or one that
// shows its preview or visual view, nothing happens.
void runTagAction(ProgramHost* host, const TagAction& action);

// Runs the tag command with the given identifier (TagCommandId); an unknown
// identifier does nothing.
void runTagCommand(ProgramHost* host, QStringView commandId);

} // namespace Tagomat
