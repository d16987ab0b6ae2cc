// The page: the link over the browser's WebSocket.

#include "net/ServerLinks.h"
#include "net/WebServerLink.h"

namespace ludo::net {

std::unique_ptr<ServerLink> MakeServerLink(const ServerAddress& address) {
    return std::make_unique<WebServerLink>(address);
}

bool ServerLinksCanWait() { return false; }

}  // namespace ludo::net
