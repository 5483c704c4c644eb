#pragma once

namespace Tagomat {

// Attaches the browser preview and the active preview of PHP and ASP pages to the
// main window's commands (the two buttons of its tool bar, which write the active
// document's working copy first).
void registerViewCommands();

} // namespace Tagomat
