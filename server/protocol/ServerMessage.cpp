/*
 * Turns what happens in a room and its match into the JSON texts sent to clients. Each writer
 * gathers its members into a JSON object and passes it to Typed, which adds the "type" and makes
 * the text. The unnamed namespace holds the pieces that several messages share, so a seat, a piece
 * set or a time limit looks the same wherever it appears. Nothing is kept between calls: a text
 * depends only on the arguments.
 */
#include "server/protocol/ServerMessage.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/GameWords.h"
#include "core/rules/RecordJson.h"
#include "server/protocol/Protocol.h"

namespace ludo::protocol {

namespace {

using nlohmann::json;

// Indexed by the value of SeatKind, so the words must stay in the order of its enumerators: Away
// is 3 and reads "away". A new kind needs its word at the same place.
constexpr std::array<std::string_view, 6> KIND_NAMES = {"open",  "person", "computer",
                                                        "away",  "asked",  "declined"};
// Indexed by RoomPhase in the same way.
constexpr std::array<std::string_view, 3> PHASE_NAMES = {"waiting", "playing", "over"};

// The list starts as an explicit array because a default JSON value is null: no seats must give
// [], not null.
json Seats(std::span<const SeatView> seats) {
    json list = json::array();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const SeatView& seat = seats[i];
        list.push_back({{"seat", i},
                        {"color", COLOR_WORDS.entries[static_cast<std::size_t>(seat.color)].word},
                        {"name", seat.name},
                        {"kind", SeatKindName(seat.kind)},
                        {"connected", seat.connected}});
    }
    return list;
}

// With `withPlayer` each piece is an object naming its player, as captured pieces can belong to
// several players; without it only the piece index is written, the message naming the player once.
// An empty set gives [].
json Pieces(rules::PieceSet pieces, bool withPlayer) {
    json list = json::array();
    for (const int member : pieces) {
        if (withPlayer)
            list.push_back({{"player", rules::PieceSet::PlayerOf(member)},
                            {"piece", rules::PieceSet::PieceOf(member)}});
        else
            list.push_back(rules::PieceSet::PieceOf(member));
    }
    return list;
}

// No limit is written as null, so the member is there either way.
json Seconds(std::optional<double> seconds) { return seconds ? json(*seconds) : json(nullptr); }

// `seat` is the receiving client's own seat, so the object differs from one client to the next
// even for the same room.
json Room(const RoomView& room, int seat) {
    return {{"code", room.code},
            {"players", room.players},
            {"mode", ModeName(room.mode)},
            {"turnSeconds", room.turnSeconds},
            {"level", LEVEL_WORDS.WordOf(room.level)},
            {"seedHash", room.seedHash},
            {"phase", PhaseName(room.phase)},
            {"seat", seat},
            {"seats", Seats(room.seats)}};
}

// The members are merged over the type, so a member that was itself called "type" would replace
// it. dump throws on a string that is not valid UTF-8, which makes that a precondition on names
// and other texts.
std::string Typed(std::string_view type, json members) {
    json message = {{"type", type}};
    message.update(members);
    return message.dump();
}

}  // namespace

std::string_view SeatKindName(SeatKind kind) { return KIND_NAMES[static_cast<std::size_t>(kind)]; }
std::string_view PhaseName(RoomPhase phase) { return PHASE_NAMES[static_cast<std::size_t>(phase)]; }

std::string WelcomeMessage(const std::string& token, int version) {
    return Typed("welcome", {{"version", version}, {"token", token}});
}

std::string RoomMessage(const RoomView& room, int seat) { return Typed("room", Room(room, seat)); }

std::string SeatsMessage(std::span<const SeatView> seats) {
    return Typed("seats", {{"seats", Seats(seats)}});
}

// The record's own writer returns text; it is parsed again so that it nests as an object instead
// of a quoted string.
std::string StartedMessage(const rules::MatchRecord& record, std::span<const SeatView> seats) {
    return Typed("started",
                 {{"record", json::parse(rules::ToJson(record))}, {"seats", Seats(seats)}});
}

std::string TurnMessage(int player, std::optional<double> seconds) {
    return Typed("turn", {{"player", player}, {"seconds", Seconds(seconds)}});
}

std::string RolledMessage(int player, int value, bool redrawn, rules::PieceSet movable,
                          std::optional<double> seconds) {
    return Typed("rolled", {{"player", player},
                            {"value", value},
                            {"redrawn", redrawn},
                            {"movable", Pieces(movable, false)},
                            {"seconds", Seconds(seconds)}});
}

std::string MovedMessage(int player, int piece, int landing, rules::PieceSet captured) {
    return Typed("moved", {{"player", player},
                           {"piece", piece},
                           {"landing", landing},
                           {"captured", Pieces(captured, true)}});
}

std::string FinishedMessage(int player, int rank) {
    return Typed("finished", {{"player", player}, {"rank", rank}});
}

std::string AwayMessage(int seat, std::string_view reason) {
    return Typed("away", {{"seat", seat}, {"reason", reason}});
}

std::string OverMessage(std::span<const int> order, const std::string& seed) {
    return Typed("over",
                 {{"order", json(std::vector<int>(order.begin(), order.end()))}, {"seed", seed}});
}

// The members of a "room" message at the top level, with the record and the turn added beside
// them.
std::string StateMessage(const RoomView& room, int seat, const rules::MatchRecord& record,
                         const std::optional<TurnView>& turn) {
    json members = Room(room, seat);
    members["record"] = json::parse(rules::ToJson(record));
    if (!turn) {
        members["turn"] = nullptr;
    } else {
        json awaited = {{"player", turn->player},
                        {"awaits", turn->awaitsMove ? "move" : "roll"},
                        {"seconds", Seconds(turn->seconds)}};
        // The value and the pieces are left out while a roll is awaited, since they mean something
        // only after it.
        if (turn->awaitsMove) {
            awaited["value"] = turn->value;
            awaited["movable"] = Pieces(turn->movable, false);
        }
        members["turn"] = std::move(awaited);
    }
    return Typed("state", std::move(members));
}

std::string RematchMessage(const std::string& code, int from) {
    return Typed("rematch", {{"code", code}, {"from", from}});
}

std::string ErrorMessage(const ProtocolError& error) {
    return Typed("error", {{"code", ErrorName(error.code)}, {"message", error.message}});
}

}  // namespace ludo::protocol
