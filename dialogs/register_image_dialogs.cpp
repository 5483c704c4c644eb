#include "dialogs/register_image_dialogs.h"

#include "core/fragments/image_dialog_texts.h"
#include "dialogs/image_dialog.h"
#include "dialogs/rollover_dialog.h"
#include "host/action_registry.h"
#include "host/program_host.h"
#include "host/tag_windows.h"
#include "platform/file_dialogs.h"
#include "widgets/image_preview_window.h"

#include <QAction>
#include <QMenu>

namespace Tagomat {

namespace {

const QString InfoEntryName = QStringLiteral("mnuObrInfo");
const QString InfoEntryId = QStringLiteral("tools.imageInfo");

// The window is always without modality and owned by the main window, as the explorer
// panel opens it.
void chooseAndShowImageInfo(ProgramHost* host, WindowOpening)
{
    QWidget* window = host->hostWindow();
    FileDialogs::Request request;
    request.title = QString::fromUtf8(ImageTexts::InfoFileTitle);
    request.filters = FileDialogs::parseFilters(QString::fromUtf8(ImageTexts::InfoFileFilter));
    const QString fileName = FileDialogs::getOpenFileName(window, request);
    if (!fileName.isEmpty())
        showImageInfo(host, fileName);
}

void addImageInfoEntry(ProgramHost* host)
{
    ActionRegistry& actions = host->actions();
    QMenu* menu = actions.menu(QStringLiteral("menu.tools"));
    if (!menu || actions.action(InfoEntryId))
        return;
    menu->addSeparator();
    QAction* entry = actions.add(
        InfoEntryId, QString::fromUtf8(ImageTexts::InfoMenuEntry), ActionRegistry::Always,
        [host] { chooseAndShowImageInfo(host, WindowOpening::ModelessOwned); });
    entry->setObjectName(InfoEntryName);
    menu->addAction(entry);
}

} // namespace

void registerImageDialogs()
{
    TagWindows::registerOpener(TagWindow::FrmObraz, tagDialogOpener<ImageDialog>());
    TagWindows::registerOpener(TagWindow::FrmZmobr, tagDialogOpener<RolloverDialog>());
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
    TagWindows::registerMenuHook(QStringLiteral("frmObrPrew"), addImageInfoEntry,
                                 chooseAndShowImageInfo);
}

} // namespace Tagomat
