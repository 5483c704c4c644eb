#pragma once

namespace Tagomat {

// Registers the commands the shell itself provides in the command list: the help and
// "O programu", finding and replacing in the active document, reading its CSS classes,
// and the entries of the windows still to come (FTP, the CSS editor, the robot, projects,
// the program settings, custom buttons and templates), which do nothing until the part
// that builds their window registers it under the same id.
void registerShellCommands();

} // namespace Tagomat
