// The main toolbar, the menus and the commands that act on the active document.

#include "core/settings/program_settings.h"
#include "core/settings/settings_service.h"
#include "core/syntax/hot_keys.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/explorer_panel.h"
#include "shell/main_window.h"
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
    // The tool bar's groups between its separators; the commands come from the command
    // list and from addOwnCommands.
    QToolBar* tb = m_mainToolbar;
    m_actions->addGroup(GroupId::ToolbarFile, tb);
    tb->addSeparator();
    m_actions->addGroup(GroupId::ToolbarRemote, tb);
    // The drop-down menus of the custom buttons and templates.
    auto* custom = new QMenu(this);
    custom->setObjectName(QStringLiteral("mnuVlastni"));
    // The entries show their descriptions and template paths as tool tips.
    custom->setToolTipsVisible(true);
    m_actions->addGroup(GroupId::Custom, custom);
    addDropDown(QStringLiteral("Vlastní tlačítka"), custom, QStringLiteral("custom"))
        ->setObjectName(QStringLiteral("tb_custom"));
    auto* templates = new QMenu(this);
    templates->setObjectName(QStringLiteral("mnuSablony"));
    templates->setToolTipsVisible(true);
    m_actions->addGroup(GroupId::Templates, templates);
    addDropDown(QStringLiteral("Vlastní šablony"), templates, QStringLiteral("templates"))
        ->setObjectName(QStringLiteral("tb_templates"));
    tb->addSeparator();
    m_actions->addGroup(GroupId::ToolbarClipboard, tb);
    tb->addSeparator();
    m_actions->addGroup(GroupId::ToolbarHistory, tb);
    tb->addSeparator();
    m_actions->addGroup(GroupId::ToolbarFind, tb);
    tb->addSeparator();
    m_actions->addGroup(GroupId::ToolbarGoTo, tb);
    tb->addSeparator();
    m_actions->addGroup(GroupId::ToolbarView, tb);
}

void MainWindow::buildMenus()
{
    // The menus and their groups: the commands come from the command list and from
    // addOwnCommands.
    QMenuBar* bar = menuBar();
    auto menu = [this, bar](const QString& id, const QString& title, const QString& name,
                            int needs) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(name);
        m_actions->addMenu(id, m, needs);
        return m;
    };

    QMenu* file =
        menu(MenuId::File, QStringLiteral("Soubor"), QStringLiteral("mnuSoubor"), Need::Always);
    m_actions->addGroup(GroupId::FileOpen, file);
    m_actions->addGroup(GroupId::FileRemote, file);
    m_recentMenu = file->addMenu(QStringLiteral("Poslední"));
    m_recentMenu->setObjectName(QStringLiteral("mnuPosledni"));
    m_actions->addMenu(MenuId::Recent, m_recentMenu, Need::Unlocked);
    for (int i = 0; i < 6; ++i) {
        QAction* entry = m_recentMenu->addAction(i == 0 ? QString() : QStringLiteral("..."));
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        if (i == 0)
            entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_recentEntries[i] = entry;
    }
    m_actions->addGroup(GroupId::FileSave, file);
    file->addSeparator();
    m_actions->addGroup(GroupId::FileExit, file);

    // The tag menus; their items are the tag commands.
    m_actions->addGroup(GroupId::BodyTags, menu(MenuId::Body, QStringLiteral("Body"),
                                                QStringLiteral("mnuTag_Body"), Need::SourceView));
    m_actions->addGroup(GroupId::FontTags, menu(MenuId::Font, QStringLiteral("Písmo"),
                                                QStringLiteral("mnuTag_Písmo"), Need::SourceView));
    QMenu* insert = menu(MenuId::Insert, QStringLiteral("Vložit"), QStringLiteral("mnuTag_Vložit"),
                         Need::SourceView);
    m_actions->addGroup(GroupId::InsertTags, insert);
    m_actions->addGroup(GroupId::InsertMore, insert, true);

    QMenu* windows =
        menu(MenuId::Windows, QStringLiteral("Okna"), QStringLiteral("mnuOkna"), Need::SourceView);
    m_actions->addGroup(GroupId::WindowsArrange, windows);
    // Below the arrangements, the open documents; the active one is checked.
    connect(windows, &QMenu::aboutToShow, this,
            [this, windows] { fillDocumentList(windows, m_windowsEntries, true); });

    QMenu* tools = menu(MenuId::Tools, QStringLiteral("Nástroje"), QStringLiteral("mnuNastroje"),
                        Need::Unlocked);
    m_actions->addGroup(GroupId::Tools, tools);
    m_actions->addGroup(GroupId::ToolsMore, tools, true);

    QMenu* settings = menu(MenuId::Settings, QStringLiteral("Nastavení"),
                           QStringLiteral("mnuNastaveni"), Need::Unlocked);
    m_actions->addGroup(GroupId::Settings, settings);
    m_actions->addGroup(GroupId::SettingsShown, settings);

    QMenu* help =
        menu(MenuId::Help, QStringLiteral("Nápověda"), QStringLiteral("mnuNapoveda"), Need::Always);
    m_actions->addGroup(GroupId::Help, help);

    // The edit menu is not in the menu bar: the document window shows it on a right click.
    m_editMenu = new QMenu(QStringLiteral("Úpravy"), this);
    m_editMenu->setObjectName(QStringLiteral("mnuUpravy"));
    m_actions->addMenu(MenuId::Edit, m_editMenu, Need::SourceView);
    m_actions->addGroup(GroupId::EditFind, m_editMenu);
    m_editMenu->addSeparator();
    m_actions->addGroup(GroupId::EditClipboard, m_editMenu);
    m_editMenu->addSeparator();
    m_actions->addGroup(GroupId::EditHistory, m_editMenu);
    // Below them, the open documents.
    connect(m_editMenu, &QMenu::aboutToShow, this,
            [this] { fillDocumentList(m_editMenu, m_editEntries, false); });
}

void MainWindow::addOwnCommands()
{
    // The commands of the main window itself, each one action in every group it shows in.
    auto add = [this](Command c, std::function<void()> run) {
        c.run = [run = std::move(run)](ProgramHost*) { run(); };
        return m_actions->addCommand(c, this);
    };
    auto command = [](const QString& id, const QString& text, int needs, QStringList groups) {
        Command c;
        c.id = id;
        c.text = text;
        c.needs = needs;
        c.groups = std::move(groups);
        return c;
    };
    // A tool bar button: its picture, the letters shown without it and its tool tip.
    auto button = [](Command c, const QString& icon, const QString& label, const QString& tip) {
        c.icon = icon;
        c.iconLabel = label;
        c.toolTip = tip;
        return c;
    };
    auto editor = [this](void (*run)(SourceEditor*)) {
        return [this, run] { runOnActiveEditor(run); };
    };

    // "Soubor", and the first buttons of the tool bar: Otevřít, Nový, Uložit, Uložit jako.
    Command c =
        command(CommandId::FileNew, QStringLiteral("Nový"), Need::Unlocked, {GroupId::FileOpen});
    c.keys = QKeySequence::New;
    c.objectName = QStringLiteral("mnuNovy");
    add(button(c, QStringLiteral("new"), QStringLiteral("N"), QStringLiteral("Nový")),
        [this] { newDocument(); });
    c = command(CommandId::FileOpen, QStringLiteral("Otevřít"), Need::Unlocked,
                {GroupId::FileOpen});
    c.keys = QKeySequence::Open;
    c.objectName = QStringLiteral("mnuOtevrit");
    add(button(c, QStringLiteral("open"), QStringLiteral("Ot"), QStringLiteral("Otevřít")),
        [this] { openWithDialog(); });
    m_actions->addToGroup(GroupId::ToolbarFile, CommandId::FileOpen);
    m_actions->addToGroup(GroupId::ToolbarFile, CommandId::FileNew);
    // A failure is reported where it happens, with its cause.
    c = command(CommandId::FileSave, QStringLiteral("Uložit"), Need::SourceView,
                {GroupId::FileSave, GroupId::ToolbarFile});
    c.keys = QKeySequence::Save;
    c.objectName = QStringLiteral("mnuUlozit");
    add(button(c, QStringLiteral("save"), QStringLiteral("U"), QStringLiteral("Uložit")),
        [this] { saveActive(); });
    c = command(CommandId::FileSaveAs, QStringLiteral("Uložit jako"), Need::SourceView,
                {GroupId::FileSave, GroupId::ToolbarFile});
    c.objectName = QStringLiteral("mnuUlozitJako");
    add(button(c, QStringLiteral("saveas"), QStringLiteral("U.."),
               QStringLiteral("Uložit jako...")),
        [this] { saveActiveAs(); });
    c = command(CommandId::FileClose, QStringLiteral("Zavřít soubor"), Need::SourceView,
                {GroupId::FileSave});
    c.objectName = QStringLiteral("mnuZavrit");
    add(c, [this] {
        if (QMdiSubWindow* sub = m_workspace->activeSubWindow())
            sub->close();
    });
    c = command(CommandId::FileExit, QStringLiteral("Konec"), Need::Always, {GroupId::FileExit});
    c.objectName = QStringLiteral("mnuKonec");
    add(c, [this] { close(); });

    // The clipboard and history buttons of the tool bar.
    add(button(command(CommandId::EditCopy, QStringLiteral("Kopírovat"), Need::Document,
                       {GroupId::ToolbarClipboard}),
               QStringLiteral("copy"), QStringLiteral("Kop"), QStringLiteral("Kopírovat")),
        editor([](SourceEditor* e) { e->copy(); }));
    add(button(command(CommandId::EditCut, QStringLiteral("Vyjmout"), Need::SourceView,
                       {GroupId::ToolbarClipboard}),
               QStringLiteral("cut"), QStringLiteral("Vyj"), QStringLiteral("Vyjmout")),
        editor([](SourceEditor* e) { e->cut(); }));
    add(button(command(CommandId::EditPaste, QStringLiteral("Vložit"), Need::SourceView,
                       {GroupId::ToolbarClipboard}),
               QStringLiteral("paste"), QStringLiteral("Vl"), QStringLiteral("Vložit")),
        editor([](SourceEditor* e) { e->paste(); }));
    add(button(command(CommandId::EditDelete, QStringLiteral("Smazat"), Need::SourceView,
                       {GroupId::ToolbarClipboard}),
               QStringLiteral("delete"), QStringLiteral("Sm"), QStringLiteral("Smazat")),
        editor([](SourceEditor* e) { e->replaceSelectedText({}); }));
    add(button(command(CommandId::EditUndo, QStringLiteral("Zpět"), Need::SourceView,
                       {GroupId::ToolbarHistory}),
               QStringLiteral("undo"), QStringLiteral("<-"), QStringLiteral("Zpět")),
        editor([](SourceEditor* e) { e->undo(); }));
    add(button(command(CommandId::EditRedo, QStringLiteral("Vpřed"), Need::SourceView,
                       {GroupId::ToolbarHistory}),
               QStringLiteral("redo"), QStringLiteral("->"), QStringLiteral("Vpřed")),
        editor([](SourceEditor* e) { e->redo(); }));

    // "Okna".
    add(command(CommandId::WindowsCascade, QStringLiteral("Kaskáda"), Need::Always,
                {GroupId::WindowsArrange}),
        [this] { m_workspace->cascadeSubWindows(); });
    add(command(CommandId::WindowsTile, QStringLiteral("Mozaika"), Need::Always,
                {GroupId::WindowsArrange}),
        [this] { m_workspace->tileSubWindows(); });
    add(command(CommandId::WindowsIcons, QStringLiteral("Ikony"), Need::Always,
                {GroupId::WindowsArrange}),
        [this] {
            // Minimised windows are lined up along the bottom of the client area.
            int x = 0;
            for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
                if (!sub->isMinimized())
                    continue;
                sub->move(x, m_workspace->viewport()->height() - sub->height());
                x += sub->width();
            }
        });

    // "Nastavení": what the main window shows.
    c = command(CommandId::SettingsTipOfTheDay, QStringLiteral("Zobrazovat tip dne"), Need::Always,
                {GroupId::SettingsShown});
    c.objectName = QStringLiteral("mnuTip");
    c.checkable = true;
    m_tipAction = add(c, [this] { showTipMenuClicked(); });
    m_tipAction->setChecked(true);
    c = command(CommandId::SettingsExplorer, QStringLiteral("Zobrazovat průzkumník"), Need::Always,
                {GroupId::SettingsShown});
    c.objectName = QStringLiteral("mnuPruzkumnik");
    c.checkable = true;
    m_explorerAction = add(c, [this] { showExplorerMenuClicked(); });
    m_explorerAction->setChecked(true);

    // The edit menu: its entries' keys work while the menu's document editor has the
    // focus.
    auto editItem = [&](const QString& id, const QString& text, const QKeySequence& keys,
                        const QString& group, void (*run)(SourceEditor*)) {
        Command item = command(id, text, Need::SourceView, {group});
        item.keys = keys;
        item.keysContext = Qt::WidgetShortcut;
        add(item, editor(run));
    };
    editItem(CommandId::EditMenuFind, QStringLiteral("Hledej.."),
             QKeySequence(Qt::CTRL | Qt::Key_F), GroupId::EditFind,
             [](SourceEditor* e) { e->showFindDialog(); });
    editItem(CommandId::EditMenuCut, QStringLiteral("Vyjmout"), QKeySequence(Qt::CTRL | Qt::Key_X),
             GroupId::EditClipboard, [](SourceEditor* e) { e->cut(); });
    editItem(CommandId::EditMenuCopy, QStringLiteral("Kopírovat"),
             QKeySequence(Qt::CTRL | Qt::Key_C), GroupId::EditClipboard,
             [](SourceEditor* e) { e->copy(); });
    editItem(CommandId::EditMenuPaste, QStringLiteral("Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V),
             GroupId::EditClipboard, [](SourceEditor* e) { e->paste(); });
    editItem(CommandId::EditMenuDelete, QStringLiteral("Odstranit"), QKeySequence(Qt::Key_Delete),
             GroupId::EditClipboard, [](SourceEditor* e) { e->replaceSelectedText({}); });
    editItem(CommandId::EditMenuUndo, QStringLiteral("Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z),
             GroupId::EditHistory, [](SourceEditor* e) { e->undo(); });
    editItem(CommandId::EditMenuRedo, QStringLiteral("Vpřed"), QKeySequence(), GroupId::EditHistory,
             [](SourceEditor* e) { e->redo(); });
    add(command(CommandId::EditQuickTags, QStringLiteral("Vložit tag .."), Need::SourceView,
                {GroupId::EditHistory}),
        [this] {
            if (DocumentWindow* doc = activeDocument())
                doc->requestQuickList(QStringLiteral("Jedna"));
        });
}

void MainWindow::addEditorCommands()
{
    // The editor's other commands, which its hot keys run: under their ids, with no
    // button. Copying reads the source; the others change it or move in it. A command
    // of the command list under the same id (find, go to line) stays.
    for (quint16 n = 1; n <= LastEditorCommand; ++n) {
        const auto command = static_cast<EditorCommand>(n);
        const QString id = editorCommandId(command);
        if (m_actions->action(id))
            continue;
        Command c;
        c.id = id;
        c.text = editorCommandName(command);
        c.needs = command == EditorCommand::SelectAll ? Need::Document : Need::SourceView;
        c.run = [this, command](ProgramHost*) {
            if (DocumentWindow* doc = activeDocument())
                doc->editor()->runCommand(command);
        };
        m_actions->addCommand(c, this);
    }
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
        auto* doc = qobject_cast<DocumentWindow*>(sub->widget());
        // Each entry names its document's path, as the document holds it.
        QString text = doc ? doc->document()->path() : sub->windowTitle();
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

void MainWindow::fillDocumentList(QMenu* menu, QList<QPointer<QAction>>& entries, bool numbered)
{
    for (const QPointer<QAction>& a : std::as_const(entries))
        delete a.data();
    entries.clear();
    for (QAction* a : addDocumentEntries(menu, numbered))
        entries.append(a);
}

void MainWindow::showEditMenu(const QPoint& globalPos)
{
    fillDocumentList(m_editMenu, m_editEntries, false);
    m_editMenu->popup(globalPos);
}

void MainWindow::showEditMenuWith(const QPoint& globalPos, const QList<QAction*>& first)
{
    // A menu of its own for this once: the entries given, then the edit menu's.
    fillDocumentList(m_editMenu, m_editEntries, false);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(first);
    menu->addSeparator();
    menu->addActions(m_editMenu->actions());
    menu->popup(globalPos);
}

void MainWindow::showTipMenuClicked()
{
    m_tipAction->setChecked(Settings::get<TipCounter>().showTip.value_or(true));
}

void MainWindow::showExplorerMenuClicked()
{
    // The menu item shows and hides the explorer panel; its check mark follows the panel.
    setExplorerShown(!m_explorer->isVisible());
}

} // namespace Tagomat
