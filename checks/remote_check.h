#pragma once

#include "core/checks/link_check.h"

#include <atomic>
#include <functional>
#include <optional>

#include <QList>

namespace Tagomat {

struct RemoteCheckOptions
{
    // How long one request may take, connection included.
    int timeoutMs = 15000;
    // How many requests run at once.
    int parallel = 4;
};

// Asks the server of each http: or https: address once (an address linked more than once
// too): a HEAD request, and a GET when
// the server refuses HEAD (405, 501), whose answer is read no further than its status.
// Redirects are not followed but reported with their target; no other scheme is ever
// requested. Returns one place per address, in their order, empty for an address not
// answered: when cancel is set the requests running are dropped at once. progress(done,
// total) is called on the calling thread after each answer.
QList<std::optional<RemoteAnswer>>
checkRemoteLinks(const QList<LinkReference>& links, const RemoteCheckOptions& options,
                 const std::atomic<bool>* cancel,
                 const std::function<void(int, int)>& progress = {});

} // namespace Tagomat
