#pragma once

#include <QString>

class QPoint;
class QWidget;

namespace Tagomat {

class ActionRegistry;
class DocumentWindow;
class DocumentsService;
class TaskService;

enum class WriteResult
{
    Written,
    Cancelled, // the user chose not to write
    Failed
};

// What dialogs, views, document windows and tool windows may ask of the program.
// They receive it from whoever opens them and never reach for the main window.
class ProgramHost
{
public:
    virtual ~ProgramHost() = default;

    // The window that owns dialogs and message boxes.
    virtual QWidget* hostWindow() = 0;

    // The document that the commands act on, or null.
    virtual DocumentWindow* activeDocument() const = 0;
    // True when the active document takes text now: one is open and shows its source.
    virtual bool canWriteToDocument() const = 0;
    // Inserts a text in place of the active document's selection, the caret caretBack
    // characters before the end of its last line; false when no document takes it.
    virtual bool insertText(const QString& text, int caretBack) = 0;
    // Wraps the selection between two texts, caret as insertText.
    virtual bool wrapSelection(const QString& before, const QString& after, int caretBack) = 0;

    // Opens a file as the open command does (already-open check, messages).
    virtual DocumentWindow* openFile(const QString& path) = 0;
    virtual DocumentWindow* newDocument() = 0;
    virtual DocumentWindow* newStyleSheet(const QString& text) = 0;
    virtual DocumentsService& documentsService() = 0;

    // Every command of the program by its id; menus by theirs.
    virtual ActionRegistry& actions() = 0;
    // Runs long work off the GUI thread, shown in the main window with its progress.
    virtual TaskService& tasks() = 0;

    // A document window changed what it shows or holds (view, selection): the
    // program's commands follow. While the active document shows its preview or its
    // visual view, nothing writes into its source.
    virtual void documentStateChanged(DocumentWindow* document) = 0;

    // Called by document windows.
    virtual void setStatusText(const QString& text) = 0;
    virtual void showEditMenu(const QPoint& globalPos) = 0;
    // Saves a document under its own name (asking for one when it has none); a failure
    // is shown with failureCode, its cause and the path. Cancelled when the user chose
    // not to write.
    virtual WriteResult saveDocument(DocumentWindow* document, const QString& failureCode) = 0;
    // A document window is going: its document leaves the registries.
    virtual void releaseDocument(DocumentWindow* document) = 0;
};

} // namespace Tagomat
