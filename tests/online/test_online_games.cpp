// Headless games (`ludo --headless --server`) play online matches through ludo-server, both
// as programs talking over 127.0.0.1: whole matches of people and computers, the record each
// game shows checked against the server's own at every turn the server waits for a person,
// each finished match replayed from its seed by the kernel; a game cut off comes back with its
// token, keeps its seat and plays on, also after the server was killed and started again; a
// game that stays away has its seat played by the computer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/RecordJson.h"
#include "server/match/RoomMatch.h"
#include "server/match/RoomSeed.h"
#include "server/match/VerifyLog.h"
#include "tests/headless/MatchMoves.h"
#include "tests/headless/PipedGame.h"
#include "tests/online/OnlinePerson.h"
#include "tests/online/Relay.h"
#include "tests/server/FinishedRooms.h"
#include "tests/server/ServerFixtures.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo::testsupport {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Table {
    std::vector<std::unique_ptr<Person>> people;
    std::string code;
    int players = 0;
};

// The record the server keeps of room `code` after its last turn (its journal's last turn
// line), or the record of a match that has not had a turn yet.
json ServerRecord(const fs::path& dataDir, const std::string& code, int players) {
    std::ifstream journal(dataDir / "rooms" / (code + ".journal"));
    json record = {
        {"pieces", json::array()}, {"turn", 0}, {"sixRun", 0}, {"winners", json::array()}};
    for (int p = 0; p < players; ++p) record["pieces"].push_back({-1, -1, -1, -1});
    std::string line;
    while (std::getline(journal, line)) {
        const json entry = json::parse(line, nullptr, false);
        if (entry.is_object() && entry.contains("record")) record = entry["record"];
    }
    return record;
}

// The record a game shows, in the server's terms.
json ShownRecord(const json& state, int players) {
    json pieces = json::array();
    for (int p = 0; p < players; ++p) pieces.push_back(json::array());
    for (const json& piece : state["pieces"])
        pieces[piece["player"].get<int>()].push_back(piece["index"]);
    return {{"pieces", pieces},
            {"turn", state["turn"]},
            {"sixRun", state["sixRun"]},
            {"winners", state["winners"]}};
}

json Comparable(const json& record) {
    return {{"pieces", record["pieces"]},
            {"turn", record["turn"]},
            {"sixRun", record["sixRun"]},
            {"winners", record["winners"]}};
}

// A room of `players` seats made by the first person in `mode` (and the computers' `level`
// picked on its card, when given), joined by the others and started.
Table OpenTable(int port, int players, const std::string& mode, int people,
                const char* level = nullptr) {
    Table table;
    table.players = players;
    for (int i = 0; i < people; ++i) table.people.push_back(std::make_unique<Person>(port));
    table.people[0]->Do("toggle mode " + mode);
    if (level != nullptr) table.people[0]->Do(std::string("toggle level ") + level);
    table.code = table.people[0]->Do("online create " + std::to_string(players))["online"]["code"];
    for (int i = 1; i < people; ++i) {
        std::string lower = table.code;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(table.people[i]->Do("online join " + lower)["online"]["seat"], i);
    }
    table.people[0]->Do("online start");
    return table;
}

// Plays every person's seat until every game shows the game-over screen: each game in turn
// taps what it offers or runs its frames. Whenever a game offers its own die, the server waits
// for that roll, so its record must be the server's as its journal has it. `between` runs
// after each command. The number of such checks.
template <class Between>
int PlayOut(Table& table, const fs::path& dataDir, Between between) {
    int checked = 0;
    for (long step = 0; step < 200'000; ++step) {
        bool anyLeft = false;
        for (auto& person : table.people) {
            if (person->Over()) continue;
            anyLeft = true;
            const std::optional<std::string> tap = person->Tap();
            if (tap == "tap die") {
                EXPECT_EQ(ShownRecord(person->State(), table.players),
                          Comparable(ServerRecord(dataDir, table.code, table.players)))
                    << "seat " << person->Seat() << " of room " << table.code;
                ++checked;
            }
            // Two frames: the tap lands in the first, the server's answer in the second.
            person->Do(tap ? *tap + "\nframes 2" : "frames 30");
            between();
        }
        if (!anyLeft) return checked;
    }
    ADD_FAILURE() << "room " << table.code << " never ended";
    return checked;
}

// Every game ends on the same game-over screen, the finished log is the one every game
// showed, and the kernel replays it from its seed to the record every game shows.
void ExpectFinished(const Table& table, const fs::path& dataDir) {
    // (A person who left shows nothing.)
    const protocol::RoomLog log = FinishedLog(dataDir, table.code);
    ASSERT_EQ(log.code, table.code);
    EXPECT_EQ(server::VerifyLog(log, ShippedRoutes()[table.players]), std::nullopt);
    const std::optional<server::RoomSeed> seed = server::RoomSeed::FromHex(log.seed);
    ASSERT_TRUE(seed.has_value());
    server::RoomMatch replay(ShippedRoutes()[table.players], *seed, table.players);
    ASSERT_EQ(replay.Replay(log.turns), std::nullopt);
    const json record = json::parse(rules::ToJson(replay.Record()));
    for (const auto& person : table.people) {
        if (person->Left()) continue;
        SCOPED_TRACE("seat " + std::to_string(person->Seat()));
        EXPECT_EQ(person->State()["screen"], "gameover");
        EXPECT_EQ(person->State()["rows"], table.people[0]->State()["rows"]);
        EXPECT_EQ(person->Online()["phase"], "over");
        json shown = ShownRecord(person->State(), table.players);
        json expected = Comparable(record);
        // The game-over screen completes the order with the player left.
        expected["winners"] = json(log.order);
        EXPECT_EQ(shown, expected);
        const std::string transcript = person->Transcript();
        EXPECT_NE(
            transcript.find("Online: the match is over; its dice came from the seed " + log.seed),
            std::string::npos);
        EXPECT_EQ(transcript.find("disagree"), std::string::npos);
    }
}

// ludo-server on a free port of 127.0.0.1 and a data folder of its own, its computer seats
// playing at once.
class OnlineGames : public ::testing::Test {
protected:
    void SetUp() override { StartServer(); }

    // Starts the server (again) on the same data folder, `more` added to its options.
    void StartServer(const std::vector<std::string>& more = {}) {
        server.reset();
        server = std::make_unique<ServerProcess>(TestServerArguments(dataDir, more));
        ASSERT_GT(server->Port(), 0) << server->Log();
    }

    // A room of three seats, two people and the computer, played out through `relay` with
    // `cut(commands so far)` after each command: every game loses its connection, comes back
    // on its seat with its token, the computer never plays it, and the match ends as the
    // server's.
    template <class Cut>
    void PlayOutThroughCuts(Relay& relay, Cut cut) {
        Table table = OpenTable(relay.Port(), 3, "bot", 2);
        ASSERT_EQ(table.people[0]->State()["screen"], "game");
        int commands = 0;
        PlayOut(table, dataDir, [&] { cut(++commands); });
        ExpectFinished(table, dataDir);
        for (const auto& person : table.people) {
            const std::string transcript = person->Transcript();
            EXPECT_NE(transcript.find("Online: the connection was lost"), std::string::npos);
            EXPECT_NE(transcript.find("Online: connected again"), std::string::npos);
            EXPECT_EQ(person->Online()["seats"][person->Seat()]["kind"], "person");
        }
        EXPECT_EQ(server->Count("away from"), 0) << server->Log();
    }

    TemporaryFolder folder;
    const fs::path dataDir = folder.Path() / "server";
    std::unique_ptr<ServerProcess> server;
};

// How many matches each kind of table plays: LUDO_ONLINE_MATCHES for more (scripts/soak plays
// 20).
int MatchesEach() {
    const char* more = std::getenv("LUDO_ONLINE_MATCHES");
    return more != nullptr && std::atoi(more) > 0 ? std::atoi(more) : 1;
}

// Whole matches of 2, 3 and 4 seats, of people only and of people with the computer on the
// seats left open, each seed the server's own: every game shows the record the server keeps
// at every turn of its, and the match the kernel replays.
TEST_F(OnlineGames, PlayWholeMatchesOfPeopleAndComputersAsTheServerHasThem) {
    struct Case {
        int players;
        const char* mode;
        int people;
        const char* level;  // picked on the card; null: never picked, normal
    };
    const Case cases[] = {{2, "local", 2, nullptr},
                          {3, "bot", 2, "hard"},
                          {4, "bot", 1, nullptr},
                          {4, "local", 4, nullptr},
                          {4, "bot", 3, "easy"}};
    for (const Case& c : cases)
        for (int match = 0; match < MatchesEach(); ++match) {
            SCOPED_TRACE(::testing::Message() << c.players << " seats, " << c.people << " people");
            Table table = OpenTable(server->Port(), c.players, c.mode, c.people, c.level);
            ASSERT_EQ(table.people[0]->State()["screen"], "game") << table.people[0]->Transcript();
            EXPECT_EQ(table.people[0]->Online()["level"], c.level != nullptr ? c.level : "normal");
            const json& seats = table.people[0]->Online()["seats"];
            for (int seat = 0; seat < c.players; ++seat)
                EXPECT_EQ(seats[seat]["kind"], seat < c.people ? "person" : "computer");
            EXPECT_GT(PlayOut(table, dataDir, [] {}), 0);
            ExpectFinished(table, dataDir);
        }
}

// A game whose connection is cut mid-match comes back with its token within the grace time:
// the seat stays a person's, the match goes on where it was, to the same end as the server's.
TEST_F(OnlineGames, AGameCutOffComesBackWithItsTokenAndKeepsItsSeat) {
    Relay relay(server->Port());
    ASSERT_GT(relay.Port(), 0);
    int cuts = 0;
    PlayOutThroughCuts(relay, [&](int commands) {
        // Every 400 commands, until three cuts.
        if (commands % 400 != 0 || cuts == 3) return;
        relay.Cut();
        ++cuts;
    });
    EXPECT_EQ(cuts, 3);
    EXPECT_GE(relay.Connections(), 2 + 2 * cuts) << "each game connected again after each cut";
}

// The server killed with SIGKILL mid-match and started again on the same folder: each game
// finds it again through the relay, takes its seat up with its token, and the match goes on to
// the end the server's journal and the kernel's replay have.
TEST_F(OnlineGames, AServerKilledMidMatchAndStartedAgainIsFoundAgainAndTheMatchGoesOn) {
    Relay relay(server->Port());
    ASSERT_GT(relay.Port(), 0);
    bool killed = false;
    PlayOutThroughCuts(relay, [&](int commands) {
        if (commands != 300) return;
        ASSERT_EQ(server->Stop(SIGKILL), 128 + SIGKILL);
        StartServer();
        EXPECT_FALSE(server->WaitFor("restored 1 rooms").empty()) << server->Log();
        relay.PointAt(server->Port());
        killed = true;
    });
    EXPECT_TRUE(killed) << "the match ended before the kill";
}

// A person whose game goes mid-match and stays away past the grace time: every other game is
// told, shows the seat as away, and the computer plays it to the end.
TEST_F(OnlineGames, AGameThatStaysAwayHasItsSeatPlayedByTheComputer) {
    StartServer({"--grace-seconds", "1"});
    Table table = OpenTable(server->Port(), 2, "local", 2);
    ASSERT_EQ(table.people[0]->State()["screen"], "game");

    int commands = 0;
    PlayOut(table, dataDir, [&] {
        if (++commands == 100) table.people[1]->Leave();
    });
    ASSERT_TRUE(table.people[1]->Left()) << "the match ended before the person left";
    ExpectFinished(table, dataDir);
    const Person& stayed = *table.people[0];
    EXPECT_EQ(stayed.Online()["seats"][1]["kind"], "away");
    EXPECT_NE(stayed.Transcript().find("Online: the computer plays"), std::string::npos)
        << stayed.Transcript();
    EXPECT_EQ(server->Count("away from"), 1) << server->Log();
}

// Refusals the server makes are noted and the script goes on; a roll the script would fix is
// the server's to draw.
TEST_F(OnlineGames, TheServersRefusalsAreNotesAndTheDiceItsOwn) {
    Person person(server->Port());
    person.Do("online join ABCDEF");
    person.Do("toggle mode local\nonline create 2\nonline start");
    EXPECT_EQ(person.State()["screen"], "selection");
    EXPECT_EQ(person.Online()["phase"], "waiting");
    Person other(server->Port());
    other.Do("toggle mode bot\nonline create 2\nonline start\nroll 3");
    ASSERT_EQ(other.State()["screen"], "game");
    const std::string transcript = person.Transcript() + other.Transcript();
    for (const char* line : {"Online: the server refused: no-room (no room has the code ABCDEF)",
                             "Online: the server refused: seats-open"})
        EXPECT_NE(transcript.find(line), std::string::npos) << line;
    other.Do("tap die\nframes 2");
    EXPECT_EQ(other.State()["dice"], 6) << "a full yard's six, not the script's 3";
}

}  // namespace
}  // namespace ludo::testsupport

namespace ludo::testsupport {
namespace {

// Runs the person's frames until `shown(state line)`: the server's message has come.
template <class Shown>
void FramesUntil(Person& person, Shown shown) {
    for (int i = 0; i < 2'000 && !shown(person.State()); ++i) person.Do("frames 1");
}

std::vector<std::string> KindsOf(const json& online) {
    std::vector<std::string> kinds;
    for (const json& seat : online["seats"]) kinds.push_back(seat["kind"]);
    return kinds;
}

// Play again after an online match: the game that asks shows the new room's waiting room with
// the other person asked; the other game's game-over screen asks; both yes start the next
// match on the same seats and colours, the computer's seat still the computer's, with the dice
// panel open on it. After that match one asks and the other declines: the one declining goes
// Home, the asker sees the seat declined and starts with the computer on it.
TEST_F(OnlineGames, PlayAgainAsksTheOthersAndTheNextMatchHasTheSameSeats) {
    Table table = OpenTable(server->Port(), 3, "bot", 2);
    ASSERT_EQ(table.people[0]->State()["screen"], "game");
    PlayOut(table, dataDir, [] {});
    ExpectFinished(table, dataDir);
    Person& ann = *table.people[0];
    Person& bob = *table.people[1];
    const json firstSeats = ann.Online()["seats"];

    ann.Do("online again\nframes 2");
    EXPECT_EQ(ann.State()["screen"], "room");
    const std::string code = ann.Online()["code"];
    EXPECT_NE(code, table.code);
    EXPECT_EQ(KindsOf(ann.Online()), (std::vector<std::string>{"person", "asked", "computer"}));
    const auto offered = [](const json& state) { return !state["online"]["offer"].is_null(); };
    FramesUntil(bob, offered);
    EXPECT_EQ(bob.State()["screen"], "gameover");
    EXPECT_EQ(bob.Online()["offer"]["code"], code);
    EXPECT_EQ(bob.Online()["rematchLine"], "Player 1 asks: Play again?");
    bob.Do("online again\nframes 2");
    for (Person* person : {&ann, &bob}) {
        FramesUntil(*person, [](const json& state) { return state["screen"] == "game"; });
        EXPECT_EQ(person->State()["screen"], "game");
        EXPECT_EQ(person->Online()["code"], code);
        EXPECT_EQ(person->Online()["phase"], "playing");
        EXPECT_EQ(KindsOf(person->Online()),
                  (std::vector<std::string>{"person", "person", "computer"}));
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(person->Online()["seats"][i]["color"], firstSeats[i]["color"]);
    }
    EXPECT_EQ(ann.Seat(), 0);
    EXPECT_EQ(bob.Seat(), 1);
    ann.Do("tap dice\nframes 1");
    EXPECT_NE(ann.State()["panels"].dump().find("\"dice\""), std::string::npos) << ann.State();
    ann.Do("key back\nframes 1");
    table.code = code;
    PlayOut(table, dataDir, [] {});
    ExpectFinished(table, dataDir);

    bob.Do("online again\nframes 2");
    const std::string third = bob.Online()["code"];
    FramesUntil(ann, offered);
    ASSERT_EQ(ann.Online()["offer"]["code"], third);
    ann.Do("online decline\nframes 2");
    EXPECT_EQ(ann.State()["screen"], "selection");
    EXPECT_EQ(ann.Online()["connection"], "offline");
    EXPECT_NE(ann.Transcript().find("Online: declined to play again in room " + third),
              std::string::npos);
    EXPECT_FALSE(server->WaitFor("declines seat 1").empty()) << server->Log();
    FramesUntil(bob,
                [](const json& state) { return state["online"]["seats"][0]["kind"] != "asked"; });
    EXPECT_EQ(KindsOf(bob.Online()), (std::vector<std::string>{"declined", "person", "computer"}));
    EXPECT_EQ(bob.Online()["roomLine"], "Start with the computer on the seats declined");
    bob.Do("online start\nframes 2");
    EXPECT_EQ(bob.State()["screen"], "game");
    EXPECT_EQ(KindsOf(bob.Online()), (std::vector<std::string>{"computer", "person", "computer"}));
}

}  // namespace
}  // namespace ludo::testsupport
