#include "core/rules/RecordJson.h"

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/rules/Consistency.h"
#include "core/rules/JsonMembers.h"

namespace ludo::rules {

namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, 7> MEMBERS = {
    "version", "players", "pieces", "turn", "sixRun", "extraTurn", "winners"};

// The value as an int, when it is a whole number that fits one.
std::optional<int> WholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return {};
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) return {};
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return {};
    return static_cast<int>(number);
}

// Reads the record's members into `match`; the reason it cannot, or nothing.
std::optional<std::string> ReadMembers(const Json& json, MatchRecord& match) {
    if (auto fault = ExactMembers(json, MEMBERS, "a match record")) return fault;

    const auto whole = [&](std::string_view name, int& target) -> std::optional<std::string> {
        const std::optional<int> number = WholeNumber(json.at(name));
        if (!number) return Quoted(name) + " is not a whole number";
        target = *number;
        return std::nullopt;
    };
    int version = 0;
    if (auto fault = whole("version", version)) return fault;
    if (version != RECORD_VERSION)
        return "version " + std::to_string(version) + " is not one this game reads (it reads " +
               std::to_string(RECORD_VERSION) + ")";
    if (auto fault = whole("players", match.players)) return fault;
    if (match.players < MIN_PLAYERS || match.players > MAX_PLAYERS)
        return "'players' is " + std::to_string(match.players) + ", not " +
               std::to_string(MIN_PLAYERS) + " to " + std::to_string(MAX_PLAYERS);

    const Json& pieces = json.at("pieces");
    if (!pieces.is_array() || pieces.size() != static_cast<std::size_t>(match.players))
        return "'pieces' is not one array per player";
    for (int player = 0; player < match.players; ++player) {
        const Json& own = pieces[static_cast<std::size_t>(player)];
        if (!own.is_array() || own.size() != PIECES_PER_PLAYER)
            return "'pieces' of player " + std::to_string(player) + " is not an array of " +
                   std::to_string(PIECES_PER_PLAYER);
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const std::optional<int> local = WholeNumber(own[static_cast<std::size_t>(piece)]);
            if (!local)
                return "piece " + std::to_string(piece) + " of player " + std::to_string(player) +
                       " has no whole-number local index";
            if (!IsLocalIndex(*local)) return LocalIndexFault(player, piece, *local);
            match.pieces[player][piece] = *local;
        }
    }

    if (auto fault = whole("turn", match.turn)) return fault;
    if (auto fault = whole("sixRun", match.sixRun)) return fault;
    if (!json.at("extraTurn").is_boolean()) return "'extraTurn' is not true or false";
    match.extraTurn = json.at("extraTurn").get<bool>();

    const Json& winners = json.at("winners");
    if (!winners.is_array()) return "'winners' is not an array";
    if (winners.size() >= static_cast<std::size_t>(match.players))
        return std::to_string(winners.size()) + " winners in a match of " +
               std::to_string(match.players) + "; it ends with one player left";
    for (const Json& winner : winners) {
        const std::optional<int> player = WholeNumber(winner);
        if (!player) return "a winner is not a whole number";
        match.winners[match.winnerCount++] = *player;
    }
    return std::nullopt;
}

}  // namespace

std::string ToJson(const MatchRecord& match) {
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    for (int player = 0; player < match.players; ++player)
        pieces.push_back(match.pieces[player]);
    nlohmann::ordered_json winners = nlohmann::ordered_json::array();
    for (const int winner : match.Winners()) winners.push_back(winner);
    const nlohmann::ordered_json json = {
        {"version", RECORD_VERSION}, {"players", match.players},
        {"pieces", std::move(pieces)}, {"turn", match.turn},
        {"sixRun", match.sixRun},    {"extraTurn", match.extraTurn},
        {"winners", std::move(winners)},
    };
    return json.dump();
}

std::variant<MatchRecord, RecordRefusal> ReadMatchRecord(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return RecordRefusal{"not JSON"};
    return ReadMatchRecord(json);
}

std::variant<MatchRecord, RecordRefusal> ReadMatchRecord(const Json& json) {
    MatchRecord match;
    if (auto fault = ReadMembers(json, match)) return RecordRefusal{*fault};
    if (auto breach = FindRuleBreach(match)) return RecordRefusal{*breach};
    return match;
}

}  // namespace ludo::rules
