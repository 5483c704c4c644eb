#include "shell/main_window.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/tags/tag_commands.h"
#include "editor/document_window.h"
#include "platform/colour_number.h"
#include "platform/keyboard_state.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/commands.h"
#include "shell/explorer_panel.h"
#include "shell/tag_toolbar_builder.h"
#include "shell/tag_windows.h"
#include "shell/workspace_area.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tagomat {

namespace Keys = Settings::Key;
namespace Sections = Settings::Section;

const QString MainWindow::Caption = QStringLiteral("Tagomat v 2.6.1");
const QString MainWindow::DropDownMessage = QString::fromUtf8(kChooseFromMenuMessage);
const QString MainWindow::NoDocumentMessage =
    QStringLiteral("Nelze provést - není otevřen žádný dokument");

namespace {

MainWindow* theMainWindow = nullptr;

// Window sizes of the original layout are given in twips; 15 twips make a pixel.
constexpr int twips(int t)
{
    return t / 15;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_workspace(new WorkspaceArea(this)), m_topBar(new QWidget(this)),
      m_mainToolbar(new QToolBar(m_topBar)), m_tagStrip(new QTabWidget(m_topBar)),
      m_explorer(new ExplorerPanel(this)), m_rightPanel(new QWidget(this)),
      m_layoutTimer(new QTimer(this)), m_tipTimer(new QTimer(this)), m_clockTimer(new QTimer(this))
{
    theMainWindow = this;
    setObjectName(QStringLiteral("frmVisort"));
    setWindowTitle(Caption);
    buildLayout();
    buildMainToolbar();
    buildMenus();
    buildStatusBar();
    installTagCommands(this);
    // The top bar is tall enough to show the filled tag tool bars whole.
    m_topBar->setFixedHeight(std::max(twips(915), m_tagStrip->sizeHint().height()));

    m_layoutTimer->setSingleShot(true);
    m_layoutTimer->setInterval(100);
    connect(m_layoutTimer, &QTimer::timeout, this, &MainWindow::UpravBar);
    m_tipTimer->setSingleShot(true);
    m_tipTimer->setInterval(500);
    connect(m_tipTimer, &QTimer::timeout, this, &MainWindow::onTipTimer);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clockTimer->start();

    connect(m_workspace, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (auto* doc = sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr) {
            doc->ftpPanel()->hide();
            doc->KolikCeho();
            emit doc->activated();
        }
    });
    setDocumentCommandsEnabled(false);
    TagWindows::runMainWindowHooks(this);
}

MainWindow::~MainWindow()
{
    // Document windows go first, while the registries they report to still exist.
    for (QMdiSubWindow* sub : m_workspace->subWindowList())
        delete sub;
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

MainWindow* MainWindow::instance()
{
    return theMainWindow;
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
    static const char* const TagToolbarNames[TagToolbarCount] = {
        "tbfv1", "tbfv2", "tbfv4", "tbfv3", "tbfv5", "tbfv6", "tbfv7", "tbfv8"};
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

    const QString levy = SettingsStore::read(Sections::Nastaveni, Keys::levy);
    if (levy == QLatin1String(Settings::Value::Schovat))
        m_explorer->hide();
    else
        m_explorer->show();

    m_templatePaths[0] = SettingsStore::read(Sections::Pamatovak, Keys::Cesta1);
    m_templatePaths[1] = SettingsStore::read(Sections::Pamatovak, Keys::Cesta2);
    m_templatePaths[2] = SettingsStore::read(Sections::Pamatovak, Keys::Cesta3);
    m_layoutTimer->start();

    const QString picture = SettingsStore::read(Sections::Nastaveni, Keys::obrplo);
    if (!picture.isEmpty())
        m_workspace->setBackgroundPicture(picture);

    bool ok = false;
    const int colour = SettingsStore::read(Sections::Nastaveni, Keys::barplo).trimmed().toInt(&ok);
    if (ok && colour >= 0 && colour <= 0xFFFFFF)
        m_workspace->setBackgroundColour(colourFromNumber(colour));

    m_temporaryFolder = KdeJeTmp();
    if (m_temporaryFolder.isEmpty())
        Messages::error(
            this, QStringLiteral("FVIS_VTMP - nepodařilo se zjistit dočasný adresář systému."));

    m_tipTimer->start();
    NactiPosledSoub();
}

QString MainWindow::KdeJeTmp()
{
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        return {};
    return temp + QLatin1Char('/');
}

void MainWindow::onTipTimer()
{
    m_tipTimer->stop();
    bool ok = false;
    const int tip = SettingsStore::read(Sections::Nastaveni, Keys::Tip, 1).trimmed().toInt(&ok);
    if (!ok) {
        Messages::notice(this, QStringLiteral("Chyba F_VIS: 12-TIP"));
        return;
    }
    if (tip != 0)
        Commands::run(this, Commands::TipOfTheDay);
}

void MainWindow::UpravBar()
{
    m_layoutTimer->stop();
    m_tagStrip->updateGeometry();
}

void MainWindow::NechLevy()
{
    m_explorer->show();
    SettingsStore::write(Sections::Nastaveni, Keys::levy, Settings::Value::Nechat);
}

void MainWindow::SchovLevy()
{
    m_explorer->hide();
    SettingsStore::write(Sections::Nastaveni, Keys::levy, Settings::Value::Schovat);
}

void MainWindow::NechPravy()
{
    SettingsStore::write(Sections::Nastaveni, Keys::pravy, Settings::Value::Nechat);
}

void MainWindow::SchovPravy()
{
    m_rightPanel->hide();
    SettingsStore::write(Sections::Nastaveni, Keys::pravy, Settings::Value::Schovat);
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

DocumentWindow* MainWindow::createDocumentWindow(const QString& caption)
{
    auto* doc = new DocumentWindow(this);
    QMdiSubWindow* sub = m_workspace->addSubWindow(doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    doc->setCaption(caption);
    connect(doc, &DocumentWindow::destroyed, this, [this] { fillWindowList(); });
    doc->start();
    sub->showMaximized();
    m_workspace->setActiveSubWindow(sub);
    doc->editor()->setEditorFocus();
    return doc;
}

void MainWindow::setDocumentCommandsEnabled(bool enabled)
{
    m_documentCommands = enabled;
    for (QAction* a : std::as_const(m_documentActions))
        a->setEnabled(enabled);
    for (QMenu* m : std::as_const(m_documentMenus))
        m->menuAction()->setEnabled(enabled);
    m_tagStrip->setVisible(enabled);
}

void MainWindow::documentStarted(DocumentWindow*)
{
    setDocumentCommandsEnabled(true);
}

void MainWindow::setStatusText(const QString& text)
{
    m_statusPanels[2]->setText(text);
}

void MainWindow::releaseDocument(DocumentWindow* document)
{
    m_openDocuments.removeOne(document->caption());
    m_workingCopies.removeOne(document->workingCopyPath());
    // Off when no other document window is left.
    const QList<DocumentWindow*> open = documents();
    const bool othersOpen = std::any_of(open.begin(), open.end(),
                                        [document](DocumentWindow* d) { return d != document; });
    if (!othersOpen)
        setDocumentCommandsEnabled(false);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every document window closes through its own prompt; a cancel keeps the program.
    for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
        m_workspace->setActiveSubWindow(sub);
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_layoutTimer->start();
}

} // namespace Tagomat
