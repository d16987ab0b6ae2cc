/*
 * Turns a server's text into one ServerEvent, or a sentence saying why it is none, and writes an
 * event back as text. ReadServerEvent parses the JSON, finds the row of READERS with the message's
 * "type" and calls its function. That reader looks members up through Member, checks them with the
 * small helpers and builds the event only when they all hold. Faults travel back as plain strings
 * and get the message's type put in front. Members that a reader does not ask for are passed over.
 */
#include "server/protocol/ServerEvent.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/GameWords.h"
#include "core/rules/BoardCells.h"
#include "core/rules/RecordJson.h"
#include "platform/json/JsonReading.h"
#include "platform/services/Excerpt.h"
#include "server/protocol/Protocol.h"
#include "server/protocol/Token.h"

namespace ludo::protocol {

namespace {

using nlohmann::json;

// What a reader of one message makes of it: the event, or why it is none.
using Read = std::variant<ServerEvent, std::string>;

// A member of a message, looked up once; a missing one reads as null.
const json& Member(const json& message, std::string_view name) {
    // Static, so that the reference returned for a missing member outlives the call. The null then
    // fails the reader's check of its kind, or counts as absent where null is allowed.
    static const json NONE;
    const auto found = message.find(name);
    return found == message.end() ? NONE : *found;
}

// The range is checked in 64 bits before the cast, so a large number cannot wrap into it. A
// missing member arrives as null and gives nothing.
std::optional<int> Whole(const json& value, int low, int high) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return static_cast<int>(number);
}

std::string Bad(std::string_view member, std::string_view what) {
    return platform::MemberName(member).append(" is ").append(what);
}

template <std::size_t N>
std::optional<int> OneOf(const json& value, const std::array<std::string_view, N>& names) {
    if (!value.is_string()) return std::nullopt;
    const auto found = std::find(names.begin(), names.end(), value.get_ref<const std::string&>());
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

// In the order of SeatKind, as ReadSeats casts the position found here to that enum.
constexpr std::array<std::string_view, 6> KINDS = {"open",  "person", "computer",
                                                   "away",  "asked",  "declined"};
// In the order of RoomPhase, for the cast in ReadRoom.
constexpr std::array<std::string_view, 3> PHASES = {"waiting", "playing", "over"};
// In the order of RoomMode, and the same words that ModeName gives.
constexpr std::array<std::string_view, 2> MODES = {"local", "bot"};
// 32 bytes at two digits each; the seed and its SHA-256 are equally long.
constexpr std::size_t SEED_HEX_DIGITS = 64;

// Capitals are refused, which fits the lowercase digits that ToHex writes.
bool IsHex(const json& value, std::size_t digits) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return text.size() == digits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A number of seconds, or null.
std::optional<std::optional<double>> Seconds(const json& value) {
    // The two layers answer different questions: the outer is empty when the value is wrong, the
    // inner when it is null. So 12.5 gives 12.5, null or a missing member succeeds without a time,
    // and -1 or a string fails.
    if (value.is_null()) return std::optional<double>();
    if (!value.is_number() || !(value.get<double>() >= 0.0)) return std::nullopt;
    return std::optional<double>(value.get<double>());
}

std::variant<std::vector<SeatView>, std::string> ReadSeats(const json& list) {
    if (!list.is_array() || list.size() < rules::MIN_PLAYERS || list.size() > rules::MAX_PLAYERS)
        return Bad("seats", "a list of 2 to 4 seats");
    std::vector<SeatView> seats;
    for (const json& entry : list) {
        const std::string which = "seat " + std::to_string(seats.size());
        // seats.size() is the number of the entry being read, so the list has to run 0, 1, 2
        // without a gap or repeat: the third entry must say 2. When Whole gives nothing, the
        // comparison is unequal as well, so a missing number is refused too.
        if (!entry.is_object() ||
            Whole(Member(entry, "seat"), 0, 3) != static_cast<int>(seats.size()))
            return which + " is not an object of its number";
        SeatView seat;
        const json& colorWord = Member(entry, "color");
        const std::optional<PlayerColor> color =
            colorWord.is_string() ? COLOR_WORDS.ValueOf(colorWord.get_ref<const std::string&>())
                                  : std::nullopt;
        const auto kind = OneOf(Member(entry, "kind"), KINDS);
        const json& name = Member(entry, "name");
        const json& connected = Member(entry, "connected");
        // The members are looked up first and judged together, so one message covers them all. The
        // name only has to be a string and may be empty.
        if (!color || !kind || !name.is_string() || !connected.is_boolean())
            return which + " lacks its colour, name, kind or connection";
        seat.color = static_cast<int>(*color);
        seat.kind = static_cast<SeatKind>(*kind);
        seat.name = name.get<std::string>();
        seat.connected = connected.get<bool>();
        seats.push_back(std::move(seat));
    }
    return seats;
}

// The members "room" and "state" share: the room and this connection's seat.
std::optional<std::string> ReadRoom(const json& message, RoomView& room, int& seat) {
    // room and seat are filled as the reading goes on, so after a fault they hold a part of the
    // message. Both callers then drop the event and return the fault.
    const json& code = Member(message, "code");
    // get_ref throws on a value of another kind, so is_string has to stand before it in the chain.
    if (!code.is_string() || !IsRoomCode(code.get_ref<const std::string&>()))
        return Bad("code", "a room code");
    room.code = code.get<std::string>();
    const auto players = Whole(Member(message, "players"), rules::MIN_PLAYERS, rules::MAX_PLAYERS);
    if (!players) return Bad("players", "2, 3 or 4");
    room.players = *players;
    const auto mode = OneOf(Member(message, "mode"), MODES);
    if (!mode) return Bad("mode", "\"local\" or \"bot\"");
    room.mode = static_cast<RoomMode>(*mode);
    const auto seconds = Seconds(Member(message, "turnSeconds"));
    // Unlike in a turn, null is not allowed here: the first test catches a wrong value, the second
    // a null or missing one.
    if (!seconds || !*seconds) return Bad("turnSeconds", "a number of seconds");
    room.turnSeconds = **seconds;
    // A server before the levels names none: its computers played the game's rule.
    const json& level = Member(message, "level");
    // A level of null is treated like a missing one, and room.level keeps its default.
    if (!level.is_null()) {
        const auto read =
            level.is_string() ? LEVEL_WORDS.ValueOf(level.get<std::string>()) : std::nullopt;
        if (!read) return Bad("level", "\"easy\", \"normal\", \"hard\" or \"expert\"");
        room.level = *read;
    }
    if (!IsHex(Member(message, "seedHash"), SEED_HEX_DIGITS))
        return Bad("seedHash", "64 hex digits");
    room.seedHash = Member(message, "seedHash").get<std::string>();
    const auto phase = OneOf(Member(message, "phase"), PHASES);
    if (!phase) return Bad("phase", "\"waiting\", \"playing\" or \"over\"");
    room.phase = static_cast<RoomPhase>(*phase);
    auto seats = ReadSeats(Member(message, "seats"));
    // get_if gives a null pointer when the variant holds the seats, so the branch is taken for a
    // fault alone; the list is then moved out, not copied.
    if (auto* fault = std::get_if<std::string>(&seats)) return *fault;
    room.seats = std::get<std::vector<SeatView>>(std::move(seats));
    // ReadSeats accepts 2 to 4 seats without knowing the room, so the count is tied to the players
    // here.
    if (room.seats.size() != static_cast<std::size_t>(room.players))
        return Bad("seats", "one seat a player");
    // Needs the players read above: in a room of two, seat 2 is refused although a larger room has
    // one.
    const auto own = Whole(Member(message, "seat"), 0, room.players - 1);
    if (!own) return Bad("seat", "one of the room's seats");
    seat = *own;
    return std::nullopt;
}

std::variant<rules::MatchRecord, std::string> ReadRecord(const json& value) {
    // The record's own format is checked by the rules' reader; its reason is passed on as part of
    // the fault.
    auto read = rules::ReadMatchRecord(value);
    if (auto* refusal = std::get_if<rules::RecordRefusal>(&read))
        return "'record' is no match record: " + refusal->reason;
    return std::get<rules::MatchRecord>(read);
}

// The player's pieces in `list`, each once, in order.
std::optional<rules::PieceSet> PiecesOf(int player, const json& list) {
    if (!list.is_array()) return std::nullopt;
    rules::PieceSet pieces;
    // One below the first piece, so that the lower bound last + 1 starts at 0. Each piece read
    // raises the bound: [0, 2] passes, while [2, 0] and [1, 1] fail at their second entry.
    int last = -1;
    for (const json& entry : list) {
        const auto piece = Whole(entry, last + 1, rules::PIECES_PER_PLAYER - 1);
        if (!piece) return std::nullopt;
        pieces.Add(player, *piece);
        last = *piece;
    }
    // An empty list gives an empty set and no fault, as after a roll that can move nothing.
    return pieces;
}

Read ReadWelcome(const json& m) {
    // get<std::string> throws on another kind of value, so the kind is tested before the text is
    // taken.
    if (!IsTokenText(Member(m, "token").is_string() ? Member(m, "token").get<std::string>() : ""))
        return Bad("token", "32 lowercase hex digits");
    // Takes what lies between the two constants: with 1 and 2, a welcome that names version 3 is
    // refused.
    const auto version = Whole(Member(m, "version"), OLDEST_PROTOCOL_VERSION, PROTOCOL_VERSION);
    if (!version) return Bad("version", "a version this game speaks");
    return Welcome{Member(m, "token").get<std::string>(), *version};
}

Read ReadRoomEntered(const json& m) {
    RoomEntered entered;
    if (auto fault = ReadRoom(m, entered.room, entered.seat)) return *fault;
    return entered;
}

Read ReadSeatsChanged(const json& m) {
    auto seats = ReadSeats(Member(m, "seats"));
    if (auto* fault = std::get_if<std::string>(&seats)) return *fault;
    return SeatsChanged{std::get<std::vector<SeatView>>(std::move(seats))};
}

Read ReadStarted(const json& m) {
    auto record = ReadRecord(Member(m, "record"));
    if (auto* fault = std::get_if<std::string>(&record)) return *fault;
    auto seats = ReadSeats(Member(m, "seats"));
    if (auto* fault = std::get_if<std::string>(&seats)) return *fault;
    Started started{std::get<rules::MatchRecord>(record),
                    std::get<std::vector<SeatView>>(std::move(seats))};
    // The record and the seats are read independently, so their counts must be compared: three
    // seats beside a record of two players are refused.
    if (started.seats.size() != static_cast<std::size_t>(started.record.players))
        return Bad("seats", "one seat a player");
    return started;
}

Read ReadTurn(const json& m) {
    const auto player = Whole(Member(m, "player"), 0, rules::MAX_PLAYERS - 1);
    // Null and a missing member both give a turn without a time; only a wrong value leaves the
    // outer optional empty.
    const auto seconds = Seconds(Member(m, "seconds"));
    if (!player) return Bad("player", "0 to 3");
    if (!seconds) return Bad("seconds", "a number of seconds or null");
    return TurnStarted{*player, *seconds};
}

Read ReadRolled(const json& m) {
    const auto player = Whole(Member(m, "player"), 0, rules::MAX_PLAYERS - 1);
    const auto value = Whole(Member(m, "value"), 1, 6);
    const json& redrawn = Member(m, "redrawn");
    if (!player) return Bad("player", "0 to 3");
    if (!value) return Bad("value", "a die's face, 1 to 6");
    if (!redrawn.is_boolean()) return Bad("redrawn", "true or false");
    // Stands after the test of player, which is dereferenced here because PiecesOf files the
    // pieces under that player.
    const auto movable = PiecesOf(*player, Member(m, "movable"));
    if (!movable) return Bad("movable", "pieces 0 to 3 in order");
    const auto seconds = Seconds(Member(m, "seconds"));
    if (!seconds) return Bad("seconds", "a number of seconds or null");
    return Rolled{*player, *value, redrawn.get<bool>(), *movable, *seconds};
}

Read ReadMoved(const json& m) {
    const auto player = Whole(Member(m, "player"), 0, rules::MAX_PLAYERS - 1);
    const auto piece = Whole(Member(m, "piece"), 0, rules::PIECES_PER_PLAYER - 1);
    const auto landing = Whole(Member(m, "landing"), 0, rules::FINISH);
    // One message serves both members, so it does not tell which of the two was wrong.
    if (!player || !piece) return Bad("player' and 'piece", "a player's piece");
    if (!landing) return Bad("landing", "a local index, 0 to 56");
    const json& list = Member(m, "captured");
    if (!list.is_array()) return Bad("captured", "a list of pieces");
    rules::PieceSet captured;
    for (const json& entry : list) {
        // An entry that is no object gives nothing here and is refused with the malformed ones
        // below.
        const auto owner = entry.is_object() ? Whole(Member(entry, "player"), 0, 3) : std::nullopt;
        const auto which = entry.is_object() ? Whole(Member(entry, "piece"), 0, 3) : std::nullopt;
        // A move captures pieces of others, so an entry naming the mover itself is a fault: when
        // player 1 moves, a captured piece of player 1 is refused.
        if (!owner || !which || *owner == *player) return Bad("captured", "other players' pieces");
        // The pieces may belong to several players, and unlike in PiecesOf their order does not
        // matter.
        captured.Add(*owner, *which);
    }
    return Moved{*player, *piece, *landing, captured};
}

Read ReadFinished(const json& m) {
    const auto player = Whole(Member(m, "player"), 0, rules::MAX_PLAYERS - 1);
    // Ranks count from 1, players from 0. The range stops one short of MAX_PLAYERS, so a rank of 4
    // is refused in a match of four.
    const auto rank = Whole(Member(m, "rank"), 1, rules::MAX_PLAYERS - 1);
    if (!player || !rank) return Bad("player' and 'rank", "a player and its rank");
    return Finished{*player, *rank};
}

Read ReadAway(const json& m) {
    const auto seat = Whole(Member(m, "seat"), 0, rules::MAX_PLAYERS - 1);
    // Kept as free text and not matched against a list, so a reason unknown to this reader is
    // still accepted.
    const json& reason = Member(m, "reason");
    if (!seat || !reason.is_string()) return Bad("seat' and 'reason", "a seat and why");
    return SeatAway{*seat, reason.get<std::string>()};
}

Read ReadOver(const json& m) {
    const json& list = Member(m, "order");
    Over over;
    if (!list.is_array() || list.size() < rules::MIN_PLAYERS || list.size() > rules::MAX_PLAYERS)
        return Bad("order", "the players in finishing order");
    for (const json& entry : list) {
        // The message names no player count, so the list's own length sets the range. With repeats
        // refused as well, what passes is a permutation: of three players, [2, 0, 1] is read,
        // while [0, 0, 1] and [0, 1, 3] are faults.
        const auto player = Whole(entry, 0, static_cast<int>(list.size()) - 1);
        if (!player || std::find(over.order.begin(), over.order.end(), *player) != over.order.end())
            return Bad("order", "the players in finishing order");
        over.order.push_back(*player);
    }
    if (!IsHex(Member(m, "seed"), SEED_HEX_DIGITS)) return Bad("seed", "64 hex digits");
    over.seed = Member(m, "seed").get<std::string>();
    return over;
}

Read ReadState(const json& m) {
    MatchState state;
    if (auto fault = ReadRoom(m, state.room, state.seat)) return *fault;
    auto record = ReadRecord(Member(m, "record"));
    if (auto* fault = std::get_if<std::string>(&record)) return *fault;
    state.record = std::get<rules::MatchRecord>(record);
    // The record brings its own player count. It must agree with the room's, because the turn
    // below is checked against room.players.
    if (state.record.players != state.room.players) return Bad("record", "a match of the room");
    const json& turn = Member(m, "turn");
    // Null, or no such member, means that nothing is awaited, and state.turn stays as MatchState
    // starts it.
    if (turn.is_null()) return state;
    if (!turn.is_object()) return Bad("turn", "null or what the match awaits");
    TurnView awaited;
    const auto player = Whole(Member(turn, "player"), 0, state.room.players - 1);
    // The position is the meaning: 0 is "roll" and 1 is "move", which the comparison with 1 below
    // relies on.
    const auto awaits =
        OneOf(Member(turn, "awaits"), std::array<std::string_view, 2>{"roll", "move"});
    const auto seconds = Seconds(Member(turn, "seconds"));
    if (!player || !awaits || !seconds)
        return Bad("turn", "the player, what it awaits, the seconds");
    awaited.player = *player;
    awaited.awaitsMove = *awaits == 1;
    awaited.seconds = *seconds;
    // While a roll is awaited there is no die to show, so value and movable are not read even if
    // they were sent.
    if (awaited.awaitsMove) {
        const auto value = Whole(Member(turn, "value"), 1, 6);
        const auto movable = PiecesOf(*player, Member(turn, "movable"));
        // ReadRolled accepts a roll that moves nothing, but a match cannot wait for a move without
        // a movable piece, so an empty set is refused here.
        if (!value || !movable || movable->Empty())
            return Bad("turn", "the roll and the pieces it offers");
        awaited.value = *value;
        awaited.movable = *movable;
    }
    state.turn = awaited;
    return state;
}

Read ReadRematch(const json& m) {
    const json& code = Member(m, "code");
    const auto from = Whole(Member(m, "from"), 0, rules::MAX_PLAYERS - 1);
    // IsRoomCode checks the length and the alphabet in capitals, so a code in small letters is
    // refused and not converted.
    if (!code.is_string() || !IsRoomCode(code.get_ref<const std::string&>()) || !from)
        return Bad("code' and 'from", "a room's code and a seat");
    return RematchOffer{code.get<std::string>(), *from};
}

Read ReadRefused(const json& m) {
    const json& code = Member(m, "code");
    const json& message = Member(m, "message");
    if (!code.is_string() || !message.is_string()) return Bad("code' and 'message", "strings");
    // Compares the word with each code's name from 0 up to NotOver, which therefore has to stay
    // the last code: one added after it would not be found, and its errors would be reported as
    // unknown.
    for (int c = 0; c <= static_cast<int>(ErrorCode::NotOver); ++c)
        if (ErrorName(static_cast<ErrorCode>(c)) == code.get_ref<const std::string&>())
            return Refused{static_cast<ErrorCode>(c), message.get<std::string>()};
    return "unknown error code '" + platform::Excerpt(code.get<std::string>()) + "'";
}

// By the order of ServerEvent's alternatives.
struct Reader {
    std::string_view type;
    // Gets the whole message, "type" included, and returns either the event or the fault without
    // the type in front.
    Read (*read)(const json&);
};
// Reading searches by word and would work in any order, but EventType indexes with the variant's
// index. Two rows swapped would swap the names of two events, and a new alternative needs a row at
// its own position.
constexpr std::array<Reader, 13> READERS = {{
    {"welcome", ReadWelcome},
    {"room", ReadRoomEntered},
    {"seats", ReadSeatsChanged},
    {"started", ReadStarted},
    {"turn", ReadTurn},
    {"rolled", ReadRolled},
    {"moved", ReadMoved},
    {"finished", ReadFinished},
    {"away", ReadAway},
    {"over", ReadOver},
    {"state", ReadState},
    {"rematch", ReadRematch},
    {"error", ReadRefused},
}};

}  // namespace

std::variant<ServerEvent, std::string> ReadServerEvent(std::string_view text) {
    // Parsing without exceptions: text that is no JSON comes back as a discarded value.
    const json message = json::parse(text, nullptr, false);
    if (message.is_discarded()) return std::string("not valid JSON");
    if (!message.is_object()) return std::string("not a JSON object");
    const json& type = Member(message, "type");
    if (!type.is_string()) return std::string("no 'type' string");
    for (const Reader& reader : READERS)
        if (reader.type == type.get_ref<const std::string&>()) {
            // A type has one row, so its reader's answer is final: a fault is returned at once,
            // with no other row tried.
            Read read = reader.read(message);
            if (auto* fault = std::get_if<std::string>(&read))
                return std::string(reader.type) + ": " + *fault;
            return read;
        }
    return "unknown type '" + platform::Excerpt(type.get<std::string>()) + "'";
}

// The view points at a string literal in the table, so it stays valid after the event is gone.
std::string_view EventType(const ServerEvent& event) { return READERS[event.index()].type; }

// Picks the builder for the event's type at compile time and hands it the event's fields; the JSON
// itself is put together in those builders.
std::string ToJson(const ServerEvent& event) {
    return std::visit(
        [](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, Welcome>) {
                return WelcomeMessage(e.token, e.version);
            } else if constexpr (std::is_same_v<E, RoomEntered>) {
                return RoomMessage(e.room, e.seat);
            } else if constexpr (std::is_same_v<E, SeatsChanged>) {
                return SeatsMessage(e.seats);
            } else if constexpr (std::is_same_v<E, Started>) {
                return StartedMessage(e.record, e.seats);
            } else if constexpr (std::is_same_v<E, TurnStarted>) {
                return TurnMessage(e.player, e.seconds);
            } else if constexpr (std::is_same_v<E, Rolled>) {
                return RolledMessage(e.player, e.value, e.redrawn, e.movable, e.seconds);
            } else if constexpr (std::is_same_v<E, Moved>) {
                return MovedMessage(e.player, e.piece, e.landing, e.captured);
            } else if constexpr (std::is_same_v<E, Finished>) {
                return FinishedMessage(e.player, e.rank);
            } else if constexpr (std::is_same_v<E, SeatAway>) {
                return AwayMessage(e.seat, e.reason);
            } else if constexpr (std::is_same_v<E, Over>) {
                return OverMessage(e.order, e.seed);
            } else if constexpr (std::is_same_v<E, MatchState>) {
                return StateMessage(e.room, e.seat, e.record, e.turn);
            } else if constexpr (std::is_same_v<E, RematchOffer>) {
                return RematchMessage(e.code, e.from);
            } else {
                // What remains is Refused. A new alternative without a branch of its own would
                // come here, and fail to compile unless it has a fitting code and message.
                return ErrorMessage({e.code, e.message});
            }
        },
        event);
}

}  // namespace ludo::protocol
