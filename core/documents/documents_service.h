#pragma once

#include "core/documents/document.h"
#include "core/documents/document_file.h"
#include "core/documents/document_registry.h"
#include "core/documents/file_writer.h"
#include "core/documents/working_copy_ledger.h"

#include <optional>

#include <QList>
#include <QObject>
#include <QStringList>

namespace Tagomat {

// The life of every document: new, open, save, save as, close, the working copies,
// the two registries (open documents, working copies), the recent files and the
// counters of new documents and templates. No widget: windows ask it and follow its
// signals. Every document, however it came, is announced by documentAdded.
class DocumentsService : public QObject
{
    Q_OBJECT

public:
    // Removes the working copies left by programs that ended without closing their
    // documents, and from then on keeps the ledger of this program's own.
    explicit DocumentsService(QObject* parent = nullptr,
                              const WorkingCopyLedger& ledger = WorkingCopyLedger());
    ~DocumentsService() override;

    QList<Document*> documents() const { return m_documents; }
    const DocumentRegistry& openDocuments() const { return m_openDocuments; }
    const DocumentRegistry& workingCopies() const { return m_workingCopies; }
    // The open document of a file, or null.
    Document* documentAt(const QString& path) const;

    // A new page or style sheet named "Nový<n>_tmp.htm" / ".css"; its working copy is
    // placed in the working folder (the stored one, else the program folder's src/).
    // The caller writes the working copy once it has the text.
    Document* createNew(Document::Kind kind);
    // The same under a name of the caller's ("Sablona1_1_tmp.htm"), counted by no counter.
    Document* createNamed(const QString& name, Document::Kind kind);

    struct Opened
    {
        QString path;                 // the file's absolute path
        DocumentRead read;            // status, and on success the decoded text
        Document* document = nullptr; // null when the file could not be read
        bool alreadyOpen = false;     // the file is open already: nothing was read
    };
    // Reads a file whole and makes it a document. Its working copy is not written: the
    // views write it when they first need it (writeWorkingCopy).
    Opened open(const QString& path);

    // Opening in steps, for a caller that reads the file itself (in pieces, on another
    // thread, straight into its editor): the absolute path of a file and whether it is
    // open already; then, once readDocumentFile is done, the document of the file read.
    // That is null when the reading failed; every reading but a cancelled one is
    // recorded in the recent files.
    static QString absolutePath(const QString& path);
    bool isOpen(const QString& absolutePath) const;
    Document* addOpened(const QString& absolutePath, const DocumentRead& read);
    // For a file read after its document is made (a large one, in the background): the
    // document of a file not yet read, open from now on. Once the reading is done the
    // caller records it in the recent files and gives it the file's state (takeReload),
    // or closes it.
    Document* addOpening(const QString& absolutePath);

    // Writes the text to the document's working copy in its encoding (characters the
    // encoding lacks go in UTF-8: the copy only feeds the views). The first time, the
    // copy is entered in the ledger before it is written; a file that has appeared under
    // its name since the document was made is someone else's, and the copy takes another.
    WriteOutcome writeWorkingCopy(Document* document, const QString& text);
    // After someone else (the visual editor) wrote the working copy: the ledger and the
    // closing remove that file, which they identify by what was last written.
    void takeWorkingCopyIdentity(Document* document);

    struct Saved
    {
        enum Status
        {
            Written,
            NeedsUtf8,     // the encoding cannot hold some characters: ask first
            ChangedOnDisk, // someone else changed the file since it was read or saved
            Failed
        };
        Status status = Written;
        QString unrepresentable;
        WriteOutcome outcome;
    };
    struct SaveOptions
    {
        bool allowUtf8 = false;        // write in UTF-8 when the encoding cannot hold the text
        bool overwriteChanged = false; // write even when the file changed on disk
    };
    // Saves the text under path (the document's own for "save", a new one for "save
    // as"). Under a new path the registries follow, the document is named and the
    // working copy moves away when it would be the file itself.
    Saved save(Document* document, const QString& text, const QString& path, SaveOptions options);

    // True when the file was changed on disk since the document read or wrote it.
    bool changedOnDisk(const Document* document) const;
    // True when the file changed on disk and the user has not yet chosen to keep the text
    // here over what is on disk now.
    bool offersReload(const Document* document) const;
    // The user keeps the text here: the file as it is now is not offered again, but a save
    // over it still asks first, since it is not what the document read or wrote.
    void declineReload(Document* document);
    // After the file of a document was read again: its encoding, line ends and disk
    // state follow the file.
    void takeReload(Document* document, const DocumentRead& read);

    // Removes the document: its working copy when the program wrote it, its registry
    // entries. The document object is deleted later.
    void close(Document* document);

    // The recent files, newest first (5 entries, empty where none).
    QStringList recentFiles() const;
    void recordRecentFile(const QString& path);

    int nextTemplateNumber() { return ++m_templateCounter; }
    // Where a save that cannot go through a new file keeps the old content first.
    static QString backupFolder();

Q_SIGNALS:
    void documentAdded(Tagomat::Document* document);
    void documentRemoved(Tagomat::Document* document);
    void documentSaved(Tagomat::Document* document);
    void recentFilesChanged();

private:
    // What the file is now, when it differs from what the document read or wrote.
    std::optional<DiskStamp> changedStamp(const Document* document) const;

    void add(Document* document);
    QString freeWorkingCopyPath(const QString& wanted, const Document* owner) const;

    void recordWorkingCopies() const;

    WorkingCopyLedger m_ledger;
    QList<Document*> m_documents;
    DocumentRegistry m_openDocuments;
    DocumentRegistry m_workingCopies;
    int m_newCounter = 0;
    int m_templateCounter = 0;
};

} // namespace Tagomat
