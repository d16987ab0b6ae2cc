// The game's session with the match server, over a link a test plays the server on, driving
// the rules engine's match on fake pieces and dice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/OnlineSession.h"
#include "server/protocol/ServerEvent.h"
#include "tests/core/MatchFixture.h"

namespace ludo::net {
namespace {

using nlohmann::json;
using protocol::RoomMode;
using protocol::SeatKind;
using ::testing::Contains;
using ::testing::ElementsAre;
using Kind = ServerLink::Arrival::Kind;

// A link whose server is the test: what the game sends is kept, what the server sends is
// queued until the game takes it.
class FakeLink final : public ServerLink {
public:
    // Only the delay is noted and nothing connects, so an attempt stays open until the test sends
    // Opened or Closed through Arrive.
    void Open(double delaySeconds) override { opens.push_back(delaySeconds); }
    // Parsing on the way in lets the tests compare members whatever their order, and text that is
    // not JSON throws here.
    void Send(std::string text) override { sent.push_back(json::parse(text)); }
    void Close() override { ++closes; }
    // Clearing before the swap leaves the queue empty whatever the caller's vector held, so each
    // arrival is handed over once.
    void Take(std::vector<Arrival>& arrivals) override {
        arrivals.clear();
        arrivals.swap(queued);
    }
    // The timeout is ignored, so a wait on this link returns at once and no test blocks.
    bool WaitForArrival(double) override { return !queued.empty(); }

    // One entry for each connection attempt, in seconds to wait before it, so both the number of
    // attempts and the backing off can be read from it.
    std::vector<double> opens;
    std::vector<json> sent;
    int closes = 0;
    std::vector<Arrival> queued;
};

rules::PieceSet Pieces(int player, std::initializer_list<int> pieces) {
    rules::PieceSet set;
    for (const int piece : pieces) set.Add(player, piece);
    return set;
}

// It has the 32 lowercase hex digits the reader of `welcome` demands; another form would close the
// session before a test got going.
constexpr const char* TOKEN = "0123456789abcdef0123456789abcdef";

// Joins a real session to the fixture's rules engine through the fake link. Tests push server
// events in with Server or Arrive, let game time pass with Run, then look at what was sent, what
// the pieces and dice show and what was logged.
class OnlineSessionTest : public coretest::MatchFixture {
protected:
    // The callback gives the engine the session's source before it starts the match, so the source
    // is in place from the first turn. It returns true in every case, so no test here covers a
    // match that fails to start.
    OnlineSessionTest()
        : session(link, "ws://127.0.0.1:9/", logic, log,
                  [this](const protocol::RoomView& room, MatchSource& source) {
                      logic.MatchSourceRef = &source;
                      StartMatch(room.players, GameType::WithBot);
                      return true;
                  }) {
        logic.MatchKeeperRef = &keeper;
    }

    // The session handles the arrival before this returns, so a test can check the outcome on its
    // next line. The text is the message itself for Message and the reason for Closed.
    void Arrive(Kind kind, std::string text = {}) {
        link.queued.push_back({kind, std::move(text)});
        session.Receive();
    }
    // The event goes through its JSON form, so the session has to read it just as it would read a
    // real message.
    void Server(const protocol::ServerEvent& event) {
        Arrive(Kind::Message, protocol::ToJson(event));
    }
    // Needs at least one message sent before, since back() on an empty vector is undefined.
    std::string LastSent() const { return link.sent.back()["type"]; }

    // Seat numbers and player numbers differ: the computer sits on seat 2 but is player 1, the
    // second in the list, and turns, rolls and moves name players.
    static protocol::RoomView Room(protocol::RoomPhase phase = protocol::RoomPhase::Waiting) {
        protocol::RoomView room{"K7M2PQ", 2, RoomMode::Bot, 20.0, std::string(64, 'a'), phase, {}};
        room.seats = {{0, "Ann", SeatKind::Person, true},
                      {2, "Computer", SeatKind::Computer, false}};
        return room;
    }
    // Connected, in a room of two, its match started and player 0's first roll awaited.
    void StartTheMatch() {
        // The order matters: Create only opens the link, the request goes out after the welcome,
        // and the match needs a room entered first. The closing TurnStarted is what makes player
        // 0's die clickable.
        session.Create({2, RoomMode::Bot, 0, 20.0});
        Arrive(Kind::Opened);
        Server(protocol::Welcome{TOKEN});
        Server(protocol::RoomEntered{Room(), 0});
        session.Start();
        Server(protocol::Started{rules::MatchRecord::Start(2), Room().seats});
        Server(protocol::TurnStarted{0, 20.0});
    }

    // Counts the saves asked of the game's own keeper, which must stay at zero while the server
    // keeps the match.
    struct Keeper final : MatchKeeper {
        void KeepMatch(const SavedMatch&) override { ++kept; }
        int kept = 0;
    } keeper;
    // Declared before the session, which is built on it, so the link is constructed first and
    // destroyed last.
    FakeLink link;
    OnlineSession session;
};

// Nothing but the hello may go out before the welcome; the request is held until then and counts
// as pending until the server enters the game in a room or refuses.
TEST_F(OnlineSessionTest, SaysHelloAndThenMakesTheRequestItWasAsked) {
    session.Create({3, RoomMode::Local, 2, 20.0});
    EXPECT_THAT(link.opens, ElementsAre(0.0));
    EXPECT_EQ(session.State(), Connection::Connecting);
    EXPECT_TRUE(session.WaitsOnServer());

    Arrive(Kind::Opened);
    // A first hello carries no token, as the session has none yet; the one sent when coming back
    // does.
    EXPECT_EQ(link.sent.back(), (json{{"type", "hello"}, {"version", protocol::PROTOCOL_VERSION}}));
    Server(protocol::Welcome{TOKEN});
    // Color 2 is written as yellow, and the level, which the request above leaves out, as normal.
    EXPECT_EQ(link.sent.back(), (json{{"type", "create"},
                                      {"players", 3},
                                      {"mode", "local"},
                                      {"color", "yellow"},
                                      {"turnSeconds", 20.0},
                                      {"level", "normal"}}));
    EXPECT_TRUE(session.RequestPending());

    // This room has two seats in bot mode although three in local mode were asked for; the session
    // takes the room as the server describes it.
    Server(protocol::RoomEntered{Room(), 0});
    EXPECT_FALSE(session.RequestPending());
    EXPECT_TRUE(session.Refusal().empty());
    EXPECT_EQ(session.Room()->code, "K7M2PQ");
    EXPECT_THAT(log.lines, Contains("Online: room K7M2PQ of 2 seats (bot), this game on red "
                                    "(seat 0, Ann, person)"));
    EXPECT_FALSE(session.WaitsOnServer()) << "the creator waits for people, not the server";

    // On a connection already welcomed the request goes out at once, with no second hello. Its
    // refusal ends the request but leaves the connection up.
    session.Join("ABCDEF");
    EXPECT_EQ(link.sent.back(), (json{{"type", "join"}, {"code", "ABCDEF"}}));
    Server(protocol::Refused{protocol::ErrorCode::InRoom, "this connection has a seat already"});
    EXPECT_FALSE(session.RequestPending());
    EXPECT_EQ(session.Refusal(), "in-room (this connection has a seat already)");
    EXPECT_EQ(session.State(), Connection::Connected);
}

TEST_F(OnlineSessionTest, AServerThatCannotBeReachedOrReadClosesTheSession) {
    session.Join("ABCDEF");
    Arrive(Kind::Closed, "cannot connect: Connection refused");
    EXPECT_EQ(session.State(), Connection::Closed);
    EXPECT_FALSE(session.RequestPending());
    EXPECT_EQ(session.Error(),
              "cannot reach the server at ws://127.0.0.1:9/: cannot connect: Connection refused");
    EXPECT_EQ(log.lines.back(), "Online: " + session.Error());
    EXPECT_TRUE(link.opens.size() == 1) << "no room, no coming back";

    // A closed session can be used again: this Join opens the link anew, and this time the failure
    // is a token too short to be read.
    session.Join("ABCDEF");
    Arrive(Kind::Opened);
    Arrive(Kind::Message, R"({"type":"welcome","token":"x"})");
    EXPECT_EQ(session.State(), Connection::Closed);
    EXPECT_EQ(session.Error(),
              "the server sent a message this game cannot read: welcome: 'token' is 32 lowercase "
              "hex digits");
    EXPECT_EQ(link.closes, 2);
}

// The server's steps play as the game's own: the person here asks, the server answers; the
// server keeps the match, so the game's own keeper hears nothing of it.
TEST_F(OnlineSessionTest, PlaysTheServersStepsAndAsksForItsOwn) {
    StartTheMatch();
    ASSERT_NE(logic.MatchSourceRef, nullptr);
    EXPECT_TRUE(DieOf(0).clickable);
    EXPECT_FALSE(session.WaitsOnServer()) << "the tap here is awaited";
    EXPECT_EQ(session.Deadline()->player, 0);

    // The click only sends the request; the die shows no face until the server's Rolled arrives.
    DieOf(0).HandleClick();
    EXPECT_EQ(LastSent(), "roll");
    EXPECT_TRUE(session.WaitsOnServer());
    Server(protocol::Rolled{0, 6, false, Pieces(0, {0, 1, 2, 3}), 20.0});
    EXPECT_THAT(DieOf(0).rolledFaces, ElementsAre(6));
    // EPS carries the clock just past the end of the roll's showing, after which the pieces the
    // server listed can be tapped.
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    ASSERT_TRUE(PieceOf(0, 1).clickable);
    // The deadline now stands for choosing a piece, where before the roll it stood for rolling.
    EXPECT_TRUE(session.Deadline()->move);

    logic.MovePiece(0, 1);
    EXPECT_EQ(link.sent.back(), (json{{"type", "move"}, {"piece", 1}}));
    Server(protocol::Moved{0, 1, 0, {}});
    // This comes right behind the move, before the piece has been shown moving, so the turn has to
    // wait for the animation.
    Server(protocol::TurnStarted{0, 20.0});
    Run(logic.WAITTIME_FOR_PIECEMOVE + logic.WAITTIME_FOR_TURNCHANGE + EPS);
    EXPECT_EQ(PieceOf(0, 1).currentIndex, 0);
    EXPECT_TRUE(DieOf(0).clickable) << "a six plays again";
    EXPECT_EQ(keeper.kept, 0);

    // The computer's turn, sent in one batch, shows at the game's own pace.
    DieOf(0).HandleClick();
    // Only piece 1 is out of the yard, so a 2 leaves one choice. No seconds are given because no
    // tap is awaited, and the server's move follows by itself from 0 to 2.
    Server(protocol::Rolled{0, 2, false, Pieces(0, {1}), std::nullopt});
    Server(protocol::Moved{0, 1, 2, {}});
    Server(protocol::TurnStarted{1, std::nullopt});
    Server(protocol::Rolled{1, 6, false, Pieces(1, {0, 1, 2, 3}), std::nullopt});
    Server(protocol::Moved{1, 3, 0, {}});
    Server(protocol::TurnStarted{1, std::nullopt});
    // Covers player 0's roll, two steps from 0 to 2 and the change of turn, and stops before the
    // computer's roll has been shown.
    Run(logic.WAITTIME_FOR_ROLLDICE + 2 * logic.WAITTIME_FOR_PIECEMOVE +
        logic.WAITTIME_FOR_TURNCHANGE + EPS);
    EXPECT_EQ(PieceOf(0, 1).currentIndex, 2);
    EXPECT_EQ(PieceOf(1, 3).currentIndex, rules::YARD) << "its roll is still to show";
    // The computer's piece needs one step, from the yard to 0. The last TurnStarted has no roll
    // behind it, which leaves the session waiting.
    Run(logic.WAITTIME_FOR_ROLLDICE + logic.WAITTIME_FOR_PIECEMOVE + logic.WAITTIME_FOR_TURNCHANGE +
        EPS);
    EXPECT_EQ(PieceOf(1, 3).currentIndex, 0);
    EXPECT_TRUE(session.WaitsOnServer()) << "the computer's next roll is the server's";
    EXPECT_FALSE(session.Deadline()->seconds.has_value());

    logic.ClearGameData();
    EXPECT_EQ(session.State(), Connection::Offline);
    EXPECT_EQ(link.closes, 1);
    EXPECT_EQ(logic.MatchKeeperRef, &keeper) << "the game keeps its own matches again";
    EXPECT_EQ(log.lines.back(), "Online: left room K7M2PQ");
}

// An event the rules do not make of the match shown stops it, in one line.
TEST_F(OnlineSessionTest, AServerThatPartsFromTheRulesStopsTheMatch) {
    StartTheMatch();
    // The roll comes without a click here, so the session must also accept one it did not ask for.
    Server(protocol::Rolled{0, 6, false, Pieces(0, {0, 1, 2, 3}), std::nullopt});
    Run(logic.WAITTIME_FOR_ROLLDICE + EPS);
    // A six brings a piece from the yard to 0, so a landing on 5 cannot be matched by the rules.
    Server(protocol::Moved{0, 1, 5, {}});
    EXPECT_EQ(session.State(), Connection::Closed);
    EXPECT_EQ(log.lines.back(),
              "Online: this game and the server disagree: player 0's piece 1 landed on 5 there, "
              "on 0 here; the match cannot go on");
    // A session stopped this way ignores what still arrives, so the turn stays with player 0 even
    // after ten seconds.
    Server(protocol::TurnStarted{1, 20.0});
    Run(10.0);
    EXPECT_EQ(logic.Record().turn, 0) << "nothing more is shown";
    EXPECT_FALSE(session.WaitsOnServer());
}

TEST_F(OnlineSessionTest, NamesEveryEventTheRulesDoNotMake) {
    struct Case {
        std::vector<protocol::ServerEvent> events;
        const char* why;
    };
    // Each case starts where player 0's first roll is awaited with all pieces in the yard. A six
    // there offers all four pieces, for instance, so a server listing piece 0 alone disagrees.
    const Case cases[] = {
        {{protocol::TurnStarted{1, 20.0}},
         "the server gives the turn to player 1, this game to player 0"},
        {{protocol::Rolled{0, 3, false, Pieces(0, {}), 20.0}},
         "player 0's 3 is no roll the rules make now"},
        {{protocol::Rolled{0, 6, false, Pieces(0, {0}), 20.0}},
         "player 0's 6 offers other pieces here than on the server"},
        {{protocol::Moved{0, 1, 0, {}}},
         "the server sent moved where this game waits for player 0's roll"},
        {{protocol::Over{{1, 0}, std::string(64, 'f')}},
         "the server sent over where this game waits for player 0's roll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The session is shared by all cases, so the match stopped by the one before must be
        // cleared before another is started.
        logic.ClearGameData();
        StartTheMatch();
        for (const protocol::ServerEvent& event : c.events) Server(event);
        EXPECT_EQ(session.Error(), std::string("this game and the server disagree: ") + c.why +
                                       "; the match cannot go on");
    }
}

// A connection lost mid-match is made again at once, then backing off; the token takes the
// seat up, and a `state` of the match as shown goes on from where it was, asking again for
// the roll the lost connection may have dropped.
TEST_F(OnlineSessionTest, ComesBackWithItsTokenAndGoesOnWhereItWas) {
    StartTheMatch();
    DieOf(0).HandleClick();
    ASSERT_EQ(LastSent(), "roll");
    const std::size_t sent = link.sent.size();

    Arrive(Kind::Closed, "the connection broke: End of file");
    EXPECT_EQ(session.State(), Connection::Reconnecting);
    EXPECT_TRUE(session.WaitsOnServer());
    EXPECT_EQ(log.lines.back(),
              "Online: the connection was lost (the connection broke: End of file); connecting "
              "again");
    Arrive(Kind::Closed, "cannot connect: Connection refused");
    Arrive(Kind::Closed, "cannot connect: Connection refused");
    // The first 0.0 is the original connection and the second the immediate try after the loss;
    // each failed try then doubles the wait, from 0.25 to 0.5.
    EXPECT_THAT(link.opens, ElementsAre(0.0, 0.0, 0.25, 0.5));

    Arrive(Kind::Opened);
    EXPECT_EQ(link.sent.back(),
              (json{{"type", "hello"}, {"version", protocol::PROTOCOL_VERSION}, {"token", TOKEN}}));
    Server(protocol::Welcome{TOKEN});
    EXPECT_EQ(session.State(), Connection::Connected);
    // The record equals the one shown and the turn has no roll yet, so the server never got the
    // request.
    Server(protocol::MatchState{Room(protocol::RoomPhase::Playing), 0, logic.Record(),
                                protocol::TurnView{0, false, 0, {}, 15.0}});
    // The two new messages are the hello with the token and the repeated roll.
    EXPECT_EQ(link.sent.size(), sent + 2);
    EXPECT_EQ(LastSent(), "roll") << "the roll asked for is asked for again";
    Server(protocol::Rolled{0, 6, false, Pieces(0, {0, 1, 2, 3}), 20.0});
    EXPECT_THAT(DieOf(0).rolledFaces, ElementsAre(6));
}

// Steps made while the connection was down are not shown: the match is taken up where the
// server has it, and a refusal of the token ends the session.
TEST_F(OnlineSessionTest, TakesTheMatchUpAfterStepsItMissed) {
    StartTheMatch();
    Arrive(Kind::Closed, "the connection broke");
    Arrive(Kind::Opened);
    Server(protocol::Welcome{TOKEN});
    // Starts from the match shown and changes two pieces and the turn, so it differs from the
    // game's own record only by the missed steps.
    rules::MatchRecord there = logic.Record();
    there.pieces[0][2] = 7;
    there.pieces[1][0] = 3;
    there.turn = 1;
    Server(protocol::MatchState{Room(protocol::RoomPhase::Playing), 0, there,
                                protocol::TurnView{1, true, 5, Pieces(1, {0}), std::nullopt}});
    EXPECT_EQ(logic.Record(), there);
    EXPECT_EQ(PieceOf(0, 2).currentIndex, 7);
    EXPECT_THAT(DieOf(1).rolledFaces, ElementsAre(5)) << "the roll awaiting its move shows again";
    Server(protocol::Moved{1, 0, 8, {}});
    // The piece goes from 3 to 8 with the 5 rolled, so five steps have to be shown after the roll.
    Run(logic.WAITTIME_FOR_ROLLDICE + 5 * logic.WAITTIME_FOR_PIECEMOVE + EPS);
    EXPECT_EQ(PieceOf(1, 0).currentIndex, 8);

    Arrive(Kind::Closed, "the connection broke");
    Arrive(Kind::Opened);
    // The refusal comes in place of a welcome. Unlike a lost connection it leads to no further
    // try, since the seat is gone.
    Server(protocol::Refused{protocol::ErrorCode::Away, "the computer plays this seat"});
    EXPECT_EQ(session.State(), Connection::Closed);
    EXPECT_EQ(session.Error(),
              "the server does not give this game its seat back: away (the computer plays this "
              "seat)");
}

}  // namespace
}  // namespace ludo::net
