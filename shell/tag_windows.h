#pragma once

#include "shell/tag_action.h"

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

} // namespace Tagomat::TagWindows
