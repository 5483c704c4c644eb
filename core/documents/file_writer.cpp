#include "core/documents/file_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tagomat {

namespace {

WriteFailure failureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::ReadOnlyFolder;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::MissingFolder;
    default:
        return WriteFailure::Other;
    }
}

WriteOutcome failed(WriteFailure failure, int error)
{
    WriteOutcome outcome;
    outcome.failure = failure;
    outcome.systemError = QString::fromLocal8Bit(std::strerror(error));
    return outcome;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return ::fsync(fd) == 0;
}

// Writes in place after the old content is copied to backupFolder. Without a
// backup folder (a copy the program made for itself) nothing is kept.
WriteOutcome writeInPlace(const QByteArray& nativePath, const QString& path,
                          const QByteArray& bytes, const QString& backupFolder)
{
    QString backup;
    if (!backupFolder.isEmpty()) {
        QDir().mkpath(backupFolder);
        backup = QDir(backupFolder)
                     .filePath(QFileInfo(path).fileName() + QLatin1Char('.') +
                               QDateTime::currentDateTime().toString(
                                   QStringLiteral("yyyyMMdd-HHmmss-zzz")));
        if (!QFile::copy(path, backup))
            return failed(WriteFailure::ReadOnlyFolder, EACCES);
    }
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (!backup.isEmpty())
            QFile::remove(backup);
        return failed(failureOf(error), error);
    }
    const bool written = writeAll(fd, bytes);
    const int error = errno;
    ::close(fd);
    if (!written) {
        // Put the old content back as far as it goes; the copy stays either way.
        QFile old(backup);
        if (!backup.isEmpty() && old.open(QIODevice::ReadOnly)) {
            const int restore = ::open(nativePath.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (restore >= 0) {
                writeAll(restore, old.readAll());
                ::close(restore);
            }
        }
        WriteOutcome outcome = failed(failureOf(error), error);
        outcome.writtenInPlace = true;
        outcome.backupPath = backup;
        return outcome;
    }
    if (!backup.isEmpty())
        QFile::remove(backup);
    WriteOutcome outcome;
    outcome.writtenInPlace = true;
    return outcome;
}

} // namespace

WriteOutcome writeFileSafely(const QString& givenPath, const QByteArray& bytes,
                             const QString& backupFolder)
{
    // A link stays a link: the file it points to is written, beside itself.
    const QFileInfo given(givenPath);
    const QString path =
        given.isSymLink() && given.exists() ? given.canonicalFilePath() : givenPath;
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat existing
    {};
    const bool exists = ::stat(nativePath.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return failed(WriteFailure::Other, EISDIR);
    if (exists && ::access(nativePath.constData(), W_OK) != 0)
        return failed(WriteFailure::ReadOnlyFile, errno);
    // A file with more than one name: a new file would take this name away from the
    // others, which would keep the old content. It is written in place.
    if (exists && existing.st_nlink > 1)
        return writeInPlace(nativePath, path, bytes, backupFolder);

    // The temporary name carries the start of the file's name only: a file whose
    // name is as long as the folder allows leaves no room for more.
    const QFileInfo info(path);
    QByteArray temp = QFile::encodeName(info.absolutePath() + QLatin1String("/.") +
                                        info.fileName().left(32) + QLatin1String(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        const int error = errno;
        const WriteFailure failure = failureOf(error);
        if (failure == WriteFailure::ReadOnlyFolder && exists)
            return writeInPlace(nativePath, path, bytes, backupFolder);
        return failed(failure, error);
    }
    // The new file keeps the owner and group of the one it replaces. When it cannot
    // (the file is another user's, or its group is none of ours) the file is
    // written in place instead, which keeps them.
    if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
        ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        ::close(fd);
        ::unlink(temp.constData());
        return writeInPlace(nativePath, path, bytes, backupFolder);
    }
    // The new file keeps the permissions of the one it replaces (new files: 0666 less umask).
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, bytes);
    int error = errno;
    ::close(fd);
    if (!written || ::rename(temp.constData(), nativePath.constData()) != 0) {
        if (written)
            error = errno;
        ::unlink(temp.constData());
        // A folder may take a new file but not let it replace the old one (a sticky
        // folder such as /tmp, where the file is another user's): a file this user
        // may write is then written in place.
        if (written && exists && failureOf(error) == WriteFailure::ReadOnlyFolder)
            return writeInPlace(nativePath, path, bytes, backupFolder);
        return failed(failureOf(error), error);
    }
    return {};
}

QString writeFailureMessage(const QString& code, const WriteOutcome& outcome, const QString& path)
{
    QString cause;
    switch (outcome.failure) {
    case WriteFailure::None:
        return {};
    case WriteFailure::DiskFull:
        cause = QStringLiteral("na disku není místo");
        break;
    case WriteFailure::ReadOnlyFile:
        cause = QStringLiteral("soubor je jen pro čtení");
        break;
    case WriteFailure::ReadOnlyFolder:
        cause = QStringLiteral("do složky nelze zapisovat");
        break;
    case WriteFailure::MissingFolder:
        cause = QStringLiteral("složka neexistuje");
        break;
    case WriteFailure::Other:
        cause = QStringLiteral("soubor nelze zapsat (") + outcome.systemError + QLatin1Char(')');
        break;
    }
    QString text = code + QStringLiteral(" – ") + cause + QStringLiteral(": ") + path;
    if (!outcome.backupPath.isEmpty())
        text += QStringLiteral("\nPůvodní obsah souboru je uložen v: ") + outcome.backupPath;
    return text;
}

} // namespace Tagomat
