#include "css/register_css_tools.h"

#include "css/css_editor_window.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"

namespace Tagomat {

void registerCssTools()
{
    // "Editor css" keeps its place in "Nástroje" and now opens the editor.
    if (const Command* existing = CommandList::find(CommandId::ToolsCssEditor)) {
        Command editor = *existing;
        editor.window = [](ProgramHost* host, const WindowRequest&) {
            CssEditorWindow::open(host, host ? host->hostWindow() : nullptr);
        };
        editor.opening = WindowOpening::ModelessOwned;
        CommandList::add(std::move(editor));
    }
}

} // namespace Tagomat
