#include "dialogs/register_table_form_dialogs.h"

#include "core/fragments/table_fragment.h"
#include "dialogs/form_dialogs.h"
#include "dialogs/frameset_dialog.h"
#include "dialogs/inline_frame_dialog.h"
#include "dialogs/simple_table_dialog.h"
#include "dialogs/sound_dialog.h"
#include "dialogs/table_cell_dialog.h"
#include "dialogs/table_dialog.h"
#include "dialogs/table_style_dialog.h"
#include "dialogs/table_wizard_dialog.h"
#include "dialogs/transition_dialog.h"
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

void registerFrameFormDialogs()
{
    using TagWindows::registerOpener;
    // The part of the frameset dialog the command enables comes with its request.
    registerOpener(TagWindow::Frameset, [](ProgramHost* host, const WindowRequest& request) {
        auto* dialog = new FramesetDialog(request.framePart, tagDialogOwner(host, request));
        dialog->setHost(host);
        showTagDialog(dialog, request.opening);
    });
    registerOpener(TagWindow::InlineFrame, tagDialogOpener<InlineFrameDialog>());
    registerOpener(TagWindow::FormButtons, tagDialogOpener<FormButtonsDialog>());
    registerOpener(TagWindow::TextArea, tagDialogOpener<TextAreaDialog>());
}

void registerSoundTransitionDialogs()
{
    using TagWindows::registerOpener;
    registerOpener(TagWindow::BackgroundSound, tagDialogOpener<SoundDialog>());
    registerOpener(TagWindow::PageTransition, tagDialogOpener<TransitionDialog>());
}

} // namespace

void registerTableFormDialogs()
{
    registerTableDialogs();
    registerFrameFormDialogs();
    registerSoundTransitionDialogs();
}

} // namespace Tagomat
