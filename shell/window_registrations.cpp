#include "shell/window_registrations.h"

#include "dialogs/register_image_dialogs.h"
#include "dialogs/register_text_dialogs.h"

namespace Tagomat {

void registerWindows()
{
    // Each subsystem adds the call that registers its windows here.
    registerTextDialogs();
    registerImageDialogs();
}

} // namespace Tagomat
