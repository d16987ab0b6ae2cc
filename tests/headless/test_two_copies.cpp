// Two copies of `ludo --headless` on one save file and one settings file, as two windows of
// the game or a window and a headless run would be: both play at once, switching the sound
// (each switch rewrites the settings) and ending turns (each end rewrites the save of the copy
// that keeps it), and each is killed at random moments and started again, many times. Every
// file must stay whole throughout, one copy keeps the match and the other says it keeps none,
// and whichever copy is started on its own in the end continues the match kept.
// LUDO_TWO_COPIES_ROUNDS sets the rounds (default 12).

#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/SavedMatch.h"
#include "platform/files/SettingsText.h"
#include "tests/headless/MatchMoves.h"
#include "tests/headless/PipedGame.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::PipedGame;

constexpr int DEFAULT_ROUNDS = 12;
// Commands each copy plays in a round before one of them is killed; the kill lands between
// two commands or a few milliseconds into a long one.
constexpr int MOST_STEPS_BEFORE_A_KILL = 40;
constexpr int KILLS_A_ROUND = 3;
constexpr int MOST_FRAMES_A_WAIT = 40;
constexpr const char* LONG_RUN = "frames 3000";
constexpr int LONGEST_DELAY_MICROSECONDS = 3000;
constexpr const char* KEEPS_NONE = "this one keeps none";

std::optional<std::string> ReadFile(const fs::path& file) {
    return testsupport::TemporaryFolder::ReadIfThere(file);
}

class TwoCopies {
public:
    explicit TwoCopies(std::mt19937& random) : random_(random) {}

    fs::path Save() const { return folder_.Path() / "match.json"; }
    fs::path Settings() const { return folder_.Path() / "settings.json"; }

    // Copy `which` started (again), at its selection screen.
    void Start(int which) {
        copies_[which] = std::make_unique<PipedGame>(std::vector<std::string>{
            "--seed", std::to_string(++starts_), "--data", testsupport::SHIPPED_DATA.string(),
            "--save", Save().string(), "--settings", Settings().string()});
        ASSERT_TRUE(copies_[which]->Running());
        states_[which] = copies_[which]->Send("frames 1");
        ASSERT_TRUE(states_[which].is_object()) << copies_[which]->Transcript();
    }

    bool KeepsTheMatch(int which) const {
        return copies_[which]->Transcript().find(KEEPS_NONE) == std::string::npos;
    }

    // Into a match: the kept one when the copy can continue it, otherwise a new one.
    void EnterAMatch(int which) {
        PipedGame& game = *copies_[which];
        if (states_[which]["canContinue"] == true) {
            ++continued_;
            game.Send("tap continue");
        } else {
            game.Send("toggle mode local");
            game.Send("toggle count 2");
            game.Send("tap play");
        }
        states_[which] = game.Send("frames 1");
        ASSERT_EQ(states_[which]["screen"], "game") << game.Transcript();
    }

    // One command for each copy, both worked on at once.
    void Step() {
        for (int which = 0; which < 2; ++which) copies_[which]->Ask(NextCommand(states_[which]));
        for (int which = 0; which < 2; ++which) {
            states_[which] = copies_[which]->Answer();
            ASSERT_TRUE(states_[which].is_object()) << copies_[which]->Transcript();
        }
    }

    // Kills a copy at a random moment, the other playing on meanwhile.
    int KillOne() {
        const int which = static_cast<int>(random_() % 2);
        if (random_() % 2 == 0) {
            copies_[which]->Post(LONG_RUN);
            copies_[1 - which]->Ask(NextCommand(states_[1 - which]));
            std::this_thread::sleep_for(
                std::chrono::microseconds(random_() % LONGEST_DELAY_MICROSECONDS));
            states_[1 - which] = copies_[1 - which]->Answer();
        }
        copies_[which]->Kill();
        return which;
    }

    void KillBoth() {
        for (auto& copy : copies_) copy->Kill();
    }
    void Finish(int which) { EXPECT_EQ(copies_[which]->Finish(), 0); }
    const json& State(int which) const { return states_[which]; }
    int Continued() const { return continued_; }

    // Whatever moment the copies were killed at, each file is one that reads.
    void ExpectEveryFileWhole() const {
        if (const std::optional<std::string> save = ReadFile(Save())) {
            const auto read = ReadSavedMatch(*save);
            if (const auto* refusal = std::get_if<SaveRefusal>(&read))
                ADD_FAILURE() << "the save is broken (" << refusal->reason << "): " << *save;
        }
        if (const std::optional<std::string> settings = ReadFile(Settings())) {
            EXPECT_TRUE(platform::ParseSettingsText(*settings)) << "the settings: " << *settings;
        }
        EXPECT_FALSE(fs::exists(fs::path(Save()) += ".bad")) << "a save was set aside";
    }

    // Files beside the two, by name, other than the lock file.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name != "match.json" && name != "settings.json" && name != "match.json.lock")
                names.push_back(name);
        }
        return names;
    }

private:
    // A person's move where one waits, otherwise a switch of the sound now and then or a wait;
    // a tap lands in the frame after it.
    std::string NextCommand(const json& state) {
        if (state["screen"] != "game") return "frames 1";
        const int turn = state["turn"];
        if (testsupport::DieOfTurnClickable(state)) return "tap die\nframes 1";
        if (const auto piece = testsupport::PieceToTap(state, turn)) return *piece + "\nframes 1";
        if (random_() % 4 == 0) return "tap sound\nframes 1";
        return "frames " + std::to_string(1 + random_() % MOST_FRAMES_A_WAIT);
    }

    std::mt19937& random_;
    testsupport::TemporaryFolder folder_;
    std::array<std::unique_ptr<PipedGame>, 2> copies_;
    std::array<json, 2> states_;
    int starts_ = 0;
    int continued_ = 0;  // matches taken up by Continue
};

int Rounds() {
    const char* value = std::getenv("LUDO_TWO_COPIES_ROUNDS");
    return value ? std::atoi(value) : DEFAULT_ROUNDS;
}

TEST(TwoCopiesOnOneSave, KeepEveryFileWholeThroughKillsAndEitherCopyContinuesTheMatch) {
    // A kill may land while a pipe is being written; the test reads on.
    signal(SIGPIPE, SIG_IGN);
    std::mt19937 random(7);
    TwoCopies copies(random);
    for (int round = 0; round < Rounds(); ++round) {
        const int first = static_cast<int>(random() % 2);
        ASSERT_NO_FATAL_FAILURE(copies.Start(first));
        ASSERT_NO_FATAL_FAILURE(copies.Start(1 - first));
        EXPECT_TRUE(copies.KeepsTheMatch(first)) << "the first copy started keeps the match";
        EXPECT_FALSE(copies.KeepsTheMatch(1 - first)) << "the second says it keeps none";
        for (int which : {first, 1 - first}) ASSERT_NO_FATAL_FAILURE(copies.EnterAMatch(which));

        for (int kill = 0; kill < KILLS_A_ROUND; ++kill) {
            const int steps = 1 + static_cast<int>(random() % MOST_STEPS_BEFORE_A_KILL);
            for (int step = 0; step < steps; ++step) ASSERT_NO_FATAL_FAILURE(copies.Step());
            const int killed = copies.KillOne();
            ASSERT_NO_FATAL_FAILURE(copies.ExpectEveryFileWhole());
            ASSERT_NO_FATAL_FAILURE(copies.Start(killed));
            ASSERT_NO_FATAL_FAILURE(copies.EnterAMatch(killed));
        }
        copies.KillBoth();
        ASSERT_NO_FATAL_FAILURE(copies.ExpectEveryFileWhole());
    }

    // Alone, either copy takes the kept match up, and nothing is left beside the files.
    for (int which = 0; which < 2; ++which) {
        const bool kept = fs::exists(copies.Save());
        ASSERT_NO_FATAL_FAILURE(copies.Start(which));
        EXPECT_TRUE(copies.KeepsTheMatch(which));
        EXPECT_EQ(copies.State(which)["canContinue"], kept);
        EXPECT_EQ(copies.Leftovers(), std::vector<std::string>{});
        copies.Finish(which);
    }
    std::printf("%d rounds, %d kills, %d matches continued\n", Rounds(), Rounds() * KILLS_A_ROUND,
                copies.Continued());
    EXPECT_GT(copies.Continued(), Rounds() / 2);
}

}  // namespace
}  // namespace ludo
