#include "shell/tag_action_runner.h"

#include "core/tags/tag_commands.h"
#include "editor/document_window.h"
#include "host/program_host.h"
#include "host/tag_windows.h"
#include "platform/messages.h"

namespace Tagomat {

void runTagAction(ProgramHost* host, const TagAction& action)
{
    if (!host || !host->canWriteToDocument())
        return;
    DocumentWindow* doc = host->activeDocument();
    switch (action.kind) {
    case TagActionKind::Insert:
        doc->insertText(action.text, action.caretBack);
        break;
    case TagActionKind::Wrap:
        doc->wrapSelection(action.text, action.after, action.caretBack);
        break;
    case TagActionKind::OpenWindow:
        // A dialog that is not built yet is not registered: the command does nothing.
        TagWindows::open(host, action);
        break;
    case TagActionKind::Message:
        Messages::notice(host->hostWindow(), action.text);
        break;
    case TagActionKind::ReadCssClasses:
        doc->requestCssClasses();
        break;
    case TagActionKind::QuickList:
        doc->requestQuickList(action.text);
        break;
    }
}

void runTagCommand(ProgramHost* host, QStringView commandId)
{
    if (const TagCommand* command = findTagCommand(commandId))
        runTagAction(host, command->action);
}

} // namespace Tagomat
