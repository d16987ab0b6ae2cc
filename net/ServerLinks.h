#pragma once

#include <memory>

#include "net/ServerAddress.h"
#include "net/ServerLink.h"

namespace ludo::net {

// The link of this build to the server at `address`, not yet open: the browser's WebSocket in
// the page, Boost.Beast's on a desktop. A build with no backend gives one whose every
// connection fails, saying so.
std::unique_ptr<ServerLink> MakeServerLink(const ServerAddress& address);
// Whether this build's links can wait for an arrival (ServerLink::WaitForArrival): not in the
// page, whose arrivals come between its tasks.
bool ServerLinksCanWait();

}  // namespace ludo::net
