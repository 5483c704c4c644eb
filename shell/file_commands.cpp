// The main window's file commands: new, open, save, save as and the recent-files
// menu. The documents service does the work; these add the dialogs and messages.

#include "core/documents/documents_service.h"
#include "core/documents/pipelined_sink.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "host/task_service.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/workspace_area.h"

#include <memory>
#include <optional>
#include <utility>

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>

namespace Tagomat {

namespace Keys = Settings::Key;
namespace Sections = Settings::Section;

namespace {

const QString AlreadyOpenMessage = QStringLiteral(
    "Soubor je již otevřen.Použijte v nabídce úprav (pravé tl. myši) seznam otevřených souborů.");
const QString WorkingCopyMessage =
    QStringLiteral("Nelze vytvořit dočasný soubor.Zkontrolujte v nastavení výběr dočasného "
                   "adresáře nebo práva zápisu souborů.");
const QString OpenFilters = QStringLiteral(
    "HTML dokumenty                      (*.htm,*.html)|*.htm;*.html|Textový soubor              "
    "                       (*.txt)|*.txt|Soubor kaskádových stylů                  "
    "(*.css)|*.css|Aktivní                (*.asp,*.php,*.php3,*.php4)|*.asp;*.php;*.php3;*.php4|"
    "Všechny soubory                                    (*.*)|*.*|");
const QString SaveAsFilters = QStringLiteral(
    "HTM  Dokumenty(*.htm)|*.htm|HTML  Dokumenty(*.html)|*.html|TXT  Dokumenty(*.txt)|*.txt|CSS  "
    "Dokumenty(*.css)|*.css|ASP  Dokumenty(*.asp)|*.asp|PHP  Dokumenty(*.php)|*.php|Cokoli     "
    "        (*.*)|*.*|");
const QString CloseSaveFilters =
    QStringLiteral("HTM soubor(*.htm)|*.htm|HTML soubor (*.html)|*.html|");
const QString SaveAsTitle = QStringLiteral("Uložit soubor jako...");
const QString NoProjectDocument = QStringLiteral("Není definován dokument");
const QString ChangedOnDiskQuestion =
    QStringLiteral("Soubor: %1 byl mezitím změněn jiným programem. Přepsat jej?");
const QString ReloadQuestion = QStringLiteral(
    "Soubor: %1 byl změněn jiným programem. Načíst jej znovu? (V editoru nejsou žádné změny.)");

// The six lines before the caret of a new document, and the line after it.
const QString SkeletonBefore = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><html>\r\n"
    "<HEAD><TITLE>Nový dokument</TITLE>\r\n"
    "<META http-equiv=\"Content-Type\"content=\"text/html; charset=windows-1250\">\r\n"
    "<META name=\"GENERATOR\" content=\"Tagomat\">\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n");
const QString SkeletonAfter = QStringLiteral("\r\n</BODY></HTML>");

const QString OpeningTitle = QStringLiteral("Otevírám %1");
const QString OpeningProgress = QStringLiteral("Otevírám %1: %2 %");
// How long the note about bytes that are not UTF-8 stays in the status bar.
constexpr int InvalidUtf8MessageMs = 10000;
// The most of a text that waits between its reading and the editing document.
constexpr qsizetype PipelineWaitingBytes = 4 * 1024 * 1024;

QString readFailure(const DocumentRead& read, const QString& path, qint64 maxBytes)
{
    switch (read.status) {
    case DocumentRead::CannotOpen:
        return QStringLiteral("FVIS_05x1 - soubor nelze otevřít ke čtení: ") + path;
    case DocumentRead::Binary:
        return QStringLiteral("FVIS_05x1 - soubor obsahuje binární data (znak NUL) a nelze jej "
                              "upravovat jako text: ") +
               path;
    case DocumentRead::TooLarge: {
        // In whole MB, or in bytes where whole MB would not tell the two apart.
        constexpr qint64 MB = 1024 * 1024;
        const QLocale czech(QLocale::Czech);
        const bool inBytes = read.size / MB == maxBytes / MB;
        const auto size = [&](qint64 bytes) {
            return inBytes ? czech.toString(bytes) + QStringLiteral(" B")
                           : QString::number(bytes / MB) + QStringLiteral(" MB");
        };
        return QStringLiteral("FVIS_05x1 - soubor je příliš velký (%1, nejvýše %2): %3")
            .arg(size(read.size), size(maxBytes), path);
    }
    case DocumentRead::NoMemory:
        return QStringLiteral("FVIS_05x1 - na otevření souboru nestačí paměť: ") + path;
    case DocumentRead::Ok:
    case DocumentRead::Cancelled:
        break;
    }
    return {};
}

// The options every reading of a document file takes from the tuning.
ReadOptions readOptions(const MainWindow::OpenTuning& tuning)
{
    ReadOptions options;
    options.maxBytes = tuning.maxBytes;
    options.chunkBytes = tuning.chunkBytes;
    return options;
}

// A large file read as a task: made on the GUI thread, filled by the task's job, taken
// (or dropped) on the GUI thread once the job has ended.
struct BackgroundRead
{
    BackgroundRead(const QString& path, qint64 expectedBytes) : path(path), loader(expectedBytes) {}
    QString path;
    ReadOptions options;
    bool pipelined = false;
    SourceEditor::TextLoader loader;
    DocumentRead read;
};

QMdiSubWindow* subWindowOf(QMdiArea* workspace, DocumentWindow* document)
{
    for (QMdiSubWindow* sub : workspace->subWindowList())
        if (sub->widget() == document)
            return sub;
    return nullptr;
}

void closeWindowOf(QMdiArea* workspace, DocumentWindow* document)
{
    if (QMdiSubWindow* sub = subWindowOf(workspace, document))
        sub->close();
}

} // namespace

DocumentWindow* MainWindow::newDocument()
{
    Document* document = m_documents->createNew(Document::Kind::Page);
    DocumentWindow* doc = showDocument(document);
    doc->wrapSelection(SkeletonBefore, SkeletonAfter, 14);
    doc->editor()->clearUndoHistory();
    doc->clearModified();
    writeWorkingCopy(doc, true);
    return doc;
}

DocumentWindow* MainWindow::newStyleSheet(const QString& text)
{
    Document* document = m_documents->createNew(Document::Kind::StyleSheet);
    DocumentWindow* doc = showDocument(document);
    // A new style sheet starts marked as changed: it exists only in the editor.
    doc->editor()->setText(text);
    doc->editor()->clearUndoHistory();
    writeWorkingCopy(doc, true);
    return doc;
}

DocumentWindow* MainWindow::newNamedDocument(const QString& name, const QString& text,
                                             bool writeCopy)
{
    DocumentWindow* doc = showDocument(m_documents->createNamed(name, Document::Kind::Page));
    doc->editor()->setText(text);
    doc->editor()->clearUndoHistory();
    doc->clearModified();
    if (writeCopy)
        writeWorkingCopy(doc, true);
    return doc;
}

bool MainWindow::writeWorkingCopy(DocumentWindow* document)
{
    return writeWorkingCopy(document, true);
}

bool MainWindow::writeWorkingCopy(DocumentWindow* document, bool report)
{
    if (m_documents->writeWorkingCopy(document->document(), document->editor()->text()).ok())
        return true;
    if (report)
        Messages::error(this, WorkingCopyMessage);
    return false;
}

void MainWindow::openWithDialog()
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Otevřít soubor k editaci");
    request.filters = FileDialogs::parseFilters(OpenFilters);
    const QString path = FileDialogs::getOpenFileName(this, request);
    if (!path.isEmpty())
        openFile(path);
}

DocumentWindow* MainWindow::openFile(const QString& givenPath)
{
    const QString path = DocumentsService::absolutePath(givenPath);
    if (m_documents->isOpen(path)) {
        Messages::notice(this, AlreadyOpenMessage);
        return nullptr;
    }
    const DocumentRead checked = checkDocumentFile(path, m_openTuning.maxBytes);
    if (checked.status == DocumentRead::Ok && checked.size >= m_openTuning.backgroundFrom) {
        // A large file gets its window at once, which waits for the text while the rest of
        // the program stays usable.
        return showDocument(m_documents->addOpening(path), [this, &checked](DocumentWindow* doc) {
            readInBackground(doc, checked.size, false);
        });
    }
    // The text is read straight into an editing document; the window is made once it is
    // all there.
    std::optional<SourceEditor::TextLoader> loader;
    DocumentRead read = checked;
    if (checked.status == DocumentRead::Ok) {
        loader.emplace(estimateTextBytes(path, checked.size));
        read = readDocumentFile(path, *loader, readOptions(m_openTuning));
    }
    Document* document = m_documents->addOpened(path, read);
    if (!document) {
        if (read.status != DocumentRead::Cancelled)
            Messages::error(this, readFailure(read, path, m_openTuning.maxBytes));
        return nullptr;
    }
    DocumentWindow* doc = showDocument(document, [&loader](DocumentWindow* window) {
        window->editor()->adoptText(*loader);
        window->editor()->setCaret(0, 0);
    });
    // Bytes that are not UTF-8 in a UTF-8 page are kept as they are; the user is told once.
    if (read.decoded.hasInvalidUtf8) {
        m_noteWindow = m_workspace->activeSubWindow();
        statusBar()->showMessage(InvalidUtf8Message, InvalidUtf8MessageMs);
    }
    doc->clearModified();
    return doc;
}

void MainWindow::readInBackground(DocumentWindow* window, qint64 size, bool reload)
{
    const QString path = window->document()->path();
    const QString name = QFileInfo(path).fileName();
    auto reading = std::make_unique<BackgroundRead>(path, estimateTextBytes(path, size));
    reading->options = readOptions(m_openTuning);
    // From a size on, the editing document takes the pieces on a thread of its own while
    // the next ones are read and decoded, with a little of the text waiting between the
    // two (below it, what waits would weigh more than the time it saves).
    reading->pipelined = size >= m_openTuning.pipelineFrom;
    Task* task = m_tasks->start<BackgroundRead>(
        OpeningTitle.arg(name), std::move(reading),
        [name](BackgroundRead& r, TaskControl& control) {
            ReadOptions options = r.options;
            options.cancel = control.cancelFlag();
            options.progress = [&control, &name](int percent) {
                control.setProgress(percent, OpeningProgress.arg(name).arg(percent));
            };
            options.progress(0);
            if (!r.pipelined) {
                r.read = readDocumentFile(r.path, r.loader, options);
                return;
            }
            PipelinedSink pipeline(r.loader, PipelineWaitingBytes);
            r.read = readDocumentFile(r.path, pipeline, options);
            if (r.read.status == DocumentRead::Ok && !pipeline.finish())
                r.read.status = DocumentRead::NoMemory;
        },
        this,
        [this, window = QPointer<DocumentWindow>(window), reload](Task& task, BackgroundRead& r) {
            // Closed meanwhile: the reading was given up with its window.
            if (!window)
                return;
            window->endReading();
            DocumentRead read = r.read;
            // Cancelled even when the reading had just ended: nothing is taken. A job
            // that broke off could only have run out of memory.
            if (task.state() == Task::State::Cancelled)
                read.status = DocumentRead::Cancelled;
            else if (task.state() == Task::State::Failed)
                read.status = DocumentRead::NoMemory;
            if (reload)
                takeReloadedText(window, &r.loader, read);
            else
                takeOpenedText(window, r.loader, read);
        });
    window->beginReading(task);
}

void MainWindow::takeOpenedText(DocumentWindow* window, SourceEditor::TextLoader& loader,
                                const DocumentRead& read)
{
    Document* document = window->document();
    const QString path = document->path();
    // Given up: the window goes without a trace, as if the file had never been opened.
    if (read.status == DocumentRead::Cancelled) {
        closeWindowOf(m_workspace, window);
        return;
    }
    // A file that could not be read stays in the recent files too, as on every opening.
    m_documents->recordRecentFile(path);
    if (read.status != DocumentRead::Ok) {
        closeWindowOf(m_workspace, window);
        Messages::error(this, readFailure(read, path, m_openTuning.maxBytes));
        return;
    }
    m_documents->takeReload(document, read);
    window->editor()->adoptText(loader);
    window->editor()->setCaret(0, 0);
    // The note about bytes that are not UTF-8 is shown when this document is in front.
    QMdiSubWindow* sub = subWindowOf(m_workspace, window);
    if (read.decoded.hasInvalidUtf8 && sub && sub == m_workspace->activeSubWindow()) {
        m_noteWindow = sub;
        statusBar()->showMessage(InvalidUtf8Message, InvalidUtf8MessageMs);
    }
    window->clearModified();
}

void MainWindow::takeReloadedText(DocumentWindow* window, SourceEditor::TextLoader* loader,
                                  const DocumentRead& read)
{
    Document* document = window->document();
    // Given up (Escape, the task's cancel, the program closing): the text stays; the
    // question comes again the next time the program comes back to the front.
    if (read.status == DocumentRead::Cancelled)
        return;
    if (read.status != DocumentRead::Ok) {
        Messages::error(this, readFailure(read, document->path(), m_openTuning.maxBytes));
        return;
    }
    m_documents->takeReload(document, read);
    SourceEditor* editor = window->editor();
    int line = 0;
    int column = 0;
    editor->caret(&line, &column);
    editor->adoptText(*loader);
    editor->setCaret(std::min(line, editor->lineCount() - 1), column);
    window->clearModified();
    // A working copy written before follows the file; one never written waits for a view.
    if (document->workingCopyWritten())
        writeWorkingCopy(window, false);
}

WriteResult MainWindow::write(DocumentWindow* document, const QString& path,
                              const QString& failureCode)
{
    DocumentsService::SaveOptions options;
    const QString text = document->editor()->text();
    for (;;) {
        const DocumentsService::Saved saved =
            m_documents->save(document->document(), text, path, options);
        switch (saved.status) {
        case DocumentsService::Saved::Written:
            return WriteResult::Written;
        case DocumentsService::Saved::NeedsUtf8: {
            const Messages::Answer answer = Messages::ask(
                this,
                QStringLiteral(
                    "Dokument obsahuje znaky, které kódování windows-1250 neumí uložit: ") +
                    saved.unrepresentable +
                    QStringLiteral(
                        "\nUložit dokument v kódování UTF-8, které uchová všechny znaky?\n"
                        "(Ne = dokument se neuloží.)"),
                Messages::Icon::Exclamation, Messages::Choice::YesNo, Messages::Answer::Yes);
            if (answer != Messages::Answer::Yes)
                return WriteResult::Cancelled;
            options.allowUtf8 = true;
            break;
        }
        case DocumentsService::Saved::ChangedOnDisk: {
            const Messages::Answer answer =
                Messages::ask(this, ChangedOnDiskQuestion.arg(path), Messages::Icon::Exclamation,
                              Messages::Choice::YesNo, Messages::Answer::No);
            if (answer != Messages::Answer::Yes)
                return WriteResult::Cancelled;
            options.overwriteChanged = true;
            break;
        }
        case DocumentsService::Saved::Failed:
            Messages::error(this, writeFailureMessage(failureCode, saved.outcome, path));
            return WriteResult::Failed;
        }
    }
}

WriteResult MainWindow::saveDocument(DocumentWindow* document, const QString& failureCode)
{
    if (!document->isUnnamed())
        return write(document, document->document()->path(), failureCode);
    for (QMdiSubWindow* sub : m_workspace->subWindowList())
        if (sub->widget() == document)
            m_workspace->setActiveSubWindow(sub);
    FileDialogs::Request request;
    request.title = SaveAsTitle;
    request.filters = FileDialogs::parseFilters(CloseSaveFilters);
    request.proposedName = document->document()->path();
    const QString path = FileDialogs::getSaveFileName(this, request);
    if (path.isEmpty())
        return WriteResult::Cancelled;
    return saveAs(document, path);
}

WriteResult MainWindow::saveActive()
{
    DocumentWindow* doc = activeDocument();
    if (!doc || !canWriteToDocument())
        return WriteResult::Cancelled;
    if (doc->isUnnamed())
        return saveActiveAs();
    return saveDocument(doc, QStringLiteral("FVIS_06"));
}

WriteResult MainWindow::saveActiveAs()
{
    DocumentWindow* doc = activeDocument();
    if (!doc || !canWriteToDocument())
        return WriteResult::Cancelled;
    FileDialogs::Request request;
    request.title = SaveAsTitle;
    request.filters = FileDialogs::parseFilters(SaveAsFilters);
    request.proposedName = doc->document()->path();
    const QString path = FileDialogs::getSaveFileName(this, request);
    if (path.isEmpty())
        return WriteResult::Cancelled;
    return saveAs(doc, path);
}

WriteResult MainWindow::saveAs(DocumentWindow* document, const QString& givenPath)
{
    const QString path = QFileInfo(givenPath).absoluteFilePath();
    if (QFileInfo::exists(path) && path != document->document()->path()) {
        const Messages::Answer answer = Messages::ask(
            this, QStringLiteral("Soubor: ") + path + QStringLiteral(" existuje přepsat?"),
            Messages::Icon::Exclamation, Messages::Choice::YesNo, Messages::Answer::No);
        if (answer != Messages::Answer::Yes)
            return WriteResult::Cancelled;
    }
    const WriteResult result = write(document, path, QStringLiteral("FVIS_07"));
    if (result == WriteResult::Written)
        Q_EMIT fileListChanged();
    return result;
}

void MainWindow::checkFilesOnDisk()
{
    // One question at a time: a message box takes the focus away and back.
    if (m_checkingDisk || m_closing)
        return;
    m_checkingDisk = true;
    // A window may go while a question is open (a background reading given up).
    QList<QPointer<DocumentWindow>> windows;
    for (DocumentWindow* doc : documents())
        windows << doc;
    for (const QPointer<DocumentWindow>& doc : std::as_const(windows)) {
        // A document whose text is being read waits for it.
        if (!doc || doc->isReading())
            continue;
        Document* document = doc->document();
        if (!m_documents->offersReload(document))
            continue;
        // A document changed here is left alone: saving it asks before overwriting.
        if (document->isModified() || doc->views()->sourceLocked())
            continue;
        const Messages::Answer answer =
            Messages::ask(this, ReloadQuestion.arg(document->path()), Messages::Icon::Question,
                          Messages::Choice::YesNo, Messages::Answer::Yes);
        if (!doc)
            continue;
        if (answer != Messages::Answer::Yes) {
            m_documents->declineReload(document);
            continue;
        }
        // Read as a file is opened: straight into a new editing document; a large one as a
        // task while the window waits, read-only with the progress, until the new text is in.
        const DocumentRead checked = checkDocumentFile(document->path(), m_openTuning.maxBytes);
        if (checked.status == DocumentRead::Ok && checked.size >= m_openTuning.backgroundFrom) {
            readInBackground(doc, checked.size, true);
            continue;
        }
        std::optional<SourceEditor::TextLoader> loader;
        DocumentRead read = checked;
        if (checked.status == DocumentRead::Ok) {
            loader.emplace(estimateTextBytes(document->path(), checked.size));
            read = readDocumentFile(document->path(), *loader, readOptions(m_openTuning));
        }
        takeReloadedText(doc, loader ? &*loader : nullptr, read);
    }
    m_checkingDisk = false;
}

void MainWindow::openProject(const QString& mainPage, const QString& listPage,
                             const QString& topPage, const QString& projectFile)
{
    for (const QString& page : {mainPage, listPage, topPage})
        if (page != NoProjectDocument)
            openFile(page);
    if (!projectFile.isEmpty())
        openFile(projectFile);
}

void MainWindow::fillRecentMenu()
{
    const QStringList recent = m_documents->recentFiles();
    for (int i = 1; i <= Keys::RecentCount; ++i) {
        const QString path = recent.value(i - 1);
        if (!path.isEmpty()) {
            m_recentEntries[0]->setVisible(false);
            m_recentEntries[i]->setText(path);
            m_recentPaths[i] = path;
        }
    }
}

void MainWindow::openRecent(int i)
{
    // The path kept with the entry: its caption is only what the menu shows.
    const QString path = m_recentPaths.at(i);
    if (path.isEmpty())
        return;
    openFile(path);
}

QString MainWindow::recentEntry(int i) const
{
    return m_recentEntries.at(i)->text();
}

} // namespace Tagomat
