#pragma once

#include <optional>
#include <string>

#include "core/rules/MatchRoutes.h"
#include "server/protocol/RoomLog.h"

namespace ludo::server {

// Checks a finished room's log: the seed is 32 bytes whose SHA-256 is the hash the room
// announced, every roll comes out of the seed as logged, every move is one the rules offer,
// and the match ends where the log ends, in its finishing order. `routes` are those of a match
// of the log's players. The first fault in words, or nothing.
std::optional<std::string> VerifyLog(const protocol::RoomLog& log,
                                     const rules::MatchRoutes& routes);

}  // namespace ludo::server
