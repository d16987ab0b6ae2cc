// The match server's reader of a room's journal, taken up at a restart. A journal it takes must
// give a room whose own log replays from its seed; a refusal is one line.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "fuzz/FuzzCheck.h"
#include "fuzz/TraditionalRoutes.h"
#include "platform/headless/MemoryLog.h"
#include "server/match/RoomMatch.h"
#include "server/room/Room.h"

namespace ludo::fuzz {
namespace {

// The routes of the traditional board by player count, as the server holds them.
const server::RoutesByPlayers& Routes() {
    static const auto all = [] {
        server::RoutesByPlayers routes;
        for (int count = rules::MIN_PLAYERS; count <= rules::MAX_PLAYERS; ++count)
            routes[count] = TraditionalRoutes(count);
        return routes;
    }();
    return all;
}

}  // namespace
}  // namespace ludo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ludo;
    platform::NullLog log;
    const server::RoomTime now{};
    const auto read = server::Room::Restore(fuzz::InputText(data, size), fuzz::Routes(), now,
                                            server::RoomTiming{}, log);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        fuzz::Require(refusal->find_first_of("\r\n") == std::string::npos, "a refusal is one line");
        return 0;
    }
    const server::Room& room = *std::get<std::unique_ptr<server::Room>>(read);
    const protocol::RoomLog played = room.Log();
    const auto seed = server::RoomSeed::FromHex(played.seed);
    fuzz::Require(seed.has_value(), "a room taken up has its seed");
    server::RoomMatch replay(fuzz::Routes()[played.players], *seed, played.players);
    fuzz::Require(!replay.Replay(played.turns), "a room taken up replays from its seed");
    return 0;
}
