#pragma once

#include "core/documents/document.h"
#include "core/documents/text_codec.h"

#include <atomic>
#include <functional>

#include <QStringList>

namespace Tagomat {

// Largest document the editor opens; a larger file is refused with a message.
inline constexpr qint64 MaxDocumentBytes = 1024LL * 1024 * 1024;

struct DocumentRead
{
    enum Status
    {
        Ok,
        CannotOpen,
        Binary,
        TooLarge,
        NoMemory, // the text did not fit in memory
        Cancelled
    };
    Status status = Ok;
    // The encoding, line ends and stray bytes found; the text itself (utf8) only from
    // the reading that returns it whole.
    DecodedBytes decoded;
    qint64 size = 0; // bytes of the file
    DiskStamp stamp; // the file as it was read
};

// Receives a document's text as UTF-8, piece by piece, on the thread that reads it.
class TextSink
{
public:
    virtual ~TextSink() = default;
    // Takes the next piece; false when it cannot hold it.
    virtual bool append(const char* utf8, qsizetype size) = 0;
};

struct ReadOptions
{
    qint64 maxBytes = MaxDocumentBytes;
    qsizetype chunkBytes = 4 * 1024 * 1024;
    // Set from another thread to stop the reading (status Cancelled).
    const std::atomic<bool>* cancel = nullptr;
    // Told on the reading thread each time another whole percent is read.
    std::function<void(int percent)> progress;
};

// Whether a file can be read as a document at all, without reading it: CannotOpen,
// TooLarge (with its size) or Ok (with its size).
DocumentRead checkDocumentFile(const QString& path, qint64 maxBytes = MaxDocumentBytes);
// Reads a document file piece by piece into a sink, decoding it as decodeDocumentToUtf8
// does; only a piece at a time is held here. A file with a NUL byte is Binary.
DocumentRead readDocumentFile(const QString& path, TextSink& sink, const ReadOptions& options);
// Room enough, as a rule, for a document file's text as UTF-8: its size and more for the
// bytes windows-1250 writes as two or three, counted in pieces of the file. A reader that
// must grow its room copies what it holds, so a guess a little high costs less.
qint64 estimateTextBytes(const QString& path, qint64 size);
// Reads a document file whole: the text comes in decoded.utf8.
DocumentRead readDocumentFile(const QString& path, qint64 maxBytes = MaxDocumentBytes);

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
