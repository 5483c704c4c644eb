#pragma once

namespace Tagomat {

class SourceEditor;

// Loads the stored editor settings, colours, hot keys and syntax language into
// the source editor of a starting document window.
void NactiParEdi(SourceEditor& editor);

} // namespace Tagomat
