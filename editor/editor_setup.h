#pragma once

#include "core/documents/file_writer.h"

namespace Tagomat {

class SourceEditor;

// Loads the stored editor settings into the source editor of a starting document
// window: the colours, the options and the font (all from the settings store), then the
// hot keys from the hot-key file and the language set-up, which ends by giving the
// editor the stored language. The language set-up carries the flags of this window.
void applyStoredEditorSettings(SourceEditor& editor);

// Stores the colours, options, font and language of the source editor in one save (open
// windows follow the change signal), then writes the process's hot keys to the hot-key
// file; returns how that write went.
WriteOutcome storeEditorSettings(const SourceEditor& editor);

} // namespace Tagomat
