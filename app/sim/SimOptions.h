#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/Option.h"
#include "app/cli/Program.h"
#include "core/bots/BotLevel.h"
#include "core/bots/SearchBudget.h"

namespace ludo {

// What plays the matches: the rules kernel on a match record alone, or the game's own
// GameLogic with its timed sequences and instant tweens. A seed plays the same match on both.
enum class SimEngine { Kernel, Game };

// What one run of the simulator is asked to do.
struct SimOptions {
    static constexpr std::uint64_t MAX_MATCHES = 1'000'000'000'000;
    static constexpr int MAX_THREADS = 1024;
    static constexpr int MAX_THINK_MILLISECONDS = 10'000;

    std::uint64_t matches = 10'000;
    int players = 4;
    std::uint64_t seed = 1;
    int threads = DefaultThreads();
    bool json = false;
    SimEngine engine = SimEngine::Kernel;
    std::filesystem::path dataDir;  // the folder holding PositionsData/; empty: found
    std::filesystem::path verifyFile;  // a finished room's log to replay instead; empty: none
    std::vector<bots::BotLevel> bots;  // each player's, player 0's first; empty: all Normal
    int thinkMilliseconds = bots::SearchBudget::DEFAULT_MILLISECONDS;  // the Expert's, a decision
    bool tournament = false;

    // One per core.
    static int DefaultThreads();
};

// A match that broke a rule of the game.
constexpr int EXIT_RULE_BROKEN = 3;

extern const cli::Program SIM_PROGRAM;

// The options of ludo-sim, bound to `options`.
std::vector<cli::Option> SimOptionTable(SimOptions& options);
// Why options that each read well cannot run together, or nothing.
std::optional<std::string> SimOptionsConflict(const SimOptions& options);

}  // namespace ludo
