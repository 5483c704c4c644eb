#include "dialogs/register_image_dialogs.h"

#include "core/fragments/image_dialog_texts.h"
#include "dialogs/image_dialog.h"
#include "dialogs/rollover_dialog.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "host/tag_windows.h"
#include "platform/file_dialogs.h"
#include "widgets/image_preview_window.h"

namespace Tagomat {

namespace {

// The window is always without modality and owned by the main window, as the explorer
// panel opens it.
void chooseAndShowImageInfo(ProgramHost* host, const WindowRequest&)
{
    QWidget* window = host->hostWindow();
    FileDialogs::Request request;
    request.title = QString::fromUtf8(ImageTexts::InfoFileTitle);
    request.filters = FileDialogs::parseFilters(QString::fromUtf8(ImageTexts::InfoFileFilter));
    const QString fileName = FileDialogs::getOpenFileName(window, request);
    if (!fileName.isEmpty())
        showImageInfo(host, fileName);
}

} // namespace

void registerImageDialogs()
{
    TagWindows::registerOpener(TagWindow::Image, tagDialogOpener<ImageDialog>());
    TagWindows::registerOpener(TagWindow::RolloverImage, tagDialogOpener<RolloverDialog>());
    // "Předat k vložení" of the image information window opens the image dialog with
    // the picture.
    ImagePreviewWindow::setPictureReceiver([](ProgramHost* host, const QString& path) {
        if (!host)
            return;
        auto* dialog = new ImageDialog(host->hostWindow());
        dialog->setHost(host);
        dialog->receivePicture(path);
        showTagDialog(dialog, WindowOpening::ModelessOwned);
    });
    // "Nástroje" ends, after a separator, with the image information.
    Command info;
    info.id = CommandId::ToolsImageInfo;
    info.text = QString::fromUtf8(ImageTexts::InfoMenuEntry);
    info.objectName = QStringLiteral("mnuObrInfo");
    info.needs = ActionRegistry::Always;
    info.groups = {GroupId::ToolsMore};
    info.window = chooseAndShowImageInfo;
    info.opening = WindowOpening::ModelessOwned;
    CommandList::add(std::move(info));
}

} // namespace Tagomat
