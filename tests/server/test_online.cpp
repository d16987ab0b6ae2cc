// ludo-server as a program, played through raw WebSocket clients on 127.0.0.1.

#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <signal.h>

#include <climits>
#include <filesystem>
#include <thread>

#include "core/GameWords.h"
#include "core/bots/DistinctMoves.h"
#include "server/match/RoomMatch.h"
#include "server/match/RoomSeed.h"
#include "server/match/VerifyLog.h"
#include "tests/server/FinishedRooms.h"
#include "tests/server/RawClient.h"
#include "tests/server/ServerFixtures.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo::testsupport {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A person at a room: the connection, the token from its hello, the seat it took.
struct Person {
    explicit Person(int port, const std::string& name = "Ann", int version = 1)
        : client(std::make_unique<RawClient>(port)) {
        client->SendJson({{"type", "hello"}, {"version", version}, {"name", name}});
        if (auto welcome = client->ReceiveType("welcome")) token = (*welcome)["token"];
    }
    // `level` null: the create message leaves it out.
    json Create(int players, const std::string& mode, double turnSeconds = 20.0,
                const char* level = nullptr) {
        json create = {
            {"type", "create"}, {"players", players}, {"mode", mode}, {"turnSeconds", turnSeconds}};
        if (level != nullptr) create["level"] = level;
        client->SendJson(create);
        return Room();
    }
    json Join(const std::string& code) {
        client->SendJson({{"type", "join"}, {"code", code}});
        return Room();
    }
    json Room() {
        auto room = client->ReceiveType("room");
        if (!room) return json();
        seat = (*room)["seat"];
        code = (*room)["code"];
        return *room;
    }
    // The code of the next error.
    std::string Error() {
        auto error = client->ReceiveType("error");
        return error ? (*error)["code"].get<std::string>() : "none";
    }

    std::unique_ptr<RawClient> client;
    std::string token;
    std::string code;
    int seat = -1;
};

// Plays `person`'s seat: a roll on each turn of its, then the last piece the roll offers.
// Ends at the match's end, or at the first turn after `stopAfterRolls` rolls, or when nothing
// comes; every message seen, in order.
std::vector<json> PlaySeat(Person& person, int stopAfterRolls = INT_MAX) {
    std::vector<json> seen;
    int rolls = 0;
    while (auto message = person.client->Receive()) {
        seen.push_back(*message);
        const json& m = *message;
        const std::string type = m["type"];
        if (type == "over") break;
        if (type == "rolled") ++rolls;
        json awaited;  // what this seat is asked for
        if (type == "turn") {
            if (rolls >= stopAfterRolls) break;
            if (m["player"] == person.seat && !m["seconds"].is_null())
                awaited = {{"awaits", "roll"}};
        } else if (type == "rolled" && m["player"] == person.seat && !m["seconds"].is_null()) {
            awaited = {{"awaits", "move"}, {"movable", m["movable"]}};
        } else if (type == "state" && !m["turn"].is_null() && m["turn"]["player"] == person.seat &&
                   !m["turn"]["seconds"].is_null()) {
            awaited = m["turn"];
        }
        if (awaited.is_null()) continue;
        if (awaited["awaits"] == "roll")
            person.client->SendJson({{"type", "roll"}});
        else
            person.client->SendJson({{"type", "move"}, {"piece", awaited["movable"].back()}});
    }
    return seen;
}

// The turns as the events showed them: each roll with the piece it moved, or none.
std::vector<protocol::LoggedTurn> TurnsSeen(const std::vector<json>& seen) {
    std::vector<protocol::LoggedTurn> turns;
    for (const json& m : seen) {
        if (m["type"] == "rolled") turns.push_back({m["player"], m["value"], -1});
        if (m["type"] == "moved") turns.back().piece = m["piece"];
    }
    return turns;
}

std::string Sha256OfHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(bytes.data(), bytes.size(), digest);
    std::string text;
    char digit[3];
    for (const unsigned char byte : digest) {
        std::snprintf(digit, sizeof digit, "%02x", byte);
        text += digit;
    }
    return text;
}

struct Ran {
    int status = -1;
    std::string output;
};

// A command's exit status and what it printed, standard error too.
Ran RunCommand(const std::string& command) {
    Ran run;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// ludo-sim --verify FILE.
Ran VerifyWithSim(const fs::path& file) {
    return RunCommand(std::string(LUDO_SIM) + " --data " + SHIPPED_DATA.string() + " --verify " +
                      file.string());
}

std::vector<std::string> ServerArguments(const TemporaryFolder& folder,
                                         std::vector<std::string> more = {}) {
    return TestServerArguments(folder.Path() / "server", more);
}

// Checks a finished room: everyone saw the same end, the seed is the one announced, and the
// server's log of it is what the events showed and what the kernel replays.
void ExpectFinished(const fs::path& dataDir, const json& room,
                    const std::vector<std::vector<json>>& seen) {
    const std::string code = room["code"];
    const protocol::RoomLog log = FinishedLog(dataDir, code);
    ASSERT_EQ(log.code, code);
    for (const auto& messages : seen) {
        ASSERT_FALSE(messages.empty());
        const json& over = messages.back();
        ASSERT_EQ(over["type"], "over") << code;
        EXPECT_EQ(over["order"], json(log.order));
        EXPECT_EQ(over["seed"], log.seed);
    }
    EXPECT_EQ(Sha256OfHex(log.seed), room["seedHash"]);
    EXPECT_EQ(server::VerifyLog(log, ShippedRoutes()[room["players"].get<int>()]), std::nullopt);
    EXPECT_EQ(TurnsSeen(seen.front()), log.turns);

    // The program anyone can check a log with agrees, and names a roll changed in it.
    const fs::path file = FinishedFile(dataDir, code);
    const Ran verified = VerifyWithSim(file);
    EXPECT_EQ(verified.status, 0) << verified.output;
    EXPECT_EQ(verified.output.rfind(
                  "room " + code + ": " + std::to_string(log.turns.size()) + " rolls of ", 0),
              0u)
        << verified.output;
    json changed = json::parse(TemporaryFolder::Read(file));
    const std::size_t roll = log.turns.size() / 2;
    const int value = changed["turns"][roll][1].get<int>() % 6 + 1;
    changed["turns"][roll][1] = value;
    const fs::path changedFile = fs::path(file).replace_extension(".changed.json");
    std::FILE* out = std::fopen(changedFile.c_str(), "w");
    std::fputs(changed.dump().c_str(), out);
    std::fclose(out);
    const Ran refused = VerifyWithSim(changedFile);
    EXPECT_EQ(refused.status, 3) << refused.output;
    EXPECT_NE(refused.output.find("does not replay: roll " + std::to_string(roll + 1) +
                                  " (player " + std::to_string(log.turns[roll].player) +
                                  "'s): the log says " + std::to_string(value)),
              std::string::npos)
        << refused.output;
}

// The seats after the people's are the computer's: each of their choices is the one the
// computer player of `level` makes, its source started from the turn's number as the room
// starts it; and at least one is not the game's one rule, so the level is what chose.
void ExpectComputerSeatsPlayedAt(const std::string& level, const protocol::RoomLog& log,
                                 int people) {
    const auto read = LEVEL_WORDS.ValueOf(level);
    ASSERT_TRUE(read) << level;
    server::RoomMatch match(ShippedRoutes()[log.players], *server::RoomSeed::FromHex(log.seed),
                            log.players, *read);
    int decisions = 0;
    int otherThanTheRule = 0;
    for (const protocol::LoggedTurn& turn : log.turns) {
        const server::RoomMatch::Rolled rolled = match.Roll();
        if (rolled.movable.Empty()) continue;
        if (turn.player >= people && !bots::OneMove(match.Record(), turn.player, rolled.movable)) {
            ++decisions;
            otherThanTheRule += match.BotPiece() != turn.piece;
            EXPECT_EQ(match.ComputerPiece(), turn.piece) << "player " << turn.player;
        }
        match.Move(turn.piece);
    }
    EXPECT_GT(decisions, 0);
    if (level != "normal") {
        EXPECT_GT(otherThanTheRule, 0) << level;
    }
}

// Rooms of people only and of people and computers, the computers of the level the creator
// picked (Normal when the create message names none).
TEST(OnlineMatches, TwoThreeAndFourSeatsOfPeopleAndComputersArePlayedToTheirEnd) {
    TemporaryFolder folder;
    ServerProcess server(ServerArguments(folder));
    ASSERT_GT(server.Port(), 0) << server.Log();
    struct Case {
        int players;
        const char* mode;
        int people;
        const char* level;  // null: not in the create message
    };
    const Case cases[] = {{2, "local", 2, nullptr},
                          {3, "bot", 2, "easy"},
                          {4, "bot", 1, "hard"},
                          {2, "bot", 1, nullptr},
                          {4, "local", 4, nullptr}};
    std::vector<std::vector<std::unique_ptr<Person>>> tables;
    std::vector<json> rooms;
    for (const Case& c : cases) {
        auto& people = tables.emplace_back();
        for (int i = 0; i < c.people; ++i)
            people.push_back(std::make_unique<Person>(server.Port(),
                                                      std::string("P").append(std::to_string(i))));
        rooms.push_back(people[0]->Create(c.players, c.mode, 20.0, c.level));
        ASSERT_EQ(rooms.back()["seats"].size(), static_cast<std::size_t>(c.players));
        EXPECT_EQ(rooms.back()["level"], c.level != nullptr ? c.level : "normal");
        for (int i = 1; i < c.people; ++i) EXPECT_EQ(people[i]->Join(people[0]->code)["seat"], i);
        people[0]->client->SendJson({{"type", "start"}});
    }
    std::vector<std::vector<std::vector<json>>> seen(tables.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        seen[t].resize(tables[t].size());
        for (std::size_t p = 0; p < tables[t].size(); ++p)
            threads.emplace_back([&, t, p] { seen[t][p] = PlaySeat(*tables[t][p]); });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(rooms[t]["code"].get<std::string>());
        ExpectFinished(folder.Path() / "server", rooms[t], seen[t]);
        if (std::string(cases[t].mode) == "bot")
            ExpectComputerSeatsPlayedAt(rooms[t]["level"],
                                        FinishedLog(folder.Path() / "server", rooms[t]["code"]),
                                        cases[t].people);
        EXPECT_EQ(server.Count("room " + rooms[t]["code"].get<std::string>() + ": over after"), 1);
    }
}

TEST(OnlineMatches, EveryErrorIsAnsweredAndLoggedOnce) {
    TemporaryFolder folder;
    ServerProcess server(ServerArguments(folder, {"--rooms-per-address", "2"}));
    ASSERT_GT(server.Port(), 0) << server.Log();

    RawClient fresh(server.Port());
    ASSERT_TRUE(fresh.Open());
    struct Case {
        std::string text;
        std::string code;
    };
    // Before and around the hello, and messages of the wrong form.
    const Case early[] = {
        {R"({"type":"roll"})", "hello-first"},
        {"{", "malformed"},
        {"[1,2]", "malformed"},
        {R"({"type":5})", "malformed"},
        {R"({"type":"dance"})", "unknown-type"},
        {R"({"type":"rematch","accept":"yes"})", "bad-member"},
        {R"({"type":"hello","version":1,"shoe":1})", "bad-member"},
        {R"({"type":"hello"})", "bad-member"},
        {R"({"type":"hello","version":1,"token":"xyz"})", "bad-member"},
        {R"({"type":"hello","version":1,"token":"00000000000000000000000000000000"})",
         "token-unknown"},
    };
    for (const Case& c : early) {
        const std::size_t from = server.Lines();
        fresh.SendText(c.text);
        const auto answer = fresh.Receive();
        ASSERT_TRUE(answer) << c.text;
        EXPECT_EQ((*answer)["code"], c.code) << c.text;
        EXPECT_FALSE(server.WaitFor(": " + c.code + " (", from).empty()) << c.text;
        EXPECT_EQ(server.Count(": " + c.code + " (", from), 1) << c.text;
    }

    Person ann(server.Port(), "Ann");
    Person bob(server.Port(), "Bob");
    ann.client->SendText(R"({"type":"hello","version":1})");
    EXPECT_EQ(ann.Error(), "hello-twice");
    bob.client->SendJson({{"type", "roll"}});
    EXPECT_EQ(bob.Error(), "not-in-room");
    bob.client->SendJson({{"type", "join"}, {"code", "ZZZZZZ"}});
    EXPECT_EQ(bob.Error(), "no-room");
    const Case forms[] = {
        {R"({"type":"create","players":5})", "bad-member"},
        {R"({"type":"create","players":2,"mode":"online"})", "bad-member"},
        {R"({"type":"create","players":2,"turnSeconds":0})", "bad-member"},
        {R"({"type":"create","players":2,"level":"master"})", "bad-member"},
        {R"({"type":"move","piece":4})", "bad-member"},
        {R"({"type":"start","now":true})", "bad-member"},
    };
    Person eve(server.Port(), "Eve");  // each connection may be refused only a few at a time
    for (const Case& c : forms) {
        eve.client->SendText(c.text);
        EXPECT_EQ(eve.Error(), c.code) << c.text;
    }
    eve.client->SendBinary(R"({"type":"roll"})");
    EXPECT_EQ(eve.Error(), "malformed");

    ann.Create(2, "local");
    ann.client->SendJson({{"type", "create"}, {"players", 2}});
    EXPECT_EQ(ann.Error(), "in-room");
    ann.client->SendJson({{"type", "start"}});
    EXPECT_EQ(ann.Error(), "seats-open");
    ann.client->SendJson({{"type", "roll"}});
    EXPECT_EQ(ann.Error(), "not-started");
    bob.Join(ann.code);
    bob.client->SendJson({{"type", "start"}});
    EXPECT_EQ(bob.Error(), "not-creator");
    Person cy(server.Port(), "Cy");
    cy.client->SendJson({{"type", "join"}, {"code", ann.code}});
    EXPECT_EQ(cy.Error(), "room-full");
    ann.client->SendJson({{"type", "start"}});
    ASSERT_TRUE(ann.client->ReceiveType("turn"));
    cy.client->SendJson({{"type", "join"}, {"code", ann.code}});
    EXPECT_EQ(cy.Error(), "started");
    bob.client->SendJson({{"type", "roll"}});
    EXPECT_EQ(bob.Error(), "not-your-turn");
    ann.client->SendJson({{"type", "move"}, {"piece", 0}});
    EXPECT_EQ(ann.Error(), "roll-first");
    ann.client->SendJson({{"type", "roll"}});
    ann.client->SendJson({{"type", "roll"}});
    EXPECT_EQ(ann.Error(), "move-first");

    // Rooms from one address: two at once here.
    Person dee(server.Port(), "Dee");
    dee.Create(3, "bot");
    cy.client->SendJson({{"type", "create"}, {"players", 2}});
    EXPECT_EQ(cy.Error(), "too-many-rooms");

    // A version this server does not speak is refused and the connection closed.
    RawClient old(server.Port());
    old.SendText(R"({"type":"hello","version":3})");
    const auto refused = old.Receive();
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["code"], "version");
    EXPECT_TRUE(old.ClosedByServer());
    EXPECT_EQ(old.CloseCode(), 1008);

    // Ann's token back on another connection takes her seat up; the old one is told and closed.
    RawClient retaken(server.Port());
    retaken.SendJson({{"type", "hello"}, {"version", 1}, {"token", ann.token}});
    ASSERT_TRUE(retaken.ReceiveType("welcome"));
    const auto state = retaken.ReceiveType("state");
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["seat"], 0);
    EXPECT_EQ((*state)["turn"]["awaits"], "move");
    EXPECT_EQ(ann.Error(), "replaced");
    EXPECT_TRUE(ann.client->ClosedByServer());
}

TEST(OnlineMatches, FloodsAndOversizedMessagesAreCutOffWithoutHarmToOtherRooms) {
    TemporaryFolder folder;
    ServerProcess server(ServerArguments(folder));
    ASSERT_GT(server.Port(), 0) << server.Log();
    Person player(server.Port());
    const json room = player.Create(4, "bot");
    player.client->SendJson({{"type", "start"}});
    std::vector<json> seen;
    std::thread match([&] { seen = PlaySeat(player); });

    RawClient flooder(server.Port());
    for (int i = 0; i < 40; ++i) flooder.SendText("not json");
    int malformed = 0;
    std::string last;
    while (auto answer = flooder.Receive()) {
        last = (*answer)["code"];
        malformed += last == "malformed" ? 1 : 0;
    }
    EXPECT_EQ(last, "flood");
    // The burst, and at most a message or two more as the allowance refills meanwhile.
    EXPECT_GE(malformed, 10);
    EXPECT_LE(malformed, 12);
    EXPECT_EQ(flooder.CloseCode(), 1008);

    RawClient large(server.Port());
    large.SendText(R"({"type":"hello","version":1,"name":")" + std::string(5000, 'x') + "\"}");
    EXPECT_TRUE(large.ClosedByServer());
    EXPECT_EQ(large.CloseCode(), 1009);
    EXPECT_FALSE(server.WaitFor("closed: a message over 4096 bytes").empty());

    match.join();
    ExpectFinished(folder.Path() / "server", room, {seen});
    EXPECT_EQ(server.Count(": flood ("), 1);
}

TEST(OnlineMatches,
     APersonCutOffComesBackWithinTheGraceTimeAndOneWhoStaysAwayIsPlayedByTheComputer) {
    TemporaryFolder folder;
    ServerProcess server(ServerArguments(folder, {"--grace-seconds", "2"}));
    ASSERT_GT(server.Port(), 0) << server.Log();
    Person ann(server.Port(), "Ann");
    Person bob(server.Port(), "Bob");
    const json room = ann.Create(2, "local");
    bob.Join(ann.code);
    ann.client->SendJson({{"type", "start"}});
    ASSERT_TRUE(bob.client->ReceiveType("turn"));

    // Bob's connection drops and comes back with his token: his seat and the match as it stands.
    bob.client->Close();
    ASSERT_TRUE(ann.client->ReceiveType("seats"));
    bob.client = std::make_unique<RawClient>(server.Port());
    bob.client->SendJson({{"type", "hello"}, {"version", 1}, {"token", bob.token}});
    ASSERT_TRUE(bob.client->ReceiveType("welcome"));
    const auto state = bob.client->ReceiveType("state");
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["seat"], 1);
    EXPECT_EQ((*state)["code"], ann.code);
    EXPECT_EQ((*state)["record"]["turn"], 0);
    EXPECT_EQ((*state)["turn"]["awaits"], "roll");
    EXPECT_EQ((*state)["seats"][1]["connected"], true);

    // Now he goes for good: after the grace time the computer plays his seat to the end.
    ann.client->SendJson({{"type", "roll"}});
    bob.client->Close();
    std::vector<json> seen = ann.client->Skipped();
    const std::vector<json> played = PlaySeat(ann);
    seen.insert(seen.end(), played.begin(), played.end());
    const auto away =
        std::find_if(seen.begin(), seen.end(), [](const json& m) { return m["type"] == "away"; });
    ASSERT_NE(away, seen.end());
    EXPECT_EQ(*away, (json{{"type", "away"}, {"seat", 1}, {"reason", "disconnected"}}));
    EXPECT_EQ(server.Count("Bob away from seat 2 (disconnected)"), 1);
    ExpectFinished(folder.Path() / "server", room, {seen});

    RawClient late(server.Port());
    late.SendJson({{"type", "hello"}, {"version", 1}, {"token", bob.token}});
    const auto refused = late.Receive();
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["code"], "token-unknown");
}

TEST(OnlineMatches, AServerKilledMidMatchAndStartedAgainTakesEveryRoomUpAndTokensStillWork) {
    TemporaryFolder folder;
    auto server = std::make_unique<ServerProcess>(ServerArguments(folder));
    ASSERT_GT(server->Port(), 0) << server->Log();
    Person ann(server->Port(), "Ann");
    Person bob(server->Port(), "Bob");
    const json playing = ann.Create(2, "local");
    bob.Join(ann.code);
    ann.client->SendJson({{"type", "start"}});
    Person cy(server->Port(), "Cy");
    const json waiting = cy.Create(3, "bot");

    // Both play 40 rolls and stop at the next turn; the server is killed there.
    std::vector<json> annSeen, bobSeen;
    std::thread first([&] { annSeen = PlaySeat(ann, 40); });
    bobSeen = PlaySeat(bob, 40);
    first.join();
    ASSERT_EQ(annSeen.back()["type"], "turn");
    EXPECT_EQ(server->Stop(SIGKILL), 128 + SIGKILL);

    // A journal damaged meanwhile is set aside with one line; the others are taken up.
    const fs::path damaged = folder.Path() / "server" / "rooms" / "ZZZZZZ.journal";
    std::FILE* out = std::fopen(damaged.c_str(), "w");
    std::fputs("{\"version\":1}\n", out);
    std::fclose(out);
    server = std::make_unique<ServerProcess>(ServerArguments(folder));
    ASSERT_GT(server->Port(), 0) << server->Log();
    EXPECT_FALSE(server->WaitFor("restored 2 rooms").empty()) << server->Log();
    EXPECT_EQ(server->Count("ZZZZZZ.journal cannot be taken up (line 1: missing member 'code'); set aside as"),
              1)
        << server->Log();
    EXPECT_TRUE(fs::exists(fs::path(damaged) += ".bad"));
    for (Person* person : {&ann, &bob, &cy}) {
        person->client = std::make_unique<RawClient>(server->Port());
        person->client->SendJson({{"type", "hello"}, {"version", 1}, {"token", person->token}});
        ASSERT_TRUE(person->client->ReceiveType("welcome"));
    }
    const auto state = ann.client->ReceiveType("state");
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["turn"]["player"], annSeen.back()["player"]);
    EXPECT_EQ((*state)["turn"]["awaits"], "roll");
    ann.client->Skipped().clear();
    ann.client->Skipped().push_back(*state);

    // The waiting room starts now, the other plays on; both end as the kernel replays them.
    const auto cyState = cy.client->ReceiveType("state");
    ASSERT_TRUE(cyState);
    EXPECT_EQ((*cyState)["phase"], "waiting");
    cy.client->SendJson({{"type", "start"}});
    std::vector<json> annAfter, bobAfter, cyAfter;
    std::thread a([&] {
        ann.client->SendJson({{"type", "roll"}});  // no-op unless it is her turn
        annAfter = PlaySeat(ann);
    });
    std::thread b([&] { bobAfter = PlaySeat(bob); });
    cyAfter = PlaySeat(cy);
    a.join();
    b.join();
    (void)bobAfter;
    // What Ann saw before and after the kill is the whole log.
    std::vector<json> annAll = annSeen;
    annAll.insert(annAll.end(), annAfter.begin(), annAfter.end());
    ExpectFinished(folder.Path() / "server", playing, {annAll, bobAfter});
    ExpectFinished(folder.Path() / "server", waiting, {cyAfter});
}

// The load test's short run: rooms of four bots played to their end, then rooms stopped
// mid-match, the server killed and started again, and every room resumed with its tokens.
TEST(OnlineMatches, TheLoadTestsBotsPlayWholeMatchesAndResumeAfterAKill) {
    TemporaryFolder folder;
    auto server = std::make_unique<ServerProcess>(ServerArguments(folder));
    ASSERT_GT(server->Port(), 0) << server->Log();
    const std::string loadtest = std::string(LUDO_LOADTEST) + " --seconds 60 --port ";
    Ran played = RunCommand(loadtest + std::to_string(server->Port()) + " --rooms 6 --workers 2");
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("rooms 6 (24 connections): 6 finished, 0 stopped, 0 bots failed"),
              std::string::npos)
        << played.output;

    const std::string tokens = (folder.Path() / "tokens.json").string();
    Ran stopped = RunCommand(loadtest + std::to_string(server->Port()) +
                             " --rooms 4 --stop-after-rolls 25 --tokens " + tokens);
    EXPECT_NE(stopped.output.find("0 finished, 4 stopped"), std::string::npos) << stopped.output;
    server->Stop(SIGKILL);
    server = std::make_unique<ServerProcess>(ServerArguments(folder));
    EXPECT_FALSE(server->WaitFor("restored 4 rooms").empty()) << server->Log();
    Ran resumed =
        RunCommand(loadtest + std::to_string(server->Port()) + " --resume --tokens " + tokens);
    EXPECT_EQ(resumed.status, 0) << resumed.output;
    EXPECT_NE(resumed.output.find("4 finished"), std::string::npos) << resumed.output;
}

}  // namespace
}  // namespace ludo::testsupport

namespace ludo::testsupport {
namespace {

// Each person reads on until their match is over, all at once: a connection that reads none
// of a whole match's events is cut off.
bool AllSeeTheEnd(std::initializer_list<Person*> people) {
    std::vector<std::thread> readers;
    std::vector<char> saw(people.size(), 0);
    std::size_t i = 0;
    for (Person* person : people)
        readers.emplace_back([person, seen = &saw[i++]] {
            *seen = person->client->ReceiveType("over").has_value();
        });
    for (std::thread& reader : readers) reader.join();
    return std::all_of(saw.begin(), saw.end(), [](char seen) { return seen != 0; });
}

// The kinds of a seats list, in order.
std::vector<std::string> KindsOf(const json& seats) {
    std::vector<std::string> kinds;
    for (const json& seat : seats) kinds.push_back(seat["kind"]);
    return kinds;
}

// Play again: the first yes makes a room with the same seats and colours, computers staying
// computers; every other person is asked, and the match starts once all said yes, or when the
// creator starts it with the computer on the seats declined. An older client is asked nothing.
TEST(OnlineMatches, PlayAgainMakesARoomWithTheSameSeatsAndAsksEveryOtherPerson) {
    TemporaryFolder folder;
    // The computer's pause keeps a match's events to a turn's worth at a time.
    ServerProcess server(ServerArguments(folder, {"--computer-seconds", "0.001"}));
    ASSERT_GT(server.Port(), 0) << server.Log();
    // Nobody rolls: the timer plays the people's turns, then the computer their seats.
    Person ann(server.Port(), "Ann", 2);
    Person bob(server.Port(), "Bob", 2);
    const json first = ann.Create(3, "bot", 0.1);
    bob.Join(ann.code);
    ann.client->SendJson({{"type", "start"}});
    ASSERT_TRUE(ann.client->ReceiveType("started"));
    bob.client->SendJson({{"type", "rematch"}});
    EXPECT_EQ(bob.Error(), "not-over");
    ASSERT_TRUE(AllSeeTheEnd({&ann, &bob})) << server.Log();

    // Both say yes: the match starts by itself on the same seats.
    ann.client->SendJson({{"type", "rematch"}});
    const json again = ann.Room();
    ASSERT_FALSE(again.is_null());
    EXPECT_NE(again["code"], first["code"]);
    EXPECT_EQ(again["phase"], "waiting");
    EXPECT_EQ(again["seat"], 0);
    EXPECT_EQ(KindsOf(again["seats"]), (std::vector<std::string>{"person", "asked", "computer"}));
    EXPECT_TRUE(fs::exists(folder.Path() / "server" / "rooms" /
                           (again["code"].get<std::string>() + ".journal")));
    const auto offer = bob.client->ReceiveType("rematch");
    ASSERT_TRUE(offer);
    EXPECT_EQ((*offer)["code"], again["code"]);
    EXPECT_EQ((*offer)["from"], 0);
    bob.client->SendJson({{"type", "rematch"}, {"accept", true}});
    EXPECT_EQ(bob.Room()["seat"], 1);
    const auto started = bob.client->ReceiveType("started");
    ASSERT_TRUE(started);
    const std::vector<std::string> names = {"Ann", "Bob", "Computer"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*started)["seats"][i]["color"], first["seats"][i]["color"]);
        EXPECT_EQ((*started)["seats"][i]["name"], names[i]);
    }
    EXPECT_EQ(KindsOf((*started)["seats"]),
              (std::vector<std::string>{"person", "person", "computer"}));
    ASSERT_TRUE(AllSeeTheEnd({&ann, &bob})) << server.Log();

    // Bob asks, Ann declines: Bob, the creator now, starts with the computer on her seat.
    bob.client->SendJson({{"type", "rematch"}});
    const json third = bob.Room();
    ASSERT_FALSE(third.is_null());
    ASSERT_TRUE(ann.client->ReceiveType("rematch"));
    ann.client->SendJson({{"type", "rematch"}, {"accept", false}});
    const auto declined = bob.client->ReceiveType("seats");
    ASSERT_TRUE(declined);
    EXPECT_EQ(KindsOf((*declined)["seats"]),
              (std::vector<std::string>{"declined", "person", "computer"}));
    bob.client->SendJson({{"type", "start"}});
    const auto alone = bob.client->ReceiveType("started");
    ASSERT_TRUE(alone);
    EXPECT_EQ(KindsOf((*alone)["seats"]),
              (std::vector<std::string>{"computer", "person", "computer"}));
    // Her token holds no seat of it.
    RawClient back(server.Port());
    back.SendJson({{"type", "hello"}, {"version", 2}, {"token", ann.token}});
    const auto unknown = back.ReceiveType("error");
    ASSERT_TRUE(unknown);
    EXPECT_EQ((*unknown)["code"], "token-unknown");

    // A client of version 1 has no Play again; its welcome says the version it speaks.
    Person old(server.Port(), "Cy", 1);
    old.client->SendJson({{"type", "rematch"}});
    EXPECT_EQ(old.Error(), "unknown-type");
}

}  // namespace
}  // namespace ludo::testsupport
