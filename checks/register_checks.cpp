/*
 * Adds the "Kontrola stránky" command to the command list: F9, in the Tools group, enabled only
 * with a document, opening the check window owned by the host's window.
 */
#include "checks/register_checks.h"

#include "checks/check_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"

#include <QKeySequence>

namespace Tagomat {

void registerChecks()
{
    Command c;
    c.id = CommandId::ToolsPageCheck;
    c.text = QStringLiteral("Kontrola stránky");
    c.keys = QKeySequence(Qt::Key_F9);
    c.needs = ActionRegistry::Document;
    c.groups = {GroupId::Tools};
    c.opening = WindowOpening::ModelessOwned;
    // Without a host there is no owner window, so the command does nothing.
    c.window = [](ProgramHost* host, const WindowRequest&) {
        if (host)
            CheckWindow::open(host, host->hostWindow());
    };
    CommandList::add(std::move(c));
}

} // namespace Tagomat
