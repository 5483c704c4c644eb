/*
 * Loops while FolderListing reports the path not ready, asking Retry or Cancel each time; any
 * answer but Retry returns false, and true comes only once the path reads as ready.
 */
#include "widgets/volume_ready.h"

#include "core/explorer/folder_listing.h"
#include "platform/messages.h"

namespace Tagomat {

bool askUntilVolumeReady(QWidget* parent, const QString& path)
{
    while (!FolderListing::isReady(path)) {
        if (Messages::ask(parent, FolderListing::notReadyQuestion(), Messages::Icon::Exclamation,
                          Messages::Choice::RetryCancel,
                          Messages::Answer::Retry) != Messages::Answer::Retry)
            return false;
    }
    return true;
}

} // namespace Tagomat
