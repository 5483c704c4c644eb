#include "core/documents/documents_service.h"

#include "core/documents/recent_files.h"
#include "core/settings/program_folder.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tagomat {

DocumentsService::DocumentsService(QObject* parent, const WorkingCopyLedger& ledger)
    : QObject(parent), m_ledger(ledger)
{
    m_ledger.cleanStale();
    // The temporary files of saves a killed program left, in the folders the program
    // writes to: those of the recent files, its settings, working copies and own files.
    QStringList folders;
    for (const QString& file : recentFiles())
        if (!file.isEmpty())
            folders << QFileInfo(file).absolutePath();
    folders << QFileInfo(SettingsStore::filePath()).absolutePath() << ProgramFolder::srcFolder()
            << Settings::get<ProgramSettings>().workingFolder << m_ledger.folder();
    removeStaleTemporaryFiles(folders);
}

void DocumentsService::recordWorkingCopies() const
{
    // Only the copies written, or about to be: a name merely set aside for a copy may
    // be taken by someone else's file meanwhile, which a cleaning must never remove.
    QList<WorkingCopyLedger::Entry> written;
    for (const Document* document : m_documents)
        if (document->m_workingCopyWritten)
            written.append({document->m_workingCopy, document->m_workingCopyIdentity});
    m_ledger.record(written);
}

QString DocumentsService::absolutePath(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

bool DocumentsService::isOpen(const QString& absolutePath) const
{
    return m_openDocuments.contains(absolutePath);
}

DocumentsService::~DocumentsService()
{
    // Documents still open when the program goes leave no working copy behind.
    const QList<Document*> open = m_documents;
    for (Document* document : open)
        close(document);
}

Document* DocumentsService::documentAt(const QString& path) const
{
    for (Document* document : m_documents)
        if (document->path() == path)
            return document;
    return nullptr;
}

QString DocumentsService::backupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/backup");
}

QString DocumentsService::freeWorkingCopyPath(const QString& wanted, const Document* owner) const
{
    // A name is free when no file is there and no open document uses it; a file of
    // the user's that happens to carry the name is never overwritten.
    auto taken = [this, owner](const QString& path) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return true;
        for (const Document* d : m_documents)
            if (d != owner && (d->path() == path || d->workingCopyPath() == path))
                return true;
        return false;
    };
    if (!taken(wanted))
        return wanted;
    const qsizetype mark = wanted.lastIndexOf(QLatin1String("_tmp"));
    const QString head = mark < 0 ? wanted : wanted.left(mark);
    const QString tail = mark < 0 ? QString() : wanted.mid(mark);
    for (int n = 1;; ++n) {
        const QString path = head + QLatin1Char('~') + QString::number(n) + tail;
        if (!taken(path))
            return path;
    }
}

void DocumentsService::add(Document* document)
{
    document->setParent(this);
    m_documents.append(document);
    // The ledger takes the working copy when it is first written.
    m_workingCopies.append(document->m_workingCopy);
    if (!document->isUnnamed())
        m_openDocuments.append(document->path());
    Q_EMIT documentAdded(document);
}

Document* DocumentsService::createNew(Document::Kind kind)
{
    return createNamed(newDocumentName(++m_newCounter, kind == Document::Kind::StyleSheet), kind);
}

Document* DocumentsService::createNamed(const QString& name, Document::Kind kind)
{
    auto* document = new Document(name, kind);
    document->setUnnamed(true);
    const QString programSrc = ProgramFolder::srcFolder();
    QString folder = workingFolder(Settings::get<ProgramSettings>().workingFolder, programSrc);
    // A stored folder that is gone, or takes no file, gives way to the program folder's src/.
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        folder = workingFolder(QString(), programSrc);
    QDir().mkpath(folder);
    document->m_workingCopy = freeWorkingCopyPath(folder + name, document);
    add(document);
    return document;
}

DocumentsService::Opened DocumentsService::open(const QString& givenPath)
{
    Opened opened;
    opened.path = absolutePath(givenPath);
    if (isOpen(opened.path)) {
        opened.alreadyOpen = true;
        return opened;
    }
    opened.read = readDocumentFile(opened.path);
    opened.document = addOpened(opened.path, opened.read);
    return opened;
}

Document* DocumentsService::addOpened(const QString& path, const DocumentRead& read)
{
    if (read.status == DocumentRead::Cancelled)
        return nullptr;
    // A file that could not be read stays in the recent files too: the list holds what
    // the user asked for.
    recordRecentFile(path);
    if (read.status != DocumentRead::Ok)
        return nullptr;
    auto* document = new Document(path, Document::Kind::Page);
    document->setEncoding(read.decoded.encoding);
    document->setUsesLfOnly(read.decoded.lfOnly);
    document->m_stamp = read.stamp;
    document->m_workingCopy = freeWorkingCopyPath(workingCopyForFile(path), document);
    add(document);
    return document;
}

Document* DocumentsService::addOpening(const QString& path)
{
    auto* document = new Document(path, Document::Kind::Page);
    document->m_workingCopy = freeWorkingCopyPath(workingCopyForFile(path), document);
    add(document);
    return document;
}

WriteOutcome DocumentsService::writeWorkingCopy(Document* document, const QString& text)
{
    // The working copy is never the document's own file.
    if (document->m_workingCopy == document->path()) {
        WriteOutcome refused;
        refused.failure = WriteFailure::Other;
        refused.systemError = QStringLiteral("working copy is the file");
        return refused;
    }
    if (!document->m_workingCopyWritten) {
        const QFileInfo there(document->m_workingCopy);
        if (there.exists() || there.isSymLink()) {
            const QString moved = freeWorkingCopyPath(document->m_workingCopy, document);
            m_workingCopies.replace(document->m_workingCopy, moved);
            document->m_workingCopy = moved;
        }
        // In the ledger before anything is on disk: a crash while writing leaves
        // nothing that the next start does not remove.
        document->m_workingCopyWritten = true;
        recordWorkingCopies();
    }
    QString unrepresentable;
    QByteArray bytes = encodeDocument(text, document->encoding(), &unrepresentable);
    if (!unrepresentable.isEmpty())
        bytes = encodeDocument(text, TextEncoding::Utf8Bom);
    const WriteOutcome outcome = writeFile(document->m_workingCopy, bytes, {true, QString()});
    if (outcome.ok())
        takeWorkingCopyIdentity(document);
    return outcome;
}

void DocumentsService::takeWorkingCopyIdentity(Document* document)
{
    // The ledger holds the file as written: a later start removes that file and no other.
    const FileIdentity identity = FileIdentity::of(document->m_workingCopy);
    if (document->m_workingCopyWritten && identity != document->m_workingCopyIdentity) {
        document->m_workingCopyIdentity = identity;
        recordWorkingCopies();
    }
}

DocumentsService::Saved DocumentsService::save(Document* document, const QString& text,
                                               const QString& givenPath, SaveOptions options)
{
    Saved saved;
    const QString path = absolutePath(givenPath);
    QByteArray bytes = encodeDocument(text, document->encoding(), &saved.unrepresentable);
    TextEncoding encoding = document->encoding();
    if (!saved.unrepresentable.isEmpty()) {
        if (!options.allowUtf8) {
            saved.status = Saved::NeedsUtf8;
            return saved;
        }
        encoding = TextEncoding::Utf8Bom;
        bytes = encodeDocument(text, encoding);
    }
    const bool samePath = path == document->path() && !document->isUnnamed();
    if (samePath && !options.overwriteChanged && changedOnDisk(document)) {
        saved.status = Saved::ChangedOnDisk;
        return saved;
    }
    // Another document's working copy in the way becomes the user's file: that
    // document's copy takes a new name (its views write it again when they need it).
    for (Document* other : std::as_const(m_documents)) {
        if (other != document && other->m_workingCopy == path) {
            const QString moved = freeWorkingCopyPath(path + QStringLiteral("_tmp"), other);
            m_workingCopies.replace(path, moved);
            other->m_workingCopy = moved;
            other->m_workingCopyWritten = false;
            other->m_workingCopyIdentity = {};
            recordWorkingCopies();
        }
    }
    saved.outcome = writeFile(path, bytes, {true, backupFolder()});
    if (!saved.outcome.ok()) {
        saved.status = Saved::Failed;
        return saved;
    }
    document->setEncoding(encoding);
    document->m_stamp = readDiskStamp(path, &bytes);
    if (!samePath) {
        // The registry follows the new name: the old file can be opened again.
        if (document->isUnnamed() || !m_openDocuments.replace(document->path(), path))
            m_openDocuments.append(path);
        document->m_path = path;
        document->setUnnamed(false);
        // A working copy that would be the saved file itself takes another name, so
        // that closing the document never removes what the user saved.
        if (document->m_workingCopy == path) {
            const QString moved = freeWorkingCopyPath(path + QStringLiteral("_tmp"), document);
            m_workingCopies.replace(document->m_workingCopy, moved);
            document->m_workingCopy = moved;
            document->m_workingCopyWritten = false;
            document->m_workingCopyIdentity = {};
            recordWorkingCopies();
            writeWorkingCopy(document, text);
        }
        Q_EMIT document->pathChanged(path);
    }
    document->setModified(false);
    Q_EMIT documentSaved(document);
    return saved;
}

std::optional<DiskStamp> DocumentsService::changedStamp(const Document* document) const
{
    if (document->isUnnamed() || !document->m_stamp.exists)
        return std::nullopt;
    // A file removed meanwhile is written again without a question: nothing is lost.
    DiskStamp now = readDiskStamp(document->path());
    if (!now.exists || now == document->m_stamp)
        return std::nullopt;
    return now;
}

bool DocumentsService::changedOnDisk(const Document* document) const
{
    return changedStamp(document).has_value();
}

bool DocumentsService::offersReload(const Document* document) const
{
    const std::optional<DiskStamp> now = changedStamp(document);
    return now && *now != document->m_reloadDeclined;
}

void DocumentsService::declineReload(Document* document)
{
    document->m_reloadDeclined = readDiskStamp(document->path());
}

void DocumentsService::takeReload(Document* document, const DocumentRead& read)
{
    document->setEncoding(read.decoded.encoding);
    document->setUsesLfOnly(read.decoded.lfOnly);
    document->m_stamp = read.stamp;
}

void DocumentsService::close(Document* document)
{
    if (!m_documents.removeOne(document))
        return;
    const QString copy = document->m_workingCopy;
    // Only a copy the program wrote goes, never a file some document was saved as, nor
    // one that took the name of a copy never written.
    bool isUserFile = false;
    for (const Document* d : std::as_const(m_documents))
        isUserFile = isUserFile || d->path() == copy;
    if (document->m_workingCopyWritten && !copy.isEmpty() && copy != document->path() &&
        !isUserFile)
        removeIfSame(copy, document->m_workingCopyIdentity);
    m_openDocuments.removeOne(document->path());
    m_workingCopies.removeOne(copy);
    if (document->m_workingCopyWritten)
        recordWorkingCopies();
    Q_EMIT documentRemoved(document);
    document->deleteLater();
}

QStringList DocumentsService::recentFiles() const
{
    return Settings::get<RecentFiles>().paths;
}

void DocumentsService::recordRecentFile(const QString& path)
{
    RecentFiles files = Settings::get<RecentFiles>();
    // A path the list holds already leaves it as it is.
    if (files.paths.contains(path))
        return;
    files.paths = shiftRecentFiles(files.paths, path);
    Settings::set(files);
    Q_EMIT recentFilesChanged();
}

} // namespace Tagomat
