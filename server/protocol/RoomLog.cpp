/*
 * Writes a room's log as JSON and reads one back into a RoomLog, or into a sentence naming the
 * first fault. Reading settles only the form: the hex digits, dice values, players and finishing
 * order are not checked against the game, which is left to a replay.
 */
#include "server/protocol/RoomLog.h"

#include <array>

#include "platform/json/JsonReading.h"

namespace ludo::protocol {

namespace {

using nlohmann::json;

// Must name the members LogJson writes, or the reader would not take the writer's own logs.
constexpr std::array<std::string_view, 7> MEMBERS = {"version",  "code",  "players", "seed",
                                                     "seedHash", "turns", "order"};

// -1 is let in for the piece of a turn that moved none. The same loose range serves players and
// dice values.
bool IsSmallInt(const json& value) {
    return value.is_number_integer() && value.get<std::int64_t>() >= -1 &&
           value.get<std::int64_t>() <= 100;
}

}  // namespace

json LogJson(const RoomLog& log) {
    json turns = json::array();
    // A turn is a bare array, so the order of its three numbers is part of the format.
    for (const LoggedTurn& turn : log.turns) turns.push_back({turn.player, turn.value, turn.piece});
    return {{"version", LOG_VERSION}, {"code", log.code},         {"players", log.players},
            {"seed", log.seed},       {"seedHash", log.seedHash}, {"turns", std::move(turns)},
            {"order", log.order}};
}

std::variant<RoomLog, std::string> ReadRoomLog(const json& json) {
    // This has to come first: operator[] on a const object requires the key to exist, and the
    // lookups below rely on that.
    if (auto fault = platform::ExactMembers(json, MEMBERS, "a room log")) return *fault;
    if (json["version"] != LOG_VERSION)
        return "'version' is " + std::to_string(LOG_VERSION) + ", not " + json["version"].dump();
    RoomLog log;
    if (!json["code"].is_string()) return std::string("'code' is a string");
    log.code = json["code"].get<std::string>();
    if (!IsSmallInt(json["players"])) return std::string("'players' is a whole number");
    log.players = json["players"].get<int>();
    if (!json["seed"].is_string() || !json["seedHash"].is_string())
        return std::string("'seed' and 'seedHash' are strings");
    log.seed = json["seed"].get<std::string>();
    log.seedHash = json["seedHash"].get<std::string>();
    if (!json["turns"].is_array()) return std::string("'turns' is an array");
    log.turns.reserve(json["turns"].size());
    for (const auto& turn : json["turns"]) {
        // log.turns holds the turns read so far, so with two stored a fault is reported as turn 3.
        if (!turn.is_array() || turn.size() != 3 || !IsSmallInt(turn[0]) || !IsSmallInt(turn[1]) ||
            !IsSmallInt(turn[2]))
            return "turn " + std::to_string(log.turns.size() + 1) +
                   " is not [player, value, piece]";
        log.turns.push_back({turn[0].get<int>(), turn[1].get<int>(), turn[2].get<int>()});
    }
    if (!json["order"].is_array()) return std::string("'order' is an array");
    for (const auto& player : json["order"]) {
        if (!IsSmallInt(player)) return std::string("'order' holds players");
        log.order.push_back(player.get<int>());
    }
    return log;
}

std::variant<RoomLog, std::string> ParseRoomLog(std::string_view text) {
    const json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::string("not valid JSON");
    return ReadRoomLog(parsed);
}

}  // namespace ludo::protocol
