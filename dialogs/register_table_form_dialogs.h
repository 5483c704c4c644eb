#pragma once

namespace Tagomat {

// Registers the table, frame, form, background sound and page transition dialogs: the
// windows of their tag commands, the visual editor's table design dialog and the simple
// table dialog of the "Vložit" menu.
void registerTableFormDialogs();

} // namespace Tagomat
