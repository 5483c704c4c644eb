#include "settings/browser_preview.h"

#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"

namespace Tagomat {

namespace {

// Shows the active document's page as asked once its working copy is written.
Command previewCommand(const QString& id, const QString& tip, const QString& icon,
                       const QString& label, void (DocumentWindow::*show)())
{
    Command command;
    command.id = id;
    command.text = tip;
    command.icon = icon;
    command.iconLabel = label;
    command.needs = ActionRegistry::Always;
    command.groups = {GroupId::ToolbarView};
    command.run = [show](ProgramHost* host) {
        DocumentWindow* doc = host ? host->activeDocument() : nullptr;
        if (doc && host->writeWorkingCopy(doc))
            (doc->*show)();
    };
    return command;
}

} // namespace

void registerViewCommands()
{
    CommandList::add(previewCommand(
        CommandId::ViewBrowser, QStringLiteral("Náhled přes defaultní prohlížeč systému"),
        QStringLiteral("browser"), QStringLiteral("www"), &DocumentWindow::showBrowserPreview));
    CommandList::add(previewCommand(CommandId::ViewActivePreview,
                                    QStringLiteral("Aktivní náhled PHP/ASP"),
                                    QStringLiteral("activepreview"), QStringLiteral("php"),
                                    &DocumentWindow::showActivePreview));
}

} // namespace Tagomat
