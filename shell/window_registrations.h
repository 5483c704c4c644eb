#pragma once

namespace Tagomat {

// Registers every dialog and tool window of the program with the commands that
// open them (tag windows and main window commands). Called once at start-up,
// and by tests that drive those commands.
void registerWindows();

} // namespace Tagomat
