#pragma once

#include <functional>
#include <utility>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QPoint;
class QWidget;

namespace Tagomat {

class ActionRegistry;
class Document;
class DocumentWindow;
class DocumentsService;
class TaskService;

enum class WriteResult
{
    Written,
    Cancelled, // the user chose not to write
    Failed
};

// What a feature can watch of the program: its signals, and the attachment of a
// feature's own object to every document.
class HostEvents : public QObject
{
    Q_OBJECT

public:
    explicit HostEvents(DocumentsService& documents, QObject* parent = nullptr);

    // Runs attach for every document open now and for each one that comes later, new,
    // opened or made as a style sheet: a feature keeps its per-document state as a child
    // object of the document (it goes with the document). context ends the attaching.
    void attachToEveryDocument(QObject* context, std::function<void(Document*)> attach);

Q_SIGNALS:
    // The document the commands act on is another one (null: none is open).
    void activeDocumentChanged(Tagomat::DocumentWindow* document);
    // A document window was opened and shows its document.
    void documentOpened(Tagomat::DocumentWindow* document);
    // A document window is closing: its document is about to leave.
    void documentClosing(Tagomat::DocumentWindow* document);
    // The program is closing: every document window has agreed to close.
    void programClosing();

private:
    DocumentsService& m_documents;
};

// What dialogs, views and tool windows may ask of the program. They receive it from
// whoever opens them and never reach for the main window.
class ProgramHost
{
public:
    virtual ~ProgramHost() = default;

    // The window that owns dialogs and message boxes.
    virtual QWidget* hostWindow() = 0;
    // The signals a feature watches.
    virtual HostEvents& events() = 0;

    // The document that the commands act on, or null.
    virtual DocumentWindow* activeDocument() const = 0;
    // True when the active document takes text now: one is open and shows its source.
    virtual bool canWriteToDocument() const = 0;

    // The active document's text, its selected text and its caret (line and column from
    // 0); empty and -1 without a document.
    virtual QString documentText() const = 0;
    virtual QString selectedText() const = 0;
    virtual std::pair<int, int> caretPosition() const = 0;
    // Puts the caret of the active document; false without one.
    virtual bool setCaretPosition(int line, int column) = 0;
    // Selects a part of the active document's text, start and length counted in the string
    // documentText() gives, the caret at its end; false when no document takes text.
    virtual bool selectTextRange(qsizetype start, qsizetype length) = 0;
    // Inserts a text in place of the active document's selection, the caret caretBack
    // characters before the end of its last line; false when no document takes it.
    virtual bool insertText(const QString& text, int caretBack) = 0;
    // Wraps the selection between two texts, caret as insertText.
    virtual bool wrapSelection(const QString& before, const QString& after, int caretBack) = 0;

    // Opens a file as the open command does (already-open check, messages).
    virtual DocumentWindow* openFile(const QString& path) = 0;
    virtual DocumentWindow* newDocument() = 0;
    virtual DocumentWindow* newStyleSheet(const QString& text) = 0;
    // A new unnamed page under a given name holding a text, not modified; its working copy
    // is written only when writeCopy is set. Null where no document window can be made.
    virtual DocumentWindow* newNamedDocument(const QString& name, const QString& text,
                                             bool writeCopy)
    {
        Q_UNUSED(name);
        Q_UNUSED(text);
        Q_UNUSED(writeCopy);
        return nullptr;
    }
    virtual DocumentsService& documentsService() = 0;
    // Writes the document's working copy (the previews show it); false, with the cause
    // said, when it cannot be written.
    virtual bool writeWorkingCopy(DocumentWindow* document) = 0;

    // Every command of the program by its id; menus by theirs.
    virtual ActionRegistry& actions() = 0;
    // Runs long work off the GUI thread, shown in the main window with its progress.
    virtual TaskService& tasks() = 0;

    // Saves a document under its own name (asking for one when it has none); a failure
    // is shown with failureCode, its cause and the path. Cancelled when the user chose
    // not to write.
    virtual WriteResult saveDocument(DocumentWindow* document, const QString& failureCode) = 0;
};

// What a document window calls back in the program that shows it.
class DocumentWindowHost
{
public:
    virtual ~DocumentWindowHost() = default;

    // The program the window's features reach.
    virtual ProgramHost* programHost() = 0;

    // A document window changed what it shows or holds (view, selection): the
    // program's commands follow. While the active document shows its preview or its
    // visual view, nothing writes into its source.
    virtual void documentStateChanged(DocumentWindow* document) = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual void showEditMenu(const QPoint& globalPos) = 0;
    // The edit menu with other entries above it (a misspelt word's suggestions); by
    // default those entries alone.
    virtual void showEditMenuWith(const QPoint& globalPos, const QList<QAction*>& first);
    // A document window is going: its document leaves the registries.
    virtual void releaseDocument(DocumentWindow* document) = 0;
};

} // namespace Tagomat
