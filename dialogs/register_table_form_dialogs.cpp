#include "dialogs/register_table_form_dialogs.h"

#include "core/fragments/table_fragment.h"
#include "dialogs/simple_table_dialog.h"
#include "dialogs/table_cell_dialog.h"
#include "dialogs/table_dialog.h"
#include "dialogs/table_style_dialog.h"
#include "dialogs/table_wizard_dialog.h"
#include "editor/document_window.h"
#include "editor/visual_panel.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/tag_windows.h"

namespace Tagomat {

namespace {

void registerTableDialogs()
{
    using TagWindows::registerOpener;
    registerOpener(TagWindow::TableBuilder, tagDialogOpener<TableDialog>());
    registerOpener(TagWindow::TableCell, tagDialogOpener<TableCellDialog>());
    registerOpener(TagWindow::TableStyle, tagDialogOpener<TableStyleDialog>());

    // The design dialog is a window of its own: always without modality, one at a time.
    Command wizard;
    wizard.id = CommandId::VisualTableWizard;
    wizard.text = QStringLiteral("frmWizTabl");
    wizard.window = [](ProgramHost* host, const WindowRequest&) { TableWizardDialog::open(host); };
    wizard.opening = WindowOpening::ModelessOwned;
    CommandList::add(std::move(wizard));
    VisualPanel::setTableWizardOpener([](DocumentWindow* document) {
        CommandList::openWindow(document->host(), CommandId::VisualTableWizard,
                                WindowRequest{WindowOpening::ModelessOwned});
    });

    // The simple table dialog, which no tag command opens, ends the "Vložit" menu.
    Command simple;
    simple.id = CommandId::InsertSimpleTable;
    simple.text = QString::fromUtf8(TableTexts::SimpleMenuEntry);
    simple.objectName = QStringLiteral("mnuDefitab");
    simple.needs = ActionRegistry::SourceView;
    simple.groups = {GroupId::InsertMore};
    simple.window = tagDialogOpener<SimpleTableDialog>();
    simple.opening = WindowOpening::Modal;
    CommandList::add(std::move(simple));
}

} // namespace

void registerTableFormDialogs()
{
    registerTableDialogs();
}

} // namespace Tagomat
