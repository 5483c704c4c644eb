#pragma once

#include <optional>

#include <QString>

namespace Tagomat {

// The address of the local web server's root folder when the setting JakLocal is empty.
extern const QString DefaultLocalAddress;
// Shown when the setting server (the local web server's root folder) is empty.
extern const QString NoServerMessage;

// The copy of a document that the active preview puts beside it: the working copy's
// path without the "_tmp" that marks it, with "~tmp" before the dot of the file
// name's extension (index.php_tmp gives index~tmp.php). Folder names are left alone.
QString activePreviewCopy(const QString& workingCopyPath);

// The address under which the local web server serves that copy: the copy's path
// without the first occurrence of the server's root folder (letter case ignored),
// backslashes turned into slashes and each name percent-encoded, after the address
// prefix jakLocal (or the default). Nothing when no server folder is set.
std::optional<QString> activePreviewAddress(const QString& copyPath, const QString& server,
                                            const QString& jakLocal);

} // namespace Tagomat
