#pragma once

#include "core/tags/tag_action.h"

#include <functional>

namespace Tagomat {
class MainWindow;
}

namespace Tagomat::TagWindows {

// The dialogs that tag commands open are registered here by the part of the
// program that builds them; a command whose dialog is not registered does nothing.
using Opener = std::function<void(MainWindow* window, const TagAction& action)>;

void registerOpener(TagWindow window, Opener opener);
bool isRegistered(TagWindow window);
// Opens the action's dialog; false when no dialog is registered for it.
bool open(MainWindow* window, const TagAction& action);

// Additions to the main window's menus made by the parts that build the dialogs (an
// entry for a dialog that no tag command opens). A hook runs on every main window once
// its menus are built, and at once on the main window that already exists. Registering
// again under the same name replaces the hook; hooks must not add their entries twice.
using MainWindowHook = std::function<void(MainWindow* window)>;
void registerMainWindowHook(const QString& name, MainWindowHook hook);
// Called by the main window when its menus are built.
void runMainWindowHooks(MainWindow* window);

} // namespace Tagomat::TagWindows
