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
#include "host/program_host.h"
#include "host/tag_windows.h"

#include <QAction>
#include <QMenu>

namespace Tagomat {

namespace {

const QString DivEntryName = QStringLiteral("mnuDiv");
const QString DivEntryId = QStringLiteral("insert.div");

// Keeps the entry and the separator before it at the end of the menu, whatever the
// menu receives after them.
void keepAtEnd(QMenu* menu, QAction* separator, QAction* entry)
{
    if (menu->actions().constLast() == entry)
        return;
    menu->removeAction(separator);
    menu->removeAction(entry);
    menu->addAction(separator);
    menu->addAction(entry);
}

void openDivDialog(ProgramHost* host, WindowOpening opening)
{
    tagDialogOpener<DivDialog>()(host, TagAction::openWindow(TagWindow::None, opening));
}

void addDivEntry(ProgramHost* host)
{
    ActionRegistry& actions = host->actions();
    QMenu* menu = actions.menu(QStringLiteral("menu.insert"));
    if (!menu || actions.action(DivEntryId))
        return;
    QAction* separator = menu->addSeparator();
    QAction* entry =
        actions.add(DivEntryId, QString::fromUtf8(DivTexts::MenuEntry), ActionRegistry::SourceView,
                    [host] { openDivDialog(host, WindowOpening::Modal); });
    entry->setObjectName(DivEntryName);
    menu->addAction(entry);
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, separator, entry] { keepAtEnd(menu, separator, entry); });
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
    TagWindows::registerMenuHook(QStringLiteral("frmDiv"), addDivEntry, openDivDialog);
}

} // namespace Tagomat
