/*
 * Holds a fixed table of built-in commands indexed by Id. Each slot keeps a handler and, for a
 * registered window, its opener. A constant description array gives each command's name and
 * whether it opens a window, whatever is registered. setWindow wraps the opener in a handler, so
 * run opens the window with the registered modality, while openWindow lets the caller choose the
 * modality. Every function indexes the arrays directly, so id must lie below CommandCount.
 */
#include "host/commands.h"

#include <array>

namespace Tagomat::Commands {

namespace {

struct Entry
{
    Handler handler;
    WindowOpener window;
};

std::array<Entry, CommandCount>& entries()
{
    // Static, so every slot starts empty: no handler and no opener.
    static std::array<Entry, CommandCount> table;
    return table;
}

struct Description
{
    const char* name;
    bool window;
};

// Indexed by Id.
constexpr std::array<Description, CommandCount> Descriptions = {{
    {"OpenFromFtp", true},
    {"CustomButtonDialog", true},
    {"CustomButton", false},
    {"TemplateDialog", true},
    {"OpenTemplate", false},
    {"BrowserPreview", false},
    {"ActivePreview", false},
    {"FtpClient", true},
    {"CssEditor", true},
    {"Robot", true},
    {"NewProject", true},
    {"ProgramSettings", true},
    {"EditorSettings", true},
    {"TipOfTheDay", true},
    {"GotoLine", true},
}};

} // namespace

void setHandler(Id id, Handler handler)
{
    // Setting a handler clears any window opener, so the command leaves windowCommands().
    entries()[id] = Entry{std::move(handler), {}};
}

bool hasHandler(Id id)
{
    return bool(entries()[id].handler);
}

void run(ProgramHost* host, Id id, int argument)
{
    if (const Handler& h = entries()[id].handler)
        h(host, argument);
}

bool opensWindow(Id id)
{
    return Descriptions[id].window;
}

QString name(Id id)
{
    return QString::fromLatin1(Descriptions[id].name);
}

void setWindow(Id id, WindowOpening opening, WindowOpener opener)
{
    if (!opener) {
        // A null opener empties both the handler and the opener, unregistering the command
        // entirely.
        entries()[id] = Entry{};
        return;
    }
    // The handler ignores the argument: after setWindow(GotoLine, Modal, f), run(host, GotoLine,
    // 3) calls f(host, Modal).
    Handler handler = [opener, opening](ProgramHost* host, int) { opener(host, opening); };
    entries()[id] = Entry{std::move(handler), std::move(opener)};
}

QList<Id> windowCommands()
{
    QList<Id> ids;
    // Walks the slots in Id order and lists only those with an opener.
    for (int id = 0; id < CommandCount; ++id)
        if (entries()[id].window)
            ids.append(Id(id));
    return ids;
}

bool openWindow(ProgramHost* host, Id id, WindowOpening opening)
{
    const WindowOpener& opener = entries()[id].window;
    if (!opener)
        return false;
    opener(host, opening);
    return true;
}

} // namespace Tagomat::Commands
