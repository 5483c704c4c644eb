#include "shell/window_registrations.h"

namespace Tagomat {

void registerWindows()
{
    // Each subsystem adds the call that registers its windows here.
}

} // namespace Tagomat
