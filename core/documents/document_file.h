#pragma once

#include "core/documents/text_codec.h"

#include <QStringList>

namespace Tagomat {

// Largest document the editor opens; a larger file is refused with a message.
inline constexpr qint64 MaxDocumentBytes = 256LL * 1024 * 1024;

struct DocumentRead
{
    enum Status
    {
        Ok,
        CannotOpen,
        Binary,
        TooLarge
    };
    Status status = Ok;
    QByteArray bytes;     // the file as it is on disk
    DecodedBytes decoded; // its text as UTF-8
    qint64 size = 0;
};

// Reads a document file whole and decodes it.
DocumentRead readDocumentFile(const QString& path, qint64 maxBytes = MaxDocumentBytes);

// Writes bytes to a file through a temporary file in the same folder and a rename,
// so that a failed or interrupted write never leaves a truncated file.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Name of the n-th new document: "Nový" + n + "_tmp.htm" (or ".css").
QString newDocumentName(int n, bool css);
// Working copy of a document opened from disk: its path + "_tmp".
QString workingCopyForFile(const QString& path);
// The folder for working copies of new documents: the stored folder, or the
// program folder's src/ when none is stored. Ends with a separator.
QString workingFolder(const QString& stored, const QString& programSrcFolder);

// The recent-files list (5 entries, the newest first) after opening a path:
// each non-empty entry moves down one place, the fifth falls out, the path
// becomes the first.
QStringList shiftRecentFiles(const QStringList& stored, const QString& path);

} // namespace Tagomat
