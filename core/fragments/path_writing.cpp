#include "core/fragments/path_writing.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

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

// The path from a document's folder to the file, or "" when it cannot be written so: no
// folder (a document never saved), a name that is no absolute POSIX path, or the two on
// different volumes (or on one that cannot be told), where no relative path reaches.
QString fromDocumentFolder(const QString& path, const QString& documentFolder,
                           const VolumeOf& volumeOf)
{
    if (documentFolder.isEmpty() || !isPosixPath(path) || !isPosixPath(documentFolder))
        return {};
    const QString volume = volumeOf ? volumeOf(path) : QString();
    if (volume.isEmpty() || volume != volumeOf(documentFolder))
        return {};
    return QDir(documentFolder).relativeFilePath(QDir::cleanPath(path));
}

} // namespace

QString mountPointOf(const QString& path)
{
    // A file not there (yet) lies on the volume of its folder.
    QFileInfo info(path);
    while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info.setFile(info.absolutePath());
    const QStorageInfo storage(info.absoluteFilePath());
    return storage.isValid() ? storage.rootPath() : QString();
}

QString writtenPath(const QString& path, const QString& mode, const QString& prefix,
                    const QString& documentFolder, const VolumeOf& volumeOf)
{
    const bool ownPrefix = mode == QLatin1String(PathMode::OwnPrefix);
    const bool fromDocument = mode == QLatin1String(PathMode::DocumentRelative);
    const bool relative = mode == QLatin1String(PathMode::Relative) || fromDocument;

    if (fromDocument) {
        const QString written = fromDocumentFolder(path, documentFolder, volumeOf);
        if (!written.isEmpty())
            return written;
    }

    if (!ownPrefix && !relative) {
        // "file://" followed by an absolute path; a Windows name needs the third slash
        // in front of its drive letter.
        return (isPosixPath(path) ? QStringLiteral("file://") : QStringLiteral("file:///")) + path;
    }

    const QString written = isPosixPath(path) ? path : withoutDrive(path);
    return ownPrefix ? prefix + written : written;
}

QString writtenPath(const QString& path, const QString& documentPath)
{
    const ProgramSettings settings = Settings::get<ProgramSettings>();
    const QString folder =
        documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absolutePath();
    return writtenPath(path, settings.pathMode, settings.ownPrefix, folder);
}

} // namespace Tagomat
