// The game's reading of the server's messages.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "server/protocol/ServerEvent.h"

namespace ludo::protocol {
namespace {

using nlohmann::json;

// Has the length of a SHA-256 digest in hex; its content does not matter to these tests.
const std::string HASH(64, 'a');

// The seats are filled in after the braces, which leave the list empty; player 1 is the second
// entry, on seat 2.
RoomView Room() {
    RoomView room{"K7M2PQ", 2, RoomMode::Bot, 20.0, HASH, RoomPhase::Playing, {}};
    room.seats = {{0, "Ann", SeatKind::Person, true}, {2, "Computer", SeatKind::Computer, false}};
    return room;
}

// An empty list gives an empty set, and every piece added belongs to the one player named.
rules::PieceSet Pieces(int player, std::initializer_list<int> pieces) {
    rules::PieceSet set;
    for (const int piece : pieces) set.Add(player, piece);
    return set;
}

// Every message the server writes reads back as what it was written from.
TEST(ServerEvent, ReadsEveryMessageTheServerWrites) {
    rules::MatchRecord record = rules::MatchRecord::Start(2);
    // Puts one piece in each kind of place, the yard, the first square, the way and the finish, so
    // the record's reading is tried on both ends of its range.
    record.pieces[0] = {rules::YARD, 0, 12, rules::FINISH};
    record.turn = 1;
    rules::PieceSet captured;
    captured.Add(1, 3);
    // Optional parts appear both present and absent: seconds as a number and as null, a turn with
    // a roll, without one, and no turn at all. A new kind of event needs an entry here to be
    // covered.
    const std::vector<ServerEvent> events = {
        Welcome{"0123456789abcdef0123456789abcdef"},
        Welcome{"0123456789abcdef0123456789abcdef", 2},
        RoomEntered{Room(), 1},
        SeatsChanged{Room().seats},
        SeatsChanged{{{0, "Ann", SeatKind::Asked, true}, {2, "Bob", SeatKind::Declined, false}}},
        Started{rules::MatchRecord::Start(2), Room().seats},
        TurnStarted{1, 19.5},
        TurnStarted{0, std::nullopt},
        Rolled{0, 6, false, Pieces(0, {0, 1, 2, 3}), 20.0},
        Rolled{1, 3, true, Pieces(1, {2}), std::nullopt},
        Rolled{1, 2, false, {}, std::nullopt},
        Moved{0, 2, 14, captured},
        Finished{1, 1},
        SeatAway{1, "timeouts"},
        Over{{1, 0}, std::string(64, 'f')},
        MatchState{Room(), 0, record, TurnView{1, true, 4, Pieces(1, {3}), 12.0}},
        MatchState{Room(), 0, record, TurnView{1, false, 0, {}, std::nullopt}},
        MatchState{Room(), 1, record, std::nullopt},
        RematchOffer{"K7M2PQ", 2},
        Refused{ErrorCode::NoRoom, "no room has the code ABCDEF"},
        Refused{ErrorCode::NotOver, "the match in room K7M2PQ has not ended"},
    };
    for (const ServerEvent& event : events) {
        const std::string text = ToJson(event);
        SCOPED_TRACE(text);
        const auto read = ReadServerEvent(text);
        // The text is fetched only when the assertion fails, so std::get does not throw on a
        // message that was read.
        ASSERT_TRUE(std::holds_alternative<ServerEvent>(read)) << std::get<std::string>(read);
        // Compares whole events, so a member lost or altered on the way through JSON fails even
        // though the message was accepted.
        EXPECT_EQ(std::get<ServerEvent>(read), event);
        EXPECT_EQ(json::parse(text)["type"], EventType(event));
    }
}

// A message a client cannot rely on is refused, naming the member; members a later server
// adds are let be.
TEST(ServerEvent, RefusesWhatAClientCannotRelyOn) {
    // A valid message to spoil: each case built from it changes one member, so the refusal can
    // only come from that member.
    const json rolled = json::parse(ToJson(Rolled{0, 6, false, Pieces(0, {0, 1}), 20.0}));
    struct Case {
        json message;
        const char* fault;  // empty: read
    };
    // Takes the message by value, so every case changes its own copy and the valid one stays as it
    // was.
    auto with = [](json message, const char* member, json value) {
        message[member] = std::move(value);
        return message;
    };
    // A missing member must give the same reason as one out of range, which needs erasing, as
    // `with` can only set.
    json noValue = rolled;
    noValue.erase("value");
    // The faults go beyond types and ranges: movable pieces 1, 0 are valid but out of order, a
    // finishing order of 1, 1 names a player twice, and player 0 cannot capture a piece of its
    // own.
    const Case cases[] = {
        {with(rolled, "later", 1), ""},
        {with(rolled, "value", 7), "rolled: 'value' is a die's face"},
        {noValue, "rolled: 'value' is a die's face"},
        {with(rolled, "redrawn", "no"), "rolled: 'redrawn' is true or false"},
        {with(rolled, "movable", json{1, 0}), "rolled: 'movable' is pieces 0 to 3 in order"},
        {with(rolled, "movable", json{0, 4}), "rolled: 'movable' is pieces 0 to 3 in order"},
        {with(rolled, "player", 4), "rolled: 'player' is 0 to 3"},
        {with(rolled, "seconds", -1), "rolled: 'seconds' is a number of seconds or null"},
        {with(rolled, "type", "later"), "unknown type 'later'"},
        {json::array(), "not a JSON object"},
        {json{{"type", "moved"},
              {"player", 0},
              {"piece", 1},
              {"landing", 57},
              {"captured", json::array()}},
         "moved: 'landing' is a local index"},
        {json{{"type", "moved"},
              {"player", 0},
              {"piece", 1},
              {"landing", 5},
              {"captured", json{{{"player", 0}, {"piece", 2}}}}},
         "moved: 'captured' is other players' pieces"},
        {json{{"type", "over"}, {"order", json{1, 1}}, {"seed", std::string(64, 'f')}},
         "over: 'order' is the players in finishing order"},
        {json{{"type", "welcome"}, {"version", 1}, {"token", "ABC"}}, "welcome: 'token'"},
        {json{{"type", "welcome"}, {"version", 3}, {"token", std::string(32, 'a')}},
         "welcome: 'version'"},
        {json{{"type", "rematch"}, {"code", "K7M2P"}, {"from", 0}}, "rematch: 'code' and 'from'"},
        {json{{"type", "error"}, {"code", "later-code"}, {"message", "?"}},
         "error: unknown error code 'later-code'"},
        {json{{"type", "started"}, {"record", json{{"version", 1}}}, {"seats", json::array()}},
         "started: 'record' is no match record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.dump());
        const auto read = ReadServerEvent(c.message.dump());
        // An empty fault marks a message that must be read, as with the unknown member `later`.
        if (*c.fault == '\0') {
            EXPECT_TRUE(std::holds_alternative<ServerEvent>(read));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        // The reason has to begin with the fault, so a case may give only its start, such as the
        // message type and the member.
        EXPECT_TRUE(std::get<std::string>(read).starts_with(c.fault))
            << std::get<std::string>(read);
    }
    // JSON cut off midway must come back as a reason like any other, not as an exception from the
    // parser.
    EXPECT_EQ(std::get<std::string>(ReadServerEvent("{\"type\":")), "not valid JSON");
}

}  // namespace
}  // namespace ludo::protocol
