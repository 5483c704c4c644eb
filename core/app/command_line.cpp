/*
 * Turns the program's arguments into a CommandLine and gives the texts printed for help and for
 * the version.
 */
#include "core/app/command_line.h"

#include <QDir>

namespace Tagomat {

CommandLine parseCommandLine(const QStringList& arguments, const QString& workingFolder)
{
    CommandLine line;
    const QDir base(workingFolder);
    bool options = true;
    // Arguments are read left to right, and help, version or an unknown option ends the reading at
    // once, so "--bogus --help" is an Error and "--help --bogus" shows help.
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        } else if (options &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            line.action = CommandLine::Action::ShowVersion;
            return line;
        } else if (options && argument == QLatin1String("--new-instance")) {
            line.newInstance = true;
        } else if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            line.action = CommandLine::Action::Error;
            line.error = QStringLiteral("Neznámý přepínač: ") + argument;
            return line;
        } else if (!argument.isEmpty()) {
            line.files << QDir::cleanPath(base.absoluteFilePath(argument));
        }
    }
    return line;
}

QString commandLineHelp()
{
    return QStringLiteral("Použití: tagomat [přepínače] [soubor...]\n"
                          "\n"
                          "Editor HTML pro ruční psaní stránek. Zadané soubory otevře v oknech "
                          "dokumentů;\n"
                          "běží-li už Tagomat, předá mu je a skončí.\n"
                          "\n"
                          "Přepínače:\n"
                          "  -h, --help        vypíše tuto nápovědu a skončí\n"
                          "  -v, --version     vypíše verzi programu a skončí\n"
                          "  --new-instance    spustí samostatný program, i když už jeden běží\n"
                          "  --                konec přepínačů (další argumenty jsou soubory)\n");
}

QString commandLineVersion()
{
    // The version comes from the TAGOMAT_VERSION macro, and the line ends with a newline as the
    // help text does.
    return QStringLiteral("Tagomat ") + QStringLiteral(TAGOMAT_VERSION) + QLatin1Char('\n');
}

} // namespace Tagomat
