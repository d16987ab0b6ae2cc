// A room's journal: the lines it writes as it goes, and the room taken up again from them.

#include <array>
#include <span>

#include "core/GameWords.h"
#include "core/rules/RecordJson.h"
#include "platform/json/JsonReading.h"
#include "server/protocol/Protocol.h"
#include "server/room/Room.h"

namespace ludo::server {

namespace {

using nlohmann::json;
using protocol::RoomPhase;
using protocol::SeatKind;

// Keeps a room as lines of JSON and rebuilds it from them. The three Journal methods append to
// journal_, which TakeJournal hands out: a room line, snapshots of the seats with the phase, and a
// line for a turn with the record after it. Restore cuts the text into lines, builds the room from
// the first, applies the seats lines in order so that the last one stands, and collects the turns.
// Those are replayed in one go at the end, and the last record has to match the result.
constexpr int JOURNAL_VERSION = 1;
// "level", last, may be left out: a journal written before the levels played Normal.
constexpr std::array<std::string_view, 10> ROOM_MEMBERS = {
    "version", "code",        "address", "players",  "mode",
    "color",   "turnSeconds", "seed",    "seedHash", "level"};
constexpr std::array<std::string_view, 2> SEATS_MEMBERS = {"seats", "phase"};
constexpr std::array<std::string_view, 2> TURN_MEMBERS = {"turn", "record"};
constexpr std::array<std::string_view, 4> SEAT_MEMBERS = {"kind", "name", "token", "timedOut"};

// Walks the values from 0 to `last`, comparing words, so the enum must count up from 0 without
// gaps. Text that names none of them, or a value that is not text, gives nullopt.
template <class Enum>
std::optional<Enum> Named(const json& value, Enum last, std::string_view (*name)(Enum)) {
    if (!value.is_string()) return std::nullopt;
    for (int i = 0; i <= static_cast<int>(last); ++i)
        if (name(static_cast<Enum>(i)) == value.get_ref<const std::string&>())
            return static_cast<Enum>(i);
    return std::nullopt;
}

// get throws on a value that is no number, so the type test has to stay in front. A float such as
// 6.0 is refused even though it is whole.
bool IsWhole(const json& value, int low, int high) {
    return value.is_number_integer() && value.get<std::int64_t>() >= low &&
           value.get<std::int64_t>() <= high;
}

// The room's settings and seed from its first line, or why they are none.
std::variant<RoomSettings, std::string> ReadSettings(const json& line) {
    // Decides how many of ROOM_MEMBERS are required: all 10 with a level, the first 9 without.
    // This is why "level" must stay last in the array; a member added after it would become the
    // optional one.
    const bool withLevel = line.is_object() && line.contains("level");
    const std::span<const std::string_view> members(ROOM_MEMBERS.data(),
                                                    ROOM_MEMBERS.size() - (withLevel ? 0 : 1));
    // Makes the lookups below valid, since [] on a const json needs the key to be there. Restore
    // also counts on it for "seed" and "seedHash", which are not read here.
    if (auto fault = platform::ExactMembers(line, members, "the room line")) return *fault;
    if (line["version"] != JOURNAL_VERSION) return std::string("not a journal of version 1");
    if (!line["code"].is_string() || !protocol::IsRoomCode(line["code"].get<std::string>()))
        return std::string("'code' is no room code");
    if (!line["address"].is_string()) return std::string("'address' is a string");
    RoomSettings settings;
    if (!IsWhole(line["players"], rules::MIN_PLAYERS, rules::MAX_PLAYERS))
        return std::string("'players' is 2, 3 or 4");
    settings.players = line["players"].get<int>();
    const auto mode = Named(line["mode"], protocol::RoomMode::Bot, &protocol::ModeName);
    if (!mode) return std::string("'mode' is local or bot");
    settings.mode = *mode;
    if (!IsWhole(line["color"], 0, 3)) return std::string("'color' is 0 to 3");
    settings.color = line["color"].get<int>();
    const json& seconds = line["turnSeconds"];
    // Written as negated comparisons so that NaN fails them as well.
    if (!seconds.is_number() || !(seconds.get<double>() >= protocol::MIN_TURN_SECONDS) ||
        !(seconds.get<double>() <= protocol::MAX_TURN_SECONDS))
        return std::string("'turnSeconds' is out of range");
    settings.turnSeconds = seconds.get<double>();
    if (withLevel) {
        const json& word = line["level"];
        // A level that is not text ends in the same refusal as an unknown word, without get
        // throwing.
        const auto level =
            word.is_string() ? LEVEL_WORDS.ValueOf(word.get<std::string>()) : std::nullopt;
        if (!level) return std::string("'level' is easy, normal, hard or expert");
        settings.level = *level;
    }
    return settings;
}

}  // namespace

// Has to be the journal's first line, as Restore reads the settings and the seed from there and
// nowhere else. dump without an indent puts the object on one line and escapes line breaks inside
// strings, which Restore's cutting at '\n' depends on.
void Room::JournalRoom() {
    journal_.push_back(json{
        {"version", JOURNAL_VERSION},
        {"code", code_},
        {"address", address_},
        {"players", settings_.players},
        {"mode", protocol::ModeName(settings_.mode)},
        {"color", settings_.color},
        {"turnSeconds", settings_.turnSeconds},
        {"seed", seed_.Hex()},
        {"seedHash", seed_.HashHex()},
        {"level", LEVEL_WORDS.WordOf(settings_.level)}}.dump());
}

// Writes all the seats and not just the changed one, so a reader needs no earlier seats line to
// understand this one. The link and the disconnect time are left out.
void Room::JournalSeats() {
    json seats = json::array();
    for (const Seat& seat : seats_)
        seats.push_back({{"kind", protocol::SeatKindName(seat.kind)},
                         {"name", seat.name},
                         {"token", seat.tokenHash},
                         {"timedOut", seat.timedOutTurns}});
    journal_.push_back(
        json{{"seats", std::move(seats)}, {"phase", protocol::PhaseName(phase_)}}.dump());
}

// Needs the turn to be in the match's list already, for back() on an empty one is undefined.
// Player 2 rolling a 6 and moving piece 0 gives {"turn":[2,6,0],"record":...}. The record is
// already JSON text and is joined in as it is, so it must hold no line break.
void Room::JournalTurn() {
    const protocol::LoggedTurn& turn = match_.Turns().back();
    journal_.push_back("{\"turn\":[" + std::to_string(turn.player) + "," +
                       std::to_string(turn.value) + "," + std::to_string(turn.piece) +
                       "],\"record\":" + rules::ToJson(match_.Record()) + "}");
}

// Refuses the whole journal at the first bad line, naming it counted from 1. The one exception is
// text after the last line break, which is dropped.
std::variant<std::unique_ptr<Room>, std::string> Room::Restore(std::string_view journal,
                                                               const RoutesByPlayers& routes,
                                                               RoomTime now, RoomTiming timing,
                                                               platform::Log& log) {
    std::vector<json> lines;
    // With "A\nB\nC" the lines are A and B; C is dropped even if it happens to be whole JSON,
    // because only the line break shows that a line was finished. An empty line between two others
    // is not JSON and refuses the journal.
    for (std::size_t start = 0; start < journal.size();) {
        const std::size_t end = journal.find('\n', start);
        if (end == std::string_view::npos) break;  // cut short: it was never acted on
        // The last argument turns exceptions off: bad text comes back as a discarded value, tested
        // next.
        lines.push_back(json::parse(journal.substr(start, end - start), nullptr, false));
        if (lines.back().is_discarded())
            return "line " + std::to_string(lines.size()) + " is not JSON";
        start = end + 1;
    }
    // Reached by an empty journal and also by one whose only line was cut short.
    if (lines.empty()) return std::string("no room line");
    auto settings = ReadSettings(lines.front());
    if (auto* fault = std::get_if<std::string>(&settings)) return "line 1: " + *fault;
    // ReadSettings has made sure that the seed is present but not that it is text, and get would
    // throw on anything else.
    const auto seed = RoomSeed::FromHex(lines.front()["seed"].is_string()
                                            ? lines.front()["seed"].get<std::string>()
                                            : std::string());
    if (!seed || seed->HashHex() != lines.front()["seedHash"])
        return std::string("line 1: the seed is not the one its hash names");

    std::unique_ptr<Room> room(new Room(
        lines.front()["code"].get<std::string>(), lines.front()["address"].get<std::string>(),
        std::get<RoomSettings>(settings), routes, timing, log, *seed, true));
    // Turns are only gathered in the loop, while seats lines take effect at once. `record` is
    // overwritten by each turn line, so the last one remains.
    std::vector<protocol::LoggedTurn> turns;
    std::optional<rules::MatchRecord> record;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const json& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        // The presence of "turn" alone picks the kind of line; anything else has to pass as a
        // seats line.
        if (line.contains("turn")) {
            if (auto fault = platform::ExactMembers(line, TURN_MEMBERS, "a turn line"))
                return where + *fault;
            const json& turn = line["turn"];
            // These bounds are the same for any room: [3,6,0] passes here even in a room of two
            // players, and goes on to Replay. A piece of -1 is allowed.
            if (!turn.is_array() || turn.size() != 3 || !IsWhole(turn[0], 0, 3) ||
                !IsWhole(turn[1], 1, 6) || !IsWhole(turn[2], -1, 3))
                return where + "'turn' is [player, value, piece]";
            turns.push_back({turn[0].get<int>(), turn[1].get<int>(), turn[2].get<int>()});
            auto read = rules::ReadMatchRecord(line["record"]);
            if (auto* refusal = std::get_if<rules::RecordRefusal>(&read))
                return where + "the match record: " + refusal->reason;
            record = std::get<rules::MatchRecord>(read);
            continue;
        }
        if (auto fault = platform::ExactMembers(line, SEATS_MEMBERS, "a seats line"))
            return where + *fault;
        // A journal with a seats line that says "over" is refused, so a finished room is not taken
        // up again.
        const auto phase = Named(line["phase"], RoomPhase::Over, &protocol::PhaseName);
        const json& seats = line["seats"];
        if (!phase || *phase == RoomPhase::Over || !seats.is_array() ||
            seats.size() != room->seats_.size())
            return where + "not the seats of a room that waits or plays";
        for (std::size_t s = 0; s < seats.size(); ++s) {
            const std::string notASeat = where + "seat " + std::to_string(s + 1) + " is not a seat";
            if (platform::ExactMembers(seats[s], SEAT_MEMBERS, "a seat")) return notASeat;
            const auto kind = Named(seats[s]["kind"], SeatKind::Declined, &protocol::SeatKindName);
            if (!kind || !seats[s]["name"].is_string() || !seats[s]["token"].is_string() ||
                !IsWhole(seats[s]["timedOut"], 0, timing.timeoutsToAway))
                return notASeat;
            // All four stored fields are overwritten, so nothing of an earlier seats line stays
            // behind in them.
            Seat& seat = room->seats_[s];
            seat.kind = *kind;
            seat.name = seats[s]["name"].get<std::string>();
            seat.tokenHash = seats[s]["token"].get<std::string>();
            seat.timedOutTurns = seats[s]["timedOut"].get<int>();
        }
        room->phase_ = *phase;
    }
    // Plays the turns from the start on the match built with the journal's seed.
    if (auto fault = room->match_.Replay(turns)) return "the turns: " + *fault;
    // Without a turn line there is no record, and nothing to compare.
    if (record && room->match_.Record() != *record)
        return std::string("the last record is not where the turns lead");
    // Every person comes back within the grace time from the restart on.
    for (Seat& seat : room->seats_)
        if (seat.kind == SeatKind::Person) seat.disconnectedAt = now;
    room->Note("restored (" + std::to_string(turns.size()) + " rolls, " +
               std::string(protocol::PhaseName(room->phase_)) + ")");
    // Follows the replay and the marking of the seats, so the turn begins for the player the match
    // has reached, with its time counted from `now`.
    if (room->phase_ == RoomPhase::Playing) room->BeginTurn(now);
    return room;
}

}  // namespace ludo::server
