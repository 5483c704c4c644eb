/*
 * Registers tag windows as command-list commands under CommandId::tagWindow ids and opens them
 * with a tag action's modality and frame part.
 */
#include "host/tag_windows.h"

#include "host/command_ids.h"

namespace Tagomat::TagWindows {

void registerOpener(TagWindow window, Opener opener)
{
    Command command;
    // The command names no groups, so no menu or tool bar shows it.
    command.id = CommandId::tagWindow(window);
    command.text = tagWindowName(window);
    command.window = std::move(opener);
    CommandList::add(std::move(command));
}

bool isRegistered(TagWindow window)
{
    const Command* command = CommandList::find(CommandId::tagWindow(window));
    // A command with this id but no window opener counts as unregistered.
    return command && command->opensWindow();
}

bool open(ProgramHost* host, const TagAction& action)
{
    return CommandList::openWindow(host, CommandId::tagWindow(action.window),
                                   WindowRequest{action.opening, action.framePart});
}

} // namespace Tagomat::TagWindows
