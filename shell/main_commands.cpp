// The main toolbar, the menus and the commands that act on the active document.

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/syntax/hot_keys.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/commands.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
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

using Need = ActionRegistry::Need;

} // namespace

void MainWindow::runOnActiveEditor(void (*command)(SourceEditor*))
{
    if (DocumentWindow* doc = activeDocument())
        command(doc->editor());
}

QToolButton* MainWindow::addDropDown(const QString& toolTip, QMenu* menu, const QString& icon)
{
    auto* button = new QToolButton(m_mainToolbar);
    auto* main = new QAction(Icons::get(icon, toolTip.left(1)), toolTip, button);
    main->setToolTip(toolTip);
    button->setDefaultAction(main);
    // A screen reader reads the tool tip as it stands: the name Qt takes from the
    // button's text drops a "...".
    button->setAccessibleName(toolTip);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(main, &QAction::triggered, this, [this] { Messages::notice(this, DropDownMessage); });
    m_mainToolbar->addWidget(button);
    return button;
}

void MainWindow::buildMainToolbar()
{
    QToolBar* tb = m_mainToolbar;
    // A button of the main tool bar runs the command of an id; its object name is the
    // button's own ("tb_" and its picture).
    auto add = [this, tb](const QString& id, const QString& name, const QString& tip,
                          const QString& label, int needs, std::function<void()> run) {
        QAction* a = tb->addAction(Icons::get(name, label), tip);
        a->setObjectName(QStringLiteral("tb_") + name);
        a->setToolTip(tip);
        // Named by the tool tip as it stands: the name taken from the text drops a "...".
        if (QWidget* button = tb->widgetForAction(a))
            button->setAccessibleName(tip);
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
        m_actions->add(id, a, needs);
        return a;
    };
    auto editor = [this](void (*command)(SourceEditor*)) {
        return [this, command] { runOnActiveEditor(command); };
    };

    add(QStringLiteral("file.open"), QStringLiteral("open"), QStringLiteral("Otevřít"),
        QStringLiteral("Ot"), Need::Unlocked, [this] { openWithDialog(); });
    add(QStringLiteral("file.new"), QStringLiteral("new"), QStringLiteral("Nový"),
        QStringLiteral("N"), Need::Unlocked, [this] { newDocument(); });
    // A failure is reported where it happens, with its cause.
    add(QStringLiteral("file.save"), QStringLiteral("save"), QStringLiteral("Uložit"),
        QStringLiteral("U"), Need::SourceView, [this] { saveActive(); });
    add(QStringLiteral("file.saveAs"), QStringLiteral("saveas"), QStringLiteral("Uložit jako..."),
        QStringLiteral("U.."), Need::SourceView, [this] { saveActiveAs(); });
    tb->addSeparator();
    add(QStringLiteral("file.openFromFtp"), QStringLiteral("ftpopen"),
        QStringLiteral("Otevřít přes FTP"), QStringLiteral("FTP"), Need::Always,
        [this] { Commands::run(this, Commands::OpenFromFtp); });

    // Custom buttons and templates write into the active document's source.
    auto* custom = new QMenu(this);
    custom->setObjectName(QStringLiteral("mnuVlastni"));
    QAction* assign = custom->addAction(QStringLiteral("Přiřadit kód k tl."));
    assign->setObjectName(QStringLiteral("a1"));
    connect(assign, &QAction::triggered, this,
            [this] { Commands::run(this, Commands::CustomButtonDialog); });
    m_actions->add(QStringLiteral("custom.assign"), assign, Need::Always);
    static const char* const CustomKeys[] = {"a2", "a3", "a4", "a5", "a6"};
    for (int i = 0; i < 5; ++i) {
        QAction* a = custom->addAction(QStringLiteral("Vlastní ") + QChar(u'A' + i));
        a->setObjectName(QString::fromLatin1(CustomKeys[i]));
        connect(a, &QAction::triggered, this,
                [this, i] { Commands::run(this, Commands::CustomButton, i); });
        m_actions->add(QStringLiteral("custom.%1").arg(i + 1), a, Need::SourceView);
    }
    addDropDown(QStringLiteral("Vlastní tlačítka"), custom, QStringLiteral("custom"))
        ->setObjectName(QStringLiteral("tb_custom"));

    auto* templates = new QMenu(this);
    templates->setObjectName(QStringLiteral("mnuSablony"));
    QAction* assignTemplates = templates->addAction(QStringLiteral("Přiřadit šablony"));
    assignTemplates->setObjectName(QStringLiteral("b1"));
    connect(assignTemplates, &QAction::triggered, this,
            [this] { Commands::run(this, Commands::TemplateDialog); });
    m_actions->add(QStringLiteral("templates.assign"), assignTemplates, Need::Always);
    static const char* const TemplateKeys[] = {"b2", "b3", "b4"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = templates->addAction(QStringLiteral("Šablona ") + QChar(u'A' + i));
        a->setObjectName(QString::fromLatin1(TemplateKeys[i]));
        connect(a, &QAction::triggered, this,
                [this, i] { Commands::run(this, Commands::OpenTemplate, i); });
        m_actions->add(QStringLiteral("templates.%1").arg(i + 1), a, Need::SourceView);
    }
    addDropDown(QStringLiteral("Vlastní šablony"), templates, QStringLiteral("templates"))
        ->setObjectName(QStringLiteral("tb_templates"));
    tb->addSeparator();

    add(QStringLiteral("edit.copy"), QStringLiteral("copy"), QStringLiteral("Kopírovat"),
        QStringLiteral("Kop"), Need::Document, editor([](SourceEditor* e) { e->copy(); }));
    add(QStringLiteral("edit.cut"), QStringLiteral("cut"), QStringLiteral("Vyjmout"),
        QStringLiteral("Vyj"), Need::SourceView, editor([](SourceEditor* e) { e->cut(); }));
    add(QStringLiteral("edit.paste"), QStringLiteral("paste"), QStringLiteral("Vložit"),
        QStringLiteral("Vl"), Need::SourceView, editor([](SourceEditor* e) { e->paste(); }));
    add(QStringLiteral("edit.delete"), QStringLiteral("delete"), QStringLiteral("Smazat"),
        QStringLiteral("Sm"), Need::SourceView,
        editor([](SourceEditor* e) { e->replaceSelectedText({}); }));
    tb->addSeparator();
    add(QStringLiteral("edit.undo"), QStringLiteral("undo"), QStringLiteral("Zpět"),
        QStringLiteral("<-"), Need::SourceView, editor([](SourceEditor* e) { e->undo(); }));
    add(QStringLiteral("edit.redo"), QStringLiteral("redo"), QStringLiteral("Vpřed"),
        QStringLiteral("->"), Need::SourceView, editor([](SourceEditor* e) { e->redo(); }));
    tb->addSeparator();
    add(QStringLiteral("edit.find"), QStringLiteral("find"), QStringLiteral("Hledej"),
        QStringLiteral("H"), Need::SourceView,
        editor([](SourceEditor* e) { e->showFindDialog(); }));
    add(QStringLiteral("edit.findNext"), QStringLiteral("findnext"), QStringLiteral("Hledej další"),
        QStringLiteral("H>"), Need::SourceView, editor([](SourceEditor* e) { e->findNext(); }));
    add(QStringLiteral("edit.findPrevious"), QStringLiteral("findprev"),
        QStringLiteral("Hledej předchozí"), QStringLiteral("<H"), Need::SourceView,
        editor([](SourceEditor* e) { e->findPrevious(); }));
    add(QStringLiteral("edit.replace"), QStringLiteral("replace"),
        QStringLiteral("Nahrazování v textu"), QStringLiteral("N>"), Need::SourceView,
        editor([](SourceEditor* e) { e->showReplaceDialog(); }));
    tb->addSeparator();
    add(QStringLiteral("edit.goToLine"), QStringLiteral("gotoline"),
        QStringLiteral("Jdi na řádek č. ..."), QStringLiteral("#"), Need::SourceView,
        [this] { showGotoLine(); });
    tb->addSeparator();
    // The editor's other commands, which its hot keys run: under the same ids, with no
    // button. Copying reads the source; the others change it or move in it.
    for (quint16 n = 1; n <= LastEditorCommand; ++n) {
        const auto command = static_cast<EditorCommand>(n);
        const QString id = editorCommandId(command);
        if (m_actions->action(id))
            continue;
        m_actions->add(id, editorCommandName(command),
                       command == EditorCommand::SelectAll ? Need::Document : Need::SourceView,
                       [this, command] {
                           if (DocumentWindow* doc = activeDocument())
                               doc->editor()->runCommand(command);
                       });
    }
    add(QStringLiteral("view.browser"), QStringLiteral("browser"),
        QStringLiteral("Náhled přes defaultní prohlížeč systému"), QStringLiteral("www"),
        Need::Always, [this] {
            DocumentWindow* doc = activeDocument();
            if (doc && writeWorkingCopy(doc, true))
                Commands::run(this, Commands::BrowserPreview);
        });
    add(QStringLiteral("view.activePreview"), QStringLiteral("activepreview"),
        QStringLiteral("Aktivní náhled PHP/ASP"), QStringLiteral("php"), Need::Always, [this] {
            DocumentWindow* doc = activeDocument();
            if (doc && writeWorkingCopy(doc, true))
                Commands::run(this, Commands::ActivePreview);
        });
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto menu = [this, bar](const QString& id, const QString& title, const QString& name,
                            int needs) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(name);
        m_actions->addMenu(id, m, needs);
        return m;
    };
    auto item = [this](QMenu* m, const QString& id, const QString& text, int needs,
                       std::function<void()> run) {
        QAction* a = m_actions->add(id, text, needs, std::move(run));
        m->addAction(a);
        return a;
    };

    QMenu* file = menu(QStringLiteral("menu.file"), QStringLiteral("Soubor"),
                       QStringLiteral("mnuSoubor"), Need::Always);
    QAction* a = item(file, QStringLiteral("file.new"), QStringLiteral("Nový"), Need::Unlocked,
                      [this] { newDocument(); });
    a->setObjectName(QStringLiteral("mnuNovy"));
    a->setShortcut(QKeySequence::New);
    a = item(file, QStringLiteral("file.open"), QStringLiteral("Otevřít"), Need::Unlocked,
             [this] { openWithDialog(); });
    a->setObjectName(QStringLiteral("mnuOtevrit"));
    a->setShortcut(QKeySequence::Open);
    a = item(file, QStringLiteral("file.openFromFtp"), QStringLiteral("Otevřít z FTP"),
             Need::Unlocked, [this] { Commands::run(this, Commands::OpenFromFtp); });
    a->setObjectName(QStringLiteral("mnuOtevritFtp"));
    m_recentMenu = file->addMenu(QStringLiteral("Poslední"));
    m_recentMenu->setObjectName(QStringLiteral("mnuPosledni"));
    m_actions->addMenu(QStringLiteral("menu.recent"), m_recentMenu, Need::Unlocked);
    for (int i = 0; i < 6; ++i) {
        QAction* entry = m_recentMenu->addAction(i == 0 ? QString() : QStringLiteral("..."));
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        if (i == 0)
            entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, entry] { openRecent(entry->text()); });
        m_recentEntries[i] = entry;
    }
    a = item(file, QStringLiteral("file.save"), QStringLiteral("Uložit"), Need::SourceView,
             [this] { saveActive(); });
    a->setObjectName(QStringLiteral("mnuUlozit"));
    a->setShortcut(QKeySequence::Save);
    a = item(file, QStringLiteral("file.saveAs"), QStringLiteral("Uložit jako"), Need::SourceView,
             [this] { saveActiveAs(); });
    a->setObjectName(QStringLiteral("mnuUlozitJako"));
    a = item(file, QStringLiteral("file.close"), QStringLiteral("Zavřít soubor"), Need::SourceView,
             [this] {
                 if (QMdiSubWindow* sub = m_workspace->activeSubWindow())
                     sub->close();
             });
    a->setObjectName(QStringLiteral("mnuZavrit"));
    file->addSeparator();
    a = item(file, QStringLiteral("file.exit"), QStringLiteral("Konec"), Need::Always,
             [this] { close(); });
    a->setObjectName(QStringLiteral("mnuKonec"));

    // The tag menus; their items are the tag commands.
    menu(QStringLiteral("menu.body"), QStringLiteral("Body"), QStringLiteral("mnuTag_Body"),
         Need::SourceView);
    menu(QStringLiteral("menu.font"), QStringLiteral("Písmo"), QStringLiteral("mnuTag_Písmo"),
         Need::SourceView);
    menu(QStringLiteral("menu.insert"), QStringLiteral("Vložit"), QStringLiteral("mnuTag_Vložit"),
         Need::SourceView);

    QMenu* windows = menu(QStringLiteral("menu.windows"), QStringLiteral("Okna"),
                          QStringLiteral("mnuOkna"), Need::SourceView);
    item(windows, QStringLiteral("windows.cascade"), QStringLiteral("Kaskáda"), Need::Always,
         [this] { m_workspace->cascadeSubWindows(); });
    item(windows, QStringLiteral("windows.tile"), QStringLiteral("Mozaika"), Need::Always,
         [this] { m_workspace->tileSubWindows(); });
    item(windows, QStringLiteral("windows.icons"), QStringLiteral("Ikony"), Need::Always, [this] {
        // Minimised windows are lined up along the bottom of the client area.
        int x = 0;
        for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
            if (!sub->isMinimized())
                continue;
            sub->move(x, m_workspace->viewport()->height() - sub->height());
            x += sub->width();
        }
    });
    // Below the arrangements, the open documents; the active one is checked.
    connect(windows, &QMenu::aboutToShow, this, [this, windows] { fillDocumentList(windows); });
    fillDocumentList(windows);

    QMenu* tools = menu(QStringLiteral("menu.tools"), QStringLiteral("Nástroje"),
                        QStringLiteral("mnuNastroje"), Need::Unlocked);
    item(tools, QStringLiteral("tools.ftpClient"), QStringLiteral("FTP klient"), Need::Always,
         [this] { Commands::run(this, Commands::FtpClient); });
    item(tools, QStringLiteral("tools.cssEditor"), QStringLiteral("Editor css"), Need::Always,
         [this] { Commands::run(this, Commands::CssEditor); });
    item(tools, QStringLiteral("tools.cssClasses"), QStringLiteral("Načíst class z dokum."),
         Need::Always, [this] {
             if (DocumentWindow* doc = activeDocument())
                 doc->requestCssClasses();
         });
    item(tools, QStringLiteral("tools.robot"), QStringLiteral("Robot"), Need::Always,
         [this] { Commands::run(this, Commands::Robot); });
    item(tools, QStringLiteral("tools.newProject"), QStringLiteral("Nový projekt"), Need::Always,
         [this] { Commands::run(this, Commands::NewProject); });

    QMenu* settings = menu(QStringLiteral("menu.settings"), QStringLiteral("Nastavení"),
                           QStringLiteral("mnuNastaveni"), Need::Unlocked);
    item(settings, QStringLiteral("settings.program"), QStringLiteral("Nastavení programu"),
         Need::Always, [this] { Commands::run(this, Commands::ProgramSettings); });
    item(settings, QStringLiteral("settings.editor"), QStringLiteral("Nastavení editoru"),
         Need::Always, [this] { showEditorSettings(); });
    m_tipAction =
        item(settings, QStringLiteral("settings.tipOfTheDay"), QStringLiteral("Zobrazovat tip dne"),
             Need::Always, [this] { showTipMenuClicked(); });
    m_tipAction->setObjectName(QStringLiteral("mnuTip"));
    m_tipAction->setCheckable(true);
    m_tipAction->setChecked(true);
    m_explorerAction =
        item(settings, QStringLiteral("settings.explorer"), QStringLiteral("Zobrazovat průzkumník"),
             Need::Always, [this] { showExplorerMenuClicked(); });
    m_explorerAction->setObjectName(QStringLiteral("mnuPruzkumnik"));
    m_explorerAction->setCheckable(true);
    m_explorerAction->setChecked(true);

    QMenu* help = menu(QStringLiteral("menu.help"), QStringLiteral("Nápověda"),
                       QStringLiteral("mnuNapoveda"), Need::Always);
    a = item(help, QStringLiteral("help.contents"), QStringLiteral("Nápověda"), Need::Always,
             [this] { showHelp(); });
    a->setShortcut(QKeySequence(Qt::Key_F1));
    item(help, QStringLiteral("help.about"), QStringLiteral("O programu"), Need::Always,
         [this] { showAbout(); });

    // The edit menu is not in the menu bar: the document window shows it on a right click.
    m_editMenu = new QMenu(QStringLiteral("Úpravy"), this);
    m_editMenu->setObjectName(QStringLiteral("mnuUpravy"));
    m_actions->addMenu(QStringLiteral("menu.edit"), m_editMenu, Need::SourceView);
    auto editItem = [this](const QString& id, const QString& text, const QKeySequence& keys,
                           void (*command)(SourceEditor*)) {
        QAction* a = m_actions->add(id, text, Need::SourceView,
                                    [this, command] { runOnActiveEditor(command); });
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
    };
    editItem(QStringLiteral("edit.menu.find"), QStringLiteral("Hledej.."),
             QKeySequence(Qt::CTRL | Qt::Key_F), [](SourceEditor* e) { e->showFindDialog(); });
    editItem(QStringLiteral("edit.menu.cut"), QStringLiteral("Vyjmout"),
             QKeySequence(Qt::CTRL | Qt::Key_X), [](SourceEditor* e) { e->cut(); });
    editItem(QStringLiteral("edit.menu.copy"), QStringLiteral("Kopírovat"),
             QKeySequence(Qt::CTRL | Qt::Key_C), [](SourceEditor* e) { e->copy(); });
    editItem(QStringLiteral("edit.menu.paste"), QStringLiteral("Vložit"),
             QKeySequence(Qt::CTRL | Qt::Key_V), [](SourceEditor* e) { e->paste(); });
    editItem(QStringLiteral("edit.menu.delete"), QStringLiteral("Odstranit"),
             QKeySequence(Qt::Key_Delete), [](SourceEditor* e) { e->replaceSelectedText({}); });
    editItem(QStringLiteral("edit.menu.undo"), QStringLiteral("Zpět"),
             QKeySequence(Qt::CTRL | Qt::Key_Z), [](SourceEditor* e) { e->undo(); });
    editItem(QStringLiteral("edit.menu.redo"), QStringLiteral("Vpřed"), QKeySequence(),
             [](SourceEditor* e) { e->redo(); });
    m_actions->add(QStringLiteral("edit.quickTags"), QStringLiteral("Vložit tag .."),
                   Need::SourceView, [this] {
                       if (DocumentWindow* doc = activeDocument())
                           doc->requestQuickList(QStringLiteral("Jedna"));
                   });
    connect(m_editMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);
    fillWindowList();
}

QList<QAction*> MainWindow::addDocumentEntries(QMenu* menu, bool numbered)
{
    // One entry for each open document after a separator, the active one checked;
    // choosing an entry activates its document.
    QList<QAction*> added;
    const QList<QMdiSubWindow*> subs = m_workspace->subWindowList();
    if (subs.isEmpty())
        return added;
    added << menu->addSeparator();
    int n = 0;
    for (QMdiSubWindow* sub : subs) {
        ++n;
        QString text = sub->windowTitle();
        // Numbered: the first nine are reached by their digit.
        if (numbered)
            text = (n <= 9 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n)) +
                   text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(sub == m_workspace->activeSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                m_workspace->setActiveSubWindow(target);
        });
        added << a;
    }
    return added;
}

void MainWindow::fillDocumentList(QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (a->property("documentEntry").toBool())
            delete a;
    for (QAction* a : addDocumentEntries(menu, true))
        a->setProperty("documentEntry", true);
}

void MainWindow::fillWindowList()
{
    m_editMenu->clear();
    auto add = [this](const char* id) {
        m_editMenu->addAction(m_actions->action(QLatin1String(id)));
    };
    add("edit.menu.find");
    m_editMenu->addSeparator();
    add("edit.menu.cut");
    add("edit.menu.copy");
    add("edit.menu.paste");
    add("edit.menu.delete");
    m_editMenu->addSeparator();
    add("edit.menu.undo");
    add("edit.menu.redo");
    add("edit.quickTags");
    addDocumentEntries(m_editMenu, false);
}

void MainWindow::showEditMenu(const QPoint& globalPos)
{
    fillWindowList();
    m_editMenu->popup(globalPos);
}

void MainWindow::showGotoLine()
{
    Commands::run(this, Commands::GotoLine);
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
    setExplorerShown(!m_explorer->isVisible());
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
