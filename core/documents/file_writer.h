#pragma once

#include <QString>
#include <QStringList>

namespace Tagomat {

// Why a file could not be written.
enum class WriteFailure
{
    None,
    DiskFull,       // no space left, a quota or a file-size limit
    ReadOnlyFile,   // the file exists and may not be written
    ReadOnlyFolder, // the folder takes no new file and the file cannot be written in place
    MissingFolder,  // the folder does not exist
    NotRegular,     // the path (or the file a link points to) is a device, pipe, socket or folder
    Other
};

struct WriteOutcome
{
    WriteFailure failure = WriteFailure::None;
    QString systemError; // the system's own words, for the cases without a cause of ours
    bool writtenInPlace = false;
    QString backupPath; // the old content, kept when an in-place write failed half-way

    bool ok() const { return failure == WriteFailure::None; }
    explicit operator bool() const { return ok(); }
};

struct WriteOptions
{
    // Documents: write the file in place when it cannot be replaced by a new file (the
    // folder takes no new file, or lets none replace this one, a new file cannot take
    // the old one's owner or group, the file has more than one name). The old content is
    // first copied into backupFolder (removed once the new content is on disk, kept and
    // named when it is not); an empty backupFolder keeps no copy, for files the program
    // makes for itself. Without inPlace (the program's own settings, lists, hot keys) such
    // a file is not written at all.
    bool inPlace = false;
    QString backupFolder;
    // The permissions of a file the write makes new (an existing file keeps its own);
    // -1: 0666 less the umask.
    int newFileMode = -1;
};

// The one writer of the program. Writes bytes so that a failure never leaves the file
// truncated: through a temporary file beside it and a rename, keeping the file's owner,
// group and permissions. The temporary file is named ".<name>.tagomat-<pid>-<random>.tmp",
// so that a later start can tell and remove those of a program that was killed.
// A symbolic link is followed only to a regular file (or to a name where none is yet),
// which is then written in place of the link: the link stays a link. A link to anything
// else, or a path that is a device, pipe, socket or folder, is never replaced: the write
// fails with NotRegular and nothing changes. The final rename lands only on a regular
// file or a missing name.
WriteOutcome writeFile(const QString& path, const QByteArray& bytes,
                       const WriteOptions& options = {});

// Removes the temporary files of interrupted writes in the given folders: only regular
// files of this user named as writeFile names them, whose process no longer runs.
// Returns the files removed.
QStringList removeStaleTemporaryFiles(const QStringList& folders);

// True while a process of that number runs (or may run: one of another user).
bool processRuns(qint64 pid);

// "FVIS_06 – na disku není místo: /home/…/page.htm": the code, the cause and the path.
QString writeFailureMessage(const QString& code, const WriteOutcome& outcome, const QString& path);
// The cause alone: "na disku není místo".
QString writeFailureCause(const WriteOutcome& outcome);

} // namespace Tagomat
