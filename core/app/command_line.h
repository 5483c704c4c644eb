#pragma once

#include <QString>
#include <QStringList>

namespace Tagomat {

// What the program was asked to do by its command line.
struct CommandLine
{
    enum class Action
    {
        Run,         // start (or hand the files to the program already running)
        ShowHelp,    // print the help text and end
        ShowVersion, // print the version and end
        Error        // print the error and the help text and end with a failure
    };
    Action action = Action::Run;
    bool newInstance = false; // start a program of its own even when one runs
    QStringList files;        // absolute paths, in the order given
    QString error;
};

// Reads the arguments after the program name. Relative file names are made absolute
// against workingFolder; "--" ends the options, so a file may start with "-".
CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder);

// The text of "tagomat --help" and "tagomat --version".
QString commandLineHelp();
QString commandLineVersion();

} // namespace Tagomat
