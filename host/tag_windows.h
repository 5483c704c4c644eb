#pragma once

#include "core/tags/tag_action.h"
#include "host/command_list.h"

namespace Tagomat {
class ProgramHost;
}

// The windows tag commands open, named by TagWindow and known to the command list under
// CommandId::tagWindow(window): the part of the program that builds a window registers
// its opener there; a command whose window is not registered does nothing.
namespace Tagomat::TagWindows {

using Opener = Command::WindowOpener;

// Registers the window as a command of the command list (no menu shows it: the tag
// commands open it).
void registerOpener(TagWindow window, Opener opener);
bool isRegistered(TagWindow window);
// Opens the action's window as the action asks; false when none is registered.
bool open(ProgramHost* host, const TagAction& action);

} // namespace Tagomat::TagWindows
