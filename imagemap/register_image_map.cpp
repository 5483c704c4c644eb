#include "imagemap/register_image_map.h"

#include "host/tag_windows.h"
#include "imagemap/image_map_editor.h"

namespace Tagomat {

void registerImageMap()
{
    TagWindows::registerOpener(TagWindow::ImageMap, tagDialogOpener<ImageMapEditor>());
}

} // namespace Tagomat
