#include "settings/browser_preview.h"

#include "editor/document_window.h"
#include "host/commands.h"
#include "host/program_host.h"
#include "platform/browser_launcher.h"

namespace Tagomat {

void registerViewCommands()
{
    Commands::setHandler(Commands::BrowserPreview, [](ProgramHost* host, int) {
        if (DocumentWindow* doc = host->activeDocument())
            BrowserLauncher::openInDefaultBrowser(host->hostWindow(), doc->workingCopyPath());
    });
    Commands::setHandler(Commands::ActivePreview, [](ProgramHost* host, int) {
        if (DocumentWindow* doc = host->activeDocument())
            doc->showActivePreview();
    });
}

} // namespace Tagomat
