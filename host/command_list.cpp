/*
 * Keeps the program's commands in one table shared by the whole process, in the order they were
 * first registered, and tells each registered listener of every addition and removal. add replaces
 * a command that has the same id in its existing slot. find returns a pointer into that table.
 * trigger and openWindow look a command up and call either its window opener or its operation.
 * showDialog takes charge of deleting a dialog, in a way that depends on its modality.
 */
#include "host/command_list.h"

#include <QDialog>
#include <QList>
#include <QPair>

namespace Tagomat::CommandList {

namespace {

// Each owner has at most one listener, because addListener first removes the one already stored
// for that owner.
struct Table
{
    QList<Command> commands;
    QList<QPair<const void*, Listener>> listeners;

    // Linear search by id that returns -1 when the id is absent; ids stay unique because add
    // replaces rather than appends.
    qsizetype indexOf(const QString& id) const
    {
        for (qsizetype i = 0; i < commands.size(); ++i)
            if (commands.at(i).id == id)
                return i;
        return -1;
    }
};

Table& table()
{
    // The function-local static is built on first use, so registrations made from other parts'
    // start-up code do not depend on static initialisation order.
    static Table t;
    return t;
}

} // namespace

void add(Command command)
{
    Table& t = table();
    qsizetype at = t.indexOf(command.id);
    if (at >= 0) {
        // Replacing keeps the slot, so ids() still lists the command in its first position;
        // listeners hear added for the replacement, never removed.
        t.commands[at] = std::move(command);
    } else {
        t.commands.append(std::move(command));
        at = t.commands.size() - 1;
    }
    // Copies: a listener may register further commands or listeners.
    const Command added = t.commands.at(at);
    const auto listeners = t.listeners;
    // Listeners run after the table has changed, so a listener that calls find sees the new
    // command.
    for (const auto& entry : listeners)
        if (entry.second.added)
            entry.second.added(added);
}

void remove(const QString& id)
{
    Table& t = table();
    const qsizetype at = t.indexOf(id);
    if (at < 0)
        return;
    // Later commands move up one place, keeping the registration order of the rest.
    t.commands.removeAt(at);
    const auto listeners = t.listeners;
    for (const auto& entry : listeners)
        if (entry.second.removed)
            entry.second.removed(id);
}

const Command* find(const QString& id)
{
    const Table& t = table();
    const qsizetype at = t.indexOf(id);
    // The pointer aims into the QList, and a later add or remove may move or destroy what it
    // points to.
    return at < 0 ? nullptr : &t.commands.at(at);
}

QStringList ids()
{
    QStringList list;
    for (const Command& c : std::as_const(table().commands))
        list << c.id;
    return list;
}

QStringList windowCommands()
{
    QStringList list;
    for (const Command& c : std::as_const(table().commands))
        if (c.opensWindow())
            list << c.id;
    return list;
}

void trigger(ProgramHost* host, const QString& id)
{
    const Command* found = find(id);
    if (!found)
        return;
    // A copy: the command may be registered anew while it runs.
    const Command command = *found;
    // A command's window takes precedence over its operation; here it opens with the command's own
    // opening and no frame part.
    if (command.window)
        command.window(host, WindowRequest{command.opening, FramePart::None});
    else if (command.run)
        command.run(host);
}

bool openWindow(ProgramHost* host, const QString& id, const WindowRequest& request)
{
    const Command* found = find(id);
    if (!found || !found->window)
        return false;
    // The opener is copied before the call, so it may register its command anew (replacing *found)
    // without destroying the function that is running.
    const Command::WindowOpener opener = found->window;
    opener(host, request);
    return true;
}

void addListener(const void* owner, Listener listener)
{
    // A second addListener for the same owner replaces the first.
    removeListener(owner);
    table().listeners.append({owner, std::move(listener)});
}

void removeListener(const void* owner)
{
    table().listeners.removeIf([owner](const auto& entry) { return entry.first == owner; });
}

// Modal: exec blocks until the dialog closes, then the dialog is deleted, so the caller must not
// use it again. Otherwise WA_DeleteOnClose lets Qt delete it on close, and the returned pointer
// dangles from then on.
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

} // namespace Tagomat::CommandList
