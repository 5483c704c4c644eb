#include "shell/window_registrations.h"

#include "dialogs/register_image_dialogs.h"
#include "dialogs/register_text_dialogs.h"
#include "editor/editor_properties_dialog.h"
#include "editor/goto_line_dialog.h"
#include "imagemap/register_image_map.h"
#include "quickinsert/register_quick_insert.h"
#include "settings/browser_preview.h"
#include "shell/shell_commands.h"

namespace Tagomat {

void registerWindows()
{
    // Each subsystem adds the call that registers its commands and windows here. The
    // shell's own come first: a group shows its commands in the order registered.
    registerShellCommands();
    registerTextDialogs();
    registerImageDialogs();
    registerImageMap();
    registerQuickInsert();
    registerEditorSettings();
    registerGotoLine();
    registerViewCommands();
}

} // namespace Tagomat
