/*
 * Adds two Tools commands to the program's command list, each opening a modeless window owned by
 * the host window: the robot, given the program folder and the home folder as its target, and the
 * new-project window, whose folder list starts in the home folder.
 */
#include "projects/register_projects.h"

#include "core/settings/program_folder.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "projects/new_project_window.h"
#include "projects/site_robot_window.h"

#include <QDir>

namespace Tagomat {

void registerProjectWindows()
{
    Command c;
    c.id = CommandId::ToolsRobot;
    c.text = QStringLiteral("Robot");
    c.needs = ActionRegistry::Always;
    c.groups = {GroupId::Tools};
    c.opening = WindowOpening::ModelessOwned;
    c.window = [](ProgramHost* host, const WindowRequest& request) {
        // A command run without a host opens nothing; both windows need the host for tasks and for
        // opening files.
        if (!host)
            return;
        auto* window =
            new SiteRobotWindow(host, ProgramFolder::path(), QDir::homePath(), host->hostWindow());
        CommandList::showDialog(window, request.opening);
    };
    CommandList::add(std::move(c));

    Command p;
    p.id = CommandId::ToolsNewProject;
    p.text = QStringLiteral("Nový projekt");
    p.needs = ActionRegistry::Always;
    p.groups = {GroupId::Tools};
    p.opening = WindowOpening::ModelessOwned;
    p.window = [](ProgramHost* host, const WindowRequest& request) {
        if (!host)
            return;
        auto* window = new NewProjectWindow(host, QDir::homePath(), host->hostWindow());
        CommandList::showDialog(window, request.opening);
    };
    CommandList::add(std::move(p));
}

} // namespace Tagomat
