#include "dialogs/register_image_dialogs.h"

#include "core/fragments/image_dialog_texts.h"
#include "dialogs/image_dialog.h"
#include "dialogs/image_preview_window.h"
#include "dialogs/rollover_dialog.h"
#include "platform/file_dialogs.h"
#include "shell/main_window.h"
#include "shell/tag_windows.h"

#include <QAction>
#include <QMenu>

namespace Tagomat {

namespace {

const QString InfoEntryName = QStringLiteral("mnuObrInfo");

void chooseAndShowImageInfo(MainWindow* window)
{
    FileDialogs::Request request;
    request.title = QString::fromUtf8(ImageTexts::InfoFileTitle);
    request.filters = FileDialogs::parseFilters(QString::fromUtf8(ImageTexts::InfoFileFilter));
    const QString fileName = FileDialogs::getOpenFileName(window, request);
    if (!fileName.isEmpty())
        showImageInfo(fileName);
}

void addImageInfoEntry(MainWindow* window)
{
    QMenu* menu = window->menu(QString::fromUtf8(ImageTexts::ToolsMenu));
    if (!menu || menu->findChild<QAction*>(InfoEntryName))
        return;
    menu->addSeparator();
    auto* entry = new QAction(QString::fromUtf8(ImageTexts::InfoMenuEntry), menu);
    entry->setObjectName(InfoEntryName);
    menu->addAction(entry);
    QObject::connect(entry, &QAction::triggered, window,
                     [window] { chooseAndShowImageInfo(window); });
}

} // namespace

void registerImageDialogs()
{
    TagWindows::registerOpener(TagWindow::FrmObraz, tagDialogOpener<ImageDialog>());
    TagWindows::registerOpener(TagWindow::FrmZmobr, tagDialogOpener<RolloverDialog>());
    TagWindows::registerMainWindowHook(QStringLiteral("frmObrPrew"), addImageInfoEntry);
}

} // namespace Tagomat
