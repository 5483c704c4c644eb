#pragma once

#include <functional>

#include <QString>

namespace Tagomat {

// Path-writing modes, the values of the setting RelCestAn (section "nastaveni").
namespace PathMode {
inline constexpr char OwnPrefix[] = "Ano11";        // prefix RelCest + path without its drive
inline constexpr char Local[] = "Ano22";            // "file:///" + the path as chosen
inline constexpr char Relative[] = "Ano33";         // path without its drive
inline constexpr char DocumentRelative[] = "Ano44"; // path from the active document's folder
} // namespace PathMode

// The mounted volume a file or folder lies on (its mount point), empty when unknown.
using VolumeOf = std::function<QString(const QString& path)>;
QString mountPointOf(const QString& path);

// The path written into a page for a file picked in a file chooser (writtenPath).
//
// mode is the value of RelCestAn ("" when the key is absent), prefix the value of RelCest.
// Windows file names ("C:\web\a.gif", "\\server\share\a.gif"):
//   "Ano11": prefix + the name with every backslash turned into a slash and the drive
//            letter and colon removed ("../web/a.gif" for the prefix "..");
//   "Ano33": the same without a prefix ("/web/a.gif");
//   anything else, the absent key included: "file:///" + the name unchanged.
// POSIX file names (starting with "/") are complete paths already; they are never
// converted: "Ano11" gives prefix + path, "Ano33" the path, anything else "file://" + path
// ("file:///home/u/a.gif").
//   "Ano44": the path from the active document's folder (documentFolder) to the file,
//            with slashes: "obr/a.gif", "a.gif", "../styl.css". For a document never saved
//            (documentFolder empty), a file on another volume than the document's
//            (volumeOf gives another mount point, or none) or a name that is no absolute
//            POSIX path, the result of "Ano33".
// The rule always gives a result; it never fails.
QString writtenPath(const QString& path, const QString& mode, const QString& prefix,
                    const QString& documentFolder = {}, const VolumeOf& volumeOf = mountPointOf);

// The same with the mode and the prefix read from the settings store at this moment
// (never cached, so a change in the program settings applies to the next chosen file);
// documentPath is the active document's file, empty for a document never saved or none.
QString writtenPath(const QString& path, const QString& documentPath = {});

} // namespace Tagomat
