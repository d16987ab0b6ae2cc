// A room as its file keeps it, and taken up again from it.

#include <array>

#include "core/rules/JsonMembers.h"
#include "core/rules/RecordJson.h"
#include "server/protocol/Protocol.h"
#include "server/room/Room.h"
#include "server/room/RoomCode.h"

namespace ludo::server {

namespace {

using nlohmann::json;
using protocol::RoomPhase;
using protocol::SeatKind;

// Turns a room into one JSON object and builds a room again from such an object. File gathers the
// settings, the seats, the match's record and its log; Restore reads them in stages and returns a
// reason as text at the first fault. The settings and the log's seed come first because the
// constructor needs them, then the seats are filled in and the log's turns replayed. The stored
// record is not loaded into the match: it only has to equal what the replay arrives at.
constexpr int FILE_VERSION = 1;
constexpr std::array<std::string_view, 11> MEMBERS = {
    "version", "code",  "address", "players", "mode", "color",
    "turnSeconds", "phase", "seats", "record", "log"};
constexpr std::array<std::string_view, 4> SEAT_MEMBERS = {"kind", "name", "token", "timedOut"};

// Tries the values from 0 up to `last` and returns the one whose word equals the text, so reading
// uses the same words as writing. It relies on the enum counting up from 0 without gaps; a value
// after `last` is not found.
template <class Enum>
std::optional<Enum> Named(const json& value, Enum last, std::string_view (*name)(Enum)) {
    if (!value.is_string()) return std::nullopt;
    for (int i = 0; i <= static_cast<int>(last); ++i)
        if (name(static_cast<Enum>(i)) == value.get_ref<const std::string&>())
            return static_cast<Enum>(i);
    return std::nullopt;
}

// The type test comes first because get throws on a string or an object. 2.0 is refused as well,
// since nlohmann holds it as a float.
bool IsWhole(const json& value, int low, int high) {
    return value.is_number_integer() && value.get<std::int64_t>() >= low &&
           value.get<std::int64_t>() <= high;
}

}  // namespace

// Links, disconnect times and the turn's deadline stay out, as they mean nothing to a later
// process. The record is parsed back from its text so that it nests as an object and not as a
// quoted string.
json Room::File() const {
    json seats = json::array();
    for (const Seat& seat : seats_)
        seats.push_back({{"kind", protocol::SeatKindName(seat.kind)},
                         {"name", seat.name},
                         {"token", seat.tokenHash},
                         {"timedOut", seat.timedOutTurns}});
    return {{"version", FILE_VERSION},
            {"code", code_},
            {"address", address_},
            {"players", settings_.players},
            {"mode", protocol::ModeName(settings_.mode)},
            {"color", settings_.color},
            {"turnSeconds", settings_.turnSeconds},
            {"phase", protocol::PhaseName(phase_)},
            {"seats", std::move(seats)},
            {"record", json::parse(rules::ToJson(match_.Record()))},
            {"log", protocol::LogJson(Log())}};
}

std::variant<std::unique_ptr<Room>, std::string> Room::Restore(const json& file,
                                                               const RoutesByPlayers& routes,
                                                               RoomTiming timing,
                                                               platform::Log& log, RoomTime now) {
    // Must come before the lookups below: on a const json, nlohmann leaves [] with a missing key
    // undefined.
    if (auto fault = rules::ExactMembers(file, MEMBERS, "a room file")) return *fault;
    if (file["version"] != FILE_VERSION) return std::string("not a room file of version 1");
    if (!file["code"].is_string() || !IsRoomCode(file["code"].get<std::string>()))
        return std::string("'code' is no room code");
    if (!file["address"].is_string()) return std::string("'address' is a string");
    RoomSettings settings;
    if (!IsWhole(file["players"], rules::MIN_PLAYERS, rules::MAX_PLAYERS))
        return std::string("'players' is 2, 3 or 4");
    settings.players = file["players"].get<int>();
    const auto mode = Named(file["mode"], protocol::RoomMode::Bot,
                                                   &protocol::ModeName);
    if (!mode) return std::string("'mode' is local or bot");
    settings.mode = *mode;
    if (!IsWhole(file["color"], 0, 3)) return std::string("'color' is 0 to 3");
    settings.color = file["color"].get<int>();
    // The comparisons are negated so that a NaN, for which both are false, is refused too.
    if (!file["turnSeconds"].is_number() ||
        !(file["turnSeconds"].get<double>() >= protocol::MIN_TURN_SECONDS) ||
        !(file["turnSeconds"].get<double>() <= protocol::MAX_TURN_SECONDS))
        return std::string("'turnSeconds' is out of range");
    settings.turnSeconds = file["turnSeconds"].get<double>();
    // "over" is a word Named finds, so it is refused by the second test and not as unknown.
    const auto phase = Named(file["phase"], RoomPhase::Over, &protocol::PhaseName);
    if (!phase || *phase == RoomPhase::Over) return std::string("'phase' is waiting or playing");

    auto read = protocol::ReadRoomLog(file["log"]);
    if (auto* fault = std::get_if<std::string>(&read)) return "the log: " + *fault;
    const protocol::RoomLog& roomLog = std::get<protocol::RoomLog>(read);
    // The log carries its own copy of the code and the number of players, and the seed's hash
    // beside the seed; a log that belongs to another room stops here, before a room is built on
    // its seed.
    const auto seed = RoomSeed::FromHex(roomLog.seed);
    if (!seed || seed->HashHex() != roomLog.seedHash || roomLog.players != settings.players ||
        roomLog.code != file["code"].get<std::string>())
        return std::string("the log's seed, players or code are not the room's");
    auto record = rules::ReadMatchRecord(file["record"].dump());
    if (auto* refusal = std::get_if<rules::RecordRefusal>(&record))
        return "the match record: " + refusal->reason;

    // The constructor is private, out of make_unique's reach. From here on the pointer owns the
    // room, so a refusal further down destroys the half-filled one.
    std::unique_ptr<Room> room(new Room(file["code"].get<std::string>(),
                                        file["address"].get<std::string>(), settings, routes,
                                        timing, log, *seed, true));
    const json& seats = file["seats"];
    if (!seats.is_array() || seats.size() != room->seats_.size())
        return "'seats' is an array of " + std::to_string(settings.players);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (auto fault = rules::ExactMembers(seats[i], SEAT_MEMBERS, "a seat"))
            return "seat " + std::to_string(i + 1) + ": " + *fault;
        const auto kind = Named(seats[i]["kind"], SeatKind::Away,
                                             &protocol::SeatKindName);
        // The count may equal timeoutsToAway but not pass it: with 2, a stored 2 is taken and a 3
        // refuses the room.
        if (!kind || !seats[i]["name"].is_string() || !seats[i]["token"].is_string() ||
            !IsWhole(seats[i]["timedOut"], 0, timing.timeoutsToAway))
            return "seat " + std::to_string(i + 1) + " is not a seat";
        Seat& seat = room->seats_[i];
        seat.kind = *kind;
        seat.name = seats[i]["name"].get<std::string>();
        seat.tokenHash = seats[i]["token"].get<std::string>();
        seat.timedOutTurns = seats[i]["timedOut"].get<int>();
        // Every person comes back within the grace time from the restart on.
        if (seat.kind == SeatKind::Person) seat.disconnectedAt = now;
    }
    room->phase_ = *phase;
    // Replay has to run before the comparison, which sets the position the turns lead to against
    // the stored one.
    if (auto fault = room->match_.Replay(roomLog.turns)) return "the log: " + *fault;
    if (room->match_.Record() != std::get<rules::MatchRecord>(record))
        return std::string("the match record is not where the log's turns lead");
    room->changed_ = false;
    room->Note("restored (" + std::to_string(roomLog.turns.size()) + " rolls, " +
               std::string(protocol::PhaseName(room->phase_)) + ")");
    // Comes last, when seats, phase and match are in place. The turn begins afresh at `now`,
    // whatever time was left of it before.
    if (room->phase_ == RoomPhase::Playing) room->BeginTurn(now);
    return room;
}

}  // namespace ludo::server
