#include "shell/tag_toolbar_builder.h"

#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"
#include "core/tags/tag_toolbars.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "platform/icons.h"
#include "shell/explorer_panel.h"
#include "shell/main_window.h"
#include "shell/tag_action_runner.h"
#include "shell/tag_palette_panel.h"

#include <QAction>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// The picture of a button, from the program's shipped icon folder. Should that folder be
// missing, the button shows a lettered face so that it can still be told apart.
QIcon buttonIcon(const ToolbarItem& item)
{
    const QString shipped = ProgramFolder::shippedDataPath();
    const QString file =
        shipped + QLatin1Char('/') + QLatin1String(kTagIconFolder) + QLatin1Char('/') + item.icon;
    // Read by the icon engine: only a regular file of an icon's size.
    if (!shipped.isEmpty() && checkOwnFile(file, MaxIconFileBytes) == OwnFileRead::Ok)
        return QIcon(file);
    const QString label = item.toolTip.isEmpty()
                              ? item.commandId.section(QLatin1Char('.'), 1).left(3)
                              : item.toolTip.left(2);
    return Icons::get(QFileInfo(item.icon).completeBaseName(), label);
}

// The application's style with half the usual blank space beside a tab's caption.
class NarrowTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value / 2 : value;
    }
};

// The group of a tag menu that its tag commands go to.
QString tagGroupOf(const QString& menuId)
{
    if (menuId == MenuId::Body)
        return GroupId::BodyTags;
    if (menuId == MenuId::Font)
        return GroupId::FontTags;
    if (menuId == MenuId::Insert)
        return GroupId::InsertTags;
    return QString();
}

// The one action of each tag command, made the first time a tool bar or a menu shows the
// command: a button, an entry of a drop-down menu and an item of a tag menu that run the
// same command are the same action, with one handler and one enabled state.
QAction* tagAction(MainWindow* window, const QString& commandId)
{
    for (QAction* made : window->actions().actionsOf(commandId))
        return made;
    auto* action = new QAction(window);
    action->setObjectName(commandId);
    // A menu shows the item's words alone, as a menu of tag commands always has.
    action->setIconVisibleInMenu(false);
    ProgramHost* host = window;
    QObject::connect(action, &QAction::triggered, window,
                     [host, commandId] { runTagCommand(host, commandId); });
    // Every tag command writes into the active document's source.
    window->actions().add(commandId, action, ActionRegistry::SourceView);
    return action;
}

// A menu entry gives the action its words; a button shows its picture and its tool tip.
QAction* entryAction(MainWindow* window, const TagMenuEntry& entry)
{
    QAction* action = tagAction(window, entry.commandId);
    action->setText(entry.text);
    return action;
}

QAction* addButton(QToolBar* bar, MainWindow* window, const ToolbarItem& item)
{
    QAction* action = tagAction(window, item.commandId);
    action->setIcon(buttonIcon(item));
    if (action->text().isEmpty())
        action->setText(item.toolTip);
    // The tool tip is set on its own: a tool tip taken from the text would lose its
    // trailing blanks and any "...".
    action->setToolTip(item.toolTip);
    bar->addAction(action);
    // A screen reader reads the tool tip as it stands: the name Qt takes from the
    // button's text drops its "...".
    if (QWidget* button = bar->widgetForAction(action))
        button->setAccessibleName(item.toolTip);
    return action;
}

void addDropDown(QToolBar* bar, MainWindow* window, const ToolbarItem& item)
{
    QAction* face = addButton(bar, window, item);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(face));
    if (!button)
        return;
    auto* menu = new QMenu(button);
    for (const TagMenuEntry& entry : item.menu)
        menu->addAction(entryAction(window, entry));
    // The face runs the button's own command; the arrow beside it opens the menu.
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

} // namespace

void buildTagToolbars(MainWindow* window)
{
    // Narrower tabs than usual, so that all eight captions fit beside the main toolbar.
    QTabBar* tabs = window->tagToolbarStrip()->tabBar();
    auto* style = new NarrowTabStyle;
    style->setParent(tabs);
    tabs->setStyle(style);
    for (const TagToolbar& toolbar : tagToolbars()) {
        QToolBar* bar = window->tagToolbarFor(toolbar.name);
        if (!bar)
            continue;
        for (const ToolbarItem& item : toolbar.items) {
            switch (item.kind) {
            case ToolbarItemKind::Separator:
                bar->addSeparator();
                break;
            case ToolbarItemKind::Button:
                addButton(bar, window, item);
                break;
            case ToolbarItemKind::DropDown:
                addDropDown(bar, window, item);
                break;
            }
        }
    }
}

void buildTagMenus(MainWindow* window)
{
    ActionRegistry& actions = window->actions();
    for (const TagMenu& tagMenu : tagMenus()) {
        QMenu* menu = actions.menu(tagMenu.menuId);
        const QString group = tagGroupOf(tagMenu.menuId);
        if (!menu || group.isEmpty())
            continue;
        for (const TagMenuEntry& entry : tagMenu.entries)
            actions.placeInGroup(group, entryAction(window, entry));
    }
}

void installTagCommands(MainWindow* window)
{
    buildTagToolbars(window);
    buildTagMenus(window);
    QWidget* page = window->explorer()->page(1);
    if (!page->layout()) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    page->layout()->addWidget(new TagPalettePanel(window, page));
}

} // namespace Tagomat
