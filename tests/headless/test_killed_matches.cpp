// `ludo --headless` killed with SIGKILL at many moments of scripted local and bot matches (a
// walk, a walk back, a roll, the offer of a choice, or anywhere inside a long run of frames),
// started again on the same save file and continued: every time the match goes on from the
// last finished turn, and in the end it reaches its game-over screen under the rules.
// LUDO_KILLS sets how many kills in all (default 24), LUDO_KILL_SEED adds to the numbers of
// the moments.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/SavedMatch.h"
#include "core/rules/BoardCells.h"
#include "tests/headless/MatchMoves.h"
#include "tests/headless/PipedGame.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::PipedGame;

constexpr int DEFAULT_KILLS = 24;  // in all, shared by the matches
constexpr int KILLED_STATUS = 128 + SIGKILL;
// The most commands a run plays before it must have reached its game-over screen.
constexpr int MOST_COMMANDS = 40000;
// How long a run looks for the moment it is to be killed at before it is killed anyway; a walk
// back needs a capture, which takes longer to come.
constexpr int PATIENCE_COMMANDS = 400;
constexpr int PATIENCE_FOR_A_WALK_BACK = 1500;
// Waits between commands, in frames: short enough that a turn's end is seen before anything
// moves after it (a bot's roll takes a second before its piece walks); shorter while a walk is
// looked for, and shortest while a walk that may end in a capture is under way.
constexpr int MOST_FRAMES_A_WAIT = 30;
constexpr int MOST_FRAMES_LOOKING_FOR_A_WALK = 12;
constexpr int MOST_FRAMES_BEFORE_A_WALK_BACK = 3;
// A kill inside a run of frames lands somewhere in its first few milliseconds.
constexpr const char* LONG_RUN = "frames 3000";
constexpr int LONGEST_DELAY_MICROSECONDS = 4000;

constexpr const char* MODE_WORDS[] = {"local", "bot"};
constexpr const char* COLOR_WORDS[] = {"red", "green", "yellow", "blue"};
constexpr const char* THEME_WORDS[] = {"bright", "dark"};

enum class Moment { Walk, WalkBack, Roll, Offer, Anytime };
// In turn; a first kill before any turn has ended lands on a roll.
constexpr Moment MOMENTS[] = {Moment::Roll, Moment::Walk, Moment::Offer, Moment::WalkBack,
                              Moment::Anytime};
const char* NameOf(Moment moment) {
    switch (moment) {
        case Moment::Walk: return "a walk";
        case Moment::WalkBack: return "a walk back";
        case Moment::Roll: return "a roll";
        case Moment::Offer: return "the offer of a choice";
        case Moment::Anytime: return "inside a run of frames";
    }
    return "";
}

struct Scenario {
    const char* name;
    GameType mode;
    int players;
    bool scriptedRolls;  // every roll of a person fixed by the dice's hook, to bring it on
    bool captures;       // the match has captures, so a walk back to be killed in
    unsigned seed;       // of the dice, and of the moments
};
const Scenario SCENARIOS[] = {
    {"LocalMatchOfTwo", GameType::Local, 2, true, false, 100},
    {"BotMatchOfTwo", GameType::WithBot, 2, false, true, 200},
    {"LocalMatchOfFour", GameType::Local, 4, false, true, 300},
    {"BotMatchOfThree", GameType::WithBot, 3, false, true, 400},
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::optional<std::string> ReadFile(const fs::path& file) {
    return testsupport::TemporaryFolder::ReadIfThere(file);
}

int EnvironmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// The index of the badge at the seat of the player.
int BadgeOf(int player, int players) { return players == 2 ? 2 * player : player; }

bool IsPerson(GameType mode, int player) { return mode == GameType::Local || player == 0; }

// Whether the state shows the moment.
bool ShowsMoment(const json& state, Moment moment) {
    const int turn = state["turn"];
    for (const json& piece : state["pieces"]) {
        const bool walking = piece["layer"] == "Moving" && piece["index"] >= 0;
        if (moment == Moment::Offer && piece["clickable"] == true) return true;
        if (moment == Moment::Walk && walking && piece["player"] == turn) return true;
        if (moment == Moment::WalkBack && walking && piece["player"] != turn) return true;
    }
    return false;
}

// A roll and the piece it moves onto an opponent's piece outside the safe cells, when the
// player has one.
struct Capture {
    int roll = 0;
    std::string tap;
};
std::optional<Capture> CaptureFor(const json& state, int player) {
    const BoardData& board = testsupport::ShippedBoard(int(state["players"]));
    const std::vector<std::int32_t>& route = board.routes[player].movablePositionIndex;
    for (const json& piece : state["pieces"]) {
        const int from = piece["index"];
        if (piece["player"] != player || from < 0) continue;
        for (int roll = 1; roll <= 6 && from + roll <= rules::FINISH; ++roll) {
            const int cell = route[from + roll];
            const auto& safe = rules::SAFE_CELLS;
            if (std::find(safe.begin(), safe.end(), cell) != safe.end()) continue;
            for (const json& other : state["pieces"])
                if (other["player"] != player && other["global"] == cell)
                    return Capture{roll, "tap piece " + std::to_string(player) + " " +
                                             std::to_string(int(piece["piece"]))};
        }
    }
    return std::nullopt;
}

// Pieces, turn, winners and badges of the state are those of the save.
::testing::AssertionResult SameMatch(const json& state, const SavedMatch& saved) {
    const rules::MatchRecord& match = saved.match;
    std::ostringstream differences;
    const json& pieces = state["pieces"];
    if (pieces.size() != static_cast<std::size_t>(4 * match.players))
        differences << " " << pieces.size() << " pieces;";
    for (const json& piece : pieces) {
        const int player = piece["player"];
        const int i = piece["piece"];
        if (piece["index"] != match.pieces[player][i])
            differences << " piece " << i << " of player " << player << " at " << piece["index"]
                        << ", saved at " << match.pieces[player][i] << ";";
    }
    if (state["turn"] != match.turn)
        differences << " turn " << state["turn"] << ", saved " << match.turn << ";";
    const std::span<const int> winners = match.Winners();
    if (state["winners"] != json(std::vector<int>(winners.begin(), winners.end())))
        differences << " winners " << state["winners"] << ";";
    json badges = {nullptr, nullptr, nullptr, nullptr};
    for (std::size_t rank = 0; rank < winners.size(); ++rank)
        badges[BadgeOf(winners[rank], match.players)] = rank + 1;
    if (state["badges"] != badges) differences << " badges " << state["badges"] << ";";
    if (differences.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not the saved match:" << differences.str();
}

// The saved match taken up as a turn starts: on the board as saved, shared cells arranged,
// and the die offered to the player to move (a bot has rolled it at once).
void ExpectContinued(const json& state, const SavedMatch& saved) {
    const rules::MatchRecord& match = saved.match;
    ASSERT_EQ(state["screen"], "game");
    EXPECT_TRUE(SameMatch(state, saved));
    EXPECT_EQ(state["mode"], MODE_WORDS[static_cast<int>(saved.mode)]);
    EXPECT_EQ(state["players"], match.players);
    EXPECT_EQ(state["color"], COLOR_WORDS[static_cast<int>(saved.color)]);
    EXPECT_EQ(state["theme"], THEME_WORDS[static_cast<int>(saved.theme)]);
    EXPECT_EQ(state["canContinue"], false);

    const BoardData& board = testsupport::ShippedBoard(match.players);
    std::map<int, int> onCell;
    for (const json& piece : state["pieces"]) onCell[piece["global"]]++;
    for (const json& piece : state["pieces"]) {
        const int player = piece["player"];
        const int local = piece["index"];
        const int cell = local < 0 ? -1 : board.routes[player].movablePositionIndex[local];
        EXPECT_EQ(piece["global"], cell) << "piece " << piece["piece"] << " of player " << player;
        EXPECT_EQ(piece["scaled"], cell >= 0 && onCell[cell] > 1)
            << "piece " << piece["piece"] << " of player " << player << " on cell " << cell;
        EXPECT_EQ(piece["spinning"], false);
    }

    const int turn = match.turn;
    const bool person = IsPerson(saved.mode, turn);
    for (const json& die : state["diceObjects"]) {
        EXPECT_EQ(die["shown"], die["id"] == turn) << "die " << die["id"];
        EXPECT_EQ(die["clickable"], person && die["id"] == turn) << "die " << die["id"];
    }
    if (person) {
        EXPECT_EQ(state["sixRun"], match.sixRun);
        EXPECT_EQ(state["extraTurn"], match.extraTurn);
        return;
    }
    // The bot's roll already counts: a six grows the run, and so does a third six refused.
    const int rolled = state["dice"];
    const int run = state["sixRun"];
    if (rolled == 6) {
        EXPECT_EQ(run, match.sixRun + 1);
    } else {
        EXPECT_TRUE(run == match.sixRun || (run == match.sixRun + 1 && run >= 3)) << run;
    }
}

// The match at its game-over screen, as the rules end it.
void ExpectGameOver(const json& state, int players) {
    ASSERT_EQ(state["screen"], "gameover");
    ASSERT_EQ(state["winners"].size(), static_cast<std::size_t>(players));
    ASSERT_EQ(state["rows"].size(), static_cast<std::size_t>(players));
    for (int rank = 0; rank < players; ++rank) {
        const int player = state["winners"][rank];
        EXPECT_EQ(state["rows"][rank], "Player " + std::to_string(player + 1));
        const json badge = rank + 1 < players ? json(rank + 1) : json(nullptr);
        EXPECT_EQ(state["badges"][BadgeOf(player, players)], badge);
    }
}

// Tallies of the whole test.
struct Tally {
    int kills = 0;
    std::map<Moment, int> atMoment;  // kills that found the moment they looked for
    int continued = 0;
    int commands = 0;  // the waits sent, over every run
};

// One scenario played from Play to its game-over screen, killed on the way, each run of the
// program started again on the same save file.
class KilledMatch {
public:
    KilledMatch(const Scenario& scenario, std::mt19937& random, int seed)
        : scenario_(scenario), random_(random), seed_(seed) {
        color_ = static_cast<int>(random_() % 4);
        theme_ = static_cast<int>(random_() % 2);
    }

    // Plays matches until `kills` kills are spent and the last match reached its game-over
    // screen.
    void Play(int kills, bool firstKillBeforeAnyTurnEnds, Tally& tally) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(PlayFromTheSelectionScreen());
        for (int k = 0;;) {
            const Moment moment = MOMENTS[static_cast<std::size_t>(k) % std::size(MOMENTS)];
            const bool needsASave = !(k == 0 && firstKillBeforeAnyTurnEnds);
            ASSERT_NO_FATAL_FAILURE(
                Drive(k < kills ? std::optional(moment) : std::nullopt, needsASave, tally));
            bool over = state_["screen"] == "gameover";
            if (over) {
                ASSERT_NO_FATAL_FAILURE(ExpectGameOver(state_, scenario_.players));
                EXPECT_EQ(ReadFile(Save()), std::nullopt) << "the game-over screen drops the save";
                EXPECT_EQ(game_->Finish(), 0);
                ASSERT_NO_FATAL_FAILURE(Start());
                EXPECT_EQ(state_["canContinue"], false) << "nothing to continue after a game over";
            } else {
                ASSERT_NO_FATAL_FAILURE(KillAndContinue(moment, tally, over));
                ++k;
            }
            if (!over) continue;
            if (k >= kills) break;
            // Kills are left: another match.
            ASSERT_NO_FATAL_FAILURE(PlayFromTheSelectionScreen());
        }
        tally.commands += commands_;
        EXPECT_EQ(game_->Finish(), 0);
        ExpectNoRuleBroken();
    }

private:
    fs::path Save() const { return folder_.Path() / "match.json"; }

    // A new run of the program on the save, at its selection screen.
    void Start() {
        if (game_) ExpectNoRuleBroken();
        game_ = std::make_unique<PipedGame>(std::vector<std::string>{
            "--seed", std::to_string(seed_ + runs_++), "--data",
            testsupport::SHIPPED_DATA.string(), "--save", Save().string()});
        ASSERT_TRUE(game_->Running());
        state_ = game_->Send("frames 1");
        ASSERT_TRUE(state_.is_object());
        lastSave_ = ReadFile(Save());
    }

    void PlayFromTheSelectionScreen() {
        ASSERT_EQ(state_["canContinue"], false);
        game_->Send(std::string("toggle mode ") + MODE_WORDS[static_cast<int>(scenario_.mode)]);
        game_->Send("toggle count " + std::to_string(scenario_.players));
        game_->Send(std::string("toggle color ") + COLOR_WORDS[color_]);
        game_->Send(std::string("toggle theme ") + THEME_WORDS[theme_]);
        game_->Send("tap play");
        state_ = game_->Send("frames 1");
        ASSERT_EQ(state_["screen"], "game");
        EXPECT_EQ(ReadFile(Save()), std::nullopt) << "Play drops any save";
        lastSave_.reset();
    }

    // Plays until the state shows the moment (once a turn has ended, when `needsASave`), or
    // for the patience's length after that, or to the game-over screen without a moment.
    void Drive(std::optional<Moment> moment, bool needsASave, Tally& tally) {
        int turnEnds = 0;
        int sinceReady = 0;
        bool rolled = false;  // the last command was a person's tap of the die
        for (int i = 0; i < MOST_COMMANDS; ++i) {
            if (state_["screen"] == "gameover") return;
            if (moment && (!needsASave || turnEnds > 0)) {
                const bool found = *moment == Moment::Anytime ||
                                   (*moment == Moment::Roll ? rolled : ShowsMoment(state_, *moment));
                if (found) ++tally.atMoment[*moment];
                const int patience =
                    *moment == Moment::WalkBack ? PATIENCE_FOR_A_WALK_BACK : PATIENCE_COMMANDS;
                if (found || ++sinceReady > patience) return;
            }
            rolled = false;
            const int turn = state_["turn"];
            const bool person = IsPerson(scenario_.mode, turn);
            if (person && testsupport::DieOfTurnClickable(state_)) {
                // A walk back is looked for by rolling a capture whenever a person has one.
                const std::optional<Capture> capture =
                    moment == Moment::WalkBack ? CaptureFor(state_, turn) : std::nullopt;
                capturer_ = capture ? capture->tap : "";
                if (capture)
                    game_->Send("roll " + std::to_string(capture->roll));
                else if (scenario_.scriptedRolls)
                    game_->Send("roll " + std::to_string(testsupport::RollFor(state_, turn)));
                game_->Send("tap die");
                rolled = true;
                Advance("frames 1");
            } else if (const auto piece = testsupport::PieceToTap(state_, turn); person && piece) {
                game_->Send(Offered(capturer_) ? capturer_ : *piece);
                Advance("frames 1");
            } else {
                Advance("frames " + std::to_string(1 + random_() % MostFramesAWait(moment)));
            }
            if (state_.is_null()) FAIL() << "the game ended by itself:\n" << game_->Transcript();
            if (TakeNewSave()) ++turnEnds;
        }
        FAIL() << "no game over after " << MOST_COMMANDS << " commands";
    }

    void Advance(const std::string& frames) {
        state_ = game_->Send(frames);
        ++commands_;

    }

    // Whether a tap would move the piece of that tap command now.
    bool Offered(const std::string& tap) const {
        for (const json& piece : state_["pieces"])
            if (piece["clickable"] == true &&
                tap == "tap piece " + std::to_string(int(piece["player"])) + " " +
                           std::to_string(int(piece["piece"])))
                return true;
        return false;
    }

    unsigned MostFramesAWait(std::optional<Moment> moment) const {
        if (moment == Moment::WalkBack && ShowsMoment(state_, Moment::Walk))
            return MOST_FRAMES_BEFORE_A_WALK_BACK;
        if (moment == Moment::Walk || moment == Moment::WalkBack)
            return MOST_FRAMES_LOOKING_FOR_A_WALK;
        return MOST_FRAMES_A_WAIT;
    }

    // Whether the save changed with the last command: a turn has ended. What it keeps is what
    // the state shows of that turn's end (nothing has moved since).
    bool TakeNewSave() {
        std::optional<std::string> now = ReadFile(Save());
        if (now == lastSave_) return false;
        lastSave_ = std::move(now);
        if (!lastSave_) return false;
        const auto read = ReadSavedMatch(*lastSave_);
        if (const auto* refusal = std::get_if<SaveRefusal>(&read)) {
            ADD_FAILURE() << "the save written cannot be read: " << refusal->reason;
            return false;
        }
        EXPECT_TRUE(SameMatch(state_, std::get<SavedMatch>(read))) << "the save just written";
        return true;
    }

    // Kills the game at the moment it is at, starts it again on the same save and continues;
    // `over` when the match ended in the run that was killed.
    void KillAndContinue(Moment moment, Tally& tally, bool& over) {
        const std::optional<std::string> before = lastSave_;
        if (moment == Moment::Anytime) {
            game_->Post(LONG_RUN);
            std::this_thread::sleep_for(
                std::chrono::microseconds(random_() % LONGEST_DELAY_MICROSECONDS));
        }
        EXPECT_EQ(game_->Kill(), KILLED_STATUS);
        ++tally.kills;
        const std::optional<std::string> after = ReadFile(Save());
        over = game_->Transcript().find("\nGAME OVER\n") != std::string::npos;
        if (moment != Moment::Anytime) {
            EXPECT_EQ(after, before) << "the game waited for its next command";
        } else if (!after) {
            EXPECT_TRUE(over || !before) << "a save is dropped only when the match is over";
        }
        EXPECT_EQ(ReadFile(fs::path(Save()) += ".bad"), std::nullopt) << "no save refused";

        ASSERT_NO_FATAL_FAILURE(Start());
        if (!after) {
            // The match ended, or no turn had: nothing to continue.
            ASSERT_EQ(state_["canContinue"], false);
            if (!over) {
                ASSERT_NO_FATAL_FAILURE(PlayFromTheSelectionScreen());
            }
            return;
        }
        over = false;
        const auto read = ReadSavedMatch(*after);
        ASSERT_TRUE(std::holds_alternative<SavedMatch>(read))
            << "a kill left a save that cannot be read: " << std::get<SaveRefusal>(read).reason;
        ASSERT_EQ(state_["canContinue"], true);
        game_->Send("tap continue");
        state_ = game_->Send("frames 1");
        ASSERT_NO_FATAL_FAILURE(ExpectContinued(state_, std::get<SavedMatch>(read)));
        ++tally.continued;
    }

    void ExpectNoRuleBroken() const {
        EXPECT_EQ(game_->Transcript().find("broke a rule"), std::string::npos)
            << game_->Transcript();
    }

    const Scenario& scenario_;
    std::mt19937& random_;
    int seed_;
    int color_ = 0;
    int theme_ = 0;
    testsupport::TemporaryFolder folder_;
    std::unique_ptr<PipedGame> game_;
    int runs_ = 0;
    int commands_ = 0;
    std::string capturer_;  // the tap that makes the capture rolled for, if one was
    json state_;
    std::optional<std::string> lastSave_;  // the save as the last command left it
};

class KilledMatches : public ::testing::TestWithParam<Scenario> {};

TEST_P(KilledMatches, GoOnFromTheLastFinishedTurnAndPlayToTheirGameOverScreens) {
    // A kill may land while a pipe is being written; the test reads on.
    signal(SIGPIPE, SIG_IGN);
    const Scenario& scenario = GetParam();
    const int scenarios = static_cast<int>(std::size(SCENARIOS));
    const auto isThis = [&scenario](const Scenario& s) { return s.seed == scenario.seed; };
    const auto index =
        static_cast<int>(std::find_if(std::begin(SCENARIOS), std::end(SCENARIOS), isThis) -
                         std::begin(SCENARIOS));
    const int all = EnvironmentNumber("LUDO_KILLS", DEFAULT_KILLS);
    const int kills = all / scenarios + (index < all % scenarios ? 1 : 0);
    std::mt19937 random(scenario.seed +
                        static_cast<unsigned>(EnvironmentNumber("LUDO_KILL_SEED", 0)));
    Tally tally;
    KilledMatch match(scenario, random, static_cast<int>(scenario.seed));
    ASSERT_NO_FATAL_FAILURE(match.Play(kills, index == 0, tally));

    std::printf("%d kills, %d matches continued, %d waits; at their moments:", tally.kills,
                tally.continued, tally.commands);
    for (const Moment moment : MOMENTS)
        std::printf(" %s %d,", NameOf(moment), tally.atMoment[moment]);
    std::printf("\n");
    EXPECT_EQ(tally.kills, kills);
    if (kills < static_cast<int>(std::size(MOMENTS))) return;
    for (const Moment moment : MOMENTS) {
        if (moment == Moment::WalkBack && !scenario.captures) continue;
        EXPECT_GT(tally.atMoment[moment], 0) << "no kill during " << NameOf(moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KilledMatches, ::testing::ValuesIn(SCENARIOS),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ludo
