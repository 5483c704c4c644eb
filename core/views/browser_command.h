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

// The command that opens a web address or a file in the system's default browser:
// the first entry of the BROWSER variable (entries separated by ":") whose program
// exists, with "%s" standing for the target (appended when the entry has none);
// else the desktop's opener xdg-open. An empty program when neither is found.
BrowserCommand defaultBrowserCommand(const QString& browserVariable, const QString& target,
                                     const ExecutableFinder& find = findExecutableOnPath);

} // namespace Tagomat
