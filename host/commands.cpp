#include "host/commands.h"

#include <array>

namespace Tagomat::Commands {

namespace {

std::array<Handler, CommandCount>& handlers()
{
    static std::array<Handler, CommandCount> table;
    return table;
}

} // namespace

void setHandler(Id id, Handler handler)
{
    handlers()[id] = std::move(handler);
}

bool hasHandler(Id id)
{
    return bool(handlers()[id]);
}

void run(ProgramHost* host, Id id, int argument)
{
    if (const Handler& h = handlers()[id])
        h(host, argument);
}

} // namespace Tagomat::Commands
