#pragma once

#include "core/documents/text_codec.h"
#include "core/files/file_identity.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace Tagomat {

// What the program last knew of a document's file on disk: a save over a file
// that no longer matches was made by someone else.
struct DiskStamp
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;

    bool operator==(const DiskStamp&) const = default;
};

// One open document as the documents service sees it: its file, the way its
// text is written back and its working copy. The text itself lives in the editor
// that shows the document. Other parts of the program attach their own state to
// a document as child objects.
class Document : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        Page,
        StyleSheet
    };

    Document(const QString& path, Kind kind, QObject* parent = nullptr);

    // The path of the file, or the name of a new document ("Nový1_tmp.htm").
    QString path() const { return m_path; }
    Kind kind() const { return m_kind; }
    // A document never saved under a name of the user's choice.
    bool isUnnamed() const { return m_unnamed; }
    void setUnnamed(bool unnamed) { m_unnamed = unnamed; }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }
    // True when the document uses LF alone as its line break.
    bool usesLfOnly() const { return m_lfOnly; }
    void setUsesLfOnly(bool lfOnly) { m_lfOnly = lfOnly; }

    // The copy of the text the views load; never the document's own file. It is written
    // when a view first needs it, not when the document is opened.
    QString workingCopyPath() const { return m_workingCopy; }
    // True once the program has written the working copy (or is writing it): only then
    // is the file under that name the program's own, to be removed at the close.
    bool workingCopyWritten() const { return m_workingCopyWritten; }

    DiskStamp diskStamp() const { return m_stamp; }

Q_SIGNALS:
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);

private:
    friend class DocumentsService;

    QString m_path;
    Kind m_kind;
    bool m_unnamed = false;
    bool m_modified = false;
    TextEncoding m_encoding = TextEncoding::Windows1250;
    bool m_lfOnly = false;
    QString m_workingCopy;
    bool m_workingCopyWritten = false;
    FileIdentity m_workingCopyIdentity; // the copy as last written, to remove only that file
    DiskStamp m_stamp;
    DiskStamp m_reloadDeclined; // the file on disk the user chose not to read again
};

// Files up to this size are compared by content (an MD5 hash) too; larger ones by size
// and time.
inline constexpr qint64 StampHashedBytes = 8 * 1024 * 1024;

// Reads what a file on disk is now. A caller that has just read or written the
// file passes its content, which is then not read again.
DiskStamp readDiskStamp(const QString& path, const QByteArray* content = nullptr);
// The same for a caller that has just read contentSize bytes of the file and hashed them
// (MD5; empty when it did not).
DiskStamp readDiskStamp(const QString& path, qint64 contentSize, const QByteArray& contentMd5);

} // namespace Tagomat
