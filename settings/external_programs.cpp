#include "settings/external_programs.h"

#include "core/settings/settings_form.h"
#include "core/settings/settings_service.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"

namespace Tagomat {

namespace {

// Shows the active document's working copy, written from its source first, in a browser.
template <typename BrowserSetting> Command::Operation showInBrowser()
{
    return [](ProgramHost* host) {
        DocumentWindow* doc = host ? host->activeDocument() : nullptr;
        if (!doc || !host->writeWorkingCopy(doc))
            return;
        ExternalPrograms::start(host->hostWindow(), Settings::get<BrowserSetting>().value,
                                {doc->workingCopyPath()});
    };
}

Command command(const QString& id, const QString& text, int needs, Command::Operation run)
{
    Command c;
    c.id = id;
    c.text = text;
    c.needs = needs;
    c.groups = {GroupId::ToolsMore};
    c.run = std::move(run);
    return c;
}

} // namespace

void registerExternalPrograms()
{
    CommandList::add(command(CommandId::ToolsBrowser1, QStringLiteral("Náhled v prohlížeči 1"),
                             ActionRegistry::Document, showInBrowser<FirstBrowserSetting>()));
    CommandList::add(command(CommandId::ToolsBrowser2, QStringLiteral("Náhled v prohlížeči 2"),
                             ActionRegistry::Document, showInBrowser<SecondBrowserSetting>()));
    CommandList::add(
        command(CommandId::ToolsGraphicsEditor, QStringLiteral("Otevřít v grafickém editoru"),
                ActionRegistry::Always, [](ProgramHost* host) {
                    ExternalPrograms::openInGraphicsEditor(host ? host->hostWindow() : nullptr);
                }));
}

} // namespace Tagomat
