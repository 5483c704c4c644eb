#include "dialogs/register_image_dialogs.h"

#include "core/fragments/image_dialog_texts.h"
#include "dialogs/image_dialog.h"
#include "dialogs/image_preview_window.h"
#include "dialogs/rollover_dialog.h"
#include "host/action_registry.h"
#include "host/program_host.h"
#include "host/tag_windows.h"
#include "platform/file_dialogs.h"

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
    TagWindows::registerOpener(TagWindow::Image, tagDialogOpener<ImageDialog>());
    TagWindows::registerOpener(TagWindow::RolloverImage, tagDialogOpener<RolloverDialog>());
    TagWindows::registerMenuHook(QStringLiteral("frmObrPrew"), addImageInfoEntry,
                                 chooseAndShowImageInfo);
}

} // namespace Tagomat
