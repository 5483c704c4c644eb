#pragma once

#include "core/tags/tag_action.h"

#include <functional>

#include <QList>
#include <QString>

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
    GotoLine,
    CommandCount
};

using Handler = std::function<void(ProgramHost* host, int argument)>;

// An operation: the handler runs with the command's argument.
void setHandler(Id id, Handler handler);
bool hasHandler(Id id);
void run(ProgramHost* host, Id id, int argument = 0);

// Whether the command opens a window (a dialog, tool or settings window) rather than
// running an operation; fixed for each command, whether or not it is registered.
bool opensWindow(Id id);
// The command's name as code and tests spell it ("EditorSettings").
QString name(Id id);

// A window command registers its window with the way the command opens it: run() opens
// it so, and whoever must reach every window of the program (the keyboard conventions
// test) finds it in windowCommands() and opens it without modality.
using WindowOpener = std::function<void(ProgramHost* host, WindowOpening opening)>;
void setWindow(Id id, WindowOpening opening, WindowOpener opener);
// The commands whose window is registered, in the order of Id.
QList<Id> windowCommands();
// Opens a command's window as asked; false when none is registered.
bool openWindow(ProgramHost* host, Id id, WindowOpening opening);

} // namespace Tagomat::Commands
