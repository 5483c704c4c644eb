#pragma once

#include "core/tags/tag_action.h"

#include <functional>

#include <QKeySequence>
#include <QString>
#include <QStringList>

class QDialog;

namespace Tagomat {

class ProgramHost;

// How a command asks for its window: the modality, and for the frameset dialog the part
// it enables.
struct WindowRequest
{
    WindowOpening opening = WindowOpening::Modal;
    FramePart framePart = FramePart::None;
};

// One command of the program: what it shows, what it needs, and either an operation or
// a window opener with the modality it opens its window with. Every host makes one
// QAction of it, shown in each group it names (a menu and a tool bar show the same
// action); a command with neither an operation nor a window does nothing.
struct Command
{
    using Operation = std::function<void(ProgramHost* host)>;
    using WindowOpener = std::function<void(ProgramHost* host, const WindowRequest& request)>;

    QString id;
    QString text;
    // What a tool bar button shows as its tool tip (and is read by); the text when empty.
    QString toolTip;
    // The picture of a tool bar button, and the letters shown when it is missing.
    QString icon;
    QString iconLabel;
    QKeySequence keys;
    Qt::ShortcutContext keysContext = Qt::WindowShortcut;
    // ActionRegistry::Need flags, and conditions of the features' own by name (an FTP
    // window: "connected"): the command is enabled while all of them hold.
    int needs = 0;
    QStringList conditions;
    QString objectName;
    bool checkable = false;
    // A checkable command's state when its action is made (unchecked without it); its
    // operation keeps the state afterwards.
    std::function<bool()> checked;
    // The groups of menus and tool bars it shows in (GroupId).
    QStringList groups;

    Operation run;
    WindowOpener window;
    WindowOpening opening = WindowOpening::Modal;

    bool opensWindow() const { return bool(window); }
};

// The one list of the program's commands, which the parts fill at start-up from their
// own register…() functions. A command registered again under its id replaces the
// earlier one in its place; the hosts that exist show the change at once.
namespace CommandList {

void add(Command command);
void remove(const QString& id);
// The command of an id, or null.
const Command* find(const QString& id);
// Every id, in the order of registration.
QStringList ids();
// The ids of the commands that open a window, in the order of registration: whoever
// must reach every window of the program (the keyboard conventions test) walks them.
QStringList windowCommands();

// Runs a command as its action does: its operation, or its window as it opens it.
void trigger(ProgramHost* host, const QString& id);
// Opens a command's window as asked; false when it opens none.
bool openWindow(ProgramHost* host, const QString& id, const WindowRequest& request);

// Told of every command added or removed (each host's action registry).
struct Listener
{
    std::function<void(const Command&)> added;
    std::function<void(const QString& id)> removed;
};
void addListener(const void* owner, Listener listener);
void removeListener(const void* owner);

// Shows a newly made dialog as asked: modal, it runs and is deleted (null is returned);
// otherwise it is shown without modality, deleted when it closes, and returned.
QDialog* showDialog(QDialog* dialog, WindowOpening opening);

} // namespace CommandList

} // namespace Tagomat
