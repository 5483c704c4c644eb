#pragma once

#include <QString>

namespace Tagomat {

// Path-writing modes, the values of the setting RelCestAn (section "nastaveni").
namespace PathMode {
inline constexpr char OwnPrefix[] = "Ano11"; // prefix RelCest + path without its drive
inline constexpr char Local[] = "Ano22";     // "file:///" + the path as chosen
inline constexpr char Relative[] = "Ano33";  // path without its drive
} // namespace PathMode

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
// The rule always gives a result; it never fails.
QString writtenPath(const QString& path, const QString& mode, const QString& prefix);

// The same with the mode and the prefix read from the settings store at this moment
// (never cached, so a change in the program settings applies to the next chosen file).
QString writtenPath(const QString& path);

} // namespace Tagomat
