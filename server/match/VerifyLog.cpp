/*
 * Replays a finished room's log from its seed and returns the first disagreement in words, going
 * from the seed to its hash, the turns, the end and the order, so that a later check can build on
 * the earlier ones.
 */
#include "server/match/VerifyLog.h"

#include "server/match/RoomMatch.h"
#include "server/match/RoomSeed.h"

namespace ludo::server {

namespace {

std::string List(const std::vector<int>& players) {
    std::string text;
    // The separator is chosen before text grows, so {1, 0} gives "[1, 0]".
    for (const int player : players) text += (text.empty() ? "" : ", ") + std::to_string(player);
    return "[" + text + "]";
}

}  // namespace

std::optional<std::string> VerifyLog(const protocol::RoomLog& log,
                                     const rules::MatchRoutes& routes) {
    const auto seed = RoomSeed::FromHex(log.seed);
    if (!seed) return "the seed is not 64 hex digits (the seed of a finished room)";
    // Compared as text: HashHex gives lowercase digits, so the logged hash must be lowercase too.
    if (seed->HashHex() != log.seedHash)
        return "the seed's SHA-256 is " + seed->HashHex() + ", not the announced " + log.seedHash;
    RoomMatch match(routes, *seed, log.players);
    if (auto fault = match.Replay(log.turns)) return fault;
    if (!match.IsOver())
        return "the match is not over after the log's " + std::to_string(log.turns.size()) +
               " rolls";
    if (match.Order() != log.order)
        return "the finishing order is " + List(match.Order()) + ", not the logged " +
               List(log.order);
    return std::nullopt;
}

}  // namespace ludo::server
