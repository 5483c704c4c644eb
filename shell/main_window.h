#pragma once

#include "core/documents/document_registry.h"
#include "editor/document_host.h"

#include <array>

#include <QMainWindow>
#include <QPointer>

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

class DocumentWindow;
class ExplorerPanel;
class GotoLineDialog;
class WorkspaceArea;

// The main window: a multiple-document frame with the menus, the main toolbar,
// the tag toolbar strip, the explorer panel and the status bar. Every document
// command goes to the active document.
class MainWindow : public QMainWindow, public DocumentHost
{
    Q_OBJECT

public:
    static const QString Caption;
    static constexpr int TagToolbarCount = 8;
    static const QString DropDownMessage;
    static const QString NoDocumentMessage;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The one main window of the program (null before it exists).
    static MainWindow* instance();

    // Start-up steps that read the settings; each guarded on its own.
    void load();

    DocumentWindow* activeDocument() const;
    QList<DocumentWindow*> documents() const;
    // Creates a document window with a caption, runs its start and shows it maximised.
    DocumentWindow* createDocumentWindow(const QString& caption);

    const DocumentRegistry& openDocuments() const { return m_openDocuments; }
    const DocumentRegistry& workingCopies() const { return m_workingCopies; }
    DocumentRegistry& openDocuments() { return m_openDocuments; }
    DocumentRegistry& workingCopies() { return m_workingCopies; }
    bool documentCommandsEnabled() const { return m_documentCommands; }
    QString temporaryFolder() const { return m_temporaryFolder; }
    QString templatePath(int i) const { return m_templatePaths.at(i); }
    void setTemplatePath(int i, const QString& path) { m_templatePaths.at(i) = path; }
    int nextNewDocumentNumber() { return ++m_newDocumentCounter; }
    int nextTemplateNumber() { return ++m_templateCounter; }

    // Widgets other windows and tests reach.
    QMdiArea* workspace() const;
    QTabWidget* tagToolbarStrip() const { return m_tagStrip; }
    QToolBar* tagToolbar(int tab) const { return m_tagToolbars.at(tab); }
    QToolBar* mainToolbar() const { return m_mainToolbar; }
    ExplorerPanel* explorer() const { return m_explorer; }
    QLabel* statusPanel(int i) const { return m_statusPanels.at(i); }
    QMenu* editMenu() const { return m_editMenu; }
    QMenu* menu(const QString& title) const;
    QAction* action(const QString& name) const;

    // File commands.
    void NovySoubor();
    void NovyCss(const QString& SouborCss);
    void OtevriPresCmd();
    void UzJeOtevren(const QString& Jmeno);
    bool OtevriSoubor(const QString& Jmeno);
    bool UlozSoubor(const QString& Jmeno);
    bool SpustUlozJako();
    bool UzExistuje(const QString& Jmeno);
    bool UlozJako(const QString& Jmeno);
    bool VytvorPracovni(const QString& Jaky);
    void NovyProjekt(const QString& Hlavni, const QString& Seznam, const QString& Horni,
                     const QString& Projekt);
    void NactiPosledSoub();
    void RecFil(const QString& Cesta);
    QString KdeJeTmp();
    void UpravBar();
    void NechLevy();
    void SchovLevy();
    void NechPravy();
    void SchovPravy();
    // Text of the recent-files menu entry i (1 to 5; "..." until filled).
    QString recentEntry(int i) const;

    // DocumentHost
    void documentStarted(DocumentWindow* document) override;
    void setStatusText(const QString& text) override;
    void showEditMenu(const QPoint& globalPos) override;
    WriteResult writeDocument(DocumentWindow* document, const QString& path) override;
    bool saveUnnamed(DocumentWindow* document) override;
    void releaseDocument(DocumentWindow* document) override;

signals:
    void documentOpened(DocumentWindow* document);
    // A file was written under a new name: the explorer's file list refreshes.
    void fileListChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void buildMainToolbar();
    void buildMenus();
    void buildStatusBar();
    void setDocumentCommandsEnabled(bool enabled);
    void updateClock();
    void onTipTimer();
    void showTipMenuClicked();
    void showExplorerMenuClicked();
    void showEditorSettings();
    void showHelp();
    void showAbout();
    void showGotoLine();
    void fillWindowList();
    void saveFromToolbar(const QString& failureCode);
    QToolButton* addDropDown(const QString& toolTip, QMenu* menu, const QString& icon);
    void placeNewWorkingCopy(DocumentWindow* document);
    bool writeWorkingCopy(DocumentWindow* document, const QString& path, bool report);
    void recordRecentFile(const QString& path);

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
    QAction* m_tipAction = nullptr;
    QAction* m_explorerAction = nullptr;
    QList<QMenu*> m_documentMenus;
    QList<QAction*> m_documentActions;
    QTimer* m_layoutTimer;
    QTimer* m_tipTimer;
    QTimer* m_clockTimer;
    QPointer<GotoLineDialog> m_gotoLine;

    DocumentRegistry m_openDocuments;
    DocumentRegistry m_workingCopies;
    bool m_documentCommands = false;
    std::array<QString, 3> m_templatePaths;
    QString m_temporaryFolder;
    int m_newDocumentCounter = 0;
    int m_templateCounter = 0;
};

} // namespace Tagomat
