#pragma once

#include "core/documents/document_file.h"
#include "host/program_host.h"
#include "platform/source_editor.h"

#include <array>
#include <functional>
#include <optional>

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace Tagomat {

class ActionRegistry;
class Document;
class DocumentWindow;
class DocumentsService;
class ExplorerPanel;
class TaskService;
class WorkspaceArea;

// The main window: a multiple-document frame with the menus, the main toolbar,
// the tag toolbar strip, the explorer panel and the status bar. It is the host the
// rest of the program reaches: every document command goes to the active document.
class MainWindow : public QMainWindow, public ProgramHost, public DocumentWindowHost
{
    Q_OBJECT

public:
    static const QString Caption;
    static constexpr int TagToolbarCount = 8;
    static const QString DropDownMessage;

    // How files are opened: the largest file taken, the size from which a file is read as
    // a background task (its window shows at once, waiting for the text, while the rest of
    // the program stays usable), and the pieces it reads. Tests make them small.
    struct OpenTuning
    {
        qint64 maxBytes = MaxDocumentBytes;
        qint64 backgroundFrom = 8 * 1024 * 1024;
        qsizetype chunkBytes = 1024 * 1024;
        // From this size the reading and the editing document work side by side.
        qint64 pipelineFrom = 64 * 1024 * 1024;
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void setOpenTuning(const OpenTuning& tuning) { m_openTuning = tuning; }

    // Start-up steps that read the settings; each guarded on its own.
    void load();

    QList<DocumentWindow*> documents() const;
    QString temporaryFolder() const { return m_temporaryFolder; }
    QString templatePath(int i) const { return m_templatePaths.at(i); }
    void setTemplatePath(int i, const QString& path) { m_templatePaths.at(i) = path; }

    // Widgets other windows and tests reach.
    QMdiArea* workspace() const;
    QTabWidget* tagToolbarStrip() const { return m_tagStrip; }
    QToolBar* tagToolbar(int tab) const { return m_tagToolbars.at(tab); }
    // The tag tool bar a table of tag tool bars names ("tbfv1"), or null.
    QToolBar* tagToolbarFor(const QString& name) const;
    QToolBar* mainToolbar() const { return m_mainToolbar; }
    ExplorerPanel* explorer() const { return m_explorer; }
    QLabel* statusPanel(int i) const { return m_statusPanels.at(i); }
    QMenu* editMenu() const { return m_editMenu; }

    // File commands.
    void openWithDialog();
    // Saves the active document under its name (asks for one when it has none).
    WriteResult saveActive();
    // Asks for a new name and saves the active document under it.
    WriteResult saveActiveAs();
    // Saves a document under a chosen name, asking first when a file is there.
    WriteResult saveAs(DocumentWindow* document, const QString& path);
    // Opens the pages of a new project (a page "Není definován dokument" is left out).
    void openProject(const QString& mainPage, const QString& listPage, const QString& topPage,
                     const QString& projectFile);
    // Offers to read again each unchanged document whose file another program changed;
    // run each time the program comes back to the front.
    void checkFilesOnDisk();
    // Text of the recent-files menu entry i (1 to 5; "..." until filled).
    QString recentEntry(int i) const;
    void setExplorerShown(bool shown);
    void setRightPanelShown(bool shown);

    // ProgramHost
    QWidget* hostWindow() override { return this; }
    HostEvents& events() override { return *m_events; }
    DocumentWindow* activeDocument() const override;
    bool canWriteToDocument() const override;
    QString documentText() const override;
    QString selectedText() const override;
    std::pair<int, int> caretPosition() const override;
    bool setCaretPosition(int line, int column) override;
    bool selectTextRange(qsizetype start, qsizetype length) override;
    bool insertText(const QString& text, int caretBack) override;
    bool wrapSelection(const QString& before, const QString& after, int caretBack) override;
    DocumentWindow* openFile(const QString& path) override;
    DocumentWindow* newDocument() override;
    DocumentWindow* newStyleSheet(const QString& text) override;
    DocumentWindow* newNamedDocument(const QString& name, const QString& text,
                                     bool writeCopy) override;
    DocumentsService& documentsService() override { return *m_documents; }
    bool writeWorkingCopy(DocumentWindow* document) override;
    ActionRegistry& actions() override { return *m_actions; }
    TaskService& tasks() override { return *m_tasks; }
    WriteResult saveDocument(DocumentWindow* document, const QString& failureCode) override;

    // DocumentWindowHost
    ProgramHost* programHost() override { return this; }
    void documentStateChanged(DocumentWindow* document) override;
    void setStatusText(const QString& text) override;
    void showEditMenu(const QPoint& globalPos) override;
    void showEditMenuWith(const QPoint& globalPos, const QList<QAction*>& first) override;
    void releaseDocument(DocumentWindow* document) override;

Q_SIGNALS:
    // A file was written under a new name: the explorer's file list refreshes.
    void fileListChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Files dropped from a file manager on the window or the empty workspace open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void buildMainToolbar();
    void buildMenus();
    void addOwnCommands();
    void addEditorCommands();
    void buildStatusBar();
    void updateActionState();
    void updateClock();
    void onTipTimer();
    void showTipMenuClicked();
    void showExplorerMenuClicked();
    // Puts the open documents at the end of a menu in place of the entries it showed.
    void fillDocumentList(QMenu* menu, QList<QPointer<QAction>>& entries, bool numbered);
    QList<QAction*> addDocumentEntries(QMenu* menu, bool numbered);
    void fillRecentMenu();
    void openRecent(int i);
    void layoutTagStrip();
    QToolButton* addDropDown(const QString& toolTip, QMenu* menu, const QString& icon);
    // Shows a document in a new window; fill puts its text in before the window shows.
    DocumentWindow* showDocument(Document* document,
                                 const std::function<void(DocumentWindow*)>& fill = {});
    // Reads a large file as a task while its window waits, read-only with the progress;
    // the text goes in once read (reload: in place of the window's text).
    void readInBackground(DocumentWindow* window, qint64 size, bool reload);
    void takeOpenedText(DocumentWindow* window, SourceEditor::TextLoader& loader,
                        const DocumentRead& read);
    // The text read again (no loader when the reading failed before it began).
    void takeReloadedText(DocumentWindow* window, SourceEditor::TextLoader* loader,
                          const DocumentRead& read);
    bool writeWorkingCopy(DocumentWindow* document, bool report);
    WriteResult write(DocumentWindow* document, const QString& path, const QString& failureCode);
    // Shows or hides the explorer panel and sets the check mark of its menu item.
    void showExplorerState(bool shown);
    void tellSettingsNotKept(const QString& path, const QString& cause = {});
    void runOnActiveEditor(void (*command)(class SourceEditor*));

    DocumentsService* m_documents;
    HostEvents* m_events;
    ActionRegistry* m_actions;
    WorkspaceArea* m_workspace;
    QWidget* m_topBar;
    QToolBar* m_mainToolbar;
    QTabWidget* m_tagStrip;
    std::array<QToolBar*, TagToolbarCount> m_tagToolbars{};
    ExplorerPanel* m_explorer;
    QWidget* m_rightPanel;
    std::array<QLabel*, 6> m_statusPanels{};
    QMenu* m_editMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    std::array<QAction*, 6> m_recentEntries{};
    std::array<QString, 6> m_recentPaths;
    // The document entries the windows menu and the edit menu show now.
    QList<QPointer<QAction>> m_windowsEntries;
    QList<QPointer<QAction>> m_editEntries;
    QPointer<DocumentWindow> m_lastActive;
    QAction* m_tipAction = nullptr;
    QAction* m_explorerAction = nullptr;
    QTimer* m_layoutTimer;
    QTimer* m_tipTimer;
    QTimer* m_clockTimer;
    OpenTuning m_openTuning;
    TaskService* m_tasks;
    bool m_closeAfterTasks = false; // the user agreed to end the tasks and close
    bool m_checkingDisk = false;
    bool m_closing = false;
    bool m_toldSettingsNotKept = false;
    bool m_storingExplorerState = false; // the panel is shown already: the change is ours
    // The document window a note in the status bar is about; it goes when another one
    // comes to the front.
    QPointer<QMdiSubWindow> m_noteWindow;

    std::array<QString, 3> m_templatePaths;
    QString m_temporaryFolder;
};

} // namespace Tagomat
