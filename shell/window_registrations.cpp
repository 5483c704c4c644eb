#include "shell/window_registrations.h"

#include "editor/editor_properties_dialog.h"

namespace Tagomat {

void registerWindows()
{
    // Each subsystem adds the call that registers its windows here.
    registerEditorSettings();
}

} // namespace Tagomat
