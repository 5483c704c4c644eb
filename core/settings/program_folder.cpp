/*
 * Finds the per-user data folder under the platform's generic data location and the folder of the
 * shipped data, and fills the former from the latter. shippedDataPath tries candidate folders in a
 * fixed order; seed makes "src" first, then walks the shipped tree, making folders and copying
 * only files the user does not have, and collects what failed into one message.
 */
#include "core/settings/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tagomat {

QString ProgramFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tagomat");
}

QString ProgramFolder::srcFolder()
{
    return path() + QStringLiteral("/src/");
}

QString ProgramFolder::shippedDataPath()
{
    QStringList candidates;
    // Candidates in order: the environment variable, ../share/tagomat beside the executable, the
    // compile-time install folder and then the source folder; the first one that has a "src"
    // subfolder wins.
    const QString fromEnv = qEnvironmentVariable("TAGOMAT_DATA_DIR");
    if (!fromEnv.isEmpty())
        candidates << fromEnv;
    // applicationDirPath needs an application object, so that candidate is skipped without one.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tagomat");
    candidates << QStringLiteral(TAGOMAT_DATA_INSTALL_DIR)
               << QStringLiteral(TAGOMAT_DATA_SOURCE_DIR);
    for (const QString& dir : candidates) {
        if (QFileInfo(dir + QStringLiteral("/src")).isDir())
            return QDir(dir).absolutePath();
    }
    return {};
}

QString ProgramFolder::seed(const QString& shippedDir, const QString& userDir)
{
    QDir user(userDir);
    // "src" is made even when no shipped folder was found, so srcFolder exists after seeding.
    if (!user.mkpath(QStringLiteral("src")))
        return QStringLiteral("Nelze vytvořit složku programu: ") + userDir;
    if (shippedDir.isEmpty())
        return {};
    const QDir shipped(shippedDir);
    QStringList failed;
    QDirIterator it(shippedDir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = shipped.relativeFilePath(source);
        const QFileInfo info = it.fileInfo();
        // Icons belong to the program, not to the user's folder; build files are no data.
        if (relative == QLatin1String("icons") || relative.startsWith(QLatin1String("icons/")) ||
            info.fileName() == QLatin1String("CMakeLists.txt") ||
            info.fileName() == QLatin1String(".keep"))
            continue;
        const QString target = user.filePath(relative);
        if (info.isDir()) {
            if (!user.mkpath(relative))
                failed << relative;
            continue;
        }
        if (QFileInfo::exists(target))
            continue; // the user's own file is never overwritten
        // A failure is recorded and the walk goes on, so every missing file is still tried.
        if (!QFile::copy(source, target)) {
            failed << relative;
            continue;
        }
        // Shipped files are installed read-only; the user's copy must be writable.
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    if (failed.isEmpty())
        return {};
    // Example: failures "src/a" and "hlp" give "…programu <userDir>: src/a, hlp".
    return QStringLiteral("Nelze zapsat do složky programu %1: %2")
        .arg(userDir, failed.join(QStringLiteral(", ")));
}

} // namespace Tagomat
