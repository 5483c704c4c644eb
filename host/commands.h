#pragma once

#include <functional>

namespace Tagomat {
class ProgramHost;
}

namespace Tagomat::Commands {

// Commands of the main window that open windows or run operations built in
// other parts of the program. Each part registers its handler at start-up; a
// command without a handler does nothing.
enum Id
{
    OpenFromFtp,
    CustomButtonDialog,
    CustomButton, // argument: button 0 to 4
    TemplateDialog,
    OpenTemplate, // argument: template 0 to 2
    BrowserPreview,
    ActivePreview,
    FtpClient,
    CssEditor,
    Robot,
    NewProject,
    ProgramSettings,
    EditorSettings,
    TipOfTheDay,
    CommandCount
};

using Handler = std::function<void(ProgramHost* host, int argument)>;

void setHandler(Id id, Handler handler);
bool hasHandler(Id id);
void run(ProgramHost* host, Id id, int argument = 0);

} // namespace Tagomat::Commands
