#include "shell/window_registrations.h"

#include "settings/browser_preview.h"

namespace Tagomat {

void registerWindows()
{
    // Each subsystem adds the call that registers its windows here.
    registerViewCommands();
}

} // namespace Tagomat
