#include "css/register_css_tools.h"

#include "css/class_list_window.h"
#include "css/colour_code_dialog.h"
#include "css/css_editor_window.h"
#include "css/eyedropper_dialog.h"
#include "css/link_style_dialog.h"
#include "css/scrollbar_style_dialog.h"
#include "css/style_sheet_link_dialog.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "host/tag_windows.h"

namespace Tagomat {

void registerCssTools()
{
    // "Editor css" keeps its place in "Nástroje" and now opens the editor.
    if (const Command* existing = CommandList::find(CommandId::ToolsCssEditor)) {
        Command editor = *existing;
        editor.window = [](ProgramHost* host, const WindowRequest&) {
            CssEditorWindow::open(host, host ? host->hostWindow() : nullptr);
        };
        editor.opening = WindowOpening::ModelessOwned;
        CommandList::add(std::move(editor));
    }
    // "Načíst class z dokum." reads the active document's classes; the tag tool bar's
    // button and F12 in the source editor ask the document, which runs this command.
    if (const Command* existing = CommandList::find(CommandId::ToolsCssClasses)) {
        Command classes = *existing;
        classes.run = readCssClasses;
        CommandList::add(std::move(classes));
    }
    TagWindows::registerOpener(TagWindow::ColourCodes, tagDialogOpener<ColourCodeDialog>());
    TagWindows::registerOpener(TagWindow::ScreenColour, tagDialogOpener<EyedropperDialog>());
    TagWindows::registerOpener(TagWindow::LinkStyle, tagDialogOpener<LinkStyleDialog>());
    TagWindows::registerOpener(TagWindow::ScrollBarColours,
                               tagDialogOpener<ScrollbarStyleDialog>());
    TagWindows::registerOpener(TagWindow::StyleSheetLink, tagDialogOpener<StyleSheetLinkDialog>());
}

} // namespace Tagomat
