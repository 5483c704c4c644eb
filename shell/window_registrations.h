#pragma once

namespace Tagomat {

// Registers the commands of every part of the program in the command list
// (host/command_list.h): each part's register…() function adds its commands, with their
// operations or the windows they open, to the groups of the menus and tool bars they
// show in; the windows of tag commands are registered under their TagWindow's id. The
// list names every window, which is how the keyboard and screen reader conventions test
// reaches every one. Called once at start-up, and by tests that drive those commands.
void registerWindows();

} // namespace Tagomat
