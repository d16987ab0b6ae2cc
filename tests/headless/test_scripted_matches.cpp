#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/headless/MatchMoves.h"
#include "tests/headless/PipedGame.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using nlohmann::json;
using rules::FINISH;
using ::testing::HasSubstr;
using testsupport::DieOfTurnClickable;
using testsupport::PieceToTap;
using testsupport::PipedGame;
using testsupport::RollFor;
using testsupport::SHIPPED_DATA;

constexpr int MOST_COMMANDS = 40000;

bool Offers(const json& state, const std::string& control) {
    for (const json& button : state["buttons"])
        if (button["name"] == control) return true;
    return false;
}

std::vector<std::string> Arguments(int seed) {
    return {"--seed", std::to_string(seed), "--data", SHIPPED_DATA.string()};
}

// Plays until the game-over screen: a person taps the die and a piece whenever they are
// offered to them (everyone, or only player 0); `rolls` also fixes every roll of a person
// with the dice's hook. The last state.
json PlayToGameOver(PipedGame& game, json state, bool rolls, bool everyoneAPerson,
                    bool finishWhenOffered = false) {
    for (int i = 0; i < MOST_COMMANDS && state.is_object(); ++i) {
        if (state["screen"] == "gameover") return state;
        if (finishWhenOffered && Offers(state, "finish")) {
            game.Send("tap finish");
            state = game.Send("frames 1");
            continue;
        }
        const int turn = state["turn"];
        const bool person = everyoneAPerson || turn == 0;
        if (person && DieOfTurnClickable(state)) {
            if (rolls) game.Send("roll " + std::to_string(RollFor(state, turn)));
            game.Send("tap die");
            state = game.Send("frames 1");  // the frame that takes the tap
        } else if (const auto piece = PieceToTap(state, turn); person && piece) {
            game.Send(*piece);
            state = game.Send("frames 1");
        } else {
            // A bot's turn takes seconds; a person's offer comes within a tenth of one.
            state = game.Send(person ? "frames 6" : "frames 30");
        }
    }
    ADD_FAILURE() << "no game over after " << MOST_COMMANDS << " commands";
    return state;
}

// The commands of the session without its state lines, the frames between two commands
// counted together: the same match, quietly, as a script test that must reach the game-over
// screen. Written to $LUDO_RECORDINGS/<name>.ludo when that is set: that is how the matches of
// docs/scripts are recorded again after the dice's numbers change
// (LUDO_RECORDINGS=docs/scripts build/release/tests/ludo_headless_tests
//  --gtest_filter='ScriptedMatches*', then docs/make-screenshots).
void KeepTheRecording(const PipedGame& game, const std::string& name, const std::string& what,
                      int seed) {
    const char* folder = std::getenv("LUDO_RECORDINGS");
    if (!folder) return;
    std::istringstream sent(game.Sent());
    std::ofstream out(std::filesystem::path(folder) / (name + ".ludo"));
    out << "# " << what << ", recorded by the scripted-match test\n"
        << "#args --seed " << seed << "\n#> GAME OVER\n";
    long frames = 0;
    for (std::string line; std::getline(sent, line);) {
        if (line == "state") continue;
        if (line.starts_with("frames ")) {
            frames += std::stol(line.substr(7));
            continue;
        }
        if (frames > 0) out << "frames " << frames << '\n';
        frames = 0;
        out << line << '\n';
    }
    if (frames > 0) out << "frames " << frames << '\n';
}

// The session run again from its recording, as a script: the transcript must be the same.
void ExpectTheRecordingReplays(const PipedGame& game, const std::string& name,
                               const std::string& what, int seed) {
    KeepTheRecording(game, name, what, seed);
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() /
        ("ludo-" + name + "-" + std::to_string(getpid()) + ".ludo");
    std::ofstream(script) << game.Sent();
    std::vector<std::string> arguments = Arguments(seed);
    arguments.insert(arguments.end(), {"--script", script.string()});
    PipedGame replay(arguments);
    EXPECT_EQ(replay.Finish(), 0);
    EXPECT_EQ(replay.Transcript(), game.Transcript())
        << "the same seed and script, another transcript";
    std::filesystem::remove(script);
}

// A four-player bot match started by the script: its first state.
json StartBotMatchOfFour(PipedGame& game) {
    game.Send("toggle mode bot");
    game.Send("toggle count 4");
    game.Send("tap play");
    return game.Send("frames 1");
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(ScriptedMatches, ALocalTwoPlayerMatchPlaysToItsGameOverScreenByRollsAndTaps) {
    PipedGame game(Arguments(11));
    ASSERT_TRUE(game.Running());
    game.Send("tap play");
    json state = game.Send("frames 1");
    ASSERT_EQ(state["screen"], "game");
    EXPECT_EQ(state["players"], 2);
    state = PlayToGameOver(game, state, true, true);
    ASSERT_EQ(state["screen"], "gameover");

    // One player finished; the screen adds the other as last.
    const std::string& log = game.Transcript();
    EXPECT_EQ(Count(log, "WINNER ADDED TO THE LIST =>"), 1);
    EXPECT_EQ(Count(log, "\nGAME OVER\n"), 1);
    const int first = state["winners"][0];
    const int last = state["winners"][1];
    EXPECT_EQ(first + last, 1);
    EXPECT_THAT(log, HasSubstr("last winner added = " + std::to_string(last)));
    EXPECT_THAT(log, HasSubstr("winnerString = " + std::to_string(first) + std::to_string(last)));
    EXPECT_EQ(state["rows"],
              json({"Player " + std::to_string(first + 1), "Player " + std::to_string(last + 1)}));
    // Player 1 of two sits at seat 3.
    json badges = {nullptr, nullptr, nullptr, nullptr};
    badges[first == 0 ? 0 : 2] = 1;
    EXPECT_EQ(state["badges"], badges);
    for (const json& piece : state["pieces"])
        if (piece["player"] == first) {
            EXPECT_EQ(piece["index"], FINISH);
        }
    EXPECT_EQ(state["buttons"], json::parse(R"([{"name":"again","x":270,"y":702},
                                                {"name":"home","x":270,"y":788}])"));

    EXPECT_EQ(game.Finish(), 0);
    ExpectTheRecordingReplays(game, "local-match",
                              "A local two-player match from Play to its game-over screen", 11);
}

TEST(ScriptedMatches, ABotMatchOfFourPlaysToItsGameOverScreenWithTheScriptPlayingPlayerZero) {
    PipedGame game(Arguments(3));
    ASSERT_TRUE(game.Running());
    json state = StartBotMatchOfFour(game);
    ASSERT_EQ(state["screen"], "game");
    ASSERT_EQ(state["mode"], "bot");
    state = PlayToGameOver(game, state, false, false);
    ASSERT_EQ(state["screen"], "gameover");

    const std::string& log = game.Transcript();
    EXPECT_EQ(Count(log, "WINNER ADDED TO THE LIST =>"), 3);
    EXPECT_EQ(Count(log, "\nGAME OVER\n"), 1);
    ASSERT_EQ(state["winners"].size(), 4u);
    std::string order;
    for (const json& winner : state["winners"]) order += std::to_string(int(winner));
    EXPECT_THAT(log, HasSubstr("winnerString = " + order));
    ASSERT_EQ(state["rows"].size(), 4u);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(state["rows"][row], "Player " + std::to_string(int(state["winners"][row]) + 1));
    // The three who finished have their ranks on their seats; the last has none.
    for (int rank = 0; rank < 3; ++rank)
        EXPECT_EQ(state["badges"][int(state["winners"][rank])], rank + 1);
    EXPECT_EQ(state["badges"][int(state["winners"][3])], nullptr);

    EXPECT_EQ(game.Finish(), 0);
    ExpectTheRecordingReplays(
        game, "bot-match",
        "A four-player bot match to its game-over screen, player 0 tapped by the script", 3);
}

// Seed 4 brings player 0 home second: from then on only bots play, and Finish ends the match at
// once, with the order the rules decide.
TEST(ScriptedMatches, ABotMatchOfFourEndsAtOnceByFinishOncePlayerZeroIsHome) {
    PipedGame game(Arguments(4));
    ASSERT_TRUE(game.Running());
    const json state = PlayToGameOver(game, StartBotMatchOfFour(game), false, false, true);
    ASSERT_EQ(state["screen"], "gameover");
    const std::string& log = game.Transcript();
    ASSERT_EQ(Count(game.Sent(), "tap finish"), 1);
    EXPECT_EQ(Count(log, "WINNER ADDED TO THE LIST =>"), 3);
    EXPECT_EQ(Count(log, "\nGAME OVER\n"), 1);
    EXPECT_EQ(state["winners"][1], 0) << "the person finished second";
    EXPECT_EQ(state["rows"].size(), 4u);
    EXPECT_EQ(game.Finish(), 0);
    ExpectTheRecordingReplays(game, "finish-match",
                              "A four-player bot match that Finish ends once player 0 is home", 4);
}

}  // namespace
}  // namespace ludo
