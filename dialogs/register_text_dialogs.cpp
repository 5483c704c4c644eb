#include "dialogs/register_text_dialogs.h"

#include "core/fragments/div_fragment.h"
#include "dialogs/body_dialog.h"
#include "dialogs/div_dialog.h"
#include "dialogs/font_dialog.h"
#include "dialogs/head_dialog.h"
#include "dialogs/href_dialog.h"
#include "dialogs/list_dialog.h"
#include "dialogs/mail_dialog.h"
#include "dialogs/marquee_dialog.h"
#include "dialogs/redirect_dialog.h"
#include "dialogs/rule_dialog.h"
#include "dialogs/text_change_dialog.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "host/tag_windows.h"

namespace Tagomat {

namespace {

void openDivDialog(ProgramHost* host, const WindowRequest& request)
{
    tagDialogOpener<DivDialog>()(host, request);
}

} // namespace

void registerTextDialogs()
{
    using TagWindows::registerOpener;
    registerOpener(TagWindow::PageBody, tagDialogOpener<BodyDialog>());
    registerOpener(TagWindow::HeadParameters, tagDialogOpener<HeadDialog>());
    registerOpener(TagWindow::Redirect, tagDialogOpener<RedirectDialog>());
    registerOpener(TagWindow::Font, tagDialogOpener<FontDialog>());
    registerOpener(TagWindow::Link, tagDialogOpener<HrefDialog>());
    registerOpener(TagWindow::MailLink, tagDialogOpener<MailDialog>());
    registerOpener(TagWindow::HorizontalLine, tagDialogOpener<RuleDialog>());
    registerOpener(TagWindow::List, tagDialogOpener<ListDialog>());
    registerOpener(TagWindow::Marquee, tagDialogOpener<MarqueeDialog>());
    registerOpener(TagWindow::RolloverText, tagDialogOpener<TextChangeDialog>());
    // "Vložit" ends, after a separator, with the aligned block, which no tag command opens.
    Command div;
    div.id = CommandId::InsertDiv;
    div.text = QString::fromUtf8(DivTexts::MenuEntry);
    div.objectName = QStringLiteral("mnuDiv");
    div.needs = ActionRegistry::SourceView;
    div.groups = {GroupId::InsertMore};
    div.window = openDivDialog;
    div.opening = WindowOpening::Modal;
    CommandList::add(std::move(div));
}

} // namespace Tagomat
