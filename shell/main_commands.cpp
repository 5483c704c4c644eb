// The main toolbar, the menus and the commands that act on the active document.

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "editor/goto_line_dialog.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/commands.h"
#include "shell/explorer_panel.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/workspace_area.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace Tagomat {

namespace Keys = Settings::Key;
namespace Sections = Settings::Section;

namespace {

// Runs a command on the active document's source editor; with no document it does nothing.
template <typename F> void onActiveEditor(const MainWindow* w, F&& f)
{
    if (DocumentWindow* doc = w->activeDocument())
        f(doc->editor());
}

QAction* makeAction(QObject* parent, const QString& objectName, const QString& text)
{
    auto* a = new QAction(text, parent);
    a->setObjectName(objectName);
    return a;
}

} // namespace

QAction* MainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* MainWindow::menu(const QString& title) const
{
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return title == m_editMenu->title() ? m_editMenu : nullptr;
}

QToolButton* MainWindow::addDropDown(const QString& toolTip, QMenu* menu, const QString& icon)
{
    auto* button = new QToolButton(m_mainToolbar);
    auto* main = new QAction(Icons::get(icon, toolTip.left(1)), toolTip, button);
    main->setToolTip(toolTip);
    button->setDefaultAction(main);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(main, &QAction::triggered, this, [this] { Messages::notice(this, DropDownMessage); });
    m_mainToolbar->addWidget(button);
    return button;
}

void MainWindow::buildMainToolbar()
{
    QToolBar* tb = m_mainToolbar;
    auto add = [this, tb](const QString& name, const QString& tip, const QString& label,
                          auto&& slot) {
        QAction* a = tb->addAction(Icons::get(name, label), tip);
        a->setObjectName(QStringLiteral("tb_") + name);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    add(QStringLiteral("open"), QStringLiteral("Otevřít"), QStringLiteral("Ot"),
        [this] { OtevriPresCmd(); });
    add(QStringLiteral("new"), QStringLiteral("Nový"), QStringLiteral("N"),
        [this] { NovySoubor(); });
    add(QStringLiteral("save"), QStringLiteral("Uložit"), QStringLiteral("U"),
        [this] { saveFromToolbar(QStringLiteral("FVIS_04")); });
    add(QStringLiteral("saveas"), QStringLiteral("Uložit jako..."), QStringLiteral("U.."), [this] {
        if (m_documentCommands)
            SpustUlozJako();
    });
    tb->addSeparator();
    add(QStringLiteral("ftpopen"), QStringLiteral("Otevřít přes FTP"), QStringLiteral("FTP"),
        [this] { Commands::run(this, Commands::OpenFromFtp); });

    auto* custom = new QMenu(this);
    custom->setObjectName(QStringLiteral("mnuVlastni"));
    static const char* const CustomKeys[] = {"a2", "a3", "a4", "a5", "a6"};
    QAction* assign = custom->addAction(QStringLiteral("Přiřadit kód k tl."));
    assign->setObjectName(QStringLiteral("a1"));
    connect(assign, &QAction::triggered, this,
            [this] { Commands::run(this, Commands::CustomButtonDialog); });
    for (int i = 0; i < 5; ++i) {
        QAction* a = custom->addAction(QStringLiteral("Vlastní ") + QChar(u'A' + i));
        a->setObjectName(QString::fromLatin1(CustomKeys[i]));
        connect(a, &QAction::triggered, this,
                [this, i] { Commands::run(this, Commands::CustomButton, i); });
    }
    addDropDown(QStringLiteral("Vlastní tlačítka"), custom, QStringLiteral("custom"))
        ->setObjectName(QStringLiteral("tb_custom"));

    auto* templates = new QMenu(this);
    templates->setObjectName(QStringLiteral("mnuSablony"));
    QAction* assignTemplates = templates->addAction(QStringLiteral("Přiřadit šablony"));
    assignTemplates->setObjectName(QStringLiteral("b1"));
    connect(assignTemplates, &QAction::triggered, this,
            [this] { Commands::run(this, Commands::TemplateDialog); });
    static const char* const TemplateKeys[] = {"b2", "b3", "b4"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = templates->addAction(QStringLiteral("Šablona ") + QChar(u'A' + i));
        a->setObjectName(QString::fromLatin1(TemplateKeys[i]));
        connect(a, &QAction::triggered, this,
                [this, i] { Commands::run(this, Commands::OpenTemplate, i); });
    }
    addDropDown(QStringLiteral("Vlastní šablony"), templates, QStringLiteral("templates"))
        ->setObjectName(QStringLiteral("tb_templates"));
    tb->addSeparator();

    add(QStringLiteral("copy"), QStringLiteral("Kopírovat"), QStringLiteral("Kop"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->copy(); }); });
    add(QStringLiteral("cut"), QStringLiteral("Vyjmout"), QStringLiteral("Vyj"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->cut(); }); });
    add(QStringLiteral("paste"), QStringLiteral("Vložit"), QStringLiteral("Vl"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->paste(); }); });
    add(QStringLiteral("delete"), QStringLiteral("Smazat"), QStringLiteral("Sm"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->replaceSelectedText({}); }); });
    tb->addSeparator();
    add(QStringLiteral("undo"), QStringLiteral("Zpět"), QStringLiteral("<-"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->undo(); }); });
    add(QStringLiteral("redo"), QStringLiteral("Vpřed"), QStringLiteral("->"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->redo(); }); });
    tb->addSeparator();
    add(QStringLiteral("find"), QStringLiteral("Hledej"), QStringLiteral("H"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->showFindDialog(); }); });
    add(QStringLiteral("findnext"), QStringLiteral("Hledej další"), QStringLiteral("H>"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->findNext(); }); });
    add(QStringLiteral("findprev"), QStringLiteral("Hledej předchozí"), QStringLiteral("<H"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->findPrevious(); }); });
    add(QStringLiteral("replace"), QStringLiteral("Nahrazování v textu"), QStringLiteral("N>"),
        [this] { onActiveEditor(this, [](SourceEditor* e) { e->showReplaceDialog(); }); });
    tb->addSeparator();
    add(QStringLiteral("gotoline"), QStringLiteral("Jdi na řádek č. ..."), QStringLiteral("#"),
        [this] { showGotoLine(); });
    tb->addSeparator();
    add(QStringLiteral("browser"), QStringLiteral("Náhled přes defaultní prohlížeč systému"),
        QStringLiteral("www"), [this] {
            DocumentWindow* doc = activeDocument();
            if (doc && VytvorPracovni(doc->workingCopyPath()))
                Commands::run(this, Commands::BrowserPreview);
        });
    add(QStringLiteral("activepreview"), QStringLiteral("Aktivní náhled PHP/ASP"),
        QStringLiteral("php"), [this] {
            DocumentWindow* doc = activeDocument();
            if (doc && VytvorPracovni(doc->workingCopyPath()))
                Commands::run(this, Commands::ActivePreview);
        });
}

void MainWindow::saveFromToolbar(const QString& failureCode)
{
    // The toolbar's save acts only while a document is open.
    if (!m_documentCommands)
        return;
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return;
    if (!UlozSoubor(doc->caption()) && !doc->isUnnamed())
        Messages::error(this, failureCode);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("Soubor"));
    file->setObjectName(QStringLiteral("mnuSoubor"));
    QAction* a = file->addAction(QStringLiteral("Nový"), this, [this] { NovySoubor(); });
    a->setObjectName(QStringLiteral("mnuNovy"));
    a->setShortcut(QKeySequence::New);
    a = file->addAction(QStringLiteral("Otevřít"), this, [this] { OtevriPresCmd(); });
    a->setObjectName(QStringLiteral("mnuOtevrit"));
    a->setShortcut(QKeySequence::Open);
    a = file->addAction(QStringLiteral("Otevřít z FTP"), this,
                        [this] { Commands::run(this, Commands::OpenFromFtp); });
    a->setObjectName(QStringLiteral("mnuOtevritFtp"));
    m_recentMenu = file->addMenu(QStringLiteral("Poslední"));
    m_recentMenu->setObjectName(QStringLiteral("mnuPosledni"));
    for (int i = 0; i < 6; ++i) {
        QAction* entry = m_recentMenu->addAction(i == 0 ? QString() : QStringLiteral("..."));
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        if (i == 0)
            entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, entry] { RecFil(entry->text()); });
        m_recentEntries[i] = entry;
    }
    QAction* save = file->addAction(QStringLiteral("Uložit"), this, [this] {
        if (DocumentWindow* doc = activeDocument())
            if (!UlozSoubor(doc->caption()) && !doc->isUnnamed())
                Messages::error(this, QStringLiteral("FVIS_03"));
    });
    save->setObjectName(QStringLiteral("mnuUlozit"));
    save->setShortcut(QKeySequence::Save);
    QAction* saveAs = file->addAction(QStringLiteral("Uložit jako"), this, [this] {
        if (activeDocument())
            SpustUlozJako();
    });
    saveAs->setObjectName(QStringLiteral("mnuUlozitJako"));
    m_documentActions << save << saveAs;
    a = file->addAction(QStringLiteral("Zavřít soubor"), this, [this] {
        if (QMdiSubWindow* sub = m_workspace->activeSubWindow())
            sub->close();
    });
    a->setObjectName(QStringLiteral("mnuZavrit"));
    file->addSeparator();
    a = file->addAction(QStringLiteral("Konec"), this, &QWidget::close);
    a->setObjectName(QStringLiteral("mnuKonec"));

    // The tag menus; their items are the tag commands.
    for (const char* title : {"Body", "Písmo", "Vložit"}) {
        QMenu* m = bar->addMenu(QString::fromUtf8(title));
        m->setObjectName(QStringLiteral("mnuTag_") + QString::fromUtf8(title));
        m_documentMenus << m;
    }

    QMenu* windows = bar->addMenu(QStringLiteral("Okna"));
    windows->setObjectName(QStringLiteral("mnuOkna"));
    windows->addAction(QStringLiteral("Kaskáda"), m_workspace, &QMdiArea::cascadeSubWindows);
    windows->addAction(QStringLiteral("Mozaika"), m_workspace, &QMdiArea::tileSubWindows);
    windows->addAction(QStringLiteral("Ikony"), this, [this] {
        // Minimised windows are lined up along the bottom of the client area.
        int x = 0;
        for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
            if (!sub->isMinimized())
                continue;
            sub->move(x, m_workspace->viewport()->height() - sub->height());
            x += sub->width();
        }
    });
    m_documentMenus << windows;

    QMenu* tools = bar->addMenu(QStringLiteral("Nástroje"));
    tools->setObjectName(QStringLiteral("mnuNastroje"));
    tools->addAction(QStringLiteral("FTP klient"), this,
                     [this] { Commands::run(this, Commands::FtpClient); });
    tools->addAction(QStringLiteral("Editor css"), this,
                     [this] { Commands::run(this, Commands::CssEditor); });
    tools->addAction(QStringLiteral("Načíst class z dokum."), this, [this] {
        if (DocumentWindow* doc = activeDocument())
            doc->NactiCss();
    });
    tools->addAction(QStringLiteral("Robot"), this,
                     [this] { Commands::run(this, Commands::Robot); });
    tools->addAction(QStringLiteral("Nový projekt"), this,
                     [this] { Commands::run(this, Commands::NewProject); });

    QMenu* settings = bar->addMenu(QStringLiteral("Nastavení"));
    settings->setObjectName(QStringLiteral("mnuNastaveni"));
    settings->addAction(QStringLiteral("Nastavení programu"), this,
                        [this] { Commands::run(this, Commands::ProgramSettings); });
    settings->addAction(QStringLiteral("Nastavení editoru"), this,
                        [this] { showEditorSettings(); });
    m_tipAction = settings->addAction(QStringLiteral("Zobrazovat tip dne"));
    m_tipAction->setObjectName(QStringLiteral("mnuTip"));
    m_tipAction->setCheckable(true);
    m_tipAction->setChecked(true);
    connect(m_tipAction, &QAction::triggered, this, &MainWindow::showTipMenuClicked);
    m_explorerAction = settings->addAction(QStringLiteral("Zobrazovat průzkumník"));
    m_explorerAction->setObjectName(QStringLiteral("mnuPruzkumnik"));
    m_explorerAction->setCheckable(true);
    m_explorerAction->setChecked(true);
    connect(m_explorerAction, &QAction::triggered, this, &MainWindow::showExplorerMenuClicked);

    QMenu* help = bar->addMenu(QStringLiteral("Nápověda"));
    help->setObjectName(QStringLiteral("mnuNapoveda"));
    a = help->addAction(QStringLiteral("Nápověda"), this, [this] { showHelp(); });
    a->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("O programu"), this, [this] { showAbout(); });

    // The edit menu is not in the menu bar: the document window shows it on a right click.
    m_editMenu = new QMenu(QStringLiteral("Úpravy"), this);
    m_editMenu->setObjectName(QStringLiteral("mnuUpravy"));
    fillWindowList();
}

void MainWindow::fillWindowList()
{
    if (!m_editMenu)
        return;
    m_editMenu->clear();
    auto item = [this](const QString& text, const QKeySequence& keys, auto&& f) {
        QAction* a = m_editMenu->addAction(text, this, [this, f] { onActiveEditor(this, f); });
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
    };
    item(QStringLiteral("Hledej.."), QKeySequence(Qt::CTRL | Qt::Key_F),
         [](SourceEditor* e) { e->showFindDialog(); });
    m_editMenu->addSeparator();
    item(QStringLiteral("Vyjmout"), QKeySequence(Qt::CTRL | Qt::Key_X),
         [](SourceEditor* e) { e->cut(); });
    item(QStringLiteral("Kopírovat"), QKeySequence(Qt::CTRL | Qt::Key_C),
         [](SourceEditor* e) { e->copy(); });
    item(QStringLiteral("Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V),
         [](SourceEditor* e) { e->paste(); });
    item(QStringLiteral("Odstranit"), QKeySequence(Qt::Key_Delete),
         [](SourceEditor* e) { e->replaceSelectedText({}); });
    m_editMenu->addSeparator();
    item(QStringLiteral("Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         [](SourceEditor* e) { e->undo(); });
    item(QStringLiteral("Vpřed"), QKeySequence(), [](SourceEditor* e) { e->redo(); });
    m_editMenu->addAction(QStringLiteral("Vložit tag .."), this, [this] {
        if (DocumentWindow* doc = activeDocument())
            doc->RychleTagy(QStringLiteral("Jedna"));
    });
    const QList<QMdiSubWindow*> subs = m_workspace->subWindowList();
    if (!subs.isEmpty())
        m_editMenu->addSeparator();
    for (QMdiSubWindow* sub : subs) {
        QAction* a = m_editMenu->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == m_workspace->activeSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                m_workspace->setActiveSubWindow(target);
        });
    }
}

void MainWindow::showEditMenu(const QPoint& globalPos)
{
    fillWindowList();
    m_editMenu->popup(globalPos);
}

void MainWindow::showGotoLine()
{
    if (!m_gotoLine) {
        m_gotoLine = new GotoLineDialog([this] { return activeDocument(); }, this);
        m_gotoLine->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_gotoLine->show();
    m_gotoLine->raise();
    m_gotoLine->activateWindow();
}

void MainWindow::showEditorSettings()
{
    DocumentWindow* doc = activeDocument();
    if (!doc) {
        Messages::notice(this, NoDocumentMessage);
        return;
    }
    Commands::run(this, Commands::EditorSettings);
}

void MainWindow::showTipMenuClicked()
{
    bool ok = false;
    const int tip = SettingsStore::read(Sections::Nastaveni, Keys::Tip, 1).trimmed().toInt(&ok);
    m_tipAction->setChecked(!ok || tip != 0);
}

void MainWindow::showExplorerMenuClicked()
{
    // The menu item shows and hides the explorer panel; its check mark follows
    // the stored value.
    if (m_explorer->isVisible())
        SchovLevy();
    else
        NechLevy();
    const QString levy = SettingsStore::read(Sections::Nastaveni, Keys::levy);
    if (levy == QLatin1String(Settings::Value::Nechat))
        m_explorerAction->setChecked(true);
    else if (levy == QLatin1String(Settings::Value::Schovat))
        m_explorerAction->setChecked(false);
}

void MainWindow::showHelp()
{
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer(this);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->openStartPage();
    viewer->show();
    viewer->raise();
}

void MainWindow::showAbout()
{
    SplashWindow about(true, this);
    about.exec();
}

} // namespace Tagomat
