#pragma once

#include "core/tags/tag_action.h"

#include <functional>

#include <QList>

namespace Tagomat {
class ProgramHost;
}

namespace Tagomat::TagWindows {

// The dialogs that tag commands open are registered here by the part of the
// program that builds them; a command whose dialog is not registered does nothing.
using Opener = std::function<void(ProgramHost* host, const TagAction& action)>;

void registerOpener(TagWindow window, Opener opener);
bool isRegistered(TagWindow window);
// The windows that have an opener, in the order of TagWindow.
QList<TagWindow> registeredWindows();
// Opens the action's dialog; false when no dialog is registered for it.
bool open(ProgramHost* host, const TagAction& action);

// Additions to the program's menus made by the parts that build the dialogs (an entry
// for a dialog that no tag command opens). A hook runs on every host once its menus
// are built (they are found by id in its action registry), and at once on the hosts
// that exist. Registering again under the same name replaces the hook; hooks must
// not add their entries twice.
using MenuHook = std::function<void(ProgramHost* host)>;
void registerMenuHook(const QString& name, MenuHook hook);
// Called by a host when its menus are built; forgetHost when it goes.
void runMenuHooks(ProgramHost* host);
void forgetHost(ProgramHost* host);

} // namespace Tagomat::TagWindows
