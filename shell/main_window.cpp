#include "shell/main_window.h"

#include "core/documents/documents_service.h"
#include "core/documents/template_paths.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/settings/settings_store.h"
#include "core/settings/settings_writable.h"
#include "core/tags/tag_commands.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/task_service.h"
#include "platform/colour_number.h"
#include "platform/keyboard_state.h"
#include "platform/messages.h"
#include "platform/option_group_focus.h"
#include "platform/source_editor.h"
#include "platform/tool_tips.h"
#include "shell/explorer_panel.h"
#include "shell/tag_toolbar_builder.h"
#include "shell/tasks_panel.h"
#include "shell/workspace_area.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tagomat {

const QString MainWindow::Caption = QStringLiteral("Tagomat v " TAGOMAT_VERSION);
const QString MainWindow::DropDownMessage = QString::fromUtf8(kChooseFromMenuMessage);

namespace {

// The names the tables of tag tool bars give the tabs' tool bars, in the order of the tabs.
const char* const TagToolbarNames[MainWindow::TagToolbarCount] = {
    "tbfv1", "tbfv2", "tbfv4", "tbfv3", "tbfv5", "tbfv6", "tbfv7", "tbfv8"};

const QString EndTasksQuestion =
    QStringLiteral("Běží úlohy na pozadí (%1). Ukončit je a zavřít program?");

// Window sizes of the original layout are given in twips; 15 twips make a pixel.
constexpr int twips(int t)
{
    return t / 15;
}

// The line and column (from 0) of a place in a text, as the source editor counts them: a
// line ends with LF, CR LF or a lone CR; a column counts characters, a pair of surrogates
// as one.
std::pair<int, int> lineAndColumn(QStringView text, qsizetype at)
{
    int line = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') ||
            (c == QLatin1Char('\r') &&
             (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')))) {
            ++line;
            lineStart = i + 1;
        }
    }
    int column = 0;
    for (qsizetype i = lineStart; i < at; ++i)
        if (!text[i].isLowSurrogate() || i == lineStart || !text[i - 1].isHighSurrogate())
            ++column;
    return {line, column};
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_documents(new DocumentsService(this)),
      m_events(new HostEvents(*m_documents, this)), m_actions(new ActionRegistry(this)),
      m_workspace(new WorkspaceArea(this)), m_topBar(new QWidget(this)),
      m_mainToolbar(new QToolBar(m_topBar)), m_tagStrip(new QTabWidget(m_topBar)),
      m_explorer(new ExplorerPanel(this)), m_rightPanel(new QWidget(this)),
      m_layoutTimer(new QTimer(this)), m_tipTimer(new QTimer(this)), m_clockTimer(new QTimer(this)),
      m_tasks(new TaskService(this))
{
    setObjectName(QStringLiteral("frmVisort"));
    // Tab into a group of options lands on its checked one, in every window.
    OptionGroupFocus::install();
    setAcceptDrops(true);
    setWindowTitle(Caption);
    // Tool tips such as "Odřádkování <br>" show whole, not read as HTML.
    ToolTips::showAsPlainText();
    buildLayout();
    buildMainToolbar();
    buildMenus();
    addOwnCommands();
    // Every command of the command list, in the groups it names.
    m_actions->attach(this);
    addEditorCommands();
    buildStatusBar();
    installTagCommands(this);
    m_actions->addWidget(QStringLiteral("toolbar.tags"), m_tagStrip, ActionRegistry::SourceView);
    // The top bar is tall enough to show the filled tag tool bars whole.
    m_topBar->setFixedHeight(std::max(twips(915), m_tagStrip->sizeHint().height()));

    m_layoutTimer->setSingleShot(true);
    m_layoutTimer->setInterval(100);
    connect(m_layoutTimer, &QTimer::timeout, this, &MainWindow::layoutTagStrip);
    m_tipTimer->setSingleShot(true);
    m_tipTimer->setInterval(500);
    connect(m_tipTimer, &QTimer::timeout, this, &MainWindow::onTipTimer);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clockTimer->start();

    connect(m_workspace, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (auto* doc = sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr)
            doc->showCaretPosition();
        // A note about the document opened last goes when another one comes to the front.
        if (sub != m_noteWindow)
            statusBar()->clearMessage();
        updateActionState();
        if (m_closing)
            return;
        DocumentWindow* active = activeDocument();
        if (active != m_lastActive) {
            m_lastActive = active;
            Q_EMIT m_events->activeDocumentChanged(active);
        }
    });
    // Back from another program: files changed on disk meanwhile are offered again.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    checkFilesOnDisk();
            });
    // A close the user agreed to while tasks ran comes once the last of them has ended.
    connect(m_tasks, &TaskService::taskFinished, this, [this] {
        if (m_closeAfterTasks && m_tasks->running().isEmpty())
            QTimer::singleShot(0, this, &QWidget::close);
    });
    updateActionState();
    // Settings that cannot be kept are said once, not lost without a word.
    SettingsStore::setWriteFailureReporter(
        [this](const QString& path, const QString& cause) { tellSettingsNotKept(path, cause); });
    // The explorer panel follows its stored state, whichever window stores it.
    connect(&SettingsService::instance(), &SettingsService::changed, this,
            [this](const QString& section) {
                if (!m_storingExplorerState && Settings::concerns<ExplorerState>(section))
                    showExplorerState(Settings::get<ExplorerState>().explorerShown);
            });
}

void MainWindow::showExplorerState(bool shown)
{
    m_explorer->setVisible(shown);
    // The check mark of "Zobrazovat průzkumník" follows the setting's value.
    m_explorerAction->setChecked(shown);
}

void MainWindow::tellSettingsNotKept(const QString& path, const QString& cause)
{
    if (m_toldSettingsNotKept)
        return;
    m_toldSettingsNotKept = true;
    QString text = SettingsNotWritableMessage.arg(path);
    if (!cause.isEmpty())
        text += QLatin1Char('\n') + cause;
    Messages::error(this, text, false);
}

MainWindow::~MainWindow()
{
    m_closing = true;
    // Tasks still running stop; what they made is not taken.
    m_tasks->cancelAll();
    SettingsStore::setWriteFailureReporter({});
    // Document windows go first, while the documents they show still exist; the
    // workspace reports no activation of a window half gone.
    m_workspace->disconnect(this);
    for (QMdiSubWindow* sub : m_workspace->subWindowList())
        delete sub;
}

void MainWindow::buildLayout()
{
    m_topBar->setObjectName(QStringLiteral("picLista"));
    m_topBar->setFixedHeight(twips(915));
    m_mainToolbar->setObjectName(QStringLiteral("Mtbfv"));
    m_mainToolbar->setIconSize(QSize(22, 22));
    m_tagStrip->setObjectName(QStringLiteral("SSTab1"));
    m_tagStrip->setDocumentMode(true);
    static const char* const TagCaptions[TagToolbarCount] = {"Základní",  "Písmo",     "Standard",
                                                             "Zarovnání", "Seznamy",   "Formuláře",
                                                             "Rámce",     "Skript/css"};
    for (int i = 0; i < TagToolbarCount; ++i) {
        auto* bar = new QToolBar(m_tagStrip);
        bar->setObjectName(QString::fromLatin1(TagToolbarNames[i]));
        bar->setIconSize(QSize(24, 24));
        m_tagToolbars[i] = bar;
        m_tagStrip->addTab(bar, QString::fromUtf8(TagCaptions[i]));
    }
    auto* top = new QHBoxLayout(m_topBar);
    top->setContentsMargins(2, 0, 2, 0);
    top->addWidget(m_mainToolbar, 0, Qt::AlignTop);
    top->addWidget(m_tagStrip, 1);

    // Wide enough for the four tab captions in today's fonts.
    m_explorer->setFixedWidth(std::max(twips(2475), 236));
    m_rightPanel->setObjectName(QStringLiteral("Picture2"));
    m_rightPanel->setFixedWidth(twips(720));
    m_rightPanel->hide();

    m_workspace->setObjectName(QStringLiteral("Workspace"));
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(2);
    middle->addWidget(m_explorer);
    middle->addWidget(m_workspace, 1);
    middle->addWidget(m_rightPanel);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topBar);
    layout->addLayout(middle, 1);
    setCentralWidget(central);
}

void MainWindow::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    static const char* const Names[6] = {"Datum", "Cas", "Pocitadlo", "INS", "CAPS", "NUM"};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString::fromLatin1(Names[i]));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        if (i >= 3)
            panel->setText(QString::fromLatin1(Names[i]));
        m_statusPanels[i] = panel;
        if (i == 2)
            statusBar()->addWidget(panel, 1);
        else if (i < 2)
            statusBar()->addWidget(panel);
        else
            statusBar()->addPermanentWidget(panel);
    }
    // The running tasks show left of the keyboard panels.
    statusBar()->insertPermanentWidget(3, new TasksPanel(*m_tasks, this));
    updateClock();
}

void MainWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_statusPanels[0]->setText(now.date().toString(QStringLiteral("d.M.yyyy")));
    m_statusPanels[1]->setText(now.time().toString(QStringLiteral("H:mm")));
    const DocumentWindow* doc = activeDocument();
    m_statusPanels[3]->setEnabled(!doc || !doc->editor()->isOverwriteMode());
    const KeyboardState keys = readKeyboardState();
    m_statusPanels[4]->setEnabled(keys.capsLock);
    m_statusPanels[5]->setEnabled(keys.numLock);
}

void MainWindow::load()
{
    // Each step is guarded on its own: a value that does not convert or a
    // picture that cannot be loaded skips that step and start-up goes on.
    m_explorer->fillFileMasks();
    const ProgramSettings settings = Settings::get<ProgramSettings>();
    showExplorerState(settings.explorerShown);

    m_templatePaths = Settings::get<TemplatePaths>().paths;
    m_layoutTimer->start();
    m_explorer->start(this);

    if (!settings.backgroundPicture.isEmpty())
        m_workspace->setBackgroundPicture(settings.backgroundPicture);
    if (settings.backgroundColour)
        m_workspace->setBackgroundColour(colourFromNumber(*settings.backgroundColour));

    const QString temp = QDir::tempPath();
    m_temporaryFolder =
        temp.isEmpty() || !QFileInfo(temp).isDir() ? QString() : temp + QLatin1Char('/');
    if (m_temporaryFolder.isEmpty())
        Messages::error(
            this, QStringLiteral("FVIS_VTMP - nepodařilo se zjistit dočasný adresář systému."));

    if (!isSettingsFileWritable(SettingsStore::filePath()))
        tellSettingsNotKept(SettingsStore::filePath());

    m_tipTimer->start();
    fillRecentMenu();
}

void MainWindow::onTipTimer()
{
    m_tipTimer->stop();
    const std::optional<bool> showTip = Settings::get<TipCounter>().showTip;
    if (!showTip) {
        Messages::notice(this, QStringLiteral("Chyba F_VIS: 12-TIP"));
        return;
    }
    if (*showTip)
        CommandList::trigger(this, CommandId::TipOfTheDay);
}

void MainWindow::layoutTagStrip()
{
    m_layoutTimer->stop();
    m_tagStrip->updateGeometry();
}

void MainWindow::setExplorerShown(bool shown)
{
    // The panel follows the click even when the settings cannot be kept.
    showExplorerState(shown);
    ExplorerState state = Settings::get<ExplorerState>();
    state.explorerShown = shown;
    m_storingExplorerState = true;
    Settings::set(state);
    m_storingExplorerState = false;
}

void MainWindow::setRightPanelShown(bool shown)
{
    // The right panel is only ever hidden; showing it again stores the choice.
    if (!shown)
        m_rightPanel->hide();
    ExplorerState state = Settings::get<ExplorerState>();
    state.rightPanelShown = shown;
    Settings::set(state);
}

QToolBar* MainWindow::tagToolbarFor(const QString& name) const
{
    for (int i = 0; i < TagToolbarCount; ++i)
        if (name == QLatin1String(TagToolbarNames[i]))
            return m_tagToolbars.at(i);
    return nullptr;
}

QMdiArea* MainWindow::workspace() const
{
    return m_workspace;
}

DocumentWindow* MainWindow::activeDocument() const
{
    QMdiSubWindow* sub = m_workspace->activeSubWindow();
    if (!sub) {
        // With the focus outside the workspace the last active window still counts.
        const QList<QMdiSubWindow*> list =
            m_workspace->subWindowList(QMdiArea::ActivationHistoryOrder);
        sub = list.isEmpty() ? nullptr : list.last();
    }
    return sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
}

QList<DocumentWindow*> MainWindow::documents() const
{
    QList<DocumentWindow*> result;
    for (QMdiSubWindow* sub : m_workspace->subWindowList())
        if (auto* doc = qobject_cast<DocumentWindow*>(sub->widget()))
            result << doc;
    return result;
}

DocumentWindow* MainWindow::showDocument(Document* document,
                                         const std::function<void(DocumentWindow*)>& fill)
{
    auto* doc = new DocumentWindow(this, document);
    // F12 and the tag tool bar ask the document for its classes: the command reads them.
    connect(doc, &DocumentWindow::cssClassesRequested, this,
            [this] { CommandList::trigger(this, CommandId::ToolsCssClasses); });
    QMdiSubWindow* sub = m_workspace->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    doc->setFrame(sub);
    doc->start();
    // The text is in before the window shows: no caption names a file whose text is missing.
    if (fill)
        fill(doc);
    sub->showMaximized();
    m_workspace->setActiveSubWindow(sub);
    doc->editor()->setEditorFocus();
    updateActionState();
    connect(doc, &DocumentWindow::quickListRequested, this, [this](const QString& which) {
        CommandList::openWindow(this, CommandId::quickList(which),
                                WindowRequest{WindowOpening::ModelessOwned});
    });
    Q_EMIT m_events->documentOpened(doc);
    return doc;
}

void MainWindow::updateActionState()
{
    if (m_closing)
        return;
    const DocumentWindow* doc = activeDocument();
    // The features' named conditions stay as they set them.
    ActionRegistry::State state;
    state.conditions = m_actions->state().conditions;
    // A document whose text is still being read takes no command yet.
    state.document = doc && !doc->isReading();
    state.unlocked = !doc || !doc->views()->sourceLocked();
    state.selection = doc && doc->editor()->hasSelectedText();
    m_actions->setState(state);
    // The tag strip is shown only while a document is open.
    m_tagStrip->setVisible(state.document);
}

void MainWindow::documentStateChanged(DocumentWindow* document)
{
    if (document == activeDocument())
        updateActionState();
}

bool MainWindow::canWriteToDocument() const
{
    const DocumentWindow* doc = activeDocument();
    return doc && !doc->isReading() && !doc->views()->sourceLocked();
}

QString MainWindow::documentText() const
{
    const DocumentWindow* doc = activeDocument();
    return doc ? doc->editor()->text() : QString();
}

QString MainWindow::selectedText() const
{
    const DocumentWindow* doc = activeDocument();
    return doc ? doc->editor()->selectedText() : QString();
}

std::pair<int, int> MainWindow::caretPosition() const
{
    int line = -1;
    int column = -1;
    if (const DocumentWindow* doc = activeDocument())
        doc->editor()->caret(&line, &column);
    return {line, column};
}

bool MainWindow::setCaretPosition(int line, int column)
{
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return false;
    doc->editor()->setCaret(line, column);
    return true;
}

bool MainWindow::selectTextRange(qsizetype start, qsizetype length)
{
    if (!canWriteToDocument())
        return false;
    SourceEditor* editor = activeDocument()->editor();
    const QString text = editor->text();
    start = std::clamp<qsizetype>(start, 0, text.size());
    const qsizetype end =
        std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), start, text.size());
    SourceEditor::Selection selection;
    std::tie(selection.startLine, selection.startColumn) = lineAndColumn(text, start);
    std::tie(selection.endLine, selection.endColumn) = lineAndColumn(text, end);
    editor->setSelection(selection);
    return true;
}

bool MainWindow::insertText(const QString& text, int caretBack)
{
    DocumentWindow* doc = activeDocument();
    return doc && doc->insertText(text, caretBack);
}

bool MainWindow::wrapSelection(const QString& before, const QString& after, int caretBack)
{
    DocumentWindow* doc = activeDocument();
    return doc && doc->wrapSelection(before, after, caretBack);
}

void MainWindow::setStatusText(const QString& text)
{
    m_statusPanels[2]->setText(text);
}

void MainWindow::releaseDocument(DocumentWindow* document)
{
    Q_EMIT m_events->documentClosing(document);
    m_documents->close(document->document());
    if (m_closing)
        return;
    // The window is still in the workspace: the commands follow once it has gone.
    QTimer::singleShot(0, this, [this] {
        updateActionState();
        if (documents().isEmpty())
            setStatusText(QString());
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Tasks still running are ended first when the user agrees; the window closes once
    // the last of them has stopped.
    if (const QList<Task*> running = m_tasks->running(); !running.isEmpty()) {
        event->ignore();
        if (m_closeAfterTasks)
            return;
        QStringList titles;
        for (const Task* task : running)
            titles << task->title();
        const Messages::Answer answer =
            Messages::ask(this, EndTasksQuestion.arg(titles.join(QStringLiteral(", "))),
                          Messages::Icon::Question, Messages::Choice::YesNo, Messages::Answer::No);
        if (answer != Messages::Answer::Yes)
            return;
        m_closeAfterTasks = true;
        m_tasks->cancelAll();
        return;
    }
    m_closeAfterTasks = false;
    // Documents showing their preview or visual view go back to their source first (what
    // was changed visually comes into the source), before any other window is brought
    // forward: the program ends whatever view is in front, after the same questions.
    for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
        auto* doc = qobject_cast<DocumentWindow*>(sub->widget());
        if (doc && doc->views()->sourceLocked())
            doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
    }
    // Every document window closes through its own prompt; a cancel keeps the program.
    for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
        m_workspace->setActiveSubWindow(sub);
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    Q_EMIT m_events->programClosing();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!SourceEditor::localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = SourceEditor::localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& file : files)
        openFile(file);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_layoutTimer->start();
}

} // namespace Tagomat
