#pragma once

namespace Tagomat {

// Registers every dialog and tool window of the program with the commands that
// open them: tag windows (TagWindows::registerOpener), the windows of menu entries of
// their own (TagWindows::registerMenuHook) and of main window commands
// (Commands::setWindow). Each registry lists its windows, which is how the keyboard and
// screen reader conventions test reaches every one. Called once at start-up, and by
// tests that drive those commands.
void registerWindows();

} // namespace Tagomat
