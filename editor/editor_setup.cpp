#include "editor/editor_setup.h"

#include "platform/source_editor.h"

namespace Tagomat {

void NactiParEdi(SourceEditor& editor)
{
    // The editor keeps its own defaults until stored editor settings are read here.
    Q_UNUSED(editor);
}

} // namespace Tagomat
