#include "host/tag_windows.h"

#include <algorithm>

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>

namespace Tagomat::TagWindows {

namespace {

QHash<int, Opener>& openers()
{
    static QHash<int, Opener> table;
    return table;
}

QMap<QString, MenuHook>& menuHooks()
{
    static QMap<QString, MenuHook> table;
    return table;
}

QMap<QString, WindowOpener>& menuWindows()
{
    static QMap<QString, WindowOpener> table;
    return table;
}

QList<ProgramHost*>& hosts()
{
    static QList<ProgramHost*> list;
    return list;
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

QList<TagWindow> registeredWindows()
{
    QList<int> keys = openers().keys();
    std::sort(keys.begin(), keys.end());
    QList<TagWindow> windows;
    for (int key : std::as_const(keys))
        windows.append(TagWindow(key));
    return windows;
}

bool open(ProgramHost* host, const TagAction& action)
{
    const auto it = openers().constFind(int(action.window));
    if (it == openers().constEnd())
        return false;
    (*it)(host, action);
    return true;
}

void registerMenuHook(const QString& name, MenuHook hook, WindowOpener window)
{
    menuHooks().insert(name, hook);
    if (window)
        menuWindows().insert(name, std::move(window));
    else
        menuWindows().remove(name);
    for (ProgramHost* host : std::as_const(hosts()))
        hook(host);
}

QStringList menuHookWindows()
{
    return menuWindows().keys();
}

bool openMenuHookWindow(const QString& name, ProgramHost* host, WindowOpening opening)
{
    const auto it = menuWindows().constFind(name);
    if (it == menuWindows().constEnd())
        return false;
    (*it)(host, opening);
    return true;
}

void runMenuHooks(ProgramHost* host)
{
    if (!hosts().contains(host))
        hosts().append(host);
    for (const MenuHook& hook : std::as_const(menuHooks()))
        hook(host);
}

void forgetHost(ProgramHost* host)
{
    hosts().removeAll(host);
}

QDialog* showDialog(QDialog* dialog, WindowOpening opening)
{
    if (opening == WindowOpening::Modal) {
        dialog->setModal(true);
        dialog->exec();
        delete dialog;
        return nullptr;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
    return dialog;
}

} // namespace Tagomat::TagWindows
