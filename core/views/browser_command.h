#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace Tagomat {

// A program with its arguments, ready to start.
struct BrowserCommand
{
    QString program;
    QStringList arguments;
};

// Finds a program by name on the search path (or checks a path); empty when none.
using ExecutableFinder = std::function<QString(const QString& name)>;
QString findExecutableOnPath(const QString& name);

// The folders of the desktop's configuration and data, as the XDG variables name them
// (their defaults when unset).
struct DesktopFolders
{
    QString configHome;         // XDG_CONFIG_HOME, ~/.config
    QStringList configDirs;     // XDG_CONFIG_DIRS, /etc/xdg
    QString dataHome;           // XDG_DATA_HOME, ~/.local/share
    QStringList dataDirs;       // XDG_DATA_DIRS, /usr/local/share:/usr/share
    QStringList currentDesktop; // XDG_CURRENT_DESKTOP, lower case

    static DesktopFolders fromEnvironment();
};

// The address a browser is given for a target: a local file becomes its file:// address,
// a web address stays as it is.
QString browserAddress(const QString& target);

// The desktop entry of the user's default web browser: the handler of
// x-scheme-handler/https (else of http) in the desktops' mimeapps.list files, in the
// order the desktop reads them, whose entry is installed. Empty when none.
QString defaultWebBrowserEntry(const DesktopFolders& folders);

// The command of a desktop entry's Exec line for an address: its field codes filled
// (%u %U with the address, %f %F with the local file), the address appended when it has
// none. An empty program when the entry cannot be read or its program is missing.
BrowserCommand desktopEntryCommand(const QString& entryPath, const QString& address,
                                   const ExecutableFinder& find = findExecutableOnPath);

// The command that opens a web address or a file in the user's web browser: the first
// entry of the BROWSER variable (entries separated by ":") whose program exists, with
// "%s" standing for the address (appended when the entry has none); else the desktop's
// default web browser. Never the desktop's opener of the file's type, which may be an
// editor. An empty program when there is no browser.
BrowserCommand defaultBrowserCommand(const QString& browserVariable, const QString& target,
                                     const DesktopFolders& folders,
                                     const ExecutableFinder& find = findExecutableOnPath);

} // namespace Tagomat
