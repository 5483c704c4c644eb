#include "settings/browser_preview.h"

#include "editor/document_window.h"
#include "platform/browser_launcher.h"
#include "shell/commands.h"
#include "shell/main_window.h"

namespace Tagomat {

void registerViewCommands()
{
    Commands::setHandler(Commands::BrowserPreview, [](MainWindow* window, int) {
        if (DocumentWindow* doc = window->activeDocument())
            BrowserLauncher::openInDefaultBrowser(window, doc->workingCopyPath());
    });
    Commands::setHandler(Commands::ActivePreview, [](MainWindow* window, int) {
        if (DocumentWindow* doc = window->activeDocument())
            doc->AktiNahled();
    });
}

} // namespace Tagomat
