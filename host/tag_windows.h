#pragma once

#include "core/tags/tag_action.h"

#include <functional>

#include <QList>
#include <QStringList>

class QDialog;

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

// Shows a newly made dialog as asked: modal, it runs and is deleted (null is returned);
// otherwise it is shown without modality, deleted when it closes, and returned.
QDialog* showDialog(QDialog* dialog, WindowOpening opening);

// Additions to the program's menus made by the parts that build the dialogs (an entry
// for a dialog that no tag command opens). A hook runs on every host once its menus
// are built (they are found by id in its action registry), and at once on the hosts
// that exist. Registering again under the same name replaces the hook; hooks must
// not add their entries twice.
//
// The window the hook's entry opens is registered with it: the entry opens it through
// the same opener, and whoever must reach every window of the program (the keyboard
// conventions test) finds it in menuHookWindows() and opens it without modality. An
// entry that opens no window passes an empty opener.
using MenuHook = std::function<void(ProgramHost* host)>;
using WindowOpener = std::function<void(ProgramHost* host, WindowOpening opening)>;
void registerMenuHook(const QString& name, MenuHook hook, WindowOpener window);
// The names of the hooks whose entry opens a window, sorted.
QStringList menuHookWindows();
// Opens the window of a hook's entry as asked; false when the hook has none.
bool openMenuHookWindow(const QString& name, ProgramHost* host, WindowOpening opening);
// Called by a host when its menus are built; forgetHost when it goes.
void runMenuHooks(ProgramHost* host);
void forgetHost(ProgramHost* host);

} // namespace Tagomat::TagWindows
