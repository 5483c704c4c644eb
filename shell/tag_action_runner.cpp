#include "shell/tag_action_runner.h"

#include "core/tags/tag_commands.h"
#include "editor/document_window.h"
#include "platform/messages.h"
#include "shell/main_window.h"
#include "shell/tag_windows.h"

namespace Tagomat {

void runTagAction(MainWindow* window, const TagAction& action)
{
    if (!window)
        return;
    DocumentWindow* doc = window->activeDocument();
    if (!doc)
        return;
    switch (action.kind) {
    case TagActionKind::Insert:
        doc->Vloz_Tag(action.text, action.minusKurz);
        break;
    case TagActionKind::Wrap:
        doc->Obloz_Tag(action.text, action.after, action.minusKurz);
        break;
    case TagActionKind::OpenWindow:
        // A dialog that is not built yet is not registered: the command does nothing.
        TagWindows::open(window, action);
        break;
    case TagActionKind::Message:
        Messages::notice(window, action.text);
        break;
    case TagActionKind::ReadCssClasses:
        doc->NactiCss();
        break;
    case TagActionKind::QuickList:
        doc->RychleTagy(action.text);
        break;
    }
}

void runTagCommand(MainWindow* window, QStringView commandId)
{
    if (const TagCommand* command = findTagCommand(commandId))
        runTagAction(window, command->action);
}

} // namespace Tagomat
