/*
 * Plays whole rooms of the game server by request and by clock, with time that moves when a test
 * says so and connections that record what they are sent. A Table owns one room: a request goes
 * through Do and time through Advance, and both end in Flush, which collects the journal and sends
 * the queued messages. The tests, and PlayOut when it picks its next action, read the match back
 * from those messages. Calls made on the room directly skip Flush, so their messages need
 * SendQueued before they can be checked. The last two tests restore rooms from the collected
 * journal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameWords.h"
#include "server/match/VerifyLog.h"
#include "server/room/Room.h"
#include "tests/server/ServerFixtures.h"

namespace ludo::server {
namespace {

using nlohmann::json;
using protocol::ErrorCode;
using protocol::RoomMode;
using testsupport::RecordingLink;
using testsupport::ShippedRoutes;

// The number is written over the front of 64 hex digits, so TestSeed(9) is "9aaa..." and one
// number gives one seed, hence repeatable dice. A negative number would put a minus sign among the
// digits.
RoomSeed TestSeed(int n) {
    std::string hex(64, 'a');
    hex.replace(0, std::to_string(n).size(), std::to_string(n));
    return *RoomSeed::FromHex(hex);
}

// A room on a manual clock, with a recording connection for every person seated.
struct Table {
    // `color` is the creator's colour as an index: 3 makes the first seat blue. The other seats
    // take the colours that follow, wrapping round.
    Table(int players, RoomMode mode, int seed = 1, double turnSeconds = 20.0, int color = 0,
          bots::BotLevel level = bots::BotLevel::Normal)
        : room(std::make_unique<Room>("TEST22", "127.0.0.1",
                                      RoomSettings{players, mode, color, turnSeconds, level},
                                      ShippedRoutes(), timing, log, TestSeed(seed))) {}
    // A room taken up from a file, with a connection back on each of `people` seats.
    Table(std::unique_ptr<Room> restored, RoomTime at, int people)
        : room(std::move(restored)), now(at) {
        // Connection i belongs to seat i. Each Reconnect brings a "state" message, and LastState
        // has to start from that one, since these new connections have recorded no turn or roll
        // yet.
        for (int seat = 0; seat < people; ++seat) {
            links.push_back(std::make_shared<RecordingLink>());
            room->Reconnect(seat, links.back(), now);
        }
        room->SendQueued();
    }

    // The token hash is "hash-" plus the name, which is how tests look a seat up later. A refused
    // person gives -1 but still leaves a connection in `links`, so indexes there match seats just
    // as long as nobody has been refused.
    int Seat(const std::string& name) {
        links.push_back(std::make_shared<RecordingLink>());
        const auto seat = room->TakeSeat(name, "hash-" + name, links.back(), now);
        Flush();
        return std::holds_alternative<int>(seat) ? std::get<int>(seat) : -1;
    }
    // The code of the refusal, or none.
    template <class Call>
    std::optional<ErrorCode> Do(Call call) {
        // The call gets the table's present time, and the flush follows a refusal as well as a
        // success.
        const auto fault = call(*room, now);
        Flush();
        if (fault) return fault->code;
        return std::nullopt;
    }
    // The clock jumps once and the room gets a single Tick for the whole span. To look just before
    // a deadline, split the time: 4.9 and then 0.1 for a turn of 5 seconds.
    void Advance(double seconds) {
        now += Seconds(seconds);
        room->Tick(now);
        Flush();
    }
    // What the room's host does after every call: the journal written, the messages sent.
    void Flush() {
        // Restore reads one JSON value per line, so each entry gets its newline here; a last line
        // without one is what a cut write looks like.
        for (const std::string& line : room->TakeJournal()) journal.append(line).push_back('\n');
        room->SendQueued();
    }
    // Plays the seats of people until the match is over: each rolls on its turn and moves its
    // last movable piece. At most `turns` actions.
    void PlayOut(int actions = 10'000) {
        // Waiting for a computer uses up an action too, so a small limit stops the match partway
        // even when few of the turns belong to people.
        while (room->Phase() == protocol::RoomPhase::Playing && actions-- > 0) {
            // Held as a copy, because the requests below add to the messages it was read from.
            const json state = LastState();
            // No person is due, so one computer step of time passes instead of a request.
            if (state.is_null()) {
                Advance(timing.computerSeconds);
                continue;
            }
            const int player = state["player"];
            if (state["awaits"] == "move")
                Do([&](Room& r, RoomTime t) { return r.Move(player, state["movable"].back(), t); });
            else
                Do([&](Room& r, RoomTime t) { return r.Roll(player, t); });
        }
    }
    // What the match awaits of a person, as the last turn or rolled event says; null when a
    // computer is to play.
    json LastState() const {
        // Read from the newest message back, so the first one that tells whose action is due
        // decides; others, such as "away" or "seats", are passed over. The first connection must
        // still be receiving, or the answer is out of date.
        for (auto it = links.front()->messages.rbegin(); it != links.front()->messages.rend();
             ++it) {
            const json& m = *it;
            // Null seconds mean no deadline runs for a person, which marks the turn as a
            // computer's.
            if (m["type"] == "turn")
                return m["seconds"].is_null() ? json()
                                              : json{{"player", m["player"]}, {"awaits", "roll"}};
            // This has to come before the next check, which takes the remaining "rolled" events to
            // mean that no person has a move to choose.
            if (m["type"] == "rolled" && !m["seconds"].is_null())
                return {{"player", m["player"]}, {"awaits", "move"}, {"movable", m["movable"]}};
            if (m["type"] == "rolled" || m["type"] == "moved") return json();
            // Reached when nothing newer has happened since a reconnection, as at the start of
            // play in a restored table. It carries the pending roll or move whole, so no older
            // event is needed.
            if (m["type"] == "state") {
                const json& turn = m["turn"];
                if (turn.is_null() || turn["seconds"].is_null()) return json();
                json state = {{"player", turn["player"]}, {"awaits", turn["awaits"]}};
                if (turn["awaits"] == "move") state["movable"] = turn["movable"];
                return state;
            }
        }
        return json();
    }

    // The state the first connection was sent when it came back.
    json StateShown() const {
        // Searches from the oldest message, unlike LastState, so later states do not hide the one
        // sent on return.
        for (const json& m : links.front()->messages)
            if (m["type"] == "state") return m;
        return json();
    }

    // Members are built in the order declared, and the first constructor hands timing and log to
    // the new Room, so both must stand before `room`. Destruction runs backwards, so the log also
    // outlives the room that writes to it.
    RoomTiming timing{.graceSeconds = 60.0, .computerSeconds = 1.0, .timeoutsToAway = 3};
    platform::MemoryLog log;
    std::unique_ptr<Room> room;
    // Everything the room has journaled since this table was made. Restore needs it from the first
    // line, which describes the room, so it is not cleared between flushes.
    std::string journal;
    std::vector<std::shared_ptr<RecordingLink>> links;
    RoomTime now{};
};

TEST(Room, SeatsFollowTheGamesColoursAndOnlyTheCreatorStarts) {
    // Two people for four seats: in Bot mode the creator may start anyway, and computers take
    // seats 2 and 3.
    Table table(4, RoomMode::Bot, 1, 20.0, 3);
    EXPECT_EQ(table.Seat("Ann"), 0);
    EXPECT_EQ(table.Seat("Bob"), 1);
    const json room = table.links[0]->OfType("room").at(0);
    EXPECT_EQ(room["code"], "TEST22");
    // People get the hash of the seed before play; the seed itself comes with the "over" message.
    EXPECT_EQ(room["seedHash"], TestSeed(1).HashHex());
    EXPECT_EQ(room["seats"][0]["color"], "blue");
    EXPECT_EQ(table.links[0]->OfType("seats").back()["seats"][1]["name"], "Bob");

    EXPECT_EQ(table.Do([](Room& r, RoomTime t) { return r.Start(1, t); }), ErrorCode::NotCreator);
    EXPECT_EQ(table.Do([](Room& r, RoomTime t) { return r.Start(0, t); }), std::nullopt);
    // Read from Bob's connection, to show that the start reaches others than the one who asked for
    // it.
    const json started = table.links[1]->OfType("started").at(0);
    std::vector<std::string> colors, kinds;
    for (const json& seat : started["seats"]) {
        colors.push_back(seat["color"]);
        kinds.push_back(seat["kind"]);
    }
    EXPECT_EQ(colors, (std::vector<std::string>{"blue", "red", "green", "yellow"}));
    EXPECT_EQ(kinds, (std::vector<std::string>{"person", "person", "computer", "computer"}));
    EXPECT_EQ(table.links[1]->OfType("turn").at(0),
              (json{{"type", "turn"}, {"player", 0}, {"seconds", 20.0}}));
    EXPECT_EQ(table.Seat("Cy"), -1);  // started
}

TEST(Room, RefusesEveryRequestTheSeatsOrTheRulesDoNotAllow) {
    Table local(2, RoomMode::Local);
    local.Seat("Ann");
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Roll(0, t); }), ErrorCode::NotStarted);
    // Unlike Bot mode, a Local room has no computers to fill the gap, so one person of two cannot
    // start.
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Start(0, t); }), ErrorCode::SeatsOpen);
    local.Seat("Bob");
    auto full = std::make_shared<RecordingLink>();
    // Called directly because Seat turns a refusal into -1 and would hide its code.
    const auto refused = local.room->TakeSeat("Cy", "hash-Cy", full, local.now);
    ASSERT_TRUE(std::holds_alternative<protocol::ProtocolError>(refused));
    EXPECT_EQ(std::get<protocol::ProtocolError>(refused).code, ErrorCode::RoomFull);
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Start(0, t); }), std::nullopt);
    // From here the order of the requests matters: each is refused for the stage the match is in,
    // first before the roll, then between the roll and the move.
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Start(0, t); }), ErrorCode::Started);
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Roll(1, t); }), ErrorCode::NotYourTurn);
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Move(0, 0, t); }), ErrorCode::RollFirst);
    // A full yard rolls the six that lets any piece out: a move is due.
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Roll(0, t); }), std::nullopt);
    EXPECT_EQ(local.links[0]->OfType("rolled").at(0)["movable"], json({0, 1, 2, 3}));
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Roll(0, t); }), ErrorCode::MoveFirst);
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Move(1, 0, t); }),
              ErrorCode::NotYourTurn);

    // Play on until a roll offers some pieces but not all: the others are refused.
    bool refusedOne = false;
    for (int actions = 0; actions < 5000 && !refusedOne; ++actions) {
        // Both seats are people who act in time, so the state names a person and can be read
        // without a null check while the match runs.
        const json state = local.LastState();
        const int player = state["player"];
        if (state["awaits"] == "move" && state["movable"].size() < 4) {
            // Finds the lowest piece not offered: with 0 and 2 movable it stops at 1. Fewer than
            // four movable pieces guarantee that one is found within 0 to 3.
            int other = 0;
            while (std::find(state["movable"].begin(), state["movable"].end(), other) !=
                   state["movable"].end())
                ++other;
            EXPECT_EQ(local.Do([&](Room& r, RoomTime t) { return r.Move(player, other, t); }),
                      ErrorCode::NotMovable);
            refusedOne = true;
        } else if (state["awaits"] == "move") {
            local.Do([&](Room& r, RoomTime t) { return r.Move(player, state["movable"][0], t); });
        } else {
            local.Do([&](Room& r, RoomTime t) { return r.Roll(player, t); });
        }
    }
    EXPECT_TRUE(refusedOne);
    // The roll behind the refused move still awaits a valid one, and PlayOut begins by making it.
    local.PlayOut();
    ASSERT_EQ(local.room->Phase(), protocol::RoomPhase::Over);
    EXPECT_EQ(local.Do([](Room& r, RoomTime t) { return r.Roll(0, t); }), ErrorCode::Over);
}

TEST(Room, PlaysWholeMatchesOfPeopleAndComputersThatTheLogReplays) {
    // `people` below `players` leaves seats for computers, which works in Bot mode; the Local
    // cases must fill every seat or Start is refused.
    struct Case {
        int players;
        RoomMode mode;
        int people;
    };
    // Counted over all 20 matches, four cases with five seeds each, since a single match may have
    // no redrawn six.
    int redrawn = 0;
    for (const Case c : {Case{2, RoomMode::Local, 2}, Case{3, RoomMode::Bot, 2},
                         Case{4, RoomMode::Bot, 1}, Case{4, RoomMode::Local, 4}})
        for (int seed = 1; seed <= 5; ++seed) {
            Table table(c.players, c.mode, seed);
            for (int i = 0; i < c.people; ++i)
                table.Seat(std::string("P").append(std::to_string(i)));
            ASSERT_EQ(table.Do([](Room& r, RoomTime t) { return r.Start(0, t); }), std::nullopt);
            table.PlayOut();
            ASSERT_EQ(table.room->Phase(), protocol::RoomPhase::Over);
            const protocol::RoomLog log = table.room->Log();
            // The routes are indexed by the number of players, so the log must be checked with the
            // entry its match was played on.
            EXPECT_EQ(VerifyLog(log, ShippedRoutes()[c.players]), std::nullopt);
            // Everyone saw the same events, ending with the order and the seed.
            for (const auto& link : table.links) {
                EXPECT_EQ(link->OfType("rolled"), table.links[0]->OfType("rolled"));
                // Taking the last message also proves that nothing is sent after the match ends.
                const json over = link->messages.back();
                EXPECT_EQ(over["type"], "over");
                EXPECT_EQ(over["order"], json(log.order));
                // The revealed seed must hash to what this person was shown on sitting down, which
                // proves that the dice were fixed before play.
                EXPECT_EQ(RoomSeed::FromHex(over["seed"].get<std::string>())->HashHex(),
                          link->OfType("room").at(0)["seedHash"]);
            }
            // The log holds one entry per roll rather than per player's turn, so a turn with
            // several rolls fills several entries.
            EXPECT_EQ(table.links[0]->OfType("rolled").size(), log.turns.size());
            // The last player left does not finish: a match of four announces three.
            EXPECT_EQ(table.links[0]->OfType("finished").size(),
                      static_cast<std::size_t>(c.players - 1));
            // A denied six drawn again says so, since its value cannot.
            for (const json& rolled : table.links[0]->OfType("rolled"))
                if (rolled["redrawn"] == true) {
                    ++redrawn;
                    EXPECT_LT(rolled["value"], 6);
                }
        }
    // Without this the check on redrawn sixes could pass by never running.
    EXPECT_GT(redrawn, 0);
}

TEST(Room, TheTimerPlaysForAnAbsentPersonAndThreeSuchTurnsInARowMakeTheSeatAway) {
    // Turns of 5 seconds here. Ann acts without moving the clock, so all the time that passes
    // falls in Bob's turns.
    Table table(2, RoomMode::Local, 3, 5.0);
    table.Seat("Ann");
    table.Seat("Bob");
    table.Do([](Room& r, RoomTime t) { return r.Start(0, t); });
    // Ann plays her own turns; Bob never does.
    int bobsTimedOutTurns = 0;
    while (table.links[0]->OfType("away").empty() &&
           table.room->Phase() == protocol::RoomPhase::Playing) {
        const json state = table.LastState();
        ASSERT_FALSE(state.is_null());
        const int player = state["player"];
        if (player == 1) {
            table.Advance(4.9);
            EXPECT_EQ(table.LastState(), state) << "nothing before the deadline";
            // Counted before the deadline so that the final tenth of a second can be shown to
            // bring exactly one roll.
            const std::size_t rolls = table.links[0]->OfType("rolled").size();
            table.Advance(0.1);
            EXPECT_EQ(table.links[0]->OfType("rolled").size(), rolls + 1);
            // A turn of his ends with the timer's roll and the computer's move, or goes on
            // with another roll of his.
            if (table.LastState()["player"] != 1 ||
                table.links[0]->messages.back()["type"] == "away")
                ++bobsTimedOutTurns;
        } else if (state["awaits"] == "move") {
            table.Do([&](Room& r, RoomTime t) { return r.Move(0, state["movable"][0], t); });
        } else {
            table.Do([&](Room& r, RoomTime t) { return r.Roll(0, t); });
        }
    }
    const json away = table.links[0]->OfType("away").at(0);
    EXPECT_EQ(away, (json{{"type", "away"}, {"seat", 1}, {"reason", "timeouts"}}));
    EXPECT_LE(bobsTimedOutTurns, 3);
    // The log counts seats from 1 and the messages from 0: seat 1 in the "away" event is "seat 2"
    // here.
    EXPECT_EQ(table.log.lines.back(),
              "room TEST22: Bob away from seat 2 (timeouts); the computer plays it");
    EXPECT_EQ(table.Do([](Room& r, RoomTime t) { return r.Roll(1, t); }), ErrorCode::Away);
    // Ann still plays by request, while Bob's turns now pass through the computer's step of time.
    table.PlayOut();
    EXPECT_EQ(table.room->Phase(), protocol::RoomPhase::Over);
}

TEST(Room, ADisconnectedPersonComesBackWithinTheGraceTimeOrIsAwayAfterIt) {
    // Turns of 300 seconds keep the turn timer out of the way, since the whole test takes 119
    // seconds and the grace time is 60.
    Table table(2, RoomMode::Local, 4, 300.0);
    table.Seat("Ann");
    table.Seat("Bob");
    table.Do([](Room& r, RoomTime t) { return r.Start(0, t); });
    table.Do([](Room& r, RoomTime t) { return r.Roll(0, t); });
    // The connection is named along with the seat, so that the room can tell the current one from
    // one already replaced.
    table.room->Disconnect(1, table.links[1].get(), table.now);
    table.room->SendQueued();
    EXPECT_EQ(table.links[0]->OfType("seats").back()["seats"][1]["connected"], false);
    table.Advance(59.0);
    auto back = std::make_shared<RecordingLink>();
    ASSERT_EQ(table.room->SeatOfToken("hash-Bob"), 1);
    ASSERT_EQ(table.room->ReconnectRefusal(1), std::nullopt);
    table.room->Reconnect(1, back, table.now);
    table.room->SendQueued();
    const json state = back->messages.at(0);
    EXPECT_EQ(state["type"], "state");
    EXPECT_EQ(state["seat"], 1);
    EXPECT_EQ(state["record"]["turn"], 0);
    // The turn's clock ran on while Bob was gone: 300 less the 59 seconds that passed leaves 241.
    EXPECT_EQ(state["turn"], (json{{"player", 0},
                                   {"awaits", "move"},
                                   {"seconds", 241.0},
                                   {"value", 6},
                                   {"movable", {0, 1, 2, 3}}}));
    EXPECT_EQ(state["seats"][1]["connected"], true);

    // The old connection closing now changes nothing; the new one staying away does.
    table.room->Disconnect(1, table.links[1].get(), table.now);
    table.room->Disconnect(1, back.get(), table.now);
    // The grace time starts afresh at the second disconnection: Bob left at 59 seconds, is still
    // seated at 118.9 and is away at 119.
    table.Advance(59.9);
    EXPECT_TRUE(table.links[0]->OfType("away").empty());
    table.Advance(0.1);
    EXPECT_EQ(table.links[0]->OfType("away").at(0)["reason"], "disconnected");
    EXPECT_EQ(table.room->ReconnectRefusal(1)->code, ErrorCode::Away);
}

TEST(Room, ATokenBackOnAnotherConnectionDropsTheOldOne) {
    Table table(2, RoomMode::Local);
    table.Seat("Ann");
    auto second = std::make_shared<RecordingLink>();
    // No Disconnect comes first: the old connection still counts as open when the token returns on
    // a new one.
    table.room->Reconnect(0, second, table.now);
    table.room->SendQueued();
    EXPECT_TRUE(table.links[0]->dropped);
    // The reason is the last thing the old connection receives, so its owner can tell being
    // replaced from a lost line.
    EXPECT_EQ(table.links[0]->messages.back()["code"], "replaced");
    EXPECT_EQ(second->messages.at(0)["phase"], "waiting");
}

TEST(Room, AWaitingRoomLosesThePeopleWhoStayAwayAndClosesWithTheLast) {
    Table table(3, RoomMode::Bot);
    table.Seat("Ann");
    table.Seat("Bob");
    // Ann leaves at 0 seconds and Bob at 30, so their grace times of 60 end at 60 and 90. In
    // between the room must survive with one absent person.
    table.room->Disconnect(0, table.links[0].get(), table.now);
    table.Advance(30.0);
    table.room->Disconnect(1, table.links[1].get(), table.now);
    table.Advance(30.0);
    EXPECT_FALSE(table.room->IsAbandoned());
    // Before the start a lapsed seat is given up and its token forgotten; once a match runs, the
    // seat stays and is played by the computer.
    EXPECT_EQ(table.room->SeatOfToken("hash-Ann"), std::nullopt);
    table.Advance(30.0);
    EXPECT_TRUE(table.room->IsAbandoned());
    auto late = std::make_shared<RecordingLink>();
    const auto refused = table.room->TakeSeat("Cy", "hash-Cy", late, table.now);
    EXPECT_EQ(std::get<protocol::ProtocolError>(refused).code, ErrorCode::NoRoom);
}

// The computer seats too, whatever their level: the Easy player's own dice start from the turn.
TEST(Room, TakenUpFromItsJournalItGoesOnAsIfNeverStopped) {
    const std::pair<int, bots::BotLevel> rooms[] = {{5, bots::BotLevel::Normal},
                                                    {6, bots::BotLevel::Easy},
                                                    {7, bots::BotLevel::Hard}};
    for (const auto& [seed, level] : rooms) {
        SCOPED_TRACE(seed);
        Table table(4, RoomMode::Bot, seed, 20.0, 0, level);
        table.Seat("Ann");
        table.Seat("Bob");
        table.Do([](Room& r, RoomTime t) { return r.Start(0, t); });
        // Stops after 95, 102 and 109 actions, so the three rooms are taken up at different points
        // of their matches.
        table.PlayOut(60 + seed * 7);
        ASSERT_EQ(table.room->Phase(), protocol::RoomPhase::Playing);

        // The restored room writes to this log, not to the one inside `again`, so it is declared
        // first and destroyed last.
        platform::MemoryLog log;
        auto restored = Room::Restore(table.journal, ShippedRoutes(), table.now, table.timing, log);
        // The streamed reason is evaluated on failure alone; std::get would throw if the room had
        // been restored.
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Room>>(restored))
            << std::get<std::string>(restored);
        // Takes the same time as the first table, before either plays on, so both start the rest
        // of the match from one moment.
        Table again(std::move(std::get<std::unique_ptr<Room>>(restored)), table.now, 2);
        EXPECT_EQ(again.room->Log().turns, table.room->Log().turns);
        EXPECT_EQ(again.room->TokenHashes(), table.room->TokenHashes());
        EXPECT_EQ(again.room->SeatOfToken("hash-Bob"), 1);
        // Searching backwards from position 0 can match at the start alone, so this tests the
        // beginning of the line.
        EXPECT_EQ(log.lines.at(0).rfind("room TEST22: restored (", 0), 0u);
        EXPECT_EQ(again.StateShown()["level"], LEVEL_WORDS.WordOf(level));

        // Both play on with the same choices; the logs agree to the end.
        table.PlayOut();
        again.PlayOut();
        ASSERT_EQ(again.room->Phase(), protocol::RoomPhase::Over);
        EXPECT_EQ(again.room->Log().turns, table.room->Log().turns);
        EXPECT_EQ(VerifyLog(again.room->Log(), ShippedRoutes()[4]), std::nullopt);
    }
}

TEST(Room, RefusesAJournalThatIsNotARoomAndLeavesOutALastLineCutShort) {
    Table table(2, RoomMode::Local);
    table.Seat("Ann");
    table.Seat("Bob");
    table.Do([](Room& r, RoomTime t) { return r.Start(0, t); });
    table.PlayOut(40);
    std::vector<json> lines;
    // Relies on Flush ending each entry with a newline: without one `find` would return npos, and
    // `end + 1` would wrap to 0 and start over.
    for (std::size_t start = 0; start < table.journal.size();) {
        const std::size_t end = table.journal.find('\n', start);
        lines.push_back(json::parse(table.journal.substr(start, end - start)));
        start = end + 1;
    }
    // A const integer set from a constant, so the lambdas below can use it without a capture; with
    // one they would not convert to the plain function pointer in Case.
    const std::size_t firstTurn = 4;  // after the room and three seats lines
    ASSERT_TRUE(lines.at(firstTurn).contains("turn"));
    struct Case {
        const char* what;
        void (*change)(std::vector<json>&);
        const char* reason;
    };
    const Case cases[] = {
        {"another version", [](std::vector<json>& l) { l[0]["version"] = 2; },
         "line 1: not a journal of version 1"},
        {"a member more", [](std::vector<json>& l) { l[0]["extra"] = 1; },
         "unknown member 'extra'"},
        {"a bad code", [](std::vector<json>& l) { l[0]["code"] = "ABC0EF"; },
         "'code' is no room code"},
        {"another seed", [](std::vector<json>& l) { l[0]["seed"] = TestSeed(9).Hex(); },
         "the seed is not the one its hash names"},
        {"a level of no name", [](std::vector<json>& l) { l[0]["level"] = "master"; },
         "'level' is easy, normal, hard or expert"},
        {"a roll changed",
         [](std::vector<json>& l) {
             // Always gives another face that is still valid: 2 becomes 3, and 6 becomes 1. The
             // entry is thus well formed and fails on replaying the dice, as roll 4, being three
             // after the first.
             l[firstTurn + 3]["turn"][1] = l[firstTurn + 3]["turn"][1].get<int>() % 6 + 1;
         },
         "the turns: roll 4"},
        {"a record moved on", [](std::vector<json>& l) { l.back()["record"]["sixRun"] = 3; },
         "the last record is not where the turns lead"},
        {"a seat short", [](std::vector<json>& l) { l[1]["seats"].erase(1); },
         "line 2: not the seats of a room that waits or plays"},
        {"a seat without its kind", [](std::vector<json>& l) { l[2]["seats"][0].erase("kind"); },
         "line 3: seat 1 is not a seat"},
        {"a seat that is a number", [](std::vector<json>& l) { l[2]["seats"][1] = 7; },
         "line 3: seat 2 is not a seat"},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so that one case's damage does not reach the next.
        std::vector<json> changed = lines;
        c.change(changed);
        std::string text;
        for (const json& line : changed) text += line.dump() + "\n";
        platform::MemoryLog log;
        const auto restored = Room::Restore(text, ShippedRoutes(), table.now, table.timing, log);
        ASSERT_TRUE(std::holds_alternative<std::string>(restored)) << c.what;
        EXPECT_NE(std::get<std::string>(restored).find(c.reason), std::string::npos)
            << c.what << ": " << std::get<std::string>(restored);
    }
    std::string corrupt = table.journal;
    // The broken line goes in as the second and ends in a newline. Being unreadable is forgiven at
    // the end of the journal, not in the middle.
    corrupt.insert(table.journal.find('\n') + 1, "{\"turn\n");
    platform::MemoryLog log;
    const auto broken = Room::Restore(corrupt, ShippedRoutes(), table.now, table.timing, log);
    ASSERT_TRUE(std::holds_alternative<std::string>(broken));
    EXPECT_EQ(std::get<std::string>(broken), "line 2 is not JSON");

    // A journal written before the levels has none: its computers played the one rule.
    json roomLine = lines.front();
    roomLine.erase("level");
    // The other lines are kept exactly as written, so the missing level is the sole difference in
    // content.
    std::string text = roomLine.dump() + "\n" + table.journal.substr(table.journal.find('\n') + 1);
    auto before = Room::Restore(text, ShippedRoutes(), table.now, table.timing, log);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Room>>(before))
        << std::get<std::string>(before);
    Table older(std::move(std::get<std::unique_ptr<Room>>(before)), table.now, 1);
    EXPECT_EQ(older.StateShown()["level"], "normal");

    // A kill in the middle of the last line's write: the room goes on from the turn before.
    const std::string cut = table.journal.substr(0, table.journal.size() - 10);
    const auto restored = Room::Restore(cut, ShippedRoutes(), table.now, table.timing, log);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Room>>(restored));
    // One entry fewer shows that the cut line alone is lost and the turns before it are kept.
    EXPECT_EQ(std::get<std::unique_ptr<Room>>(restored)->Log().turns.size() + 1,
              table.room->Log().turns.size());
}

}  // namespace
}  // namespace ludo::server
