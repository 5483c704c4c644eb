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

// Every tag command writes into the active document's source.
void connectCommand(QAction* action, MainWindow* window, const QString& commandId)
{
    action->setObjectName(commandId);
    ProgramHost* host = window;
    QObject::connect(action, &QAction::triggered, window,
                     [host, commandId] { runTagCommand(host, commandId); });
    window->actions().add(commandId, action, ActionRegistry::SourceView);
}

QAction* addButton(QToolBar* bar, MainWindow* window, const ToolbarItem& item)
{
    // The tool tip is set on its own: a tool tip taken from the text would lose its
    // trailing blanks and any "...".
    auto* action = new QAction(buttonIcon(item), item.toolTip, bar);
    action->setToolTip(item.toolTip);
    connectCommand(action, window, item.commandId);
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
        connectCommand(menu->addAction(entry.text), window, entry.commandId);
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
        for (const TagMenuEntry& entry : tagMenu.entries) {
            auto* action = new QAction(entry.text, menu);
            connectCommand(action, window, entry.commandId);
            actions.placeInGroup(group, action);
        }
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
