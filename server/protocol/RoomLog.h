#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ludo::protocol {

// One turn of a room's match: who rolled, what the die showed, and the piece it moved
// (rules::NO_PIECE when none could).
struct LoggedTurn {
    int player = 0;
    int value = 0;
    int piece = -1;
    friend bool operator==(const LoggedTurn&, const LoggedTurn&) = default;
};

// A room's match as anyone can replay it: the players, the seed the dice came from (hex,
// 32 bytes) with its SHA-256, every turn in order and, once it has ended, the finishing order.
//   {"version":1,"code":"K7M2PQ","players":2,"seed":"…","seedHash":"…",
//    "turns":[[0,6,0],[0,4,0],[1,6,-1],…],"order":[1,0]}
struct RoomLog {
    std::string code;
    int players = 0;
    std::string seed;
    std::string seedHash;
    std::vector<LoggedTurn> turns;
    std::vector<int> order;  // empty until the match is over
};

inline constexpr int LOG_VERSION = 1;

nlohmann::json LogJson(const RoomLog& log);
// Reads a log's form (every member of its kind; the rules are the replay's to check), or
// says why it is none.
std::variant<RoomLog, std::string> ReadRoomLog(const nlohmann::json& json);
// The same of a log's text.
std::variant<RoomLog, std::string> ParseRoomLog(std::string_view text);

}  // namespace ludo::protocol
