#include "shell/tag_windows.h"

#include "shell/main_window.h"

#include <QHash>
#include <QMap>

namespace Tagomat::TagWindows {

namespace {

QHash<int, Opener>& openers()
{
    static QHash<int, Opener> table;
    return table;
}

QMap<QString, MainWindowHook>& mainWindowHooks()
{
    static QMap<QString, MainWindowHook> table;
    return table;
}

} // namespace

void registerOpener(TagWindow window, Opener opener)
{
    openers().insert(int(window), std::move(opener));
}

bool isRegistered(TagWindow window)
{
    return openers().contains(int(window));
}

bool open(MainWindow* window, const TagAction& action)
{
    const auto it = openers().constFind(int(action.window));
    if (it == openers().constEnd())
        return false;
    (*it)(window, action);
    return true;
}

void registerMainWindowHook(const QString& name, MainWindowHook hook)
{
    mainWindowHooks().insert(name, hook);
    if (MainWindow* window = MainWindow::instance())
        hook(window);
}

void runMainWindowHooks(MainWindow* window)
{
    for (const MainWindowHook& hook : std::as_const(mainWindowHooks()))
        hook(window);
}

} // namespace Tagomat::TagWindows
