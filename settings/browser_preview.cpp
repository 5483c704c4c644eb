#include "settings/browser_preview.h"

#include "editor/document_window.h"
#include "host/commands.h"
#include "host/program_host.h"

namespace Tagomat {

void registerViewCommands()
{
    Commands::setHandler(Commands::BrowserPreview, [](ProgramHost* host, int) {
        if (DocumentWindow* doc = host->activeDocument())
            doc->showBrowserPreview();
    });
    Commands::setHandler(Commands::ActivePreview, [](ProgramHost* host, int) {
        if (DocumentWindow* doc = host->activeDocument())
            doc->showActivePreview();
    });
}

} // namespace Tagomat
