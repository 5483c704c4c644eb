#include "shell/tag_windows.h"

#include <QHash>

namespace Tagomat::TagWindows {

namespace {

QHash<int, Opener>& openers()
{
    static QHash<int, Opener> table;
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

} // namespace Tagomat::TagWindows
