// The online screens, driven as a person drives them: headless games (`ludo --headless
// --server`) tap the Online card, type a room's code and wait in the room, against ludo-server
// on 127.0.0.1; the banner while the link is down, through a relay the test cuts; and online
// play stopped, with Home, when the server cannot be reached or the room is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/online/OnlinePerson.h"
#include "tests/online/Relay.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo::testsupport {
namespace {

using nlohmann::json;

// Nothing listens on the first port: a connection there is refused at once.
constexpr int NO_SERVER_PORT = 1;

std::vector<std::string> ButtonNames(const json& state) {
    std::vector<std::string> names;
    for (const json& button : state["buttons"]) names.push_back(button["name"]);
    return names;
}

bool Offers(const json& state, const std::string& name) {
    const std::vector<std::string> names = ButtonNames(state);
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// ludo-server on a free port with a data folder of its own, its computer seats playing at
// once.
class OnlineScreens : public ::testing::Test {
protected:
    void SetUp() override { StartServer(); }
    // A new server on a folder of its own, `more` added to its options.
    void StartServer(const std::vector<std::string>& more = {}) {
        server.reset();
        server = std::make_unique<ServerProcess>(
            TestServerArguments(folder.Path() / ("server" + std::to_string(++starts)), more));
        ASSERT_GT(server->Port(), 0) << server->Log();
    }
    // A room of `players` made on the card by `creator`, its code read off the waiting room.
    std::string CreateRoom(Person& creator, int players) {
        creator.Do("tap online\nframes 1");
        EXPECT_EQ(creator.State()["panels"], json::array({"online"}));
        creator.Do("tap create " + std::to_string(players) + "\nuntil \"Online: room \" 10");
        return creator.Do("frames 1")["online"]["code"].get<std::string>();
    }
    // The room joined on the card: the code typed in lower case, pasted with a dash in it.
    void JoinRoom(Person& joiner, const std::string& code) {
        joiner.Do("tap online\nframes 1\ntap code\nframes 1");
        joiner.Do("type " + Lower(code.substr(0, 3)) + "-" + Lower(code.substr(3)) + "\nframes 1");
        EXPECT_EQ(joiner.Online()["entry"], code);
        joiner.Do("tap join\nuntil \"Online: room \" 10\nframes 1");
    }

    // A game's frames do not wait on a person's turn, so a cut is given real time to reach the
    // game's link: a frame every tenth of a second until the game has seen it.
    static void SeeTheCut(Person& game) {
        for (int tries = 0; tries < 100; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (game.Do("frames 1")["online"]["connection"] != "connected") return;
        }
        ADD_FAILURE() << "the game never saw its connection cut";
    }

    TemporaryFolder folder;
    int starts = 0;
    std::unique_ptr<ServerProcess> server;
};

// Create on the card, the waiting room with the code and Copy, a second game joining by the
// code typed, each seat's state, Start for the creator only, and the match on both boards with
// the ring of the turn's time round the die of the person to roll.
TEST_F(OnlineScreens, TheCardMakesARoomItsWaitingRoomShowsTheSeatsAndStartPlaysIt) {
    Person ann(server->Port());
    const json& first = ann.Do("frames 1");
    EXPECT_TRUE(Offers(first, "online"));
    const std::string code = CreateRoom(ann, 3);
    ASSERT_EQ(code.size(), 6u) << ann.Transcript();
    EXPECT_EQ(ann.State()["screen"], "room");
    EXPECT_EQ(ann.Online()["roomLine"], "Share the code, or play the computer");
    for (const char* name : {"copy", "start", "leave room"})
        EXPECT_TRUE(Offers(ann.State(), name)) << name;
    ann.Do("tap copy\nframes 1");
    EXPECT_EQ(ann.Online()["roomLine"], "The code " + code + " is copied");

    Person bob(server->Port());
    JoinRoom(bob, code);
    EXPECT_EQ(bob.State()["screen"], "room");
    EXPECT_EQ(bob.Online()["seat"], 1);
    EXPECT_FALSE(Offers(bob.State(), "start")) << "only the creator starts";
    EXPECT_EQ(bob.Online()["roomLine"], "The room's creator starts the match");

    ann.Do("until \"Online: seats\" 10\nframes 1");
    const json& seats = ann.Online()["seats"];
    EXPECT_EQ(seats[0]["kind"], "person");
    EXPECT_EQ(seats[1]["kind"], "person");
    EXPECT_EQ(seats[2]["kind"], "open");
    EXPECT_EQ(ann.Online()["roomLine"], "Start when everyone is here");

    ann.Do("tap start\nuntil \"Online: the match starts\" 10\nframes 1");
    bob.Do("until \"Online: the match starts\" 10\nframes 1");
    for (Person* game : {&ann, &bob}) {
        EXPECT_EQ(game->State()["screen"], "game") << game->Transcript();
        EXPECT_EQ(game->Online()["seats"][2]["kind"], "computer");
    }
    // Seat 0 rolls first, a person with the room's 20 seconds: the ring is lit round that die.
    ann.Do("frames 1");
    ASSERT_EQ(ann.Online()["deadline"]["player"], 0);
    EXPECT_GE(ann.Online()["ring"].get<int>(), 10);
    EXPECT_EQ(ann.State()["turnLabel"], "You");
    bob.Do("frames 1");
    EXPECT_GE(bob.Online()["ring"].get<int>(), 10);
    EXPECT_EQ(bob.State()["turnLabel"], "Player 1");
}

// A room of two made on the card, its second seat the computer's, played out: the game-over
// screen names the seats, says where this game's person finished, offers no Play again, and
// checks the dice: the digest announced at the start beside the revealed seed's own.
TEST_F(OnlineScreens, AMatchFromTheCardEndsWithTheCheckOfItsDice) {
    Person ann(server->Port());
    CreateRoom(ann, 2);
    ann.Do("tap start\nuntil \"Online: the match starts\" 10\nframes 1");
    ASSERT_EQ(ann.State()["screen"], "game") << ann.Transcript();
    for (int step = 0; step < 20'000 && ann.State()["screen"] == "game"; ++step) {
        const std::optional<std::string> tap = ann.Tap();
        ann.Do(tap ? *tap + "\nframes 2" : "frames 30");
    }
    ann.Do("frames 30");
    ASSERT_EQ(ann.State()["screen"], "gameover") << ann.Transcript();
    EXPECT_TRUE(Offers(ann.State(), "again"));
    EXPECT_TRUE(Offers(ann.State(), "home"));
    const json rows = ann.State()["rows"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Computer"), rows.end()) << rows;
    const std::string check = ann.Online()["diceCheck"];
    const std::size_t seed = ann.Transcript().find("whose SHA-256 ");
    ASSERT_NE(seed, std::string::npos);
    const std::string announced = ann.Transcript().substr(seed + 14, 8);
    EXPECT_EQ(check, "Dice committed before the match: " + announced +
                         " · revealed seed: " + announced + " ✓");

    // Play again with nobody else to ask: the new room starts at once, the computer on its
    // seat again.
    const std::string code = ann.Online()["code"];
    ann.Do("tap again\nuntil \"Online: the match starts\" 10\nframes 1");
    ASSERT_EQ(ann.State()["screen"], "game") << ann.Transcript();
    EXPECT_NE(ann.Online()["code"], code);
    EXPECT_EQ(ann.Online()["seats"][1]["kind"], "computer");
}

// A person whose game goes mid-match is away once the grace time is up: the other game's die
// of that seat says so while the computer plays it.
TEST_F(OnlineScreens, ASeatPlayedByTheComputerWhileItsPersonIsAwayIsMarked) {
    StartServer({"--grace-seconds", "1"});
    Person ann(server->Port());
    const std::string code = CreateRoom(ann, 2);
    Person bob(server->Port());
    JoinRoom(bob, code);
    ann.Do("until \"Online: seats\" 10\ntap start\nuntil \"Online: the match starts\" 10");
    bob.Leave();
    // The grace time is the server's, in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ann.Do("until \"from now on (disconnected)\" 60\nframes 1");
    bool marked = false;
    for (int step = 0; step < 5'000 && !marked && ann.State()["screen"] == "game"; ++step) {
        marked = ann.State()["turn"] == 1 && ann.State()["turnLabel"] == "Player 2 (away)";
        const std::optional<std::string> tap = ann.Tap();
        ann.Do(tap ? *tap + "\nframes 2" : "frames 5");
    }
    EXPECT_TRUE(marked) << ann.Transcript();
    EXPECT_EQ(ann.Online()["seats"][1]["kind"], "away");
}

// Join with a code too short says so on the card; a code no room has, the server's words; the
// back key closes the card.
TEST_F(OnlineScreens, TheCardSaysWhyAJoinFails) {
    Person game(server->Port());
    game.Do("tap online\nframes 1\ntype K7M\nframes 1\ntap join\nframes 1");
    EXPECT_EQ(game.Online()["cardLine"], "A room's code has 6 letters and digits");
    EXPECT_EQ(game.Online()["connection"], "offline");
    game.Do("type 2pq\nframes 1");
    EXPECT_EQ(game.Online()["entry"], "K7M2PQ");
    game.Do("type Z\nkey erase\nframes 1");
    EXPECT_EQ(game.Online()["entry"], "K7M2P")
        << "a seventh is not taken, and erase takes one back";
    game.Do("type Q\nkey enter\nuntil \"Online: the server refused\" 10\nframes 1");
    EXPECT_EQ(game.Online()["cardLine"], "No room has the code K7M2PQ");
    EXPECT_EQ(game.State()["panels"], json::array({"online"}));
    game.Do("key back\nframes 1");
    EXPECT_EQ(game.State()["panels"], json::array());
}

// A server that cannot be reached stops online play with the reason and Home; Home (or the
// back key) goes back to the selection screen, and the card can be used again.
TEST_F(OnlineScreens, AServerOutOfReachStopsOnlinePlayWithHome) {
    Person game(NO_SERVER_PORT);
    game.Do("tap online\nframes 1\ntap create 2\nuntil \"Online: cannot reach\" 10\nframes 1");
    EXPECT_EQ(game.State()["panels"], json::array({"offline", "online"}));
    EXPECT_NE(game.Online()["stopped"].get<std::string>().find("cannot reach the server at "
                                                               "ws://127.0.0.1:1/"),
              std::string::npos);
    EXPECT_EQ(ButtonNames(game.State()), std::vector<std::string>{"home"});
    game.Do("key back\nframes 1");
    EXPECT_EQ(game.State()["screen"], "selection");
    EXPECT_EQ(game.State()["panels"], json::array());
    EXPECT_EQ(game.Online()["connection"], "offline");
    EXPECT_TRUE(Offers(game.State(), "online"));
}

// The connection cut mid-match and the server out of reach for a while: "Reconnecting…" shows
// while it is down, goes when the game is back on its seat, and the match goes on where it
// was. Then the server is one that never held the room: the room is gone, online play stops
// with Home, and Home leaves the board.
TEST_F(OnlineScreens, TheBannerShowsWhileTheLinkIsDownAndAGoneRoomStopsThePlay) {
    Relay relay(server->Port());
    ASSERT_GT(relay.Port(), 0);
    Person ann(relay.Port());
    CreateRoom(ann, 2);
    ann.Do("tap start\nuntil \"Online: the match starts\" 10\nframes 1");
    ASSERT_EQ(ann.State()["screen"], "game") << ann.Transcript();
    EXPECT_FALSE(ann.Online()["banner"].get<bool>());
    const json pieces = ann.State()["pieces"];

    relay.PointAt(NO_SERVER_PORT);
    relay.Cut();
    SeeTheCut(ann);
    EXPECT_EQ(ann.Online()["connection"], "reconnecting");
    EXPECT_TRUE(ann.Online()["banner"].get<bool>());
    EXPECT_EQ(ann.State()["pieces"], pieces);

    relay.PointAt(server->Port());
    ann.Do("until \"Online: connected again\" 20\nframes 2");
    EXPECT_FALSE(ann.Online()["banner"].get<bool>());
    EXPECT_EQ(ann.Online()["connection"], "connected");
    EXPECT_EQ(ann.State()["screen"], "game");
    EXPECT_EQ(ann.Online()["seats"][0]["kind"], "person");

    // Another server, with a folder of its own, knows neither the room nor the token.
    ServerProcess stranger({"--data-dir", (folder.Path() / "stranger").string(), "--data",
                            SHIPPED_DATA.string(), "--threads", "2"});
    ASSERT_GT(stranger.Port(), 0) << stranger.Log();
    relay.PointAt(stranger.Port());
    relay.Cut();
    SeeTheCut(ann);
    ann.Do("until \"does not give this game its seat back\" 20\nframes 1");
    EXPECT_EQ(ann.State()["panels"], json::array({"offline"}));
    EXPECT_NE(ann.Online()["stopped"].get<std::string>().find("token-unknown"), std::string::npos);
    EXPECT_FALSE(ann.Online()["banner"].get<bool>());
    ann.Do("tap home\nframes 1");
    EXPECT_EQ(ann.State()["screen"], "selection");
    EXPECT_EQ(ann.State()["pieces"], json::array());
    EXPECT_EQ(ann.Online()["connection"], "offline");
}

}  // namespace
}  // namespace ludo::testsupport
