#pragma once

#include <QString>

namespace Tagomat {

// Why a file could not be written.
enum class WriteFailure
{
    None,
    DiskFull,       // no space left, a quota or a file-size limit
    ReadOnlyFile,   // the file exists and may not be written
    ReadOnlyFolder, // the folder takes no new file and the file cannot be written in place
    MissingFolder,  // the folder does not exist
    Other
};

struct WriteOutcome
{
    WriteFailure failure = WriteFailure::None;
    QString systemError; // the system's own words, for the cases without a cause of ours
    bool writtenInPlace = false;
    QString backupPath; // the old content, kept when an in-place write failed half-way

    bool ok() const { return failure == WriteFailure::None; }
};

// Writes bytes to a file so that a failure never leaves it truncated: through a
// temporary file beside it and a rename, keeping the file's owner, group and
// permissions. A link is followed: the file it points to is replaced and the link
// stays. The file is written in place instead when the folder takes no new file,
// or lets none replace this one (a sticky folder), when a new file cannot take the
// old one's owner or group, or when the file has more than one name (hard links):
// the old content is first copied into backupFolder, and the copy is removed once
// the new content is on disk and kept (and named) when it is not.
// An empty backupFolder writes in place without a copy: for files the program makes
// for itself (working copies, preview copies), whose old content nobody needs.
WriteOutcome writeFileSafely(const QString& path, const QByteArray& bytes,
                             const QString& backupFolder);

// "FVIS_06 – na disku není místo: /home/…/page.htm": the code, the cause and the path.
QString writeFailureMessage(const QString& code, const WriteOutcome& outcome, const QString& path);

} // namespace Tagomat
