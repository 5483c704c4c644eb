#include "shell/window_registrations.h"

#include "checks/register_checks.h"
#include "css/register_css_tools.h"
#include "dialogs/register_image_dialogs.h"
#include "dialogs/register_table_form_dialogs.h"
#include "dialogs/register_text_dialogs.h"
#include "editor/editor_properties_dialog.h"
#include "editor/goto_line_dialog.h"
#include "ftp/register_ftp.h"
#include "imagemap/register_image_map.h"
#include "projects/register_projects.h"
#include "quickinsert/register_quick_insert.h"
#include "settings/browser_preview.h"
#include "settings/external_programs.h"
#include "settings/program_settings_dialog.h"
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
    registerTableFormDialogs();
    registerEditorSettings();
    registerGotoLine();
    registerViewCommands();
    registerFtpWindows();
    registerProgramSettings();
    registerExternalPrograms();
    registerCssTools();
    registerProjectWindows();
    registerChecks();
}

} // namespace Tagomat
