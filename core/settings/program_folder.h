#pragma once

#include <QString>

namespace Tagomat {

// The per-user program folder (~/.local/share/Tagomat): a copy of the files shipped
// with the program (src, src/hz, src/obr, hlp, sabpak, tip and list files) that the
// user may change. Shipped files are filled in when missing, never overwritten.
class ProgramFolder
{
public:
    // The per-user program folder, without a closing separator.
    static QString path();
    // The folder where the shipped data was installed, or "" when none is found.
    static QString shippedDataPath();
    // Copies every shipped file that is missing from the per-user folder.
    // Returns "" on success, otherwise a description of what could not be written.
    static QString seed(const QString& shippedDir, const QString& userDir);
    // The default working folder for new documents: program folder + "/src/".
    static QString srcFolder();
};

} // namespace Tagomat
