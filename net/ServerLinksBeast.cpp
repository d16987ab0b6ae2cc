// Desktops: the link over Boost.Beast.

#include "net/BeastServerLink.h"
#include "net/ServerLinks.h"

namespace ludo::net {

std::unique_ptr<ServerLink> MakeServerLink(const ServerAddress& address) {
    return std::make_unique<BeastServerLink>(address);
}

bool ServerLinksCanWait() { return true; }

}  // namespace ludo::net
