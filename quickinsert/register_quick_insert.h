#pragma once

#include <QString>

namespace Tagomat {

class ProgramHost;

// Registers the custom buttons, templates, quick insertion lists, the text file dialog and
// the tip of the day in the command list.
void registerQuickInsert();

// Inserts the whole content of a file into the active document, the caret after it;
// the error "FVIS_01" when it cannot be read. Nothing without a document taking text.
void insertFileContent(ProgramHost* host, const QString& path);
// Opens template 1 to 3 as a new unnamed document "Sablona<n>_<counter>_tmp.htm"; the
// error "FVIS_SAB" (and an empty document) when it cannot be read. Nothing when no path
// is stored for it.
void openTemplate(ProgramHost* host, int templateNumber);

} // namespace Tagomat
