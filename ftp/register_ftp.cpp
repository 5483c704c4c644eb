#include "ftp/register_ftp.h"

#include "ftp/ftp_client_window.h"
#include "ftp/server_edit_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"

#include <QPointer>

namespace Tagomat {

void registerFtpWindows()
{
    Command c;
    c.id = CommandId::ToolsFtpClient;
    c.text = QStringLiteral("FTP klient");
    c.needs = ActionRegistry::Always;
    c.groups = {GroupId::Tools};
    c.opening = WindowOpening::ModelessOwned;
    c.window = [](ProgramHost* host, const WindowRequest& request) {
        if (!host)
            return;
        auto* window = new FtpClientWindow(host, host->hostWindow());
        CommandList::showDialog(window, request.opening);
    };
    CommandList::add(std::move(c));

    // "Otevřít z FTP" (menu and tool bar, made by the shell): opens a document from a
    // server. Registered again under its id, it keeps its place, text and picture.
    if (const Command* open = CommandList::find(CommandId::FileOpenFromFtp)) {
        Command o = *open;
        o.run = nullptr;
        o.opening = WindowOpening::ModelessOwned;
        o.window = [](ProgramHost* host, const WindowRequest& request) {
            if (!host)
                return;
            auto* window = new ServerEditWindow(host, host->hostWindow());
            CommandList::showDialog(window, request.opening);
        };
        CommandList::add(std::move(o));
    }
}

} // namespace Tagomat
