#include "core/documents/file_writer.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
    case EISDIR:
    case ELOOP:
    case ENXIO:
        return WriteFailure::NotRegular;
    default:
        return WriteFailure::Other;
    }
}

WriteOutcome failed(WriteFailure failure, int error)
{
    WriteOutcome outcome;
    outcome.failure = failure;
    if (error != 0)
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

// The folder part of a path ("." for a bare name).
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Follows a chain of symbolic links to its end: the name a write lands on. The end may
// be missing (a link that points nowhere yet). False when the chain does not end.
bool followLinks(QByteArray* path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st
        {};
        if (::lstat(path->constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        QByteArray target(qsizetype(PATH_MAX), Qt::Uninitialized);
        const ssize_t n = ::readlink(path->constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return false;
        target.truncate(n);
        *path = target.startsWith('/') ? target : folderOf(*path) + '/' + target;
    }
    return false;
}

// The name is missing or a regular file: what a rename may land on.
bool missingOrRegular(const QByteArray& path)
{
    struct stat st
    {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

// Opens a regular file for writing without following a link and without waiting on a
// pipe; -1 with errno set otherwise (ENXIO for anything that is not a regular file).
int openRegularForWriting(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    return fd;
}

// Writes in place after the old content is copied to backupFolder. Without a
// backup folder (a copy the program made for itself) nothing is kept.
WriteOutcome writeInPlace(const QByteArray& nativePath, const QByteArray& bytes,
                          const QString& backupFolder)
{
    const QString path = QFile::decodeName(nativePath);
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
    const int fd = openRegularForWriting(nativePath);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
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
            const int restore = openRegularForWriting(nativePath);
            if (restore >= 0 && ::ftruncate(restore, 0) == 0)
                writeAll(restore, old.readAll());
            if (restore >= 0)
                ::close(restore);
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

const QString TemporaryMark = QStringLiteral(".tagomat-");

// ".<start of the name>.tagomat-<pid>-XXXXXX.tmp" beside the file. The name carries
// only the start of the file's name: a file whose name is as long as the folder allows
// leaves no room for more.
QByteArray temporaryTemplate(const QByteArray& nativePath)
{
    const QString name = QFile::decodeName(nativePath.mid(nativePath.lastIndexOf('/') + 1));
    return folderOf(nativePath) + '/' +
           QFile::encodeName(QLatin1Char('.') + name.left(32) + TemporaryMark +
                             QString::number(QCoreApplication::applicationPid()) +
                             QStringLiteral("-XXXXXX.tmp"));
}

} // namespace

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

WriteOutcome writeFile(const QString& givenPath, const QByteArray& bytes,
                       const WriteOptions& options)
{
    // A link stays a link: the file it points to is written, in its own folder.
    QByteArray nativePath = QFile::encodeName(givenPath);
    if (!followLinks(&nativePath))
        return failed(WriteFailure::NotRegular, ELOOP);
    struct stat existing
    {};
    const bool exists = ::lstat(nativePath.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return failed(failureOf(errno), errno);
    if (exists && !S_ISREG(existing.st_mode))
        return failed(WriteFailure::NotRegular, 0);
    if (exists && ::access(nativePath.constData(), W_OK) != 0)
        return failed(WriteFailure::ReadOnlyFile, errno);
    // A file with more than one name: a new file would take this name away from the
    // others, which would keep the old content. A document is written in place.
    if (exists && existing.st_nlink > 1 && options.inPlace)
        return writeInPlace(nativePath, bytes, options.backupFolder);

    QByteArray temp = temporaryTemplate(nativePath);
    const int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        const WriteFailure failure = failureOf(error);
        if (failure == WriteFailure::ReadOnlyFolder && exists && options.inPlace)
            return writeInPlace(nativePath, bytes, options.backupFolder);
        return failed(failure, error);
    }
    // The new file keeps the owner and group of the one it replaces. When it cannot
    // (the file is another user's, or its group is none of ours) a document is written
    // in place instead, which keeps them.
    if (exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
        ::fchown(fd, existing.st_uid, existing.st_gid) != 0 && options.inPlace) {
        ::close(fd);
        ::unlink(temp.constData());
        return writeInPlace(nativePath, bytes, options.backupFolder);
    }
    // The new file keeps the permissions of the one it replaces (new files: 0666 less umask).
    mode_t mode = existing.st_mode & 07777;
    if (!exists && options.newFileMode >= 0) {
        mode = mode_t(options.newFileMode) & 07777;
    } else if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, bytes);
    int error = errno;
    ::close(fd);
    // Whatever came to stand at the name meanwhile, the rename never replaces anything
    // but a regular file.
    if (written && !missingOrRegular(nativePath)) {
        ::unlink(temp.constData());
        return failed(WriteFailure::NotRegular, 0);
    }
    if (!written || ::rename(temp.constData(), nativePath.constData()) != 0) {
        if (written)
            error = errno;
        ::unlink(temp.constData());
        // A folder may take a new file but not let it replace the old one (a sticky
        // folder such as /tmp, where the file is another user's): a file this user
        // may write is then written in place.
        if (written && exists && options.inPlace &&
            failureOf(error) == WriteFailure::ReadOnlyFolder)
            return writeInPlace(nativePath, bytes, options.backupFolder);
        return failed(failureOf(error), error);
    }
    return {};
}

QStringList removeStaleTemporaryFiles(const QStringList& folders)
{
    static const QRegularExpression name(QStringLiteral("^\\..*\\.tagomat-(\\d+)-\\w{6}\\.tmp$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList removed;
    QStringList seen;
    for (const QString& given : folders) {
        if (given.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
        if (seen.contains(folder))
            continue;
        seen << folder;
        const QStringList entries = QDir(folder).entryList(
            {QStringLiteral(".*.tagomat-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            const QRegularExpressionMatch match = name.match(entry);
            if (!match.hasMatch())
                continue;
            const qint64 pid = match.captured(1).toLongLong();
            if (pid == QCoreApplication::applicationPid() || processRuns(pid))
                continue;
            const QString path = folder + QLatin1Char('/') + entry;
            const QByteArray native = QFile::encodeName(path);
            struct stat st
            {};
            if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                st.st_uid == ::geteuid() && ::unlink(native.constData()) == 0)
                removed << path;
        }
    }
    return removed;
}

QString writeFailureCause(const WriteOutcome& outcome)
{
    switch (outcome.failure) {
    case WriteFailure::None:
        return {};
    case WriteFailure::DiskFull:
        return QStringLiteral("na disku není místo");
    case WriteFailure::ReadOnlyFile:
        return QStringLiteral("soubor je jen pro čtení");
    case WriteFailure::ReadOnlyFolder:
        return QStringLiteral("do složky nelze zapisovat");
    case WriteFailure::MissingFolder:
        return QStringLiteral("složka neexistuje");
    case WriteFailure::NotRegular:
        return QStringLiteral("nejde o obyčejný soubor");
    case WriteFailure::Other:
        break;
    }
    return QStringLiteral("soubor nelze zapsat (") + outcome.systemError + QLatin1Char(')');
}

QString writeFailureMessage(const QString& code, const WriteOutcome& outcome, const QString& path)
{
    if (outcome.ok())
        return {};
    QString text =
        code + QStringLiteral(" – ") + writeFailureCause(outcome) + QStringLiteral(": ") + path;
    if (!outcome.backupPath.isEmpty())
        text += QStringLiteral("\nPůvodní obsah souboru je uložen v: ") + outcome.backupPath;
    return text;
}

} // namespace Tagomat
