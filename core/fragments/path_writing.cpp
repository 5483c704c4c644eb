#include "core/fragments/path_writing.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"

namespace Tagomat {

namespace {

// A name the file chooser of this system gives: an absolute POSIX path. Its backslashes
// and colons are ordinary characters of the name and must stay as they are.
bool isPosixPath(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

// Turns a Windows file name into the slash form without its drive: "C:\web\a.gif"
// becomes "/web/a.gif". Only the first colon counts; when no slash follows the letter
// before it, nothing is removed.
QString withoutDrive(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return path;
    const qsizetype letter = colon - 1;
    const qsizetype slash = path.indexOf(QLatin1Char('/'), letter);
    if (slash >= 0)
        path.remove(letter, slash - letter);
    return path;
}

} // namespace

QString writtenPath(const QString& path, const QString& mode, const QString& prefix)
{
    const bool ownPrefix = mode == QLatin1String(PathMode::OwnPrefix);
    const bool relative = mode == QLatin1String(PathMode::Relative);

    if (!ownPrefix && !relative) {
        // "file://" followed by an absolute path; a Windows name needs the third slash
        // in front of its drive letter.
        return (isPosixPath(path) ? QStringLiteral("file://") : QStringLiteral("file:///")) + path;
    }

    const QString written = isPosixPath(path) ? path : withoutDrive(path);
    return ownPrefix ? prefix + written : written;
}

QString writtenPath(const QString& path)
{
    const ProgramSettings settings = Settings::get<ProgramSettings>();
    return writtenPath(path, settings.pathMode, settings.ownPrefix);
}

} // namespace Tagomat
